/*
 * Builds the cutting view. Before each paint it copies the user outlines and the sheet and piece
 * selected in the tree into its view state, then draws the cutting layout with that state. Change
 * notices turn the horizontal axis for the mirror switch and refit the view when the layout
 * changes.
 */
#include "ui/views/cutting_view.h"

#include "model/ceiling_document.h"
#include "drawing/view_fit.h"
#include "drawing/view_rulers.h"

namespace quodrel {

CuttingView::CuttingView(DocumentEditor& editor, DrawingOptions* options, ViewInteraction* interaction, QWidget* parent)
    : DocumentChartView(editor, options, interaction, kLayoutView, parent) {
  setObjectName(QStringLiteral("Chart3"));
  // A click on the view takes the keyboard from the ribbon's boxes: Space then steps
  // the reference side.
  setFocusPolicy(Qt::ClickFocus);
  SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) {
    // The state is filled again on every paint, so State() reports what the last paint used.
    state_.UserPolotnoOutlines = doc_.UserPolotnoOutlines.get();
    const std::pair<int, int> selected = selectedPiece_ ? selectedPiece_() : std::pair{-1, -1};
    state_.SelectedPolotnoIndex = selected.first;
    state_.SelectedPieceIndex = selected.second;
    DrawCuttingLayout(painter, axes, doc_, Options(), Interaction(), state_);
  });
}

void CuttingView::Refresh(DocumentChanges changes) {
  if (changes & DocumentChange::Mirror) ShowMirrorState();
  // A full change never refits here. Only a partial notice that carries the Layout bit does.
  if (changes != DocumentChange::Everything && (changes & DocumentChange::Layout)) FitChart3();
}

void CuttingView::FitChart3(ChartAxes* artAxes) {
  quodrel::FitChart3(doc_, Axes(), artAxes);
  update();
}

}  // namespace quodrel
