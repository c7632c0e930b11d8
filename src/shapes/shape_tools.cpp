#include "shapes/shape_tools.h"

#include <cstring>

#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

constexpr int kSlotOffset = 20;  // "Отступ"
constexpr int kSlotRadius = 22;  // "Радиус"
constexpr int kSlotChord = 33;   // "Хорда"
constexpr int kSlotArc = 34;     // "Дуга"
constexpr int kSlotHeight = 35;  // "Высота"

std::vector<ShapeToolRule> MakeRules() {
  using T = ShapeTool;
  const std::vector<const char*> triangle = {"dxEL1", "dxEA", "dxEB", "dxEC"};
  const std::vector<const char*> triangleCut = {"dxEL1", "dxEL2", "dxEL3", "dxEA", "dxEB", "dxEC"};
  const std::vector<const char*> rect = {"dxEL1", "dxEA", "dxEB"};
  const std::vector<const char*> rectCut = {"dxEL1", "dxEL2", "dxEL3", "dxEA", "dxEB"};
  const std::vector<const char*> arc = {"cxSECountPoint", "dxEL1", "dxEL2", "dxEL3", "dxEA"};
  const std::vector<CaptionRule> arcCaptions = {
      {"cxLL2", kSlotChord, " L2"}, {"cxLL3", kSlotArc, " L3"}, {"cxLA", kSlotHeight, " H"}};
  const std::vector<const char*> round = {"cxSECountPoint", "dxEL1", "dxEL2"};
  const std::vector<CaptionRule> levelCaptions = {{"cxLabel12", kSlotOffset, ""}, {"Label6", kSlotOffset, " L1"}};
  return {
      {T::TriangleOut, "dxBOut", "dxBTriangleInOut", 0, triangle, {}, {}, CountRule::Keep, KeptFill::NameAndNumbers, 24, false},
      {T::TriangleIn, "dxBIn", "dxBTriangleInOut", 0, triangle, {}, {}, CountRule::Keep, KeptFill::Numbers, 0, false},
      {T::TriangleCut, "dxBCut", "dxBTriangleInOut", 0, triangleCut, {}, {}, CountRule::Keep, KeptFill::Numbers, 1, true},
      {T::RectOut, "dxBOutRect", "dxBRectInOut", 0, rect, {}, {}, CountRule::Keep, KeptFill::Numbers, 23, false},
      {T::RectIn, "dxBInRect", "dxBRectInOut", 0, rect, {}, {}, CountRule::Keep, KeptFill::Numbers, 2, false},
      {T::RectCut, "dxBCutRectPM", "dxBRectInOut", 0, rectCut, {}, {}, CountRule::Keep, KeptFill::Numbers, 3, true},
      {T::DelPoint, "dxBDelPoint", nullptr, 0, {}, {}, {}, CountRule::Keep, KeptFill::None, 5, false},
      {T::CutPoint, "dxBCutPoint", nullptr, 0, {"dxEL1", "dxEL2"}, {}, {}, CountRule::Keep, KeptFill::None, 4, false},
      {T::ArcOut, "dxBOutArc", "dxBArc", 0, arc, {}, arcCaptions, CountRule::ArcEight, KeptFill::CountAndNumbers, 25, false},
      {T::ArcIn, "dxBInArc", "dxBArc", 0, arc, {}, arcCaptions, CountRule::ArcEight, KeptFill::CountAndNumbers, 6, false},
      {T::RoundOut, "dxBRoundAngleOut", "dxBLBRoundPoint", 0, round, {}, {}, CountRule::RoundFour, KeptFill::CountAndNumbers, 12, false},
      {T::RoundIn, "dxBRoundAngleIn", "dxBLBRoundPoint", 0, round, {}, {}, CountRule::RoundFour, KeptFill::CountAndNumbers, 12, false},
      {T::NewPoint, "dxBLBNewPoint", nullptr, 0, {"dxEL1", "cxLCP"}, {}, {}, CountRule::Keep, KeptFill::None, 20, false},
      {T::Circle, "dxBBCircle", "dxBCutEllipse", 0, {"cxSECountPoint", "dxEL1", "dxEL2", "dxEL3"}, {},
       {{"cxLL1", kSlotOffset, " L1"}, {"cxLL2", kSlotOffset, " L2"}, {"cxLL3", kSlotRadius, " R"}},
       CountRule::Keep, KeptFill::None, 8, true},
      {T::Ellipse, "dxBBEllipse", "dxBCutEllipse", 0, {"cxSECountPoint", "dxEL1", "dxEL2", "dxEA", "dxEB"}, {},
       {{"cxLL2", kSlotOffset, " L2"}, {"cxLA", kSlotRadius, " R1"}, {"cxLB", kSlotRadius, " R2"}},
       CountRule::Keep, KeptFill::None, 19, true},
      {T::Razrez, "dxBRazrez", nullptr, 1, {"cxEL1", "cxEL2"}, {}, {}, CountRule::Keep, KeptFill::None, 7, false},
      {T::Uroven, "dxBLBUroven", nullptr, 1, {"cxEL2"}, {"cxEL1"}, levelCaptions, CountRule::Keep, KeptFill::None, 9, false},
      {T::ArcManual, "dxBLArcManual", nullptr, 1, {}, {"cxEL1", "cxEL2"}, {}, CountRule::Keep, KeptFill::None, 10, false},
      {T::MoveLine, "dxBLBMoveLine", nullptr, 1, {"cxEL2"}, {"cxEL1"}, levelCaptions, CountRule::Keep, KeptFill::None, 16, false},
  };
}

}  // namespace

