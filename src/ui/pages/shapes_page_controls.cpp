// The shapes tab's builder, the mapping of the tools and the panel's inputs to
// their widgets, and the binding of the tab's commands to the page's handlers.

#include "ui/pages/shapes_page_controls.h"

#include <QAction>

#include "ui/pages/shapes_page.h"
#include "ui/pages/shapes_page_tools.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::shapes_controls {

namespace {

// N converts object names as Latin-1; T converts captions as UTF-8.
QString N(const char* name) { return QString::fromLatin1(name); }
QString T(const char* text) { return QString::fromUtf8(text); }

// Links a tool to the ribbon action that presses it and to the split button that holds that
// action; Split is null for a tool shown as a plain button.
struct ToolWidgets {
  ShapeTool Tool;
  const char* Action;
  const char* Split;
};

// Each tool appears once. For example, ArcIn maps to the action kArcIn inside the split button
// kArcTool, and DelPoint maps to a plain button.
constexpr ToolWidgets kTools[] = {
    {ShapeTool::TriangleOut, kTriangleOut, kTriangleTool},
    {ShapeTool::TriangleIn, kTriangleIn, kTriangleTool},
    {ShapeTool::TriangleCut, kTriangleCut, kTriangleTool},
    {ShapeTool::RectOut, kRectOut, kRectTool},
    {ShapeTool::RectIn, kRectIn, kRectTool},
    {ShapeTool::RectCut, kRectCut, kRectTool},
    {ShapeTool::DelPoint, kDeleteCornerTool, nullptr},
    {ShapeTool::CutPoint, kCutCornerTool, nullptr},
    {ShapeTool::ArcOut, kArcOut, kArcTool},
    {ShapeTool::ArcIn, kArcIn, kArcTool},
    {ShapeTool::RoundOut, kRoundOut, kRoundCornerTool},
    {ShapeTool::RoundIn, kRoundIn, kRoundCornerTool},
    {ShapeTool::NewPoint, kNewCornerTool, nullptr},
    {ShapeTool::Circle, kCircleHole, kRoundHoleTool},
    {ShapeTool::Ellipse, kEllipseHole, kRoundHoleTool},
    {ShapeTool::Razrez, kSlitTool, nullptr},
    {ShapeTool::Uroven, kLevelTool, nullptr},
    {ShapeTool::ArcManual, kCurvedSectionTool, nullptr},
    {ShapeTool::MoveLine, kMoveWallTool, nullptr},
    {ShapeTool::PolygonUser, kPolygonByHand, kPolygonTool},
    {ShapeTool::PolygonFile, kPolygonFromFile, kPolygonTool},
    {ShapeTool::RazPotolok, kMinusCeilingTool, nullptr},
};

// Pairs a panel field with the object names of its label and editor, using the same constants
// ShapeParamPanel gives its rows, so each field resolves to the widget built for it.
struct FieldWidgets {
  ShapeField Field;
  const char* Label;
  const char* Editor;
};

constexpr FieldWidgets kFields[] = {
    {ShapeField::CornerName, kCornerLabel, kCorner},
    {ShapeField::PointCount, kPointCountLabel, kPointCount},
    {ShapeField::Length1, kOffset1Label, kOffset1},
    {ShapeField::Length2, kOffset2Label, kOffset2},
    {ShapeField::Length3, kOffset3Label, kOffset3},
    {ShapeField::SideA, kSideALabel, kSideA},
    {ShapeField::SideB, kSideBLabel, kSideB},
    {ShapeField::SideC, kSideCLabel, kSideC},
    {ShapeField::CornerName2, kSecondCornerLabel, kSecondCorner},
    {ShapeField::PairCorner1, kPairCorner1Label, kPairCorner1},
    {ShapeField::PairOffset1, kPairOffset1Label, kPairOffset1},
    {ShapeField::PairCorner2, kPairCorner2Label, kPairCorner2},
    {ShapeField::PairOffset2, kPairOffset2Label, kPairOffset2},
    {ShapeField::PolygonCorner, kPolygonCornerLabel, kPolygonCorner},
    {ShapeField::PolygonCorner2, kPolygonCorner2Label, kPolygonCorner2},
    {ShapeField::PolygonCount, kPolygonCountLabel, kPolygonCount},
    {ShapeField::PolygonOffset1, kPolygonOffset1Label, kPolygonOffset1},
    {ShapeField::PolygonOffset2, kPolygonOffset2Label, kPolygonOffset2},
    {ShapeField::PolygonOffset3, kPolygonOffset3Label, kPolygonOffset3},
    {ShapeField::FileCorner1, kFileCorner1Label, kFileCorner1},
    {ShapeField::FileCorner2, kFileCorner2Label, kFileCorner2},
    {ShapeField::FileOffset1, kFileOffset1Label, kFileOffset1},
    {ShapeField::FileOffset2, kFileOffset2Label, kFileOffset2},
    {ShapeField::FileOffset3, kFileOffset3Label, kFileOffset3},
};

// A linear search; it returns null for a tool that kTools does not list.
const ToolWidgets* WidgetsOf(ShapeTool tool) {
  for (const ToolWidgets& t : kTools)
    if (t.Tool == tool) return &t;
  return nullptr;
}

// Because it returns a reference, it cannot give null: it falls back to the first entry, the
// CornerName widgets, so callers get a name without checking.
const FieldWidgets& WidgetsOf(ShapeField field) {
  for (const FieldWidgets& f : kFields)
    if (f.Field == field) return f;
  return kFields[0];  // every field is in the table
}

// A tool button with the drop-down menu of its variants; all are check buttons.
void AddTool(RibbonWidget& r, QWidget* group, const char* name, const char* caption,
             std::initializer_list<std::pair<const char*, const char*>> variants = {}) {
  // Each tool becomes a large, checkable button, and each variant is added to the same action's
  // menu, also checkable, in the order given.
  QAction* tool = r.AddButton(group, N(name), T(caption), RibbonItemSize::Large, true);
  for (const auto& [variantName, variantCaption] : variants)
    r.AddVariant(tool, N(variantName), T(variantCaption), true);
}

}  // namespace

