/*
 * Ties a chart widget to a document editor. The view is its own mouse handler and hands every
 * button and move, with its axes, to ViewMouseTools. After the view has acted on a button it emits
 * Told with any messages. Each Changed notice of the editor runs Refresh and then queues a
 * repaint.
 */
#include "ui/views/document_chart_view.h"

#include "drawing/view_rulers.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"

namespace quodrel {

namespace {

// Returns the given pointer unchanged. Otherwise it makes an object held in own, which lives as
// long as the view.
template <class T>
T* OwnIfNone(T* given, std::unique_ptr<T>& own) {
  if (given) return given;
  own = std::make_unique<T>();
  return own.get();
}

}  // namespace

// Members are built in declaration order: zoom_, then the owned objects, then options_ and
// interaction_, then tools_. So every reference tools_ receives already points to a built object.
// Only the base view's tools get the zoom.
DocumentChartView::DocumentChartView(DocumentEditor& editor, DrawingOptions* options, ViewInteraction* interaction,
                                     int kind, QWidget* parent)
    : ChartWidget(parent),
      editor_(editor),
      doc_(editor.Document()),
      options_(OwnIfNone(options, ownOptions_)),
      interaction_(OwnIfNone(interaction, ownInteraction_)),
      tools_(editor, *options_, *interaction_, kind, kind == kBaseView ? &zoom_ : nullptr) {
  SetMouseHandler(this);
  // A view made after a design was opened shows it as one made before it would.
  Axes().Bottom.SetInverted(doc_.Inverted);
  // Refresh runs before update, so the changes it makes to the view show in the next paint.
  connect(&editor, &DocumentEditor::Changed, this, [this](DocumentChanges changes) {
    Refresh(changes);
    update();
  });
}

// The handler is cleared before the ChartWidget base is destroyed, so no message reaches this
// object's handler part while the view is torn down.
DocumentChartView::~DocumentChartView() { SetMouseHandler(nullptr); }

void DocumentChartView::ShowMirrorState() {
  Axes().Bottom.SetInverted(doc_.Inverted);
  update();
}

ChartMessageOutcome DocumentChartView::ButtonMessage(ChartWidget&, ChartButtonMessage& message) {
  return tools_.ButtonMessage(Axes(), message);
}

void DocumentChartView::AfterButtonMessage(ChartWidget&, const ChartButtonMessage&,
                                           const ChartMessageOutcome& outcome) {
  tools_.AfterButtonMessage(Axes());
  // Told is emitted only when the command left messages.
  if (!outcome.Messages.empty()) emit Told(outcome.Messages);
}

ChartMoveOutcome DocumentChartView::MouseMove(ChartWidget&, int x, int y) { return tools_.MouseMove(Axes(), x, y); }

}  // namespace quodrel
