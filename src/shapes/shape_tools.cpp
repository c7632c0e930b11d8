/*
 * Holds a table of display rules for most panel tools, built once, and maps between tools, figure
 * types and panel contents in both directions. Each rule row gives a tool, its page (0 for rows
 * whose fields are on the corner page, 1 for the two-corner page), its editor and label lists,
 * caption rules, a point-count rule, what is refilled when values are kept, a number and a flag
 * that is set only for the hole rows. ShapeTypeOfTool and ToolOfFigure convert between tools and
 * figure types; FillPanelFromFigure writes a stored figure back into the panel values.
 */
#include "shapes/shape_tools.h"

#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

// Caption slots. Each CaptionRule pairs a field with one of these slots and a suffix, such as the
// Length2 field with kSlotChord and " L2".
constexpr int kSlotOffset = 20;  // "Отступ"
constexpr int kSlotRadius = 22;  // "Радиус"
constexpr int kSlotChord = 33;   // "Хорда"
constexpr int kSlotArc = 34;     // "Дуга"
constexpr int kSlotHeight = 35;  // "Высота"

std::vector<ShapeToolRule> MakeRules() {
  using T = ShapeTool;
  using F = ShapeField;
  // Out and In rows share the same field lists, which are built once here.
  const auto e = [](ShapeField field) { return FieldEditor(field); };
  const std::vector<FieldInput> triangle = {e(F::Length1), e(F::SideA), e(F::SideB), e(F::SideC)};
  const std::vector<FieldInput> triangleCut = {e(F::Length1), e(F::Length2), e(F::Length3),
                                               e(F::SideA),   e(F::SideB),   e(F::SideC)};
  const std::vector<FieldInput> rect = {e(F::Length1), e(F::SideA), e(F::SideB)};
  const std::vector<FieldInput> rectCut = {e(F::Length1), e(F::Length2), e(F::Length3), e(F::SideA), e(F::SideB)};
  const std::vector<FieldInput> arc = {e(F::PointCount), e(F::Length1), e(F::Length2), e(F::Length3), e(F::SideA)};
  const std::vector<CaptionRule> arcCaptions = {
      {F::Length2, kSlotChord, " L2"}, {F::Length3, kSlotArc, " L3"}, {F::SideA, kSlotHeight, " H"}};
  const std::vector<FieldInput> round = {e(F::PointCount), e(F::Length1), e(F::Length2)};
  // The first offset gets the offset caption with no suffix; the second gets it with " L1".
  const std::vector<CaptionRule> levelCaptions = {{F::PairOffset1, kSlotOffset, ""},
                                                  {F::PairOffset2, kSlotOffset, " L1"}};
  const std::vector<FieldInput> pair = {e(F::PairOffset1), e(F::PairOffset2)};
  const std::vector<FieldInput> second = {e(F::PairOffset2)};
  const std::vector<FieldInput> first = {e(F::PairOffset1)};
  constexpr CountRule keep = CountRule::Keep;
  // PolygonUser, PolygonFile and RazPotolok have no row.
  return {
      {T::TriangleOut, 0, triangle, {}, {}, keep, KeptFill::NameAndNumbers, 24, false},
      {T::TriangleIn, 0, triangle, {}, {}, keep, KeptFill::Numbers, 0, false},
      {T::TriangleCut, 0, triangleCut, {}, {}, keep, KeptFill::Numbers, 1, true},
      {T::RectOut, 0, rect, {}, {}, keep, KeptFill::Numbers, 23, false},
      {T::RectIn, 0, rect, {}, {}, keep, KeptFill::Numbers, 2, false},
      {T::RectCut, 0, rectCut, {}, {}, keep, KeptFill::Numbers, 3, true},
      {T::DelPoint, 0, {}, {}, {}, keep, KeptFill::None, 5, false},
      {T::CutPoint, 0, {e(F::Length1), e(F::Length2)}, {}, {}, keep, KeptFill::None, 4, false},
      {T::ArcOut, 0, arc, {}, arcCaptions, CountRule::ArcEight, KeptFill::CountAndNumbers, 25, false},
      {T::ArcIn, 0, arc, {}, arcCaptions, CountRule::ArcEight, KeptFill::CountAndNumbers, 6, false},
      {T::RoundOut, 0, round, {}, {}, CountRule::RoundFour, KeptFill::CountAndNumbers, 12, false},
      {T::RoundIn, 0, round, {}, {}, CountRule::RoundFour, KeptFill::CountAndNumbers, 12, false},
      // The point count's label comes on without its editor.
      {T::NewPoint, 0, {e(F::Length1), FieldLabel(F::PointCount)}, {}, {}, keep, KeptFill::None, 20, false},
      {T::Circle,
       0,
       {e(F::PointCount), e(F::Length1), e(F::Length2), e(F::Length3)},
       {},
       {{F::Length1, kSlotOffset, " L1"}, {F::Length2, kSlotOffset, " L2"}, {F::Length3, kSlotRadius, " R"}},
       keep,
       KeptFill::None,
       8,
       true},
      {T::Ellipse,
       0,
       {e(F::PointCount), e(F::Length1), e(F::Length2), e(F::SideA), e(F::SideB)},
       {},
       {{F::Length2, kSlotOffset, " L2"}, {F::SideA, kSlotRadius, " R1"}, {F::SideB, kSlotRadius, " R2"}},
       keep,
       KeptFill::None,
       19,
       true},
      {T::Razrez, 1, pair, {}, {}, keep, KeptFill::None, 7, false},
      {T::Uroven, 1, second, first, levelCaptions, keep, KeptFill::None, 9, false},
      {T::ArcManual, 1, {}, pair, {}, keep, KeptFill::None, 10, false},
      {T::MoveLine, 1, second, first, levelCaptions, keep, KeptFill::None, 16, false},
  };
}

}  // namespace

