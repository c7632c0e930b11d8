/*
 * Zooms the drawing axes by a fixed percentage about their centre and keeps them at equal scale.
 * For the base view it records the new axis ranges and steps the zoom factor, so later fits keep
 * the user's range. "Zoom all" resets the factor to 1.0 and refits.
 */
#include "workspace/view_zoom.h"

#include "platform/chart_axes.h"
#include "workspace/ceiling_document.h"
#include "workspace/view_fit.h"

namespace quodrel {

void StoreBaseView(CeilingDocument& doc, const ChartAxes& axes) {
  doc.ViewMax = CFloatPoint(axes.Bottom.Maximum(), axes.Left.Maximum());
  doc.ViewMin = CFloatPoint(axes.Bottom.Minimum(), axes.Left.Minimum());
}

void NoteBaseViewZoom(CeilingDocument& doc, const ChartAxes& axes, bool zoomedIn) {
  StoreBaseView(doc, axes);
  // The factor jumps back to 1 before stepping when it points the other way: 0.8 zoomed in gives
  // 1.2, and 1.4 zoomed out gives 0.8.
  if (zoomedIn) {
    if (doc.ZoomFactor < 1) doc.ZoomFactor = 1;
    doc.ZoomFactor += 0.2;
  } else {
    if (doc.ZoomFactor > 1) doc.ZoomFactor = 1;
    doc.ZoomFactor -= 0.2;
  }
}

void ZoomAxes(ChartAxes& axes, bool zoomIn) {
  axes.ZoomPercent(zoomIn ? kZoomInPercent : kZoomOutPercent);
  axes.ApplyEqualScale(axes.Width(), axes.Height());
}

void ZoomBaseView(CeilingDocument& doc, ChartAxes& axes, bool zoomIn) {
  ZoomAxes(axes, zoomIn);
  NoteBaseViewZoom(doc, axes, zoomIn);
}

void ZoomAllBaseView(CeilingDocument& doc, ChartAxes& axes) {
  doc.ZoomFactor = 1.0;
  FitChart1(doc, axes);
}

}  // namespace quodrel
