#include "workspace/base_drawing_view.h"

#include "workspace/base_drawing.h"
#include "workspace/ceiling_document.h"
#include "workspace/view_fit.h"
#include "workspace/view_zoom.h"

namespace quodrel {

namespace {

template <class T>
T* OwnIfNone(T* given, std::unique_ptr<T>& own) {
  if (given) return given;
  own = std::make_unique<T>();
  return own.get();
}

}  // namespace

BaseDrawingView::BaseDrawingView(CeilingDocument& doc, DrawingOptions* options, ViewInteraction* interaction,
                                 QWidget* parent)
    : ChartWidget(parent),
      doc_(doc),
      options_(OwnIfNone(options, ownOptions_)),
      interaction_(OwnIfNone(interaction, ownInteraction_)),
      tools_(doc, *options_, *interaction_, kBaseView) {
  setObjectName(QStringLiteral("Chart1"));
  SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) {
    DrawBaseDrawing(painter, axes, doc_, *options_, *interaction_);
  });
  SetMouseHandler(this);
}

BaseDrawingView::~BaseDrawingView() { SetMouseHandler(nullptr); }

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

ChartMessageOutcome BaseDrawingView::ButtonMessage(ChartWidget&, ChartButtonMessage& message) {
  return tools_.ButtonMessage(Axes(), message);
}

void BaseDrawingView::AfterButtonMessage(ChartWidget&, const ChartButtonMessage&, const ChartMessageOutcome&) {
  tools_.AfterButtonMessage(Axes());
}

ChartMoveOutcome BaseDrawingView::MouseMove(ChartWidget&, int x, int y) { return tools_.MouseMove(Axes(), x, y); }

}  // namespace quodrel
