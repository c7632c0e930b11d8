/*
 * Keeps two stacks of measurement records in the document and moves one record at a time between
 * them. Undo pops the undo stack onto the redo stack and re-applies the record's old state; redo
 * does the reverse with the new state. Length records add, delete or re-set a line by name and
 * then call the contour-building hook. Corner records move a named corner and call the
 * result-contour and view-fit hooks. Any new record empties the redo stack, and a length record
 * also drops every corner move from the undo stack.
 */
#include "workspace/measure_undo.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/value_line.h"
#include "workspace/ceiling_document.h"

namespace quodrel {

namespace {

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

void RemoveLine(CeilingDocument& doc, const std::string& name) {
  const int i = LineIndexByName(doc, name);
  if (i >= 0) doc.Lines->Delete(i);
}

void SetLineLength(CeilingDocument& doc, const std::string& name, double length) {
  const int i = LineIndexByName(doc, name);
  if (i < 0) return;
  CLine* line = (*doc.Lines)[i];
  line->Name = name;
  line->Length = length;  // the computed length is left to the next build
}

// Old -1: the edit added the line; new -1: it deleted the line; else it changed it.
void ApplyLengthUndo(CeilingDocument& doc, const CValueLine& r) {
  if (r.OldValue == -1)
    RemoveLine(doc, r.Name);
  else if (r.NewValue != -1)
    SetLineLength(doc, r.Name, r.OldValue);
  else
    doc.Lines->AddLine(r.Name, r.OldValue, false);
}

// Mirror of the undo case: an added line (old -1) is added again with its new length, a deleted
// line (new -1) is removed again, and a changed line gets its new length.
void ApplyLengthRedo(CeilingDocument& doc, const CValueLine& r) {
  if (r.OldValue == -1)
    doc.Lines->AddLine(r.Name, r.NewValue, false);
  else if (r.NewValue != -1)
    SetLineLength(doc, r.Name, r.NewValue);
  else
    RemoveLine(doc, r.Name);
}

UndoStep Apply(CeilingDocument& doc, const CValueLine& r, bool undo, const MeasureUndoHooks& hooks) {
  if (r.IsPointMove) {
    // A corner that no longer exists, or a missing corner array, changes nothing and calls no
    // hook, yet the step is still reported as a corner move.
    if (CPoint* corner = doc.Points ? doc.Points->FindByName(r.Name) : nullptr) {
      const CFloatPoint& to = undo ? r.OldPoint : r.NewPoint;
      corner->X = to.X;
      corner->Y = to.Y;
      Call(hooks.RebuildResultContour);
      Call(hooks.FitBaseView);
      doc.MarkModified();
    }
    return UndoStep::CornerMove;
  }
  if (undo)
    ApplyLengthUndo(doc, r);
  else
    ApplyLengthRedo(doc, r);
  Call(hooks.BuildContour);
  doc.MarkModified();
  return UndoStep::Length;
}

UndoStep Step(CeilingDocument& doc, CValueLineArray& from, CValueLineArray& to, bool undo,
              const MeasureUndoHooks& hooks) {
  // An empty source stack returns None without touching the other stack, calling a hook or marking
  // the document.
  if (from.IsEmpty()) return UndoStep::None;
  // The record moves to the other stack first, so a hook that looks at the stacks
  // sees the step already taken.
  CValueLine* record = from.Last();
  to.Add(from.Take(from.Count() - 1));
  return Apply(doc, *record, undo, hooks);
}

}  // namespace

int LineIndexByName(const CeilingDocument& doc, const std::string& name) {
  return doc.Lines ? doc.Lines->IndexOfName(name) : -1;
}

void PushLineUndo(CeilingDocument& doc, const std::string& name, double oldValue, double newValue) {
  doc.UndoStack->AddLineRecord(name, oldValue, newValue);
  doc.RedoStack->Clear();
  auto& entries = doc.UndoStack->Entries();
  // Walks from the top down so that a deletion never shifts an index still to be visited.
  for (int i = doc.UndoStack->Count() - 1; i >= 0; --i)
    if (entries[static_cast<size_t>(i)]->IsPointMove) doc.UndoStack->Delete(i);
}

void PushPointUndo(CeilingDocument& doc, const std::string& name, const CFloatPoint& oldPoint,
                   const CFloatPoint& newPoint) {
  doc.UndoStack->AddPointRecord(name, oldPoint, newPoint);
  doc.RedoStack->Clear();
}

UndoStep UndoMeasurement(CeilingDocument& doc, const MeasureUndoHooks& hooks) {
  return Step(doc, *doc.UndoStack, *doc.RedoStack, true, hooks);
}

UndoStep RedoMeasurement(CeilingDocument& doc, const MeasureUndoHooks& hooks) {
  return Step(doc, *doc.RedoStack, *doc.UndoStack, false, hooks);
}

// Both return false when the stack itself is absent; the push, undo and clear functions here use
// both stacks without such a check.
bool CanUndo(const CeilingDocument& doc) { return doc.UndoStack && !doc.UndoStack->IsEmpty(); }
bool CanRedo(const CeilingDocument& doc) { return doc.RedoStack && !doc.RedoStack->IsEmpty(); }

void ClearMeasureUndo(CeilingDocument& doc) {
  doc.UndoStack->Clear();
  doc.RedoStack->Clear();
}

}  // namespace quodrel
