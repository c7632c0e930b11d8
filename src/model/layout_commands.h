#pragma once
// The commands of the area-calculation page: the cutting layout made again, and a
// change of the layout choices, which marks the document modified and makes the
// layout again for the page shown.

#include <functional>

#include "cutting/calc_raskroy.h"
#include "model/document_editor.h"

namespace quodrel {

struct LayoutChoices;

// The layout for the page shown (3 area calculation, 4 art, 5 print).
struct LayoutOutcome {
  CalcRaskroyOutcome Layout;
  CommandResult Command;
};
LayoutOutcome MakeLayout(DocumentEditor& editor, int activePage);

// change alters the layout choices; then the layout is made again and the document
// marked modified.
CommandResult ChangeLayoutChoices(DocumentEditor& editor, int activePage,
                                  const std::function<void(LayoutChoices&)>& change);

// What follows every change of the layout choices within a command: the change
// noted, the layout made again for the page shown, the document marked modified.
void LayoutChoicesChanged(EditScope& scope, int activePage);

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

}  // namespace quodrel
