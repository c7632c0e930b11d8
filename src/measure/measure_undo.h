#pragma once
// Undo and redo of measurement edits: every change of a measured length and every
// corner dragged on the base drawing is a record on the undo stack; undo and redo
// move one record at a time between the two stacks and re-apply its old or new
// state. Length records need the contour built again from the lengths; corner
// moves only the result contour.

#include <string>

#include "measure/value_line.h"

namespace quodrel {

class CFloatPoint;
struct LineEdit;
struct Measurements;

// A length edit. Empties the redo stack and drops every corner move from the undo
// stack.
void PushLineUndo(CValueLineArray& undo, CValueLineArray& redo, const LineEdit& edit);
// A corner move, in the drawing as it stands after turns quarter turns; empties
// the redo stack.
void PushPointUndo(CValueLineArray& undo, CValueLineArray& redo, const std::string& name, const CFloatPoint& oldPoint,
                   const CFloatPoint& newPoint, int turns = 0);

enum class UndoStep {
  None,        // the stack was empty
  Length,      // a length changed (or a line came or went): the contour is built again
  CornerMove,  // a corner went back (or forth): the result contour follows
  Lost,        // the record's corner no longer exists: nothing changed
};

// Moves the top record of from to to and re-applies its old (undo) or new (redo)
// state. A record whose line no longer exists changes no line but counts as a
// length step. A corner goes to its recorded position in the drawing as it stands:
// turned as often since the move as the drawing was (QuarterTurnsOf), or turned
// back where a length step built the drawing anew.
UndoStep UndoMeasurement(Measurements& m, CValueLineArray& undo, CValueLineArray& redo);
UndoStep RedoMeasurement(Measurements& m, CValueLineArray& undo, CValueLineArray& redo);

}  // namespace quodrel
