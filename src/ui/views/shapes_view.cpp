#include "ui/views/shapes_view.h"

#include "drawing/view_fit.h"
#include "drawing/view_rulers.h"
#include "model/ceiling_document.h"

namespace quodrel {

namespace {

constexpr double kShapesViewMargin = 2;

}  // namespace

ShapesView::ShapesView(DocumentEditor& editor, DrawingOptions* options, ViewInteraction* interaction, QWidget* parent)
    : DocumentChartView(editor, options, interaction, kShapesView, parent) {
  setObjectName(QStringLiteral("Chart2"));
  // A click on the view takes the keyboard from the panel's boxes: Delete then
  // deletes the lamp clicked, the arrows move the cut-out.
  setFocusPolicy(Qt::ClickFocus);
  SetMarginPercent(kShapesViewMargin);
  SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) {
    const ShapesViewMarks marks = marks_ ? marks_() : ShapesViewMarks();
    DrawShapesView(painter, axes, doc_, Options(), Interaction(), marks);
  });
}

void ShapesView::Refresh(DocumentChanges changes) {
  ViewInteraction& state = Interaction();
  const bool replaced = changes == DocumentChange::Everything || (changes & DocumentChange::NewMeasurement);
  state.ForgetLampsNotIn(replaced ? nullptr : doc_.LampGroups.get());
  if (changes & DocumentChange::Mirror) ShowMirrorState();
}

void ShapesView::FitChart2() {
  quodrel::FitChart2(doc_, Axes());
  update();
}

}  // namespace quodrel