// Returns null for a tool that kTools does not list.
const char* ToolAction(ShapeTool tool) {
  const ToolWidgets* t = WidgetsOf(tool);
  return t ? t->Action : nullptr;
}

// Returns null both for a tool kTools does not list and for a tool shown as a plain button.
const char* ToolSplit(ShapeTool tool) {
  const ToolWidgets* t = WidgetsOf(tool);
  return t ? t->Split : nullptr;
}

// Holds the object names of the buttons and variants that BuildShapesTab creates, each split
// button followed by its variants, 28 in all; kLampTool is not among them.
const std::array<const char*, 28>& ToolButtons() {
  static constexpr std::array<const char*, 28> buttons = {kTriangleTool,
                                                          kTriangleOut,
                                                          kTriangleIn,
                                                          kTriangleCut,
                                                          kRectTool,
                                                          kRectOut,
                                                          kRectIn,
                                                          kRectCut,
                                                          kDeleteCornerTool,
                                                          kCutCornerTool,
                                                          kArcTool,
                                                          kArcOut,
                                                          kArcIn,
                                                          kRoundCornerTool,
                                                          kRoundOut,
                                                          kRoundIn,
                                                          kNewCornerTool,
                                                          kRoundHoleTool,
                                                          kCircleHole,
                                                          kEllipseHole,
                                                          kPolygonTool,
                                                          kPolygonByHand,
                                                          kPolygonFromFile,
                                                          kSlitTool,
                                                          kMinusCeilingTool,
                                                          kLevelTool,
                                                          kCurvedSectionTool,
                                                          kMoveWallTool};
  return buttons;
}

// Both go through WidgetsOf(ShapeField), so a field missing from the table gives the CornerName
// names.
const char* EditorName(ShapeField field) { return WidgetsOf(field).Editor; }
const char* LabelName(ShapeField field) { return WidgetsOf(field).Label; }

// Chooses the label name or the editor name of the same field by input.Part.
const char* WidgetOf(FieldInput input) {
  return input.Part == FieldPart::Label ? LabelName(input.Field) : EditorName(input.Field);
}

// Returns the index the ribbon assigns to the new tab; BuildShapesTab takes that index to place
// its groups.
int AddShapesTab(RibbonWidget& r) { return r.AddTab(N(kTab), T("Дополнительные формы")); }

