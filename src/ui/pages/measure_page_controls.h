#pragma once
// The controls of the base-drawing page: the object names of its ribbon tab and of
// the lines panel (the language texts and the tests key on them), and the builder
// of the tab. The page's commands are bound in measure_page_controls.cpp.

#include <array>

#include "ui/dialogs/user_edit_point_dialog_controls.h"
#include "ui/pages/keyed_text.h"

namespace quodrel {

class RibbonWidget;

namespace measure_controls {

inline constexpr char kTab[] = "dxRibbon1Tab2";  // "Базовый чертеж"

// ---- the ribbon tab "Базовый чертеж"
inline constexpr char kCornersGroup[] = "dxBMBarPoints";          // "Вершины"
inline constexpr char kApplyCornerCount[] = "dxBBBuild";          // "Применить": a new measurement
inline constexpr char kLastCorner[] = "dxBEWord";                 // the last corner's name
inline constexpr char kCornerCount[] = "dxBECountPoints";         // the corner count
inline constexpr char kManualDrawing[] = "dxBLBUserEdit";         // "Ручное построение"
inline constexpr char kOperationsGroup[] = "dxBMBarOprionOper";   // "Операции"
inline constexpr char kStepBuild[] = "dxBBShags";                 // "Построить пошагово"
inline constexpr char kTurn[] = "dxBBRotate";                     // "Повернуть"
inline constexpr char kMirror[] = "dxBBInvert";                   // "Отразить" (on no bar)
inline constexpr char kQuickBuildGroup[] = "dxBMBarBaseEllipse";  // "Быстрое построение"
inline constexpr char kEllipseCornerCount[] = "dxBCountPointByEllipse";
inline constexpr char kEllipseRadius1[] = "dxBR1ByEllipse";
inline constexpr char kEllipseRadius2[] = "dxBR2ByEllipse";
inline constexpr char kBuildEllipse[] = "dxBBuildByCircle";         // "Построить Эллипс"
inline constexpr char kBuildHalfEllipse[] = "dxBBuildByPolCircle";  // "Построить Полуэллипс"

// The commands a built contour enables.
inline constexpr std::array<const char*, 3> kBuiltContourCommands = {kStepBuild, kMirror, kTurn};

// The language scope of the manual drawing editor's texts.
inline constexpr auto& kManualDrawingTexts = user_edit_point_controls::kWindow;

// ---- the lines panel
inline constexpr char kLinesPanel[] = "PanelLines";
inline constexpr char kSizesGroup[] = "GBLineSizes";          // "Размеры"
inline constexpr char kLineName[] = "ENameLine";              // the side's name
inline constexpr char kLineLength[] = "ELenLine";             // its length
inline constexpr char kLineNameLabel[] = "cxLabelNameLine";   // "Сторона:"
inline constexpr char kLineLengthLabel[] = "cxLabelLenLine";  // "Длина:"
inline constexpr char kAcceptLine[] = "cxBEditValueLine";     // "Принять": the line entry
inline constexpr char kAccuracy[] = "LCalcError";             // the misfit of the built contour
inline constexpr char kUnplacedCorners[] = "LUnKnowPoints";   // the corners not placed yet
inline constexpr char kLinesPages[] = "PCLines";              // the table, the tree, the angles
inline constexpr char kLinesGrid[] = "SGLines";
inline constexpr char kTreeSheet[] = "cxTabSheetTree";
inline constexpr char kLinesTree[] = "TVSLine";
inline constexpr char kUndoLine[] = "cxBBackEdit";          // "Отменить"
inline constexpr char kRedoLine[] = "cxBBackBackEdit";      // "Повторить"
inline constexpr char kExpandTree[] = "cxBFullExpand";      // "Развернуть"
inline constexpr char kCollapseTree[] = "cxBFullCollapse";  // "Свернуть"
inline constexpr char kAnglesSheet[] = "cxTabSheetAngles";
inline constexpr char kAnglesGrid[] = "SGPointsAngle";
inline constexpr char kCornerAngle[] = "EAngle";        // the selected corner's degrees
inline constexpr char kApplyAngle[] = "cxBApplyAngle";  // "Задать угол"
inline constexpr char kAngle45[] = "cxB45G";
inline constexpr char kAngle90[] = "cxB90G";
inline constexpr char kAngle180[] = "cxB180G";
inline constexpr char kAutoBuild[] = "CBAutoBuild";  // "Строить при вводе значения"
// The captions of the three pages' tabs, and the hint of the angle button.
inline constexpr std::array<KeyedText, 3> kLinesPageTabs{
    {{"IDS_QuodrelLinesTable", "Таблица"}, {"IDS_QuodrelLinesTree", "Дерево"}, {"IDS_QuodrelLinesAngles", "Углы"}}};
inline constexpr KeyedText kApplyAngleHint{"IDS_QuodrelHintApplyAngle", "Задать угол"};

// Builds the ribbon tab of the page (its index: kPageBaseDrawing).
// The tab (its button) and, built later, its groups.
int AddBaseDrawingTab(RibbonWidget& ribbon);
void BuildBaseDrawingTab(RibbonWidget& ribbon, int tab);

}  // namespace measure_controls
}  // namespace quodrel
