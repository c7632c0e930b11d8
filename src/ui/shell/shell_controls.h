#pragma once
// The controls of the window itself: the application menu, the settings and help
// menus, the rulers and the tool bar "Работа с чертежом" of the status bar. Each
// constant holds the object name of its widget (the language texts and the tests
// key on it); the window refers to these widgets only through the constants.
// shell_controls.cpp builds them and binds each to its handler.

#include <array>
#include <vector>

#include "ui/pages/art_page_controls.h"
#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/measure_page_controls.h"
#include "ui/pages/order_page_controls.h"
#include "ui/pages/print_page_controls.h"
#include "ui/widgets/ribbon_widget.h"

class QToolBar;
class QWidget;

namespace quodrel {

class TfmMain;

namespace shell_controls {

// --- the application menu
inline constexpr char kNewProject[] = "dxBarLargeButton1";      // "Новый"
inline constexpr char kOpenProject[] = "dxBarLargeButton2";     // "Открыть"
inline constexpr char kSaveProject[] = "dxBarLargeButton3";     // "Сохранить"
inline constexpr char kSaveProjectAs[] = "dxBarLargeButton18";  // "Сохранить как..."
inline constexpr char kExportSvg[] = "BLBExportInSVG";          // "Экспорт в SVG файл..."
inline constexpr char kExportSummary[] = "dxBLBExport";         // "Экспорт данных" (hidden for good)
inline constexpr char kExit[] = "dxBExit";                      // "Выход"

// --- the settings menu (inside the application menu)
inline constexpr char kSettingsMenu[] = "dxBarSubItemSettings";
inline constexpr char kOpenSettings[] = "dxBarButton8";            // "Настройки...": the settings dialog
inline constexpr char kCornerNames[] = "cxBETextNamePoint";        // "Подписывать углы"
inline constexpr char kSideLengths[] = "cxBETextLineLen";          // "Подписывать длины сторон"
inline constexpr char kDiagonalLengths[] = "cxBETextLenDiagonal";  // "Подписывать длины диагоналей"
inline constexpr char kLayoutPointNames[] = "dxBNamePointRasskroy";  // "Подписывать названия точек"
inline constexpr char kGridMenu[] = "dxBarSubItemSetka";             // "Сетка"
inline constexpr char kShowGrid[] = "dxBBShowSetka";                 // "Показывать сетку"
inline constexpr char kGridStep[] = "dxBEShagSetki";                 // "Шаг сетки"

// --- the help menu
inline constexpr char kHelpMenu[] = "dxBarSubItemHelp";
inline constexpr char kShowHelp[] = "dxBarLargeButton11";       // "Справка"
inline constexpr char kMailDeveloper[] = "dxBarLargeButton14";  // "Письмо разработчику"
inline constexpr char kProductSite[] = "dxBarLargeButton13";    // "Сайт программы"
inline constexpr char kMakersSite[] = "dxBLBSite";  // "Сайт производителя" (shown by the settings)
inline constexpr char kShowAbout[] = "dxBarLargeButton12";  // "О программе..."

// --- the drawing views: zoom (on the art tab) and the rulers, gathered in the tool bar
inline constexpr char kClearRulers[] = "BBRulerClear";    // "Удалить линейки" of the page shown
inline constexpr char kWorkChartBar[] = "dxBMWorkChart";  // the tool bar "Работа с чертежом"

// --- the window's frame
inline constexpr char kPageStack[] = "cxPageControl1";
// The pages of the page stack in tab order.
inline constexpr std::array<const char*, 6> kPageNames = {"cxTabSheet1", "cxTabSheet2",  "cxTabSheet3",
                                                          "cxTabSheet4", "cxTabSheet24", "cxTabSheet5"};
inline constexpr char kStatusBar[] = "dxRibbonStatusBar1";

// The pages' widgets the window itself sets (at start, on New, on the tab change,
// from the settings and the keys), the zoom buttons (on the art tab) and the ruler
// commands are named in their pages' tables (ui/pages/*_controls.h).

}  // namespace shell_controls

// Builds the application menu with the settings menu, and the help menu; the
// buttons of the settings and help menus at once, what the menus hold with the
// ribbon's late tabs.
void BuildShellMenus(RibbonWidget& ribbon);
// The ruler commands, on no bar of the ribbon (BuildWorkChartBar shows them).
void BuildRulerCommands(RibbonWidget& ribbon);
// The tool bar "Работа с чертежом" (zoom and rulers) for the status bar.
QToolBar* BuildWorkChartBar(RibbonWidget& ribbon, QWidget* parent);

// The commands of the application and help menus, bound to the window's handlers.
std::vector<RibbonCommand> ShellMenuCommands(TfmMain& window);

}  // namespace quodrel