// Builds three groups in ribbon order (extra sides, cut-outs, others), and within each group the
// tools appear in the order of the calls.
void BuildShapesTab(RibbonWidget& r, int tab) {
  QWidget* g = r.AddGroup(tab, N(kSidesGroup), T("Дополнительные стороны"));
  AddTool(r, g, kTriangleTool, "Треугольник",
          {{kTriangleOut, "Наружу"}, {kTriangleIn, "Внутрь"}, {kTriangleCut, "Вырез"}});
  AddTool(r, g, kRectTool, "Прямоугольник", {{kRectOut, "Наружу"}, {kRectIn, "Внутрь"}, {kRectCut, "Вырез"}});
  AddTool(r, g, kDeleteCornerTool, "Удалить угол");
  AddTool(r, g, kCutCornerTool, "Срезать угол");
  AddTool(r, g, kArcTool, "Дуга", {{kArcOut, "Наружу"}, {kArcIn, "Внутрь"}});
  AddTool(r, g, kRoundCornerTool, "Скруглить угол", {{kRoundOut, "Наружу"}, {kRoundIn, "Внутрь"}});
  AddTool(r, g, kNewCornerTool, "Точка");

  // g is reused: each AddGroup returns the container that the following AddTool calls fill.
  g = r.AddGroup(tab, N(kCutOutsGroup), T("Вырезы"));
  AddTool(r, g, kRoundHoleTool, "Круг", {{kCircleHole, "Круг"}, {kEllipseHole, "Эллипс"}});
  AddTool(r, g, kPolygonTool, "Многоугольник", {{kPolygonByHand, "Ручной ввод"}, {kPolygonFromFile, "Из файла..."}});
  AddTool(r, g, kSlitTool, "Разрез");
  AddTool(r, g, kMinusCeilingTool, "Минус потолок");

  g = r.AddGroup(tab, N(kOtherShapesGroup), T("Прочие"));
  AddTool(r, g, kLevelTool, "Уровень");
  AddTool(r, g, kCurvedSectionTool, "Криволинейный участок");
  AddTool(r, g, kMoveWallTool, "Сдвиг стены");
  // The lamp button has no entry in kTools, in ToolButtons or in the command list below.
  AddTool(r, g, kLampTool, "Светильник");
}

}  // namespace quodrel::shapes_controls

namespace quodrel {

// Maps each ribbon object name to a handler. A split button and its first variant press the same
// tool, so kArcTool and kArcOut both press ArcOut. The polygon split button and its hand-entry
// variant both call EnterPolygonBySides, while the file variant and the minus-ceiling button use
// their own ShapeToolSet methods instead of Press.
std::vector<RibbonCommand> ShapesPage::Commands() {
  using namespace shapes_controls;
  ShapeToolSet& tools = Tools();
  // The tool is copied into each inner closure, so every handler keeps its own ShapeTool value.
  const auto press = [&tools](ShapeTool tool) { return [&tools, tool] { tools.Press(tool); }; };
  // A split button presses its first variant.
  return {
      {kTriangleTool, press(ShapeTool::TriangleOut)},
      {kTriangleOut, press(ShapeTool::TriangleOut)},
      {kTriangleIn, press(ShapeTool::TriangleIn)},
      {kTriangleCut, press(ShapeTool::TriangleCut)},
      {kRectTool, press(ShapeTool::RectOut)},
      {kRectOut, press(ShapeTool::RectOut)},
      {kRectIn, press(ShapeTool::RectIn)},
      {kRectCut, press(ShapeTool::RectCut)},
      {kDeleteCornerTool, press(ShapeTool::DelPoint)},
      {kCutCornerTool, press(ShapeTool::CutPoint)},
      {kArcTool, press(ShapeTool::ArcOut)},
      {kArcOut, press(ShapeTool::ArcOut)},
      {kArcIn, press(ShapeTool::ArcIn)},
      {kRoundCornerTool, press(ShapeTool::RoundOut)},
      {kRoundOut, press(ShapeTool::RoundOut)},
      {kRoundIn, press(ShapeTool::RoundIn)},
      {kNewCornerTool, press(ShapeTool::NewPoint)},
      {kRoundHoleTool, press(ShapeTool::Circle)},
      {kCircleHole, press(ShapeTool::Circle)},
      {kEllipseHole, press(ShapeTool::Ellipse)},
      {kSlitTool, press(ShapeTool::Razrez)},
      {kLevelTool, press(ShapeTool::Uroven)},
      {kCurvedSectionTool, press(ShapeTool::ArcManual)},
      {kMoveWallTool, press(ShapeTool::MoveLine)},
      {kPolygonTool, [&tools] { tools.EnterPolygonBySides(); }},
      {kPolygonByHand, [&tools] { tools.EnterPolygonBySides(); }},
      {kPolygonFromFile, [&tools] { tools.TakePolygonFromFile(); }},
      {kMinusCeilingTool, [&tools] { tools.SubtractOtherCeiling(); }},
  };
}

}  // namespace quodrel