// Built on the first call as a function-local static; the returned reference and the row pointers
// from RuleOfTool stay valid for the rest of the program.
const std::vector<ShapeToolRule>& ShapeToolRules() {
  static const std::vector<ShapeToolRule> rules = MakeRules();
  return rules;
}

// A linear search. It returns null for None and for the tools without a row.
const ShapeToolRule* RuleOfTool(ShapeTool tool) {
  for (const ShapeToolRule& rule : ShapeToolRules())
    if (rule.Tool == tool) return &rule;
  return nullptr;
}

// ArcEight raises any count up to 4 to 8, so 3 becomes 8 while 12 stays 12. RoundFour replaces
// only 0, with 4, so 2 stays 2.
int PointCountOf(CountRule rule, int count) {
  switch (rule) {
    case CountRule::ArcEight: return count <= 4 ? 8 : count;
    case CountRule::RoundFour: return count == 0 ? 4 : count;
    case CountRule::Keep: break;
  }
  return count;
}

// Out, In and Cut tools share one figure type; the figure's placement keeps them apart.
int ShapeTypeOfTool(ShapeTool tool) {
  switch (tool) {
    case ShapeTool::TriangleOut:
    case ShapeTool::TriangleIn:
    case ShapeTool::TriangleCut: return tfTriangle;
    case ShapeTool::RectOut:
    case ShapeTool::RectIn:
    case ShapeTool::RectCut: return tfRect;
    case ShapeTool::DelPoint: return tfDelPoint;
    case ShapeTool::CutPoint: return tfCutPoint;
    case ShapeTool::ArcOut:
    case ShapeTool::ArcIn: return tfArc;
    case ShapeTool::RoundOut:
    case ShapeTool::RoundIn: return tfRoundAngle;
    case ShapeTool::NewPoint: return tfNewPoint;
    case ShapeTool::Circle: return tfCircle;
    case ShapeTool::Ellipse: return tfEllipse;
    case ShapeTool::Razrez: return tfRazrez;
    case ShapeTool::Uroven: return tfUroven;
    case ShapeTool::ArcManual: return tfArcManual;
    case ShapeTool::MoveLine: return tfMoveLine;
    case ShapeTool::PolygonUser: return tfPolygon;
    case ShapeTool::PolygonFile: return tfPolygonFile;
    case ShapeTool::RazPotolok: return tfRazPotolok;
    case ShapeTool::None: break;
  }
  return -1;
}

bool IsHoleTool(ShapeTool tool) {
  switch (tool) {
    case ShapeTool::TriangleCut:
    case ShapeTool::RectCut:
    case ShapeTool::Circle:
    case ShapeTool::Ellipse:
    case ShapeTool::PolygonUser:
    case ShapeTool::PolygonFile: return true;
    default: return false;
  }
}

