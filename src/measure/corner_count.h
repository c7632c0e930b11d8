#pragma once
// The corner count of a design: the two linked holders of the ribbon (the last
// corner's name and the count) and the corner-count command, which starts a new
// measurement with corners A, B, ... in the unset position and their sides with
// unset lengths.

#include <QString>
#include <optional>
#include <string>

#include "platform/prompter.h"

namespace quodrel {

class CLineArray;
struct LanguageTables;
struct Measurements;
struct ProgramSettings;

// The largest count the count holder takes; a larger one is held as this.
inline constexpr int kMaxCornerCount = 3200;

// The position of a last corner's name in the sequence A .. Z, A1 .. Z1, A2, ...;
// 0 for a name that is not in it (lower case, "A0", "A01", "1", empty).
int LastCornerNameToCount(const std::string& name);

// The holders change together; each function tells whether the change marks the
// document modified.
//
// The name-to-count conversion of the last corner's holder: a valid name's
// count goes into the count holder without writing the name back, and the document
// counts as modified; an invalid name sets the count 3 (the name holder then shows
// "C"). Returns the count, 0 for an invalid name.
int LastCornerNameToCount(Measurements& m, const std::string& name, bool& modified);
// The last corner's holder := name, with its change handling.
bool SetLastCornerName(Measurements& m, const QString& name);
// The count holder := count (at most kMaxCornerCount), with its change handling:
// modified when the value changes, then the count-to-name conversion: 0 empties
// the name; more than 2 gives the count's last corner; 2 or less sets the count 3
// and the name "C".
bool SetCountPoints(Measurements& m, int count);

// What the corner-count command must settle before it changes anything: too few
// corners (told, nothing changes), or the question whether to keep the lengths
// (with the setting on and named lines present; Yes keeps them, No drops them,
// anything else changes nothing).
struct CornerCountCheck {
  std::optional<PromptMessage> Refusal;
  std::optional<PromptMessage> KeepLengthsQuestion;
};
CornerCountCheck CheckCornerCount(const Measurements& m, const QString& lastCornerText, const ProgramSettings& program,
                                  const LanguageTables& texts);

// The new measurement after the dialog was confirmed and the last corner's name set
// (SetLastCornerName; an invalid name gives 3 corners): n unplaced corners, the
// sides AB, BC, ... and the closing side unmeasured. With keepLengths a kept side takes its
// length again and a kept diagonal survives when both its corners still exist.
enum class MeasurementStart {
  AllUnplaced,  // no lengths kept: every corner is listed as unplaced
  Kept,         // lengths kept, too few to build from
  Build,        // lengths kept, at least 2n - 3 lines: the contour is built
};
MeasurementStart StartMeasurement(Measurements& m, bool keepLengths);

}  // namespace quodrel
