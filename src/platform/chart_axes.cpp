/*
 * Maps model values to pixels and back along each axis, lays out the plotting rectangle from the
 * view size and margin, and rescales or shifts the axis ranges for zoom, equal scale and panning.
 * Layout gives each ChartAxis its pixel span whenever the size or the margin changes. CalcPosValue
 * and CalcPosPoint then interpolate linearly between that span and the axis range. ChartPan keeps
 * a copy of the axes taken at the press, so each move is measured from the start and not from the
 * previous move.
 */
#include "platform/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quodrel {

namespace {

// Pixels far outside any screen still fit an int and a painter's coordinates.
constexpr double kPixelLimit = 1 << 24;

// Clamping before the cast keeps the int from overflowing; nearbyint rounds in the current mode,
// which is to nearest even by default. NaN maps to pixel 0.
int ToPixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

void WidenAbout(ChartAxis& axis, double by) { axis.SetMinMax(axis.Minimum() - by / 2, axis.Maximum() + by / 2); }

// The first and the last pixel of the plotting rectangle along a view side of size
// pixels: the margin is cut off at both ends, and the last pixel is size - 1.
std::pair<int, int> PlotPixels(int size, double marginPercent) {
  // Example: size 200 at 5 % gives margin 10 and pixels 10..189. The max keeps last no smaller
  // than first when the view is smaller than its two margins.
  const int margin = static_cast<int>(size * marginPercent / 100);
  return {margin, std::max(margin, size - 1 - margin)};
}

int PlotSpan(int size, double marginPercent) {
  const auto [first, last] = PlotPixels(size, marginPercent);
  return last - first;
}

}  // namespace

int ChartAxis::CalcPosValue(double value) const {
  const double range = max_ - min_;
  const double span = end_ - start_;
  // With an empty range, every value lands on the pixel of the minimum's end.
  if (range == 0) return MinimumAtStart() ? start_ : end_;
  const double offset = (value - min_) * span / range;
  // Example: range 0..100 on pixels 10..189 and value 50 give offset 89.5 and pixel 99.5, which
  // rounds to 100.
  return MinimumAtStart() ? ToPixel(start_ + offset) : ToPixel(end_ - offset);
}

double ChartAxis::CalcPosPoint(int pixel) const {
  const double span = end_ - start_;
  if (span == 0 || max_ == min_) return min_;
  // The inverse of CalcPosValue, without rounding. On a vertical axis that is not inverted, the
  // offset is measured up from end_, so a larger Y lies higher.
  const double offset = MinimumAtStart() ? pixel - start_ : end_ - pixel;
  return min_ + offset * (max_ - min_) / span;
}

void ChartAxes::SetSize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  Layout();
}

void ChartAxes::SetMarginPercent(double percent) {
  // The margin is kept below 50 %, so the two margins together never cover the whole side.
  marginPercent_ = std::clamp(percent, 0.0, 49.0);
  Layout();
}

void ChartAxes::Layout() {
  const auto [left, right] = PlotPixels(width_, marginPercent_);
  const auto [top, bottom] = PlotPixels(height_, marginPercent_);
  chartRect_ = QRect(QPoint(left, top), QPoint(right, bottom));
  // Left is vertical with its start at the top, so unless it is inverted its minimum sits at the
  // bottom pixel.
  Bottom.SetPixelSpan(left, right, true);
  Left.SetPixelSpan(top, bottom, false);
}

bool ChartAxes::InChartRect(int x, int y) const {
  return x >= chartRect_.left() && x <= chartRect_.right() && y >= chartRect_.top() && y <= chartRect_.bottom();
}

void ChartAxes::ZoomPercent(double percent) {
  // Written as !(percent > 0) so that NaN is rejected too.
  if (!(percent > 0)) return;
  for (ChartAxis* axis : {&Bottom, &Left}) {
    const double centre = (axis->Minimum() + axis->Maximum()) / 2;
    // Example: range 0..100 at 200 % becomes 25..75.
    const double half = (axis->Maximum() - axis->Minimum()) / 2 * 100 / percent;
    axis->SetMinMax(centre - half, centre + half);
  }
}

void ChartAxes::ApplyEqualScale(int width, int height) {
  if (width <= 0 || height <= 0) return;
  EqualScale(width, height);
}

void ChartAxes::ApplyEqualPlotScale(int width, int height) {
  const int spanX = PlotSpan(width, marginPercent_);
  const int spanY = PlotSpan(height, marginPercent_);
  if (spanX <= 0 || spanY <= 0) return;
  EqualScale(spanX, spanY);
}

void ChartAxes::EqualScale(double pixelsX, double pixelsY) {
  const double sx = (Bottom.Maximum() - Bottom.Minimum()) / pixelsX;
  const double sy = (Left.Maximum() - Left.Minimum()) / pixelsY;
  // Example: X 0..100 over 200 px is 0.5 units per pixel and Y 0..100 over 100 px is 1. X widens
  // by 0.5 * 200 = 100 units to -50..150, which is 1 unit per pixel.
  if (sx < sy) {
    WidenAbout(Bottom, (sy - sx) * pixelsX);
  } else if (sx > sy) {
    WidenAbout(Left, (sx - sy) * pixelsY);
  }
}

void ChartPan::Start(const ChartAxes& axes, QPoint pixel) {
  active_ = true;
  start_ = pixel;
  startAxes_ = axes;
}

void ChartPan::MoveTo(ChartAxes& axes, QPoint pixel) const {
  if (!active_) return;
  // Both pixels convert through the axes saved at Start, so the mapping stays fixed for the whole
  // drag and the difference shifts the starting ranges.
  const QPointF from = startAxes_.ToModel(start_.x(), start_.y());
  const QPointF to = startAxes_.ToModel(pixel.x(), pixel.y());
  const double dx = from.x() - to.x();
  const double dy = from.y() - to.y();
  axes.Bottom.SetMinMax(startAxes_.Bottom.Minimum() + dx, startAxes_.Bottom.Maximum() + dx);
  axes.Left.SetMinMax(startAxes_.Left.Minimum() + dy, startAxes_.Left.Maximum() + dy);
}

}  // namespace quodrel