// For example, Circle with the box shown and variant 2 gives true, but variant 1 gives false.
// PolygonFile with variant 1 gives true. A hidden box gives false whatever the variant.
bool MakesManualCut(const ShapePanelValues& panel) {
  if (!panel.VariantBoxVisible || !IsHoleTool(panel.Tool)) return false;
  return panel.Variant == 2 || (panel.Variant == 1 && panel.Tool == ShapeTool::PolygonFile);
}

// For triangles and rectangles, any placement other than cut or in is taken as outwards.
// tfRazPotolok is not listed, so such a figure gives ShapeTool::None.
ShapeTool ToolOfFigure(const CFigure& f) {
  switch (f.Type) {
    case tfTriangle:
      return f.Placement == epCut  ? ShapeTool::TriangleCut
             : f.Placement == epIn ? ShapeTool::TriangleIn
                                   : ShapeTool::TriangleOut;
    case tfRect:
      return f.Placement == epCut ? ShapeTool::RectCut : f.Placement == epIn ? ShapeTool::RectIn : ShapeTool::RectOut;
    case tfDelPoint: return ShapeTool::DelPoint;
    case tfCutPoint: return ShapeTool::CutPoint;
    case tfArc: return f.Placement == epIn ? ShapeTool::ArcIn : ShapeTool::ArcOut;
    case tfCircle: return ShapeTool::Circle;
    case tfRazrez: return ShapeTool::Razrez;
    case tfUroven: return ShapeTool::Uroven;
    case tfArcManual: return ShapeTool::ArcManual;
    case tfPolygon: return ShapeTool::PolygonUser;
    case tfRoundAngle: return f.Placement == epIn ? ShapeTool::RoundIn : ShapeTool::RoundOut;
    case tfNewPoint: return ShapeTool::NewPoint;
    case tfEllipse: return ShapeTool::Ellipse;
    case tfMoveLine: return ShapeTool::MoveLine;
    case tfPolygonFile: return ShapeTool::PolygonFile;
    default: return ShapeTool::None;
  }
}

// Every fill other than None writes Params[0..5] in order into L1, L2, L3, A, B and C.
// NameAndNumbers also restores the corner name, and CountAndNumbers the point count.
void FillKeptValues(const CFigure& f, KeptFill fill, ShapePanelValues& p) {
  if (fill == KeptFill::None) return;
  if (fill == KeptFill::NameAndNumbers) p.NamePoint = FromCp1251(f.Name);
  if (fill == KeptFill::CountAndNumbers) p.CountPoint = f.CountPoint;
  QString* const numbers[] = {&p.L1, &p.L2, &p.L3, &p.A, &p.B, &p.C};
  for (size_t i = 0; i < 6; ++i) *numbers[i] = FloatToStr(f.Params[i]);
}

// The page of the figure's type is filled first. Then page 0 is overwritten for every type, so a
// slit's Params[0] also lands in L1. The variant is taken from TypeOtstup.
void FillPanelFromFigure(const CFigure& f, ShapePanelValues& p) {
  const QString name = FromCp1251(f.Name), name2 = FromCp1251(f.Name2);
  switch (f.Type) {
    case tfRazrez: p.P1 = name, p.EL1 = FloatToStr(f.Params[0]), p.P2 = name2, p.EL2 = FloatToStr(f.Params[1]); break;
    case tfUroven:
    case tfMoveLine: p.P1 = name, p.P2 = name2, p.EL2 = FloatToStr(f.Params[0]); break;
    case tfArcManual: p.P1 = name, p.P2 = name2; break;
    case tfPolygon:
      p.PolyName = name, p.PolyName2 = name2, p.PolyCount = f.CountPoint;
      p.PolyL1 = FloatToStr(f.Params[0]), p.PolyL2 = FloatToStr(f.Params[1]), p.PolyL3 = FloatToStr(f.Params[2]);
      break;
    case tfPolygonFile:
      p.NameP1 = name, p.NameP2 = name2;
      p.Raznost1 = FloatToStr(f.Params[0]), p.Raznost2 = FloatToStr(f.Params[1]), p.Raznost3 = FloatToStr(f.Params[2]);
      break;
    default: break;
  }
  p.NamePoint = name;
  p.NamePoint2 = name2;
  FillKeptValues(f, KeptFill::CountAndNumbers, p);
  p.Variant = f.TypeOtstup;
}

}  // namespace quodrel
