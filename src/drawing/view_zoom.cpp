/*
 * Zooms ChartAxes by a percentage and reapplies equal scale for the axes' own size. The base-view
 * forms then store the new ranges and step the zoom factor that its fit reads. ZoomAllBaseView
 * resets the factor to 1 before fitting.
 */
#include "drawing/view_zoom.h"

#include "platform/chart_axes.h"
#include "drawing/view_fit.h"

namespace quodrel {

void StoreBaseView(BaseViewZoom& zoom, const ChartAxes& axes) {
  zoom.ViewMax = CFloatPoint(axes.Bottom.Maximum(), axes.Left.Maximum());
  zoom.ViewMin = CFloatPoint(axes.Bottom.Minimum(), axes.Left.Minimum());
}

void NoteBaseViewZoom(BaseViewZoom& zoom, const ChartAxes& axes, bool zoomedIn) {
  // Stored after the zoom, so the kept ranges are the new ones.
  StoreBaseView(zoom, axes);
  if (zoomedIn) {
    // A factor below 1 first jumps back to 1: 0.8 zoomed in becomes 1.2, while 1.4 becomes 1.6.
    if (zoom.ZoomFactor < 1) zoom.ZoomFactor = 1;
    zoom.ZoomFactor += 0.2;
  } else {
    if (zoom.ZoomFactor > 1) zoom.ZoomFactor = 1;
    zoom.ZoomFactor -= 0.2;
  }
}

void ZoomAxes(ChartAxes& axes, bool zoomIn) {
  axes.ZoomPercent(zoomIn ? kZoomInPercent : kZoomOutPercent);
  axes.ApplyEqualScale(axes.Width(), axes.Height());
}

void ZoomBaseView(BaseViewZoom& zoom, ChartAxes& axes, bool zoomIn) {
  ZoomAxes(axes, zoomIn);
  NoteBaseViewZoom(zoom, axes, zoomIn);
}

void ZoomAllBaseView(BaseViewZoom& zoom, const CPointArray* corners, ChartAxes& axes) {
  zoom.ZoomFactor = 1.0;
  FitChart1(corners, zoom, axes);
}

}  // namespace quodrel
