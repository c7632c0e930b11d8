#include "ui/views/document_chart_view.h"

namespace quodrel {

namespace {

template <class T>
T* OwnIfNone(T* given, std::unique_ptr<T>& own) {
  if (given) return given;
  own = std::make_unique<T>();
  return own.get();
}

}  // namespace

DocumentChartView::DocumentChartView(CeilingDocument& doc, DrawingOptions* options, ViewInteraction* interaction,
                                     int kind, QWidget* parent)
    : ChartWidget(parent),
      doc_(doc),
      options_(OwnIfNone(options, ownOptions_)),
      interaction_(OwnIfNone(interaction, ownInteraction_)),
      tools_(doc, *options_, *interaction_, kind) {
  SetMouseHandler(this);
}

DocumentChartView::~DocumentChartView() { SetMouseHandler(nullptr); }

ChartMessageOutcome DocumentChartView::ButtonMessage(ChartWidget&, ChartButtonMessage& message) {
  return tools_.ButtonMessage(Axes(), message);
}

void DocumentChartView::AfterButtonMessage(ChartWidget&, const ChartButtonMessage&, const ChartMessageOutcome&) {
  tools_.AfterButtonMessage(Axes());
}

ChartMoveOutcome DocumentChartView::MouseMove(ChartWidget&, int x, int y) { return tools_.MouseMove(Axes(), x, y); }

}  // namespace quodrel
