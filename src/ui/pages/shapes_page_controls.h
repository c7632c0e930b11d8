#pragma once
// The controls of the additional-shapes page, each named once: the ribbon tab's
// tools with their variants, the parameter panel ("Размеры") with its four pages,
// the shape list and its buttons, the polygon's tree of sides and the group of
// offset variants. The object names are kept as the window was designed: the
// language texts and the tests key on them. Below the window the shapes code knows
// the tools (ShapeTool) and the panel's inputs (ShapeField); the mapping to the
// widgets is here.

#include <array>

#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/art_page_controls.h"
#include "shapes/shape_panel.h"

namespace quodrel {
class RibbonWidget;
}  // namespace quodrel

namespace quodrel::shapes_controls {

inline constexpr char kTab[] = "dxRibbon1Tab3";  // "Дополнительные формы"

// --- the ribbon tab "Дополнительные формы"
inline constexpr char kSidesGroup[] = "dxBMBarOptionLine";           // "Дополнительные стороны"
inline constexpr char kCutOutsGroup[] = "dxBMBarVirez";              // "Вырезы"
inline constexpr char kOtherShapesGroup[] = "dxBMOtherOptionForms";  // "Прочие"

// The tools; a split button ("...Tool") drops down its variants.
inline constexpr char kTriangleTool[] = "dxBTriangleInOut";  // "Треугольник"
inline constexpr char kTriangleOut[] = "dxBOut";             // "Наружу"
inline constexpr char kTriangleIn[] = "dxBIn";               // "Внутрь"
inline constexpr char kTriangleCut[] = "dxBCut";             // "Вырез"
inline constexpr char kRectTool[] = "dxBRectInOut";          // "Прямоугольник"
inline constexpr char kRectOut[] = "dxBOutRect";
inline constexpr char kRectIn[] = "dxBInRect";
inline constexpr char kRectCut[] = "dxBCutRectPM";
inline constexpr char kDeleteCornerTool[] = "dxBDelPoint";  // "Удалить угол"
inline constexpr char kCutCornerTool[] = "dxBCutPoint";     // "Срезать угол"
inline constexpr char kArcTool[] = "dxBArc";                // "Дуга"
inline constexpr char kArcOut[] = "dxBOutArc";
inline constexpr char kArcIn[] = "dxBInArc";
inline constexpr char kRoundCornerTool[] = "dxBLBRoundPoint";  // "Скруглить угол"
inline constexpr char kRoundOut[] = "dxBRoundAngleOut";
inline constexpr char kRoundIn[] = "dxBRoundAngleIn";
inline constexpr char kNewCornerTool[] = "dxBLBNewPoint";       // "Точка": a corner added on a side
inline constexpr char kRoundHoleTool[] = "dxBCutEllipse";       // "Круг"
inline constexpr char kCircleHole[] = "dxBBCircle";             // "Круг"
inline constexpr char kEllipseHole[] = "dxBBEllipse";           // "Эллипс"
inline constexpr char kPolygonTool[] = "dxBCutPolygon";         // "Многоугольник"
inline constexpr char kPolygonByHand[] = "dxBBPolygonUser";     // "Ручной ввод": entered by its sides
inline constexpr char kPolygonFromFile[] = "dxBPolygonFile";    // "Из файла...": another project's ceiling
inline constexpr char kSlitTool[] = "dxBRazrez";                // "Разрез"
inline constexpr char kMinusCeilingTool[] = "dxBLBRazPotolok";  // "Минус потолок"
inline constexpr char kLevelTool[] = "dxBLBUroven";             // "Уровень"
inline constexpr char kCurvedSectionTool[] = "dxBLArcManual";   // "Криволинейный участок"
inline constexpr char kMoveWallTool[] = "dxBLBMoveLine";        // "Сдвиг стены"
inline constexpr char kLampTool[] = "dxBLBLamp";                // "Светильник"

// --- the parameter panel "Размеры"
inline constexpr char kParamPanel[] = "cxGBParam";
inline constexpr char kParamPages[] = "cxPCTypeOption";  // four pages with hidden tabs
// Page 0, a corner: its name, the point count, three offsets and three sides.
inline constexpr char kCornerLabel[] = "cxLP";
inline constexpr char kCorner[] = "dxENamePoint";
inline constexpr char kPointCountLabel[] = "cxLCP";
inline constexpr char kPointCount[] = "cxSECountPoint";
inline constexpr char kOffset1Label[] = "cxLL1";
inline constexpr char kOffset1[] = "dxEL1";
inline constexpr char kOffset2Label[] = "cxLL2";
inline constexpr char kOffset2[] = "dxEL2";
inline constexpr char kOffset3Label[] = "cxLL3";
inline constexpr char kOffset3[] = "dxEL3";
inline constexpr char kSideALabel[] = "cxLA";
inline constexpr char kSideA[] = "dxEA";
inline constexpr char kSideBLabel[] = "cxLB";
inline constexpr char kSideB[] = "dxEB";
inline constexpr char kSideCLabel[] = "cxLC";
inline constexpr char kSideC[] = "dxEC";
inline constexpr char kSecondCornerLabel[] = "cxLP2";  // a value holder the user never sees
inline constexpr char kSecondCorner[] = "dxENamePoint2";
// Page 1, two corners with an offset each (slit, level, curved section, moved wall).
inline constexpr char kPairCorner1Label[] = "cxLabel8";
inline constexpr char kPairCorner1[] = "cxCBP1";
inline constexpr char kPairOffset1Label[] = "cxLabel12";
inline constexpr char kPairOffset1[] = "cxEL1";
inline constexpr char kPairCorner2Label[] = "Label2";
inline constexpr char kPairCorner2[] = "cxCBP2";
inline constexpr char kPairOffset2Label[] = "Label6";
inline constexpr char kPairOffset2[] = "cxEL2";
// Page 2, the polygon entered by its sides.
inline constexpr char kPolygonCornerLabel[] = "cxLPolyP1";
inline constexpr char kPolygonCorner[] = "cxCBPointByPolygon";
inline constexpr char kPolygonCorner2Label[] = "cxLPolyP2";
inline constexpr char kPolygonCorner2[] = "cxCBPointByPolygon2";
inline constexpr char kPolygonCountLabel[] = "cxLabel14";
inline constexpr char kPolygonCount[] = "cxSECountPointByPolygon";
inline constexpr char kPolygonOffset1Label[] = "cxLabel15";
inline constexpr char kPolygonOffset1[] = "dxEL1ByPolygon";
inline constexpr char kPolygonOffset2Label[] = "cxLabel16";
inline constexpr char kPolygonOffset2[] = "dxEL2ByPolygon";
inline constexpr char kPolygonOffset3Label[] = "cxLabel17";
inline constexpr char kPolygonOffset3[] = "dxEL3ByPolygon";
// The tree of the polygon's sides and diagonals, with the edits of its current node.
inline constexpr char kPolygonSides[] = "TVLinesByPolygon";
inline constexpr char kPolygonSideName[] = "ENameLineByPolygon";
inline constexpr char kPolygonSideLength[] = "ELenLineByPolygon";
inline constexpr char kPolygonApplyLength[] = "cxBApplyByPolygon";
// Page 3, the ceiling of another project file: two corners and three offsets.
inline constexpr char kFileCorner1Label[] = "cxLRazP1";
inline constexpr char kFileCorner1[] = "cxCBNameP1";
inline constexpr char kFileCorner2Label[] = "cxLRazP2";
inline constexpr char kFileCorner2[] = "cxCBNameP2";
inline constexpr char kFileOffset1Label[] = "cxLabel22";
inline constexpr char kFileOffset1[] = "cxTEL1Raznost";
inline constexpr char kFileOffset2Label[] = "cxLabel23";
inline constexpr char kFileOffset2[] = "cxTEL2Raznost";
inline constexpr char kFileOffset3Label[] = "cxLabel24";
inline constexpr char kFileOffset3[] = "cxTEL3Raznost";
// The shape list and its buttons.
inline constexpr char kAddShape[] = "cxBAddFig";     // "Добавить"
inline constexpr char kApplyShape[] = "cxBEditFig";  // "Применить изменения"
inline constexpr char kDeleteShape[] = "cxBDelFig";  // "Удалить"
inline constexpr char kShapeList[] = "cxListView1";
inline constexpr char kShapeListCaptionKey[] = "IDS_QuodrelShapeListCaption";  // "Дополнительные формы"
inline constexpr char kShapeListHintKey[] = "IDS_QuodrelShapeListHint";  // "Список дополнительных форм"

// --- the group "Варианты отступов"
inline constexpr char kOffsetVariants[] = "GBTypeOtstup";
inline constexpr char kOffsetVariantChoice[] = "CBoxTypeOtstup";
// The keys of its items "От одной точки", "От двух точек", "Ручной вырез".
inline constexpr std::array<const char*, 3> kOffsetVariantKeys = {"IDS_QuodrelsForms0", "IDS_QuodrelsForms1",
                                                                  "IDS_QuodrelsForms2"};
inline constexpr char kOffsetPicture[] = "ImageOption";  // the help picture of the variant
// The mode buttons of a manual cut-out, in CutMode order: locked, move, rotate.
inline constexpr std::array<const char*, 3> kCutModes = {"BCutLock", "BCutMove", "BCutRotate"};

// The button (or variant) a tool holds down, and its split button (null for a
// button without variants); null for ShapeTool::None.
const char* ToolAction(ShapeTool tool);
const char* ToolSplit(ShapeTool tool);
// Every tool button and variant of the tab, in ribbon order (the lamp tool aside).
const std::array<const char*, 28>& ToolButtons();
// The editor of an input of the panel, and the label beside it.
const char* EditorName(ShapeField field);
const char* LabelName(ShapeField field);
// The widget of a part of an input.
const char* WidgetOf(FieldInput input);

// Builds the tab (its object name given) with its groups and tools.
// The tab (its button) and, built later, its groups.
int AddShapesTab(RibbonWidget& ribbon);
void BuildShapesTab(RibbonWidget& ribbon, int tab);

}  // namespace quodrel::shapes_controls
