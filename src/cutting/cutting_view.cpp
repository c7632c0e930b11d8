#include "cutting/cutting_view.h"

#include "workspace/ceiling_document.h"
#include "workspace/view_fit.h"

namespace quodrel {

namespace {

// Uses the shared object when one is given; otherwise it creates one held in own, which keeps it
// alive as long as the view.
template <class T>
T* OwnIfNone(T* given, std::unique_ptr<T>& own) {
  if (given) return given;
  own = std::make_unique<T>();
  return own.get();
}

}  // namespace

// ownOptions_ and ownInteraction_ are declared before the pointers, so they exist before OwnIfNone
// fills them; tools_ comes last and receives the settled pointers.
CuttingView::CuttingView(CeilingDocument& doc, DrawingOptions* options, ViewInteraction* interaction, QWidget* parent)
    : ChartWidget(parent),
      doc_(doc),
      options_(OwnIfNone(options, ownOptions_)),
      interaction_(OwnIfNone(interaction, ownInteraction_)),
      tools_(doc, *options_, *interaction_, kLayoutView) {
  setObjectName(QStringLiteral("Chart3"));
  // The layout is painted after the chart's own drawing, using this view's state.
  SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) {
    DrawCuttingLayout(painter, axes, doc_, *options_, *interaction_, state_);
  });
  SetMouseHandler(this);
}

// Unregisters this object as the chart's mouse handler before its members are destroyed.
CuttingView::~CuttingView() { SetMouseHandler(nullptr); }

void CuttingView::FitChart3(ChartAxes* artAxes) {
  quodrel::FitChart3(doc_, Axes(), artAxes);
  update();
}

ChartMessageOutcome CuttingView::ButtonMessage(ChartWidget&, ChartButtonMessage& message) {
  return tools_.ButtonMessage(Axes(), message);
}

void CuttingView::AfterButtonMessage(ChartWidget&, const ChartButtonMessage&, const ChartMessageOutcome&) {
  tools_.AfterButtonMessage(Axes());
}

ChartMoveOutcome CuttingView::MouseMove(ChartWidget&, int x, int y) { return tools_.MouseMove(Axes(), x, y); }

}  // namespace quodrel
