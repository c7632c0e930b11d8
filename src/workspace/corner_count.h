#pragma once
// The corner count of a design: the two linked holders of the ribbon (the last
// corner's name and the count) and the corner-count command, which starts a new
// measurement with corners A, B, ... in the unset position and their sides with
// unset lengths.

#include <QString>
#include <string>

namespace quodrel {

class CeilingDocument;
struct MeasureContext;

// The largest count the count holder takes; a larger one is held as this.
inline constexpr int kMaxCornerCount = 3200;

// The position of a last corner's name in the sequence A .. Z, A1 .. Z1, A2, ...;
// 0 for a name that is not in it (lower case, "A0", "A01", "1", empty).
int LastCornerNameToCount(const std::string& name);

// The name-to-count conversion of the ribbon (dxBEWordChange). With apply set, a
// valid name's count goes into the count holder without writing the name back, and
// the document is marked modified; an invalid name sets the count 3 (the name
// holder then shows "C"). Returns the count, 0 for an invalid name.
int LastCornerNameToCount(CeilingDocument& doc, const std::string& name, bool apply);
// dxBEWord := name, with its change handling.
void SetLastCornerName(CeilingDocument& doc, const QString& name);
// dxBECountPoints := count (at most kMaxCornerCount), with its change handling:
// the modified mark when the value changes, then the count-to-name conversion.
void SetCountPoints(CeilingDocument& doc, int count);
// The count-to-name conversion (dxBECountPointsPropertiesChange): nothing while
// the conversion from a name runs; 0 empties the name; more than 2 gives the
// count's last corner; 2 or less sets the count 3 and the name "C".
void dxBECountPointsPropertiesChange(CeilingDocument& doc);

enum class CornerCountOutcome {
  TooFew,     // fewer than 3 corners: told, nothing changed
  Cancelled,  // the keep-lengths question was cancelled: nothing changed
  Started,    // a new measurement with the count's corners and sides
};

// The corner-count command after its dialog was confirmed with lastCornerText. An
// invalid name gives 3 corners. Asks whether to keep the lengths (with the
// setting on and named lines present); a kept side takes its length again, a
// kept diagonal survives when both its corners still exist, and when at least
// 2n - 3 lines result the contour is built. Otherwise the corners are listed as
// unplaced. Discards the contour's shapes, lamps and results and the undo steps.
CornerCountOutcome ApplyCornerCount(MeasureContext& ctx, const QString& lastCornerText);

}  // namespace quodrel
