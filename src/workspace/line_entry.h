#pragma once
// The line entry: a side or diagonal name with a length typed by the user adds,
// changes or deletes a measured line, records the edit for undo, builds the
// contour again and marks the document modified. The lines grid and tree only
// move on afterwards.

#include <QString>
#include <string>

#include "workspace/building_driver.h"

namespace quodrel {

struct MeasureContext;

enum class LineEntryAction {
  MovedOn,  // no length for a side or an unknown name: nothing changed
  Deleted,  // no length (or 0) for a diagonal: the diagonal was taken out
  Changed,  // an existing line took the length
  Added,    // a new diagonal was appended
  Refused,  // told why (unknown corner, same corner twice, no number): nothing changed
};

struct LineEntryResult {
  LineEntryAction Action = LineEntryAction::MovedOn;
  bool LengthCleared = false;  // the length text was 0 and counts as no length
  BuildOutcome Build = BuildOutcome::NotTriggered;  // when the driver ran
};

// name: the line as typed (corner names in either order); lengthText: the length
// edit's text. A length of 0 counts as no length. Lines at positions below the
// corner count are sides and are never deleted.
LineEntryResult EnterLine(MeasureContext& ctx, const std::string& name, const QString& lengthText);

// A warning box (warning caption) with the message formatted with a corner or
// line name.
void WarnAboutLine(MeasureContext& ctx, int messageId, const std::string& name);

// What the page shows while the contour is not built: perimeters of 0, no
// accuracy label, the step-by-step, mirror and turn commands disabled.
void ShowNotBuilt(MeasureContext& ctx);

}  // namespace quodrel
