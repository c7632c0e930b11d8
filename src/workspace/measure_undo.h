#pragma once
// Undo and redo of measurement edits: every change of a measured length and every
// corner dragged on the base drawing is a record on the undo stack; undo and redo
// move one record at a time between the two stacks and re-apply its old or new
// state. Length records rebuild the contour from the lengths; corner moves only
// rebuild the result contour and refit the base view. Both mark the document
// modified.

#include <functional>
#include <string>

namespace quodrel {

class CeilingDocument;
class CFloatPoint;

// What undo and redo call out to; an empty hook is skipped.
struct MeasureUndoHooks {
  std::function<void()> BuildContour;          // the building driver
  std::function<void()> RebuildResultContour;  // the shapes re-applied to the base contour
  std::function<void()> FitBaseView;           // refit of the base view
};

// A length edit: old -1 = the line was added, new -1 = it was deleted. Empties the
// redo stack and drops every corner move from the undo stack.
void PushLineUndo(CeilingDocument& doc, const std::string& name, double oldValue, double newValue);
// A corner move; empties the redo stack.
void PushPointUndo(CeilingDocument& doc, const std::string& name, const CFloatPoint& oldPoint,
                   const CFloatPoint& newPoint);

enum class UndoStep { None, Length, CornerMove };

// Re-applies the old (undo) or new (redo) state of the top record. None when the
// stack is empty. A record whose line or corner no longer exists changes nothing
// but still moves between the stacks.
UndoStep UndoMeasurement(CeilingDocument& doc, const MeasureUndoHooks& hooks);
UndoStep RedoMeasurement(CeilingDocument& doc, const MeasureUndoHooks& hooks);

bool CanUndo(const CeilingDocument& doc);
bool CanRedo(const CeilingDocument& doc);

// Empties both stacks: the corners were replaced (corner count, ellipse), so the
// records may name lines that no longer exist.
void ClearMeasureUndo(CeilingDocument& doc);

// Index of the line whose corner names, in either order, make the name; -1 when none.
int LineIndexByName(const CeilingDocument& doc, const std::string& name);

}  // namespace quodrel
