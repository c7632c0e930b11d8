// What is cut, as the status bar and the document show it after the user's
// cut-outs: the ceiling less the union of the holes. A cut-out added again counts
// once; a circle past a wall counts only its part inside the room, and the room's
// perimeter loses the stretch of wall the circle takes away.

#include <gtest/gtest.h>

#include "room_fixtures.h"
#include "measure_fixture.h"
#include "model/shape_commands.h"
#include "shapes/shape_panel.h"

namespace quodrel {
namespace {

class CutFigures : public testing::Test, public test::MeasureFixture {
 protected:
  // The rectangle A(0,0) B(0,300) C(400,300) D(400,0), typed in.
  void TypeRectangle() {
    StartRoom(4);
    for (const auto& [name, length] : {std::pair{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}, {"AC", 500}})
      Type(name, length);
    ASSERT_TRUE(doc.IsBuilt);
  }
  // The L-shaped room A(0,0) B(0,400) C(300,400) D(300,200) E(500,200) F(500,0).
  void TypeSixCorners() {
    StartRoom(6);
    for (const auto& [name, length] : test::SixCornerRoomLengths()) Type(name, length);
    ASSERT_TRUE(doc.IsBuilt);
  }

  void Add(const ShapePanelValues& panel) { ASSERT_TRUE(AddFigure(editor, panel).Done); }

  static ShapePanelValues RectAtA() {
    ShapePanelValues p;
    p.Tool = ShapeTool::RectCut;
    p.NamePoint = "A";
    p.L1 = "100", p.L2 = "50", p.L3 = "50", p.A = "40", p.B = "30";
    return p;
  }
};

TEST_F(CutFigures, ACutOutAddedAgainCountsOnce) {
  TypeRectangle();
  for (int times = 1; times <= 3; ++times) {
    Add(RectAtA());
    ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), times);  // each keeps its hole
    EXPECT_NEAR(doc.TotalArea, 118800, 1e-6) << times;
    EXPECT_NEAR(doc.CutoutPerimeter, 140, 1e-6) << times;
    EXPECT_EQ(View().StatusPanels[1], "Периметр: 14 м") << times;
    EXPECT_EQ(View().StatusPanels[3], "Периметр вырезов: 1.4 м") << times;
  }
}

// The circle's centre lies 190 along DE and 40 below it, 10 short of the wall EF:
// the cap beyond EF (74 cm of the 188 cm circle) is outside the room, and the
// chord it leaves on EF is no longer wall. The polygon of 32 corners clipped by
// x <= 500, worked out apart:
constexpr double kInside = 114.5268;  // of its perimeter
constexpr double kChord = 56.3295;    // of the wall EF

TEST_F(CutFigures, ACirclePastAWallCountsItsPartInsideAndTakesTheWall) {
  TypeSixCorners();
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 18 м");
  ShapePanelValues circle;
  circle.Tool = ShapeTool::Circle;
  circle.NamePoint = "D";
  circle.CountPoint = 32;
  circle.L1 = "190", circle.L2 = "10", circle.L3 = "30";
  Add(circle);
  ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);
  const CPointArray& hole = *doc.ResultContour->InnerContours->First();
  EXPECT_NEAR(hole.Perimeter(), 188.19, 0.005);
  EXPECT_NEAR(doc.CutoutPerimeter, kInside, 0.005);
  EXPECT_NEAR(doc.CutoutCurvePerimeter, kInside, 0.005);
  EXPECT_NEAR(doc.Perimeter, 1800 - kChord, 0.005);
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 17.44 м");
  EXPECT_EQ(View().StatusPanels[3], "Периметр вырезов: 1.15 м");
}

}  // namespace
}  // namespace quodrel