const std::vector<ShapeToolRule>& ShapeToolRules() {
  static const std::vector<ShapeToolRule> rules = MakeRules();
  return rules;
}

const ShapeToolRule* RuleOfTool(ShapeTool tool) {
  for (const ShapeToolRule& rule : ShapeToolRules())
    if (rule.Tool == tool) return &rule;
  return nullptr;
}

int PointCountOf(CountRule rule, int count) {
  switch (rule) {
    case CountRule::ArcEight: return count <= 4 ? 8 : count;
    case CountRule::RoundFour: return count == 0 ? 4 : count;
    case CountRule::Keep: break;
  }
  return count;
}

const char* LabelOfEditor(const char* editor) {
  static const char* const pairs[][2] = {{"dxEL1", "cxLL1"}, {"dxEL2", "cxLL2"},   {"dxEL3", "cxLL3"},
                                         {"dxEA", "cxLA"},   {"dxEB", "cxLB"},     {"dxEC", "cxLC"},
                                         {"cxSECountPoint", "cxLCP"}, {"cxEL1", "cxLabel12"}, {"cxEL2", "Label6"}};
  for (const auto& pair : pairs)
    if (std::strcmp(pair[0], editor) == 0) return pair[1];
  return nullptr;
}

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

bool MakesManualCut(const ShapePanelValues& panel) {
  if (!panel.VariantBoxVisible || !IsHoleTool(panel.Tool)) return false;
  return panel.Variant == 2 || (panel.Variant == 1 && panel.Tool == ShapeTool::PolygonFile);
}

ShapeTool ToolOfFigure(const CFigure& f) {
  switch (f.Type) {
    case tfTriangle:
      return f.Placement == epCut ? ShapeTool::TriangleCut : f.Placement == epIn ? ShapeTool::TriangleIn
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

void FillKeptValues(const CFigure& f, KeptFill fill, ShapePanelValues& p) {
  if (fill == KeptFill::None) return;
  if (fill == KeptFill::NameAndNumbers) p.NamePoint = FromCp1251(f.Name);
  if (fill == KeptFill::CountAndNumbers) p.CountPoint = f.CountPoint;
  QString* const numbers[] = {&p.L1, &p.L2, &p.L3, &p.A, &p.B, &p.C};
  for (size_t i = 0; i < 6; ++i) *numbers[i] = FloatToStr(f.Params[i]);
}

void FillPanelFromFigure(const CFigure& f, ShapePanelValues& p) {
  const QString name = FromCp1251(f.Name), name2 = FromCp1251(f.Name2);
  switch (f.Type) {
    case tfRazrez:
      p.P1 = name, p.EL1 = FloatToStr(f.Params[0]), p.P2 = name2, p.EL2 = FloatToStr(f.Params[1]);
      break;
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
