#pragma once
// The user's film sheets kept with a measurement step, a shape or a sheet's move, so
// that taking it back (or redoing the step) gives them back as they lay, records and
// all: the same ceiling cut into the same pieces lays the same strips from the same
// sides, and a saved design is the same file again. What the user set on a record
// since they were kept (the film, a coefficient, the placement type, a side, an
// offset) stays as the user set it.

#include <functional>
#include <memory>
#include <vector>

namespace quodrel {

class CeilingDocument;
class EditScope;

// The sheets as they lie now (none without sheets), and sheets kept before (oldest
// first) to give back instead when the ceiling is the one they were laid on and not
// the one these were: a length typed takes the corner moves since the last length
// off the undo stack, and its undo builds the drawing from the lengths again, as it
// was before the first of them.
std::shared_ptr<const void> KeepUserSheets(const CeilingDocument& doc,
                                           std::vector<std::shared_ptr<const void>> earlier = {});

// After a step was undone or redone and the ceiling made again, a shape deleted: the
// sheets as they were kept, when the ceiling is the one they were laid on and the
// user changed no sheet itself since they were kept (none added, deleted, moved or
// given another outline), with what the user set on their records since: as the
// sheets made again for the ceiling now have it, and as `leaving` (the sheets as
// they lay before the step was taken back; none: not known) has it. Whether they
// were given back.
bool GiveBackUserSheets(EditScope& s, const std::shared_ptr<const void>& kept,
                        const std::shared_ptr<const void>& leaving);

// The same without asking about the sheets' changes: for a change of the sheets the
// caller knows to have been the only one since and now takes back (a sheet moved
// back to its place). placeLeaving: the place in `leaving`, and in the sheets now,
// of each sheet given back.
bool GiveBackSheetsAsKept(EditScope& s, const std::shared_ptr<const void>& kept,
                          const std::shared_ptr<const void>& leaving, const std::function<int(int)>& placeLeaving);

}  // namespace quodrel
