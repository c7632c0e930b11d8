// User film sheets drawn before the ceiling is finished stay where they were drawn:
// a shape at the first corner turns none of them, a cut-out leaves every piece's
// reference side where it was set and the pieces it does not touch as they were,
// and a sheet moved up and down again changes nothing. All through the editor's
// commands as the pages run them: open, the layout, the shape list's add, the
// sheets' up and down.
// - user_sheets_then_shapes: a 500 × 700 rectangle (AB 500, BC 700), Матовый 320 cm
//   at 0.07, with the user sheets Глянцевый over x −20..300 and Тканевый over x
//   300..500 and y −19..300, and the Матовый remainder; laid out it pays 42.18 m².
// - user_sheets_up_down: the same room turned, with circles cut out at A and C and
//   the sheets Глянцевый, Тканевый and the Матовый remainder.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "user_sheet_design_fixture.h"
#include "cutting/cutting_results.h"
#include "cutting/layout_choices.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "files/open_project.h"
#include "files/project_file.h"
#include "geometry/shared_functions.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "platform/text_codec.h"
#include "project_samples.h"
#include "settings/material_arrays.h"

namespace quodrel::test {
namespace {

// At `digits` decimals, -0 written as 0.
std::string Place(double x, double y, int digits) {
  std::ostringstream out;
  out << "(" << RoundTo(x, -digits) + 0.0 << "," << RoundTo(y, -digits) + 0.0 << ")";
  return out.str();
}

class UserSheetsStay : public UserSheetDesignFixture {
 protected:
  void Add(const ShapePanelValues& shape) { ASSERT_TRUE(AddFigure(editor, shape).Done); }

  // The polygons of the user's sheets (not the remainder), at 0.1 cm.
  std::vector<std::string> Polygons() const {
    std::vector<std::string> polygons;
    for (const CUserPolotno* sheet : *doc.UserPolotna) {
      if (sheet->IsRemainder) continue;
      std::string text;
      for (const CPoint* corner : *sheet->Contour) text += Place(corner->X, corner->Y, 1);
      polygons.push_back(text);
    }
    return polygons;
  }

  // Every piece as it is laid, by the texture of its sheet: the places of its
  // side's two corners, its placement type and the strips its record lays, corner
  // by corner (0.01 cm, room frame). Two pieces laid alike read the same, whatever
  // the names of their corners and the order of the pieces and sheets.
  std::map<std::string, std::vector<std::string>> Pieces() const {
    std::map<std::string, std::vector<std::string>> pieces;
    int next = 1000;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        const CFloatPointArray& piece = *(*sheet->Pieces)[j];
        const CVectorShov& record = *(*sheet->Shovs)[j];
        pieces[record.MultiFactura->Material->Name.toStdString()].push_back(
            SideOf(piece, record) + " type " + std::to_string(record.TypeRaskroy + 1) + Strips(piece, record, next));
      }
    for (auto& [texture, views] : pieces) std::sort(views.begin(), views.end());
    return pieces;
  }

  static std::string SideOf(const CFloatPointArray& piece, const CVectorShov& record) {
    std::string first, second;
    SplitLineName(record.LineRaskroy, first, second);
    std::string side = "side ";
    for (const std::string& name : {first, second})
      for (const CFloatPoint* p : piece)
        if (p->Name == name) {
          side += Place(p->X, p->Y, 1);
          break;
        }
    return side;
  }

  std::string Strips(const CFloatPointArray& piece, const CVectorShov& record, int& next) const {
    const LaidPiece laid = LayPiece(piece, record, program.TypeCalcUsadca, next);
    std::string strips;
    for (const CFloatPointArray* strip : laid.Strips) {
      strips += " [";
      for (const CFloatPoint* p : *strip) strips += Place(p->X, p->Y, 2);
      strips += "]";
    }
    return strips;
  }

  // The sides of the pieces of the sheet of the texture.
  std::vector<std::string> Sides(const char* texture) const {
    std::vector<std::string> sides;
    const auto pieces = Pieces();
    if (!pieces.count(texture)) return sides;
    for (const std::string& view : pieces.at(texture)) sides.push_back(view.substr(0, view.find(" type")));
    return sides;
  }
};

ShapePanelValues CornerShape(ShapeTool tool, const char* corner, const char* l1, const char* l2,
                             const char* radius = "0") {
  ShapePanelValues shape;
  shape.Tool = tool;
  shape.NamePoint = QString::fromUtf8(corner);
  shape.CountPoint = 36;
  shape.L1 = QString::fromUtf8(l1), shape.L2 = QString::fromUtf8(l2), shape.L3 = QString::fromUtf8(radius);
  return shape;
}

// A cut corner or a level at corner A gives the ceiling other first corners; the
// drawing did not turn, so neither do the sheets: the Глянцевый sheet stays at
// (−20.2,−19.3) (−20.2,520.7) (299.8,520.7) (299.8,−19.3) and so does the
// Тканевый sheet, no remainder is added beside the one there was, and the pieces
// the shape does not reach keep their strips. Before, the cut corner turned both
// sheets by 45° and the level by 90°.
TEST_F(UserSheetsStay, AShapeAtTheFirstCornerTurnsNoSheet) {
  const struct {
    const char* Shape;
    ShapePanelValues Values;
    std::vector<const char*> Untouched;  // the textures of the sheets it does not reach
  } cases[] = {
      {"a corner cut at A, 60 and 60", CornerShape(ShapeTool::CutPoint, "A", "60", "60"), {"Тканевый", "Матовый"}},
      {"a level from A to C by 100", TwoCornerShape(ShapeTool::Uroven, "A", "C", "100"), {"Тканевый"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shape);
    Open("user_sheets_then_shapes.qdr");
    Layout();
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 42.18);
    const std::vector<std::string> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0], "(-20.2,-19.3)(-20.2,520.7)(299.8,520.7)(299.8,-19.3)");
    const auto pieces = Pieces();

