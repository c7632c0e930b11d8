#pragma once
// The commands on single lamps of the shapes page: moving a lamp (its wall
// distances follow), binding it to the wall under a click, deleting it (the lamps
// are numbered again). Each marks the document modified when it changed it.

#include "model/document_editor.h"

namespace quodrel {

class CLamp;

// Moves the lamp to (x, y) and recomputes its wall distances against the contour
// with the shapes.
void MoveLamp(DocumentEditor& editor, CLamp* lamp, double x, double y);

// Binds the lamp to the wall of the contour with the shapes under the click at
// (x, y) (binding 1 and 2 in turn); false when no wall takes it.
bool BindLampToWall(DocumentEditor& editor, CLamp* lamp, double x, double y);

// Takes the lamp out of its group; its lamp shape then counts the lamps left, and
// one left without lamps goes with its group. All lamps are then numbered 1 to N in group order, and each group's
// number offset becomes the count so far plus one. False when no group holds it.
bool DeleteLamp(DocumentEditor& editor, const CLamp* lamp);

}  // namespace quodrel
