#include "cutting/dashed_line.h"

#include <QPainter>
#include <cmath>

namespace quodrel {

// Example with dash 10, gap 5 and a line from (0,0) to (25,0): rounds = 3. Round 0 draws 0 to 10
// and its gap ends at 15. Round 1 draws 15 to 25. Round 2 is capped at 25, where the pen already
// stands, and adds nothing; count is 3 with two segments.
std::vector<DashSegment> DashSegments(int dashPixels, int gapPixels, int x1, int y1, int x2, int y2, int* count) {
  std::vector<DashSegment> dashes;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  const int rounds = length > 0 && dashPixels > 0 ? static_cast<int>(std::ceil(length / dashPixels)) : 0;
  if (count) *count = rounds;
  const auto at = [&](double t) {
    t = std::min(t, 1.0);
    return QPoint(static_cast<int>(x1 + dx * t), static_cast<int>(y1 + dy * t));
  };
  QPoint pen(x1, y1);
  for (int i = 0; i < rounds; ++i) {
    const QPoint end = at(((i + 1.0) * dashPixels + i * gapPixels) / length);
    if (end != pen) dashes.push_back({pen, end});
    pen = at((i + 1.0) * (dashPixels + gapPixels) / length);
  }
  return dashes;
}

// Truncates toward zero: 1 cm at 96 pixels per inch is 37.79, giving 37.
int CmToPixels(double cm, int pixelsPerInch) { return static_cast<int>(cm / 2.54 * pixelsPerInch); }

int DrawDashedLine(QPainter& painter, const std::function<int(double cm)>& cmToPixels, int penWidth, int x1, int y1,
                   int x2, int y2) {
  int count = 0;
  // The returned count is the rounds tried, which can exceed the dashes drawn.
  const std::vector<DashSegment> dashes = DashSegments(cmToPixels(0.5), cmToPixels(0.3), x1, y1, x2, y2, &count);
  painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine));
  painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
  for (const DashSegment& d : dashes) painter.drawLine(d.From, d.To);
  return count;
}

}  // namespace quodrel
