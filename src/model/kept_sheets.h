#pragma once
// The user's film sheets kept with a measurement step, so that undoing the step
// (or redoing it) gives them back as they lay, records and all: the same ceiling
// cut into the same pieces lays the same strips, and a saved design is the same
// file again.

#include <memory>

namespace quodrel {

class CeilingDocument;
class EditScope;

// The sheets as they lie now (none without sheets).
std::shared_ptr<const void> KeepUserSheets(const CeilingDocument& doc);

// After a step was undone or redone and the ceiling made again: the sheets as they
// were kept, when the ceiling is the one they were laid on and the user changed no
// sheet nor record since they were kept. Whether they were given back.
bool GiveBackUserSheets(EditScope& s, const std::shared_ptr<const void>& kept);

// The same without asking about the user's changes: for a change the caller knows
// to have been the only one since and now taken back (a sheet moved back down).
bool GiveBackSheetsAsKept(EditScope& s, const std::shared_ptr<const void>& kept);

}  // namespace quodrel
