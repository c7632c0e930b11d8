#pragma once
// Moving and turning a manual cut-out on the shapes page, with the mouse or the
// arrow keys, and moving its anchor alone. The shapes are applied again and the
// document is marked modified.

#include "model/document_editor.h"

namespace quodrel {

// Moves the cut-out at figureIndex and its anchor (item anchorIndex of the
// anchors) by (-dx, -dy), as CPointArray::Shift does.
void ShiftManualCut(DocumentEditor& editor, int figureIndex, int anchorIndex, double dx, double dy);
// Turns the cut-out about its anchor by angle degrees (positive: clockwise).
void TurnManualCut(DocumentEditor& editor, int figureIndex, int anchorIndex, double angle);
// Puts the anchor alone at (x, y).
void MoveCutAnchor(DocumentEditor& editor, int anchorIndex, double x, double y);

}  // namespace quodrel
