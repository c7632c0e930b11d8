#pragma once
// The cutting view (Chart3): a drawing view that paints the cutting layout of a
// document and drives the view's mouse tools (panning, rulers). It works on a
// document, the view switches and the interaction state shared with the other
// views; given none of the last two, it keeps its own.

#include <memory>

#include "cutting/cutting_drawing.h"
#include "platform/chart_widget.h"
#include "workspace/drawing_options.h"
#include "workspace/view_interaction.h"
#include "workspace/view_mouse_tools.h"

namespace quodrel {

class CeilingDocument;

class CuttingView : public ChartWidget, private ChartMouseHandler {
  Q_OBJECT
 public:
  explicit CuttingView(CeilingDocument& doc, DrawingOptions* options = nullptr, ViewInteraction* interaction = nullptr,
                       QWidget* parent = nullptr);
  ~CuttingView() override;

  CuttingViewState& State() { return state_; }
  DrawingOptions& Options() { return *options_; }
  ViewMouseTools& MouseTools() { return tools_; }

  // Fits the axes to the result contour (the art page's axes too, when given) and
  // repaints; nothing changes when the contour is missing or not placed.
  void FitChart3(ChartAxes* artAxes = nullptr);

 private:
  ChartMessageOutcome ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) override;
  void AfterButtonMessage(ChartWidget& chart, const ChartButtonMessage& message,
                          const ChartMessageOutcome& outcome) override;
  ChartMoveOutcome MouseMove(ChartWidget& chart, int x, int y) override;

  CeilingDocument& doc_;
  std::unique_ptr<DrawingOptions> ownOptions_;
  std::unique_ptr<ViewInteraction> ownInteraction_;
  DrawingOptions* options_;
  ViewInteraction* interaction_;
  CuttingViewState state_;
  ViewMouseTools tools_;
};

}  // namespace quodrel
