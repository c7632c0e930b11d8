#pragma once
// The line entry: a side or diagonal name with a length typed by the user adds,
// changes or deletes a measured line. The edit is then recorded for undo, the
// contour built again and the document marked modified (the document's editor
// does that); the lines grid and tree only move on afterwards.

#include <QString>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace quodrel {

struct LanguageTables;
struct Measurements;
struct ProgramSettings;

enum class LineEntryAction {
  MovedOn,  // no length for a side or an unknown name: nothing changed
  Deleted,  // no length (or 0) for a diagonal: the diagonal was taken out
  Changed,  // an existing line took the length
  Added,    // a new diagonal was appended
  Refused,  // told why (unknown corner, same corner twice, no number, a length below
            // 0 or beyond kFarthestCorner, a length that builds a corner beyond it):
            // nothing changed
};

// A change of a measured length, as the undo stack records it: old -1 = the line
// was added, new -1 = it was deleted.
struct LineEdit {
  std::string Name;
  double OldValue = -1;
  double NewValue = -1;
};

struct LineEntryResult {
  LineEntryAction Action = LineEntryAction::MovedOn;
  bool LengthCleared = false;           // the length text was 0 and counts as no length
  LineEdit Edit;                        // Deleted, Changed, Added: the edit to record
  std::vector<PromptMessage> Messages;  // Refused: why

  bool ChangedLines() const {
    return Action == LineEntryAction::Deleted || Action == LineEntryAction::Changed || Action == LineEntryAction::Added;
  }
};

// name: the line as typed (corner names in either order); lengthText: the length
// edit's text. A length of 0 counts as no length. Lines at positions below the
// corner count are sides and are never deleted. A length that the building driver
// would turn into a corner beyond kFarthestCorner is refused like a wrong one.
LineEntryResult EnterLine(Measurements& m, const std::string& name, const QString& lengthText,
                          const LanguageTables& texts, const ProgramSettings& program);

// A warning box (warning caption) with the message formatted with a corner or
// line name.
PromptMessage LineWarning(const LanguageTables& texts, int messageId, const std::string& name);

}  // namespace quodrel
