/*
 * Writes the three sheet switches into the document inside editor commands. FollowSheetButtons
 * applies a sequence of button states in one command, and each step that differs from the switches
 * at that moment raises the layout-choices notice. TurnFilmSheets replaces the turn flags and
 * raises no notice.
 */
#include "model/print_sheet_commands.h"

#include "model/ceiling_document.h"

namespace quodrel {

void SetSheetSwitches(EditScope& s, const SheetSwitches& switches) {
  CeilingDocument& doc = s.Doc;
  // A step equal to the current switches returns before any write, so it raises no notice.
  if (doc.SheetUnified == switches.Unified && doc.SheetCoordTable == switches.CoordTable &&
      doc.SheetByStrips == switches.ByStrips)
    return;
  doc.SheetUnified = switches.Unified;
  doc.SheetCoordTable = switches.CoordTable;
  doc.SheetByStrips = switches.ByStrips;
  s.Touch(DocumentChange::LayoutChoices);
}

CommandResult FollowSheetButtons(DocumentEditor& editor, const std::vector<SheetSwitches>& steps) {
  return editor.Run([&](EditScope& s) {
    for (const SheetSwitches& step : steps) SetSheetSwitches(s, step);
  });
}

CommandResult TurnFilmSheets(DocumentEditor& editor, const std::vector<bool>& turned) {
  return editor.Run([&](EditScope& s) { s.Doc.RotateStrips = turned; });
}

}  // namespace quodrel
