#pragma once
// The contents of the main window's ribbon: six tabs with their bars, then the
// window's own menus and commands (shell_controls.h).

#include <array>

#include "ui/pages/art_page_controls.h"
#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/measure_page_controls.h"
#include "ui/pages/order_page_controls.h"
#include "ui/pages/print_page_controls.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/shell/shell_controls.h"

namespace quodrel {

class RibbonWidget;

// The ribbon tabs in index order (tab index = page index).
inline constexpr int kArtTabIndex = 4;
inline constexpr std::array<const char*, 6> kRibbonTabNames = {order_controls::kTab,  measure_controls::kTab,
                                                               shapes_controls::kTab, cutting_controls::kTab,
                                                               art_controls::kTab,    print_controls::kTab};

// The ribbon commands this edition hides for good.
inline constexpr std::array<const char*, 10> kHiddenCommands = {
    shell_controls::kExportSummary,  art_controls::kSaveRaster,       print_controls::kCutSheet,
    print_controls::kStripSheet,     print_controls::kUnifiedSheet,   cutting_controls::kOptimize,
    print_controls::kTableLayouts,   print_controls::kInstallerSheet, shapes_controls::kLampTool,
    print_controls::kCoordTableSheet};

// The commands the window shows at its first show (hidden before).
inline constexpr std::array<const char*, 3> kFirstShowCommands = {
    measure_controls::kManualDrawing, shapes_controls::kMinusCeilingTool, print_controls::kArtSheet};

void BuildMainRibbon(RibbonWidget& ribbon);

}  // namespace quodrel
