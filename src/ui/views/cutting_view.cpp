#include "ui/views/cutting_view.h"

#include "model/ceiling_document.h"
#include "drawing/view_fit.h"

namespace quodrel {

CuttingView::CuttingView(CeilingDocument& doc, DrawingOptions* options, ViewInteraction* interaction, QWidget* parent)
    : DocumentChartView(doc, options, interaction, kLayoutView, parent) {
  setObjectName(QStringLiteral("Chart3"));
  SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) {
    DrawCuttingLayout(painter, axes, doc_, Options(), Interaction(), state_);
  });
}

void CuttingView::FitChart3(ChartAxes* artAxes) {
  quodrel::FitChart3(doc_, Axes(), artAxes);
  update();
}

}  // namespace quodrel
