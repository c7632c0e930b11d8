// A circle cut out of a design in user film sheets turns with the drawing:
// "Повернуть" gives the same circle turned, each corner where the turn puts it, so
// the pieces round it, their strips and the area to pay stay as they were, and four
// turns give the design back; a design saved before keeps its circles as they were
// drawn. After any turn, and a shape deleted after it, no piece lies over a hole
// (measured by Boost.Geometry, which this program does not use). All through the
// editor's commands as the pages run them: open, the shape list's add and delete,
// "Повернуть", the layout of the area page.
// - user_sheets_then_shapes: a 500 × 700 rectangle A(0,0) B(0,500) C(700,500)
//   D(700,0), Матовый 320 cm at 0.07, with the user sheets Глянцевый and Тканевый
//   and the Матовый remainder; saved by version 1.26.
// - user_sheets_then_shapes_1_27: the same design saved by version 1.27.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "turn_keeps_layout.h"
#include "user_sheet_design_fixture.h"
#include "cutting/cutting_results.h"
#include "geometry/point_array.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"

namespace quodrel::test {
namespace {

constexpr double kNear = 0.01;  // cm

ShapePanelValues Circle(const char* corner, int corners) {
  ShapePanelValues shape;
  shape.Tool = ShapeTool::Circle;
  shape.NamePoint = QString::fromLatin1(corner);
  shape.CountPoint = corners;
  shape.L1 = QStringLiteral("100"), shape.L2 = QStringLiteral("100"), shape.L3 = QStringLiteral("40");
  return shape;
}

// Where a turn by `turn` degrees about the origin puts the point.
CFloatPoint Turned(const CFloatPoint& p, double turn) {
  CFloatPoint q = p;
  q.Rotate(turn, false);
  return q;
}

class TurnedCircle : public UserSheetDesignFixture {
 protected:
  // The drawing's corners, then the ceiling's outline and each of its holes.
  std::vector<std::vector<CFloatPoint>> Rings() const {
    std::vector<std::vector<CFloatPoint>> rings;
    const auto add = [&](const CPointArray& ring) {
      rings.emplace_back();
      for (const CPoint* c : ring) rings.back().emplace_back(c->X, c->Y, c->Name);
    };
    add(*doc.Points);
    add(*doc.ResultContour);
    for (const CPointArray* hole : *doc.ResultContour->InnerContours) add(*hole);
    return rings;
  }

  // How the rings differ from those before turned by `turn` degrees ("" when every
  // corner has its name and lies where the turn puts it).
  std::string Moved(const std::vector<std::vector<CFloatPoint>>& before, double turn) const {
    const auto after = Rings();
    if (after.size() != before.size()) return std::to_string(after.size()) + " rings";
    std::string moved;
    for (size_t r = 0; r < before.size(); ++r) {
      if (after[r].size() != before[r].size()) return "ring " + std::to_string(r) + " has other corners";
      for (size_t i = 0; i < before[r].size(); ++i) {
        const CFloatPoint want = Turned(before[r][i], turn);
        const CFloatPoint& got = after[r][i];
        if (got.Name != want.Name || std::hypot(got.X - want.X, got.Y - want.Y) > kNear)
          moved += "ring " + std::to_string(r) + ": " + got.Name + "(" + std::to_string(got.X) + "," +
                   std::to_string(got.Y) + ") for " + want.Name + "(" + std::to_string(want.X) + "," +
                   std::to_string(want.Y) + "); ";
      }
    }
    return moved;
  }

