#pragma once
// The corner angles of the base-drawing page: the angle the built contour has at
// every corner, and an angle given for a corner instead of a measured diagonal. The
// angle is turned into the length of the diagonal between the corner's two
// neighbours (law of cosines from the two measured sides at the corner), which is
// then entered like a typed diagonal: the document's editor records it for undo,
// builds the contour again and marks the document modified.

#include <QString>
#include <string>
#include <vector>

#include "measure/line_entry.h"
#include "platform/prompter.h"

namespace quodrel {

class CPointArray;
struct LanguageTables;
struct Measurements;

struct AngleGridRow {
  QString Number;  // from 1
  QString Name;
  QString Degrees;  // rounded to 0.01; 0 while the corner or a neighbour is unplaced
};

// One row per corner of the base contour, in contour order. An outline with every
// corner placed that is not built (the lengths fit no room) shows 0 at every corner.
std::vector<AngleGridRow> AngleGridRows(const Measurements& m);

// The diagonal an angle at corner index sets: the names of its neighbours (the
// last corner before the first, the first after the last) joined, the one first in
// byte order first (BE for an angle at A of ABCDE).
std::string AngleDiagonalName(const CPointArray& points, int index);

enum class AngleAction {
  Nothing,  // an empty box or no such corner: nothing changed
  Refused,  // a side at the corner has no measured length (told): nothing changed
  Applied,  // the diagonal took the length (changed or added)
};

struct AngleEntryResult {
  AngleAction Action = AngleAction::Nothing;
  bool Clamped = false;                 // the angle was above 180 and was applied as 180
  std::string Diagonal;                 // the diagonal's name as recorded for undo
  double Length = 0;                    // its new length, rounded to 0.01
  LineEdit Edit;                        // Applied: the edit to record
  std::vector<PromptMessage> Messages;  // Refused: why
};

// Applies the angle typed for the corner at cornerIndex (whole degrees as text). An
// angle above 180 (also a text that is no number) is applied as 180.
AngleEntryResult ApplyCornerAngle(Measurements& m, int cornerIndex, const QString& angleText,
                                  const LanguageTables& texts);

// The largest angle a corner takes, degrees.
inline constexpr double kMaxCornerAngle = 180;

}  // namespace quodrel