    Add(c.Values);
    Layout();
    EXPECT_EQ(Polygons(), polygons);
    EXPECT_EQ(doc.UserPolotna->GetCount(), 3);
    const auto now = Pieces();
    for (const char* texture : c.Untouched) EXPECT_EQ(now.at(texture), pieces.at(texture)) << texture;
  }
  // The corner cut off takes its 0.18 m² off the film to pay; and the sheets still
  // turn with the drawing: "Повернуть" turns them by 90 degrees, (x, y) to (y, −x).
  Open("user_sheets_then_shapes.qdr");
  Layout();
  Add(CornerShape(ShapeTool::CutPoint, "A", "60", "60"));
  Layout();
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 42.08);
  TurnContour(editor, false);
  Layout();
  EXPECT_EQ(Polygons(), (std::vector<std::string>{"(-19.3,20.2)(520.7,20.2)(520.7,-299.8)(-19.3,-299.8)",
                                                  "(-19.3,-299.8)(300.9,-299.8)(300.9,-499.9)(-19.3,-499.9)"}));
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 42.08);
}

// The circle at A (L1 150, L2 150, R 60, 36 corners) lies inside the Глянцевый
// piece, the one at C (100, 100, R 40) inside the remainder. Each piece keeps its
// side where it was set, the one the circle cuts through included: the Глянцевый
// side EF stays from (299.8,500) to (299.8,0), where it ran along the chord from
// (150,150) to (150.9,160.4) before; the Тканевый piece, which no circle touches,
// keeps its strips, and the area to pay loses the holes. The same after a save and
// a reopen.
TEST_F(UserSheetsStay, ACutOutLeavesEverySideWhereItWasSet) {
  Open("user_sheets_then_shapes.qdr");
  Layout();
  const std::vector<std::string> polygons = Polygons();
  const auto before = Pieces();
  ASSERT_EQ(Sides("Глянцевый"), std::vector<std::string>{"side (299.8,500)(299.8,0)"});

  Add(CornerShape(ShapeTool::Circle, "A", "150", "150", "60"));
  Layout();
  EXPECT_EQ(Polygons(), polygons);
  EXPECT_EQ(Sides("Глянцевый"), std::vector<std::string>{"side (299.8,500)(299.8,0)"});
  EXPECT_EQ(Pieces().at("Тканевый"), before.at("Тканевый"));
  EXPECT_EQ(Pieces().at("Матовый"), before.at("Матовый"));
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 41.05);
  const auto oneCircle = Pieces();

  Add(CornerShape(ShapeTool::Circle, "C", "100", "100", "40"));
  Layout();
  EXPECT_EQ(Polygons(), polygons);
  const auto twoCircles = Pieces();
  EXPECT_EQ(twoCircles.at("Глянцевый"), oneCircle.at("Глянцевый"));
  EXPECT_EQ(twoCircles.at("Тканевый"), before.at("Тканевый"));
  EXPECT_EQ(Sides("Матовый"), std::vector<std::string>{"side (700,500)(700,0)"});
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 40.55);

  SaveAndReopen();
  Layout();
  EXPECT_EQ(Polygons(), polygons);
  EXPECT_EQ(Pieces(), twoCircles);
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 40.55);
}

// A Сатиновый sheet drawn over the bottom band (y −540..−720) and given "Шов по
// центру помещения"; no sheet overlaps another, so moving it up and down again
// leaves every piece on its side with its strips and the same area to pay. Before,
// "↑" put the remainder's side on a diagonal of its L-shaped piece, from (300,−300)
// to (0,−500), and the area to pay changed.
TEST_F(UserSheetsStay, UpThenDownLeavesEveryRecordOnItsSide) {
  Open("user_sheets_up_down.qdr");
  Layout();
  FacturaState state;
  auto* satin = new CMaterial;
  satin->ID = QStringLiteral("9");
  satin->Name = QStringLiteral("Сатиновый");
  satin->Width = 270;
  satin->KoefX = satin->KoefY = 0.07;
  state.Materials.Add(satin);
  state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
  state.CBFacturaUserPol.Select(0);
  UserSheetPanel panel;
  UserSheetContext sheets{editor, state, prompter, texts, panel};
  for (const auto& [x, y] : {std::pair{-20.0, -540.0}, {-20.0, -720.0}, {520.0, -720.0}, {520.0, -540.0}})
    doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
  AddUserSheet(sheets);
  ASSERT_EQ(doc.UserPolotna->GetCount(), 4);
  ASSERT_EQ(panel.Node, (UserSheetNode{2, 0}));
  ChangeSelectedShov(editor, panel, kPage,
                     [](LayoutChoices& d, CVectorShov* record) { SetPlacementType(d, 6, record); });
  Layout();
  const double pay = doc.Cutting.PayArea;
  const auto laid = Pieces();
  ASSERT_EQ(Sides("Матовый").size(), 1u);
  const std::string remainderSide = Sides("Матовый")[0];

  MoveUserSheetUp(sheets);
  Layout();
  ASSERT_EQ(panel.Node, (UserSheetNode{1, 0}));
  EXPECT_EQ(Sides("Матовый"), std::vector<std::string>{remainderSide});
  EXPECT_EQ(Pieces(), laid);
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay);

  MoveUserSheetDown(sheets);
  Layout();
  EXPECT_EQ(Pieces(), laid);
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay);
}

}  // namespace
}  // namespace quodrel::test
