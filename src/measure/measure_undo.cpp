/*
 * Undoes and redoes measurement edits with two stacks of CValueLine records. Pushing a new edit
 * empties the redo stack. Step moves the top record from one stack to the other and then applies
 * its old state (undo) or new state (redo) to the measurements. A length record adds, removes or
 * changes a line by name. A corner record sets the named corner's position, turned to match the
 * drawing's current orientation.
 */
#include "measure/measure_undo.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/contour_turn.h"
#include "measure/line_entry.h"
#include "measure/measurements.h"

namespace quodrel {

namespace {

// Does nothing when no line has that name.
void RemoveLine(Measurements& m, const std::string& name) {
  const int i = m.Lines->IndexOfName(name);
  if (i >= 0) m.Lines->Delete(i);
}

void SetLineLength(Measurements& m, const std::string& name, double length) {
  const int i = m.Lines->IndexOfName(name);
  if (i < 0) return;
  CLine* line = (*m.Lines)[i];
  line->Name = name;
  // The line keeps its place in the list, so the order of sides and diagonals is unchanged.
  line->Length = length;  // the computed length is left to the next build
}

// Old -1: the edit added the line; new -1: it deleted the line; else it changed it.
void ApplyLengthUndo(Measurements& m, const CValueLine& r) {
  // Example: a record with OldValue 250 and NewValue 300 sets the line back to 250 on undo. A
  // record with NewValue -1 adds the line again with length 250.
  if (r.OldValue == -1)
    RemoveLine(m, r.Name);
  else if (r.NewValue != -1)
    SetLineLength(m, r.Name, r.OldValue);
  else
    m.Lines->AddLine(r.Name, r.OldValue, false);
}

void ApplyLengthRedo(Measurements& m, const CValueLine& r) {
  if (r.OldValue == -1)
    m.Lines->AddLine(r.Name, r.NewValue, false);
  else if (r.NewValue != -1)
    SetLineLength(m, r.Name, r.NewValue);
  else
    RemoveLine(m, r.Name);
}

UndoStep Apply(Measurements& m, const CValueLine& r, bool undo) {
  if (r.IsPointMove) {
    CPoint* corner = m.Points ? m.Points->FindByName(r.Name) : nullptr;
    // The named corner may be gone after a rebuild with fewer corners. The record has still
    // changed stacks, so the next step reaches the record beneath it.
    if (!corner) return UndoStep::Lost;
    const CFloatPoint to = TurnedPosition(undo ? r.OldPoint : r.NewPoint, r.Turns, QuarterTurnsOf(m.UpVector));
    corner->X = to.X;
    corner->Y = to.Y;
    return UndoStep::CornerMove;
  }
  if (undo)
    ApplyLengthUndo(m, r);
  else
    ApplyLengthRedo(m, r);
  return UndoStep::Length;
}

UndoStep Step(Measurements& m, CValueLineArray& from, CValueLineArray& to, bool undo) {
  if (from.IsEmpty()) return UndoStep::None;
  CValueLine* record = from.Last();
  // The record moves to the other stack before it is applied, so a Lost or failed apply never
  // leaves it stuck on top of from.
  to.Add(from.Take(from.Count() - 1));
  return Apply(m, *record, undo);
}

}  // namespace

void PushLineUndo(CValueLineArray& undo, CValueLineArray& redo, const LineEdit& edit) {
  undo.AddLineRecord(edit.Name, edit.OldValue, edit.NewValue);
  redo.Clear();
  auto& entries = undo.Entries();
  // Corner records are dropped because a length edit rebuilds the contour and they no longer match
  // it. The loop runs from the end, so a deletion never shifts an index not yet visited. The new
  // record is a line record, so it stays.
  for (int i = undo.Count() - 1; i >= 0; --i)
    if (entries[static_cast<size_t>(i)]->IsPointMove) undo.Delete(i);
}

void PushPointUndo(CValueLineArray& undo, CValueLineArray& redo, const std::string& name, const CFloatPoint& oldPoint,
                   const CFloatPoint& newPoint, int turns) {
  undo.AddPointRecord(name, oldPoint, newPoint, turns);
  // A new edit starts a fresh branch, so the redone future is discarded.
  redo.Clear();
}

UndoStep UndoMeasurement(Measurements& m, CValueLineArray& undo, CValueLineArray& redo) {
  return Step(m, undo, redo, true);
}

UndoStep RedoMeasurement(Measurements& m, CValueLineArray& undo, CValueLineArray& redo) {
  return Step(m, redo, undo, false);
}

}  // namespace quodrel
