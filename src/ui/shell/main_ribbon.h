#pragma once
// The contents of the main window's ribbon: six tabs with their bars, then the
// window's own menus and commands (shell_controls.h).

#include <array>

#include "ui/pages/print_page_controls.h"

namespace quodrel {

class RibbonWidget;

// The ribbon tabs in index order (tab index = page index).
inline constexpr int kArtTabIndex = 4;
inline constexpr std::array<const char*, 6> kRibbonTabNames = {"dxRibbon1Tab1", "dxRibbon1Tab2", "dxRibbon1Tab3",
                                                               "dxRibbon1Tab4", "dxRibbon1Tab6", print_controls::kTab};

// The ribbon commands this edition hides for good.
inline constexpr std::array<const char*, 10> kHiddenCommands = {
    "dxBLBExport", "BLBSaveartInFile", print_controls::kCutSheet, print_controls::kStripSheet,
    print_controls::kUnifiedSheet, "dxBBOptimizeRaskroy", print_controls::kTableLayouts,
    print_controls::kInstallerSheet, "dxBLBLamp", print_controls::kCoordTableSheet};

// The commands the window shows at its first show (hidden before).
inline constexpr std::array<const char*, 3> kFirstShowCommands = {"dxBLBUserEdit", "dxBLBRazPotolok",
                                                                   print_controls::kArtSheet};

void BuildMainRibbon(RibbonWidget& ribbon);

}  // namespace quodrel
