/*
 * Builds the base-drawing view on the shared document view and paints the base drawing on every
 * repaint. It answers the editor's change notices by resetting, refitting or mirroring the view.
 * The zoom commands change the axes and then note the result in the view's own zoom.
 */
#include "ui/views/base_drawing_view.h"

#include "drawing/base_drawing.h"
#include "drawing/view_rulers.h"
#include "drawing/view_fit.h"
#include "drawing/view_zoom.h"
#include "model/ceiling_document.h"

namespace quodrel {

BaseDrawingView::BaseDrawingView(DocumentEditor& editor, DrawingOptions* options, ViewInteraction* interaction,
                                 QWidget* parent)
    : DocumentChartView(editor, options, interaction, kBaseView, parent) {
  setObjectName(QStringLiteral("Chart1"));
  SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) {
    DrawBaseDrawing(painter, axes, doc_, Options(), Interaction());
  });
}

void BaseDrawingView::Refresh(DocumentChanges changes) {
  // A full change resets the zoom and returns at once, so it never reaches the refit below,
  // whatever other bits it carries.
  if (changes == DocumentChange::Everything) {
    // A new or opened document: no zoom of the old one stays.
    zoom_ = BaseViewZoom();
    ShowMirrorState();
    return;
  }
  // The factor is reset before the refit on the next line, because FitChart1 reads zoom_ and a new
  // contour must be fitted unzoomed.
  if (changes & DocumentChange::NewContour) zoom_.ZoomFactor = 1.0;
  if (changes & (DocumentChange::Corners | DocumentChange::NewContour)) FitChart1();
  if (changes & DocumentChange::Mirror) ShowMirrorState();
}

void BaseDrawingView::FitChart1() {
  quodrel::FitChart1(doc_.Points.get(), zoom_, Axes());
  update();
}

void BaseDrawingView::ZoomIn() {
  ZoomPercent(kZoomInPercent);
  // The flag passed here is true for a zoom in and false for a zoom out, so the noted zoom knows
  // which way the step went.
  NoteBaseViewZoom(zoom_, Axes(), true);
}

void BaseDrawingView::ZoomOut() {
  ZoomPercent(kZoomOutPercent);
  NoteBaseViewZoom(zoom_, Axes(), false);
}

void BaseDrawingView::ZoomAll() {
  ZoomAllBaseView(zoom_, doc_.Points.get(), Axes());
  update();
}

}  // namespace quodrel
