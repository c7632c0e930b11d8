#include "platform/chart_axes.h"

#include <algorithm>
#include <cmath>

namespace quodrel {

namespace {

// Pixels far outside any screen still fit an int and a painter's coordinates.
constexpr double kPixelLimit = 1 << 24;

int ToPixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

void WidenAbout(ChartAxis& axis, double by) { axis.SetMinMax(axis.Minimum() - by / 2, axis.Maximum() + by / 2); }

}  // namespace

int ChartAxis::CalcPosValue(double value) const {
  const double range = max_ - min_;
  const double span = end_ - start_;
  if (range == 0) return MinimumAtStart() ? start_ : end_;
  const double offset = (value - min_) * span / range;
  return MinimumAtStart() ? ToPixel(start_ + offset) : ToPixel(end_ - offset);
}

double ChartAxis::CalcPosPoint(int pixel) const {
  const double span = end_ - start_;
  if (span == 0 || max_ == min_) return min_;
  const double offset = MinimumAtStart() ? pixel - start_ : end_ - pixel;
  return min_ + offset * (max_ - min_) / span;
}

void ChartAxes::SetSize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  Layout();
}

void ChartAxes::SetMarginPercent(double percent) {
  marginPercent_ = std::clamp(percent, 0.0, 49.0);
  Layout();
}

void ChartAxes::Layout() {
  const int mx = static_cast<int>(width_ * marginPercent_ / 100);
  const int my = static_cast<int>(height_ * marginPercent_ / 100);
  const int right = std::max(mx, width_ - 1 - mx);
  const int bottom = std::max(my, height_ - 1 - my);
  chartRect_ = QRect(QPoint(mx, my), QPoint(right, bottom));
  Bottom.SetPixelSpan(mx, right, true);
  Left.SetPixelSpan(my, bottom, false);
}

bool ChartAxes::InChartRect(int x, int y) const {
  return x >= chartRect_.left() && x <= chartRect_.right() && y >= chartRect_.top() && y <= chartRect_.bottom();
}

void ChartAxes::ZoomPercent(double percent) {
  if (!(percent > 0)) return;
  for (ChartAxis* axis : {&Bottom, &Left}) {
    const double centre = (axis->Minimum() + axis->Maximum()) / 2;
    const double half = (axis->Maximum() - axis->Minimum()) / 2 * 100 / percent;
    axis->SetMinMax(centre - half, centre + half);
  }
}

void ChartAxes::ApplyEqualScale(int width, int height) {
  if (width <= 0 || height <= 0) return;
  const double sx = (Bottom.Maximum() - Bottom.Minimum()) / width;
  const double sy = (Left.Maximum() - Left.Minimum()) / height;
  if (sx < sy) {
    WidenAbout(Bottom, (sy - sx) * width);
  } else if (sx > sy) {
    WidenAbout(Left, (sx - sy) * height);
  }
}

void ChartPan::Start(const ChartAxes& axes, QPoint pixel) {
  active_ = true;
  start_ = pixel;
  startAxes_ = axes;
}

void ChartPan::MoveTo(ChartAxes& axes, QPoint pixel) const {
  if (!active_) return;
  const QPointF from = startAxes_.ToModel(start_.x(), start_.y());
  const QPointF to = startAxes_.ToModel(pixel.x(), pixel.y());
  const double dx = from.x() - to.x();
  const double dy = from.y() - to.y();
  axes.Bottom.SetMinMax(startAxes_.Bottom.Minimum() + dx, startAxes_.Bottom.Maximum() + dx);
  axes.Left.SetMinMax(startAxes_.Left.Minimum() + dy, startAxes_.Left.Maximum() + dy);
}

}  // namespace quodrel
