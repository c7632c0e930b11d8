#pragma once
// The base-drawing view: a drawing view that paints the base drawing of a document
// and drives the mouse tools of the base view. It works on a document, the view
// switches and the interaction state shared with the other views; given none of the
// last two, it keeps its own (a view on its own, as in tests).

#include <memory>

#include "platform/chart_widget.h"
#include "workspace/drawing_options.h"
#include "workspace/view_interaction.h"
#include "workspace/view_mouse_tools.h"

namespace quodrel {

class CeilingDocument;

class BaseDrawingView : public ChartWidget, private ChartMouseHandler {
  Q_OBJECT
 public:
  explicit BaseDrawingView(CeilingDocument& doc, DrawingOptions* options = nullptr,
                           ViewInteraction* interaction = nullptr, QWidget* parent = nullptr);
  ~BaseDrawingView() override;

  CeilingDocument& Document() { return doc_; }
  DrawingOptions& Options() { return *options_; }
  ViewInteraction& Interaction() { return *interaction_; }
  ViewMouseTools& MouseTools() { return tools_; }

  // Fits the axes to the contour (or to the kept range while zoomed) and repaints.
  void FitChart1();
  // The zoom commands on this view.
  void ZoomIn();
  void ZoomOut();
  void ZoomAll();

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
  ViewMouseTools tools_;
};

}  // namespace quodrel
