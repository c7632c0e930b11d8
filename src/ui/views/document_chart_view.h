#pragma once
// A drawing view of a document whose mouse buttons drive the view's mouse tools
// (corner dragging, rulers, panning). It reads the document of an editor, the view
// switches and the interaction state shared with the other views; given none of the
// last two, it keeps its own (a view on its own, as in tests). It repaints after
// every change notice of the editor. The views of the pages derive from it and
// paint in their after-draw hook.

#include <memory>
#include <vector>

#include "drawing/drawing_options.h"
#include "drawing/view_interaction.h"
#include "drawing/view_zoom.h"
#include "model/document_change.h"
#include "platform/prompter.h"
#include "ui/views/chart_widget.h"
#include "ui/views/view_mouse_tools.h"

namespace quodrel {

class CeilingDocument;
class DocumentEditor;

class DocumentChartView : public ChartWidget, private ChartMouseHandler {
  Q_OBJECT
 public:
  // kind: the view's ruler kind (kBaseView, kShapesView, kLayoutView).
  DocumentChartView(DocumentEditor& editor, DrawingOptions* options, ViewInteraction* interaction, int kind,
                    QWidget* parent);
  ~DocumentChartView() override;

  const CeilingDocument& Document() const { return doc_; }
  DocumentEditor& Editor() { return editor_; }
  DrawingOptions& Options() { return *options_; }
  ViewInteraction& Interaction() { return *interaction_; }
  ViewMouseTools& MouseTools() { return tools_; }
  // The horizontal axis follows the mirror switch of the document.
  void ShowMirrorState();

 signals:
  // A command a mouse button ran has something to tell the user (sent once the
  // view has acted on the button).
  void Told(const std::vector<quodrel::PromptMessage>& messages);

 protected:
  // What the view does after a change notice besides repainting.
  virtual void Refresh(DocumentChanges changes) {}

  DocumentEditor& editor_;
  const CeilingDocument& doc_;
  BaseViewZoom zoom_;  // the base view's own zoom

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
