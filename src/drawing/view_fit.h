#pragma once
// Fitting the axes of the drawing views to their drawings: the box of the drawing,
// 1.5 % margins at each end of both axes, then the equal-scale rule at the view's
// present size.

#include "geometry/float_point.h"
#include "platform/numbers.h"

namespace quodrel {

class ChartAxes;
struct BaseViewZoom;
class CeilingDocument;
class CPointArray;

// The box of a drawing. Each limit starts unset; the first coordinate that reaches
// an unset limit takes it, later ones widen it.
struct FitBox {
  CFloatPoint Min{kUnset, kUnset};
  CFloatPoint Max{kUnset, kUnset};
  void Add(double x, double y);
  // Adds every placed corner of the contour's outer ring.
  void AddPlacedCorners(const CPointArray& contour);
};

// Sets both axes to the box, widens each by 1.5 % of its span at both ends and
// applies the equal-scale rule with the size the axes hold.
void FitAxesToBox(ChartAxes& axes, const FitBox& box);

// The base view: the placed corners of the contour, or, while the view is zoomed
// (ZoomFactor not exactly 1), the kept range ViewMin..ViewMax.
void FitChart1(const CPointArray* corners, const BaseViewZoom& zoom, ChartAxes& axes);
// The additional-shapes view: the contour with the shapes and the placed points of
// the extra contours. False, with the axes untouched, when the contour is missing,
// empty or holds an unplaced corner.
bool FitChart2(const CeilingDocument& doc, ChartAxes& axes);
// The cutting view: the corners of the result contour (not its cut-outs). With art
// axes given, they receive the same box and margins; their own scale rule is the art
// page's. False, with the axes untouched, as for FitChart2.
bool FitChart3(const CeilingDocument& doc, ChartAxes& axes, ChartAxes* artAxes = nullptr);

// Box and margins only, without the scale rule.
void SetAxesToBox(ChartAxes& axes, const FitBox& box);

}  // namespace quodrel
