#pragma once
// A drawing view of a document whose mouse buttons drive the view's mouse tools
// (corner dragging, rulers, panning). It works on a document, the view switches and
// the interaction state shared with the other views; given none of the last two,
// it keeps its own (a view on its own, as in tests). The views of the pages derive
// from it and paint in their after-draw hook.

#include <memory>

#include "ui/views/chart_widget.h"
#include "drawing/drawing_options.h"
#include "drawing/view_interaction.h"
#include "ui/views/view_mouse_tools.h"

namespace quodrel {

class CeilingDocument;

class DocumentChartView : public ChartWidget, private ChartMouseHandler {
  Q_OBJECT
 public:
  // kind: the view's ruler kind (kBaseView, kShapesView, kLayoutView).
  DocumentChartView(CeilingDocument& doc, DrawingOptions* options, ViewInteraction* interaction, int kind,
                    QWidget* parent);
  ~DocumentChartView() override;

  CeilingDocument& Document() { return doc_; }
  DrawingOptions& Options() { return *options_; }
  ViewInteraction& Interaction() { return *interaction_; }
  ViewMouseTools& MouseTools() { return tools_; }

 protected:
  CeilingDocument& doc_;

 private:
  ChartMessageOutcome ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) override;
  void AfterButtonMessage(ChartWidget& chart, const ChartButtonMessage& message,
                          const ChartMessageOutcome& outcome) override;
  ChartMoveOutcome MouseMove(ChartWidget& chart, int x, int y) override;

  std::unique_ptr<DrawingOptions> ownOptions_;
  std::unique_ptr<ViewInteraction> ownInteraction_;
  DrawingOptions* options_;
  ViewInteraction* interaction_;
  ViewMouseTools tools_;
};

}  // namespace quodrel
