#pragma once
// The contents of the main window's ribbon: six tabs with their bars, then the
// window's own menus and commands (shell_controls.h).

#include <array>

namespace quodrel {

class RibbonWidget;

// The ribbon tabs in index order (tab index = page index).
inline constexpr int kArtTabIndex = 4;
inline constexpr std::array<const char*, 6> kRibbonTabNames = {"dxRibbon1Tab1", "dxRibbon1Tab2", "dxRibbon1Tab3",
                                                               "dxRibbon1Tab4", "dxRibbon1Tab6", "dxRibbon1Tab5"};

// The ribbon commands this edition hides for good.
inline constexpr std::array<const char*, 10> kHiddenCommands = {
    "dxBLBExport",         "BLBSaveartInFile", "dxBPrinterIspoln",     "dxBPrinterIspolnPolotna", "dxBPrinterIspolnKord",
    "dxBBOptimizeRaskroy", "dxBarSubItem12",   "dxBPrintImageMontage", "dxBLBLamp", "dxBPrinterIspolnTableKoord"};

// The commands the window shows at its first show (hidden before).
inline constexpr std::array<const char*, 3> kFirstShowCommands = {"dxBLBUserEdit", "dxBLBRazPotolok", "dxBPrinterArt"};

void BuildMainRibbon(RibbonWidget& ribbon);

}  // namespace quodrel
