/*
 * Fits chart axes to a view's drawing. FitBox collects coordinates through Extend, SetWithMargins
 * adds 1.5 % of the span at each end, and FitAxesToBox then applies the equal-scale rule. Each
 * FitChart function chooses which points go into the box. FitChart2 and FitChart3 return false
 * before touching the axes when the contour is missing, empty or has an unplaced corner.
 */
#include "drawing/view_fit.h"

#include "drawing/view_zoom.h"

#include "geometry/point_array.h"
#include "platform/chart_axes.h"
#include "model/ceiling_document.h"

namespace quodrel {

namespace {

// For example, on an unset box, Extend(5) sets both min and max to 5; a later Extend(2) lowers
// only min, to 2.
void Extend(double v, double& min, double& max) {
  if (min == kUnset || v < min) min = v;
  if (max == kUnset || v > max) max = v;
}

void SetWithMargins(ChartAxis& axis, double min, double max) {
  // For a span of 0..200, m = 3 and the axis becomes -3..203; a zero span gets no margin.
  const double m = (max - min) * 0.015;
  axis.SetMinMax(min - m, max + m);
}

// The box of every corner of the contour; false when one of them is unplaced.
bool AddAllCorners(FitBox& box, const CPointArray& contour) {
  for (const CPoint* p : contour) {
    // The early return may leave a partial box, but both callers drop it on false.
    if (p->IsUnknown()) return false;
    box.Add(p->X, p->Y);
  }
  return true;
}

}  // namespace

void FitBox::Add(double x, double y) {
  Extend(x, Min.X, Max.X);
  Extend(y, Min.Y, Max.Y);
}

void FitBox::AddPlacedCorners(const CPointArray& contour) {
  for (const CPoint* p : contour)
    if (!p->IsUnknown()) Add(p->X, p->Y);
}

void SetAxesToBox(ChartAxes& axes, const FitBox& box) {
  SetWithMargins(axes.Bottom, box.Min.X, box.Max.X);
  SetWithMargins(axes.Left, box.Min.Y, box.Max.Y);
}

void FitAxesToBox(ChartAxes& axes, const FitBox& box) {
  SetAxesToBox(axes, box);
  // The equal-scale rule runs after the margins, using the axes' present pixel width and height.
  axes.ApplyEqualScale(axes.Width(), axes.Height());
}

void FitChart1(const CPointArray* corners, const BaseViewZoom& zoom, ChartAxes& axes) {
  FitBox box;
  // The exact comparison treats only a factor of exactly 1 as unzoomed; any other factor reuses
  // the stored view range instead of the corners.
  if (zoom.ZoomFactor == 1.0) {
    if (corners) box.AddPlacedCorners(*corners);
  } else {
    box.Min = CFloatPoint(zoom.ViewMin.X, zoom.ViewMin.Y);
    box.Max = CFloatPoint(zoom.ViewMax.X, zoom.ViewMax.Y);
  }
  FitAxesToBox(axes, box);
}

bool FitChart2(const CeilingDocument& doc, ChartAxes& axes) {
  if (!doc.DopFormsContour || doc.DopFormsContour->IsEmpty()) return false;
  FitBox box;
  if (!AddAllCorners(box, *doc.DopFormsContour)) return false;
  if (doc.InnerContours)
    for (const CPointArray* extra : *doc.InnerContours) box.AddPlacedCorners(*extra);
  FitAxesToBox(axes, box);
  return true;
}

bool FitChart3(const CeilingDocument& doc, ChartAxes& axes, ChartAxes* artAxes) {
  if (!doc.ResultContour || doc.ResultContour->IsEmpty()) return false;
  FitBox box;
  if (!AddAllCorners(box, *doc.ResultContour)) return false;
  FitAxesToBox(axes, box);
  // Art axes get the same box and margins but not the equal-scale rule here.
  if (artAxes) SetAxesToBox(*artAxes, box);
  return true;
}

}  // namespace quodrel
