#pragma once
// "Применить построение" of the manual drawing editor: the drawing is scaled so
// that its longest side has the entered length, and its sides plus the diagonals
// found by cutting off one ear (a triangle at a convex corner) at a time become
// measured lines for the building driver.

#include <memory>
#include <vector>

#include "platform/prompter.h"

namespace quodrel {

class CLineArray;
class CPointArray;
class ManualEditorModel;
struct LanguageTables;

// How many full passes over the corners may find no ear before the cut gives up.
inline constexpr int kEarPassLimit = 5;

// Multiplies X and Y of every corner by factor (about the model origin).
void ScaleCorners(CPointArray& corners, double factor);

// The sides AB, BC, ... and the closing side (A and the last corner), each the
// distance of its corners rounded to 0.01; the line flag cleared.
std::unique_ptr<CLineArray> DrawingSides(const CPointArray& corners);

// Appends the diagonals that cut the drawing into triangles, one ear at a time, to
// lines (named after the ear's two neighbours, length rounded to 0.01, flag set).
// False when kEarPassLimit full passes found no ear (a self-crossing drawing, or
// one without area); the diagonals found until then stay appended.
bool AddEarDiagonals(const CPointArray& corners, CLineArray& lines);

enum class ManualApplyResult {
  StayOpen,  // a check failed; the editor stays open
  Ok,        // ResultLines holds the lines, DrawnPoints the scaled corners
  Cancel,    // no diagonals could be found; the editor closes without a result
};

struct ManualApplyOutcome {
  ManualApplyResult Result = ManualApplyResult::StayOpen;
  bool FocusLength = false;             // the focus goes to the length edit
  std::vector<PromptMessage> Messages;  // the warnings to show, in order, before the editor reacts
};

// The apply command on the editor's state. Refused, each with its warning: no
// length (message 84), a length that is not a number (20), a length of 0 or less
// (85), a side of zero length in the drawing (20, which cannot scale anything), a
// length that scales a corner beyond kFarthestCorner once built (20);
// a side name whose corners are gone stops without a message. Five passes without
// an ear give message 86 and Cancel.
ManualApplyOutcome ApplyManualDrawing(ManualEditorModel& model, const LanguageTables& texts);

}  // namespace quodrel
