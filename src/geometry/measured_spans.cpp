/*
 * Turns measured lines into spans between corner places, dropping any whose length is unknown, not
 * positive (NaN fails the > 0 test) or infinite, or whose ends are not two different corners of
 * the contour.
 */
#include "geometry/measured_spans.h"

#include <algorithm>
#include <cmath>

#include "geometry/line_array.h"
#include "geometry/point_array.h"

namespace quodrel {

namespace {

constexpr double kFitCentimetres = 0.01;
constexpr double kFitShare = 0.00005;

}  // namespace

std::vector<MeasuredSpan> UsableSpans(const CPointArray& contour, const CLineArray& lines) {
  std::vector<MeasuredSpan> spans;
  for (const CLine* line : lines) {
    if (line->IsLengthUnknown() || !(line->Length > 0) || !std::isfinite(line->Length)) continue;
    const int i = contour.IndexOfName(line->P1);
    const int j = contour.IndexOfName(line->P2);
    if (i < 0 || j < 0 || i == j) continue;
    spans.push_back({i, j, line->Length});
  }
  return spans;
}

bool SpanFits(double distance, double length) {
  // Example: a 1000 cm span allows max(0.01, 0.05) = 0.05 cm, while a 100 cm span allows max(0.01,
  // 0.005) = 0.01 cm.
  return std::fabs(distance - length) <= std::max(kFitCentimetres, length * kFitShare);
}

}  // namespace quodrel
