/*
 * Edits on a manual cut-out go through OnCut. It checks the shape index, the anchor index and the
 * shape's outline, and only then does one editor run change both, note the shapes changed, rebuild
 * from the result stage and mark the document modified. Moving the anchor alone skips the rebuild.
 */
#include "model/manual_cut_commands.h"

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

// Runs change on the cut-out's outline and its anchor when both exist.
template <class Change>
void OnCut(DocumentEditor& editor, int figureIndex, int anchorIndex, Change change) {
  const CeilingDocument& doc = editor.Document();
  // Any index out of range, or a shape without an outline, means no run and no modified mark.
  if (figureIndex < 0 || figureIndex >= doc.DopForms->GetCount()) return;
  if (anchorIndex < 0 || anchorIndex >= doc.FigureAnchors->GetCount()) return;
  if (!doc.DopForms->GetItem(figureIndex)->Points) return;
  editor.Run([&](EditScope& s) {
    change(*s.Doc.DopForms->GetItem(figureIndex)->Points, *s.Doc.FigureAnchors->GetItem(anchorIndex));
    s.Touch(DocumentChange::Shapes);
    s.Rebuild(Stage::Result);
    s.MarkModified();
  });
}

}  // namespace

void ShiftManualCut(DocumentEditor& editor, int figureIndex, int anchorIndex, double dx, double dy) {
  OnCut(editor, figureIndex, anchorIndex, [&](CPointArray& outline, CFloatPoint& anchor) {
    // Outline and anchor shift by the same amount, so a later turn still pivots about the same
    // point of the cut-out.
    outline.Shift(dx, dy);
    anchor.Shift(dx, dy);
  });
}

void TurnManualCut(DocumentEditor& editor, int figureIndex, int anchorIndex, double angle) {
  OnCut(editor, figureIndex, anchorIndex,
        [&](CPointArray& outline, CFloatPoint& anchor) { outline.RotateAbout(anchor, angle); });
}

void MoveCutAnchor(DocumentEditor& editor, int anchorIndex, double x, double y) {
  const CeilingDocument& doc = editor.Document();
  if (anchorIndex < 0 || anchorIndex >= doc.FigureAnchors->GetCount()) return;
  editor.Run([&](EditScope& s) {
    CFloatPoint& anchor = *s.Doc.FigureAnchors->GetItem(anchorIndex);
    anchor.X = x;
    anchor.Y = y;
    // Shapes are noted but nothing is rebuilt, so the cut-out itself does not move.
    s.Touch(DocumentChange::Shapes);
    s.MarkModified();
  });
}

}  // namespace quodrel
