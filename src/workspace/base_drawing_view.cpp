/*
 * Implements the base-drawing view's constructor and its view commands. The constructor names the
 * widget and registers a paint callback that draws the document's base drawing with the view's
 * options and interaction state. FitChart1 and ZoomAll work on the document and axes and then
 * repaint. ZoomIn and ZoomOut scale the view and then record the zoom with the document.
 */
#include "workspace/base_drawing_view.h"

#include "workspace/base_drawing.h"
#include "workspace/ceiling_document.h"
#include "workspace/view_fit.h"
#include "workspace/view_zoom.h"

namespace quodrel {

BaseDrawingView::BaseDrawingView(CeilingDocument& doc, DrawingOptions* options, ViewInteraction* interaction,
                                 QWidget* parent)
    : DocumentChartView(doc, options, interaction, kBaseView, parent) {
  setObjectName(QStringLiteral("Chart1"));
  // The lambda captures this, so doc_, Options() and Interaction() are read again at every paint.
  SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) {
    DrawBaseDrawing(painter, axes, doc_, Options(), Interaction());
  });
}

void BaseDrawingView::FitChart1() {
  quodrel::FitChart1(doc_, Axes());
  update();
}

void BaseDrawingView::ZoomIn() {
  ZoomPercent(kZoomInPercent);
  // The flag tells zoom in (true) from zoom out (false).
  NoteBaseViewZoom(doc_, Axes(), true);
}

void BaseDrawingView::ZoomOut() {
  ZoomPercent(kZoomOutPercent);
  NoteBaseViewZoom(doc_, Axes(), false);
}

void BaseDrawingView::ZoomAll() {
  ZoomAllBaseView(doc_, Axes());
  update();
}

}  // namespace quodrel
