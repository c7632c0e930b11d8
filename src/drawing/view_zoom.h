#pragma once
// The zoom commands of the drawing views ("Увеличить", "Уменьшить", "Весь чертеж")
// and the kept range of the base view.
//
// On the base view a zoom keeps the axis ranges and moves the zoom factor off 1.0
// (zoom in: up from at least 1 by 0.2; zoom out: down from at most 1 by 0.2), so
// that later fits of the base view keep the user's range. The other views only
// zoom.

#include "geometry/float_point.h"

namespace quodrel {

class ChartAxes;
class CPointArray;

// The base view's own zoom: its factor (1.0 unless zoomed by hand) and the axis
// ranges after the last zoom or pan (X then Y), which the fit of the base view uses
// while the factor is not 1.0.
struct BaseViewZoom {
  double ZoomFactor = 1.0;
  CFloatPoint ViewMin;
  CFloatPoint ViewMax;
};

inline constexpr double kZoomInPercent = 105;
inline constexpr double kZoomOutPercent = 95;

// ViewMin and ViewMax := the base view's axis ranges.
void StoreBaseView(BaseViewZoom& zoom, const ChartAxes& axes);
// Bookkeeping after the base view was zoomed in or out: keeps its ranges and moves
// the zoom factor.
void NoteBaseViewZoom(BaseViewZoom& zoom, const ChartAxes& axes, bool zoomedIn);
// Zooms the axes about their centre, keeps them at equal scale for the size they
// hold and, for the base view, does the bookkeeping.
void ZoomAxes(ChartAxes& axes, bool zoomIn);
void ZoomBaseView(BaseViewZoom& zoom, ChartAxes& axes, bool zoomIn);
// "Весь чертеж" on the base view: zoom factor 1.0 and a fresh fit to the contour.
void ZoomAllBaseView(BaseViewZoom& zoom, const CPointArray* corners, ChartAxes& axes);

}  // namespace quodrel
