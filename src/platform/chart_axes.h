#pragma once
// The axes of a drawing view: the bottom axis maps X and the left axis maps Y (model
// units, Y growing upwards unless the axis is inverted) onto the pixels of the view.
// The plotting rectangle is the view less a margin on every side, given in percent
// of the view's width (left and right) and height (top and bottom).

#include <QPoint>
#include <QPointF>
#include <QRect>

namespace quodrel {

class ChartAxis {
 public:
  double Minimum() const { return min_; }
  double Maximum() const { return max_; }
  // Sets both ends at once (the minimum never passes the maximum in between).
  void SetMinMax(double minimum, double maximum) {
    min_ = minimum;
    max_ = maximum;
  }
  bool Inverted() const { return inverted_; }
  void SetInverted(bool inverted) { inverted_ = inverted; }

  // Pixel of a value (rounded half to even, kept inside a safe integer range).
  int CalcPosValue(double value) const;
  // Value at a pixel; the minimum when the range or the pixel span is empty.
  double CalcPosPoint(int pixel) const;

  // Pixel span of the axis, bounds included; set by ChartAxes.
  void SetPixelSpan(int start, int end, bool horizontal) {
    start_ = start;
    end_ = end;
    horizontal_ = horizontal;
  }
  int StartPos() const { return start_; }
  int EndPos() const { return end_; }

 private:
  // True when the minimum lies at the start pixel (left, or top for a vertical axis).
  bool MinimumAtStart() const { return horizontal_ != inverted_; }

  double min_ = 0;
  double max_ = 100;
  int start_ = 0;
  int end_ = 0;
  bool horizontal_ = true;
  bool inverted_ = false;
};

class ChartAxes {
 public:
  ChartAxis Bottom;
  ChartAxis Left;

  ChartAxes() { Layout(); }

  // The size of the whole view in pixels; recomputes the plotting rectangle.
  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetMarginPercent(double percent);
  double MarginPercent() const { return marginPercent_; }
  // The plotting rectangle; Contains() tests with its bounds included.
  QRect ChartRect() const { return chartRect_; }
  bool InChartRect(int x, int y) const;

  QPoint ToPixel(double x, double y) const { return {Bottom.CalcPosValue(x), Left.CalcPosValue(y)}; }
  QPointF ToModel(int x, int y) const { return {Bottom.CalcPosPoint(x), Left.CalcPosPoint(y)}; }

  // Zooms about the centre of both ranges: a percentage above 100 magnifies (each
  // span becomes span * 100 / percent), below 100 shrinks the picture. Percentages
  // of 0 or less change nothing.
  void ZoomPercent(double percent);

  // The equal-scale rule: the axis with the finer scale (fewer units per pixel of the
  // given view size) is widened about its centre until both scales are equal.
  void ApplyEqualScale(int width, int height);
  // The same rule with the units per pixel that the axes map: over the plotting
  // rectangle of a view of the given size. Its margins are whole pixels and its last
  // pixel is one short of the view's side, so its shape is not quite the view's;
  // after this rule a model square is as many pixels wide as high.
  void ApplyEqualPlotScale(int width, int height);

 private:
  void Layout();
  // Widens the finer axis until both have the same units per pixel, for these
  // numbers of pixels along each.
  void EqualScale(double pixelsX, double pixelsY);

  int width_ = 0;
  int height_ = 0;
  double marginPercent_ = 5;
  QRect chartRect_;
};

// Panning with the mouse: the model point under the mouse at the start stays under
// the mouse while it moves.
class ChartPan {
 public:
  void Start(const ChartAxes& axes, QPoint pixel);
  // Shifts the axes for the new mouse pixel; nothing when no pan is running.
  void MoveTo(ChartAxes& axes, QPoint pixel) const;
  void Stop() { active_ = false; }
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  QPoint start_;
  ChartAxes startAxes_;
};

}  // namespace quodrel
