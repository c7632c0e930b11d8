/*
 * Reads and sets the print tab's sheet buttons, which are the ribbon actions named in
 * kSheetButtons, and turns their state into the document's sheet switches for unified, coordinate
 * table and strips. The methods that move buttons call Set for each button and then Follow once,
 * so FollowSheetButtons gets the switches as one command. The chosen sheet is looked up client
 * kind first, then among the production sheets in one of two orders.
 */
#include "ui/pages/print_page_sheets.h"

#include <QAction>

#include "model/print_sheet_commands.h"
#include "print/sheet_renderer.h"
#include "ui/pages/print_page_controls.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

using namespace print_controls;

// The production sheets in the order the dispatcher tries their buttons.
constexpr int kProductionOrder[] = {kPrintCut, kPrintStrips, kPrintUnified, kPrintDrawing, kPrintCoordTable};
// The order in which the page buttons try them.
constexpr int kPagedOrder[] = {kPrintStrips, kPrintCut, kPrintUnified, kPrintCoordTable, kPrintDrawing};

}  // namespace

PrintSheetButtons::PrintSheetButtons(RibbonWidget& ribbon, DocumentEditor& editor) : ribbon_(ribbon), editor_(editor) {}

bool PrintSheetButtons::Down(const char* name) const {
  return ribbon_.RequireAction(QString::fromLatin1(name)).isChecked();
}

bool PrintSheetButtons::SheetDown(int printType) const { return Down(kSheetButtons[printType]); }

// If a client kind button and a production button are both down, the client kind sheet wins.
int PrintSheetButtons::Pressed() const {
  for (const int type : {kPrintClient, kPrintArt, kPrintMontage})
    if (SheetDown(type)) return type;
  return PressedProduction();
}

// Paging puts strips before cut; otherwise cut comes first, so with both down the two orders give
// different sheets.
int PrintSheetButtons::PressedProduction(bool paging) const {
  for (const int type : paging ? kPagedOrder : kProductionOrder)
    if (SheetDown(type)) return type;
  return -1;
}

void PrintSheetButtons::Set(int printType, bool down) {
  ribbon_.RequireAction(QString::fromLatin1(kSheetButtons[printType])).setChecked(down);
}

SheetSwitches PrintSheetButtons::AsShown() const {
  SheetSwitches down;
  down.Unified = SheetDown(kPrintUnified);
  down.CoordTable = SheetDown(kPrintCoordTable);
  down.ByStrips = SheetDown(kPrintStrips);
  return down;
}

void PrintSheetButtons::Follow(const std::vector<SheetSwitches>& steps) { FollowSheetButtons(editor_, steps); }

void PrintSheetButtons::Follow() { Follow({AsShown()}); }

void PrintSheetButtons::ReleaseAll() {
  for (int type = 0; type < kPrintTypeCount; ++type) Set(type, false);
  Follow();
}

// Follow gets two steps, the switches with every button up and then with this one down, so the
// released state comes first in the same command.
void PrintSheetButtons::PressOnly(int printType) {
  for (int type = 0; type < kPrintTypeCount; ++type) Set(type, false);
  const SheetSwitches released = AsShown();
  Set(printType, true);
  Follow({released, AsShown()});
}

void PrintSheetButtons::GiveBack(int released, int pressed) {
  Set(released, false);
  Set(pressed, true);
  Follow();
}

}  // namespace quodrel