  void Turn() {
    TurnContour(editor, false);
    Layout();
  }
};

// Circles at A (its side AB runs up) and at C (CD runs down), 100 cm along the side
// and 100 off it, of radius 40, of counts that are no multiple of 4: a quarter turn
// of such a circle laid along the drawing's axes puts its corners elsewhere along
// it. Each of the 8 turns gives both circles turned, the first corner of the one at
// A, E(100,100), at (100,−100) after one turn (it came out at (60,−140)), the same
// pieces, strips and area to pay, and no piece over a hole; 4 and 8 turns give the
// design back, its pieces with their sides and strips as they were shown.
TEST_F(TurnedCircle, EveryTurnGivesTheSameCirclesTurnedAndTheSameLayout) {
  for (const int corners : {10, 38, 3, 7, 13, 30}) {
    SCOPED_TRACE(std::to_string(corners) + " corners");
    Open("user_sheets_then_shapes_1_27.qdr");
    ASSERT_TRUE(AddFigure(editor, Circle("A", corners)).Done);
    ASSERT_TRUE(AddFigure(editor, Circle("C", corners)).Done);
    Layout();
    const auto rings = Rings();
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_NEAR(rings[2][0].X, 100, kNear);  // as on a side running up it always was
    EXPECT_NEAR(rings[2][0].Y, 100, kNear);
    EXPECT_NEAR(rings[3][0].X, 600, kNear);  // nearest CD, which runs down
    EXPECT_NEAR(rings[3][0].Y, 400, kNear);
    const double pay = doc.Cutting.PayArea;
    const std::string laid = SheetsAsShown(doc, program.TypeCalcUsadca, 0);
    const LayoutBeforeTurn before = LayoutBeforeTurnOf(doc, program.TypeCalcUsadca);
    EXPECT_EQ(PiecesOverHoles(doc), "");
    for (int turns = 1; turns <= 8; ++turns) {
      SCOPED_TRACE(std::to_string(turns) + " turns");
      Turn();
      EXPECT_EQ(Moved(rings, 90 * turns), "");
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay);
      EXPECT_EQ(TurnChanges(before, doc, program.TypeCalcUsadca, 90 * turns), "");
      EXPECT_EQ(PiecesOverHoles(doc), "");
      if (turns % 4 == 0) {
        EXPECT_EQ(SheetsAsShown(doc, program.TypeCalcUsadca, 0), laid);
      }
    }
  }
}

// One of the two circles deleted after 1 to 8 turns: the other is still the one cut
// out, turned, and the layout is the one of the design without it, turned.
TEST_F(TurnedCircle, AShapeDeletedAfterTurnsLeavesTheOtherCircleTurned) {
  for (const int deleted : {0, 1}) {
    Open("user_sheets_then_shapes_1_27.qdr");
    ASSERT_TRUE(AddFigure(editor, Circle("A", 10)).Done);
    ASSERT_TRUE(AddFigure(editor, Circle("C", 38)).Done);
    Layout();
    ASSERT_TRUE(DeleteFigure(editor, deleted).Done);
    Layout();
    const auto rings = Rings();
    const double pay = doc.Cutting.PayArea;
    const LayoutBeforeTurn before = LayoutBeforeTurnOf(doc, program.TypeCalcUsadca);
    for (const int turns : {1, 2, 3, 4, 8}) {
      SCOPED_TRACE(std::to_string(turns) + " turns, shape " + std::to_string(deleted) + " deleted");
      Open("user_sheets_then_shapes_1_27.qdr");
      ASSERT_TRUE(AddFigure(editor, Circle("A", 10)).Done);
      ASSERT_TRUE(AddFigure(editor, Circle("C", 38)).Done);
      Layout();
      for (int k = 0; k < turns; ++k) Turn();
      ASSERT_TRUE(DeleteFigure(editor, deleted).Done);
      Layout();
      EXPECT_EQ(Moved(rings, 90 * turns), "");
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay);
      EXPECT_EQ(TurnChanges(before, doc, program.TypeCalcUsadca, 90 * turns), "");
      EXPECT_EQ(PiecesOverHoles(doc), "");
    }
  }
}

// A design saved before keeps its circles as they were drawn, their corners along
// the drawing's axes, in its file too; one saved since lays them from their sides.
// Either way no piece lies over a hole after a turn.
TEST_F(TurnedCircle, ADesignSavedBeforeKeepsItsCircles) {
  const struct {
    const char* File;
    const char* Version;
    CFloatPoint FirstCorner;  // of the circle at A, after a turn
  } cases[] = {
      {"user_sheets_then_shapes.qdr", "26", {60, -140}},
      {"user_sheets_then_shapes_1_27.qdr", "27", {100, -100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    Open(c.File);
    ASSERT_TRUE(AddFigure(editor, Circle("A", 10)).Done);
    Layout();
    Turn();
    SaveAndReopen();
    Layout();
    EXPECT_EQ(doc.DocVersionBuild, c.Version);
    const CPoint& first = *(*doc.ResultContour->InnerContours->First())[0];
    EXPECT_NEAR(first.X, c.FirstCorner.X, kNear);
    EXPECT_NEAR(first.Y, c.FirstCorner.Y, kNear);
    EXPECT_EQ(PiecesOverHoles(doc), "");
  }
}

// A circle typed to more decimals than the project file keeps (two) is the circle
// the file keeps from the start: turned, saved and reopened, every corner of the
// ceiling lies where it lay and the layout is the same. (The session once kept the
// typed offsets and the reopened design its circle moved by 0.005 cm: enough for a
// strip's corner where an edge crosses the circle at a glancing angle to move 0.2 cm,
// and for a piece to take another side.)
TEST_F(TurnedCircle, ACircleTypedToMoreDecimalsIsTheCircleReopened) {
  Open("user_sheets_then_shapes_1_27.qdr");
  ShapePanelValues circle = Circle("A", 13);
  circle.L1 = QStringLiteral("100.4567"), circle.L2 = QStringLiteral("99.1251"), circle.L3 = QStringLiteral("40.004");
  ASSERT_TRUE(AddFigure(editor, circle).Done);
  const CFigure& kept = *doc.DopForms->Last();
  EXPECT_DOUBLE_EQ(kept.Params[0], 100.46);
  EXPECT_DOUBLE_EQ(kept.Params[1], 99.13);
  EXPECT_DOUBLE_EQ(kept.Params[2], 40);
  Turn();
  const auto rings = Rings();
  const std::string laid = Design();
  SaveAndReopen();
  Layout();
  const auto reopened = Rings();
  ASSERT_EQ(reopened.size(), rings.size());
  for (size_t r = 0; r < rings.size(); ++r) {
    ASSERT_EQ(reopened[r].size(), rings[r].size()) << "ring " << r;
    for (size_t i = 0; i < rings[r].size(); ++i)
      EXPECT_LT(std::hypot(reopened[r][i].X - rings[r][i].X, reopened[r][i].Y - rings[r][i].Y), 1e-9)
          << "ring " << r << " corner " << i;
  }
  EXPECT_EQ(Design(), laid);
}

}  // namespace
}  // namespace quodrel::test
