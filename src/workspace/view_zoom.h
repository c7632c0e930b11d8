#pragma once
// The zoom commands of the drawing views ("Увеличить", "Уменьшить", "Весь чертеж")
// and the kept range of the base view.
//
// On the base view a zoom keeps the axis ranges in the document and moves the zoom
// factor off 1.0 (zoom in: up from at least 1 by 0.2; zoom out: down from at most 1
// by 0.2), so that later fits of the base view keep the user's range. The other
// views only zoom.

namespace quodrel {

class ChartAxes;
class CeilingDocument;

inline constexpr double kZoomInPercent = 105;
inline constexpr double kZoomOutPercent = 95;

// ViewMin and ViewMax of the document := the base view's axis ranges.
void StoreBaseView(CeilingDocument& doc, const ChartAxes& axes);
// Bookkeeping after the base view was zoomed in or out: keeps its ranges and moves
// the zoom factor.
void NoteBaseViewZoom(CeilingDocument& doc, const ChartAxes& axes, bool zoomedIn);
// Zooms the axes about their centre, keeps them at equal scale for the size they
// hold and, for the base view, does the bookkeeping.
void ZoomAxes(ChartAxes& axes, bool zoomIn);
void ZoomBaseView(CeilingDocument& doc, ChartAxes& axes, bool zoomIn);
// "Весь чертеж" on the base view: zoom factor 1.0 and a fresh fit to the contour.
void ZoomAllBaseView(CeilingDocument& doc, ChartAxes& axes);

}  // namespace quodrel
