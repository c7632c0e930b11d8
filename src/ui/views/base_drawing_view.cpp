#include "ui/views/base_drawing_view.h"

#include "drawing/base_drawing.h"
#include "model/ceiling_document.h"
#include "drawing/view_fit.h"
#include "drawing/view_zoom.h"

namespace quodrel {

BaseDrawingView::BaseDrawingView(CeilingDocument& doc, DrawingOptions* options, ViewInteraction* interaction,
                                 QWidget* parent)
    : DocumentChartView(doc, options, interaction, kBaseView, parent) {
  setObjectName(QStringLiteral("Chart1"));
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
