#pragma once
// The commands of the print page: the document's sheet switches follow the sheet
// buttons, and the strip sheet's film sheets turned by half a revolution.

#include <vector>

#include "model/document_editor.h"

namespace quodrel {

// The production sheets that change the layout, as their print buttons stand.
struct SheetSwitches {
  bool Unified = false;     // the unified cutting sheet
  bool CoordTable = false;  // the coordinate-table sheet
  bool ByStrips = false;    // the strip sheet
};
// The document's sheet switches follow the print buttons: within the command that
// presses or releases them. A change is a change of the layout choices; no file
// keeps them, so the document is not marked modified.
void SetSheetSwitches(EditScope& scope, const SheetSwitches& switches);

// The switches follow the print buttons through every state the buttons took in one
// user action (every button released, then one pressed), in one command: a switch
// that went off and on again counts as a change.
CommandResult FollowSheetButtons(DocumentEditor& editor, const std::vector<SheetSwitches>& steps);

// The film sheets of the strip sheet turned by half a revolution, by index. The
// layout reads them when it is made again; the command itself notes no change.
CommandResult TurnFilmSheets(DocumentEditor& editor, const std::vector<bool>& turned);

}  // namespace quodrel
