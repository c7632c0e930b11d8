// Shapes that would give a wrong ceiling without a word: a hole that covers
// nothing, holes that overlap or reach past the walls, a wall moved through the
// room, values far beyond any room. Each is applied as the program applies a
// stored design; what it cuts is what really leaves the ceiling.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "shapes/apply_figures.h"
#include "shapes/figure.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::Dump;
using test::Shape;

struct Applied {
  CPointArray Contour;
  double Area = 0;
  double CutoutCurveLength = 0;
  int ExtraContours = 0;
  std::vector<InertShape> Inert;
};

Applied Apply(CPointArray contour, CFigureArray& shapes, const DesignVersion& design = {}) {
  Applied a;
  double curve = 0;
  int added = 0;
  COptionPointArray extra;
  const ApplyContext context{design, design, nullptr, &a.Inert};
  a.Area = ApplyFigures(contour, shapes, shapes.GetCount(), curve, a.CutoutCurveLength, added, extra, context);
  a.Contour = std::move(contour);
  a.ExtraContours = extra.GetCount();
  return a;
}

bool EveryCornerNamed(const CPointArray& contour) {
  for (const CPoint* p : contour)
    if (p->Name.empty()) return false;
  for (const CPointArray* inner : *contour.InnerContours)
    for (const CPoint* p : *inner)
      if (p->Name.empty()) return false;
  return true;
}

// Room 400 x 300 with corner A rounded (30, 30, 5 points), then a circle at A
// (100, 20, radius 30). In a new design the rounding leaves every corner named,
// A on the curve's first point (a design of version 1.25 leaves that point
// unnamed); the circle, measured along the curve's first piece, lands outside the
// room either way and cuts nothing (it used to be subtracted all the same).
TEST(InertShapes, ARoundedFirstCornerThenACircleOutsideTheRoom) {
  for (const DesignVersion design : {DesignVersion{}, DesignVersion{"1", "25"}}) {
    SCOPED_TRACE(design.Minor);
    CFigureArray shapes;
    shapes.Add(Shape("A", tfRoundAngle, epOut, {30, 30}, 5));
    shapes.Add(Shape("A", tfCircle, epCut, {100, 20, 30}, 16));
    const Applied a = Apply(test::Room(), shapes, design);
    EXPECT_EQ(a.Inert, (std::vector<InertShape>{{1, InertReason::Outside}}));
    EXPECT_TRUE(a.Contour.InnerContours->IsEmpty());
    EXPECT_DOUBLE_EQ(a.Area, a.Contour.Area());
    EXPECT_EQ(a.CutoutCurveLength, 0);
    if (design.Minor == "25") continue;
    EXPECT_TRUE(EveryCornerNamed(a.Contour));
    EXPECT_EQ(a.Contour[0]->Name, "A");
  }
}

// Two identical rectangles cut out the rectangle once: 120,000 - 9,600, not
// 100,800. Two that overlap by 80 x 70 cut 2 x 9,600 - 5,600; one that touches
// the first and reaches 40 past the wall BC cuts 80 x 80 more.
TEST(InertShapes, OverlappingCutOutsCutTheirUnionOnce) {
  const struct {
    double secondL1;
    double area;
  } cases[] = {{100, 110400}, {150, 120000 - 13600}, {220, 120000 - 9600 - 6400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondL1);
    CFigureArray shapes;
    shapes.Add(Shape("A", tfRect, epCut, {100, 50, 50, 120, 80}));
    shapes.Add(Shape("A", tfRect, epCut, {c.secondL1, 50, 50, 120, 80}));
    const Applied a = Apply(test::Room(), shapes);
    EXPECT_NEAR(a.Area, c.area, 1e-6);
    EXPECT_EQ(a.Contour.InnerContours->GetCount(), 2);
    EXPECT_TRUE(a.Inert.empty());
  }
}

// A rectangle reaching 70 past the wall BC cuts only its 80 x 50 inside the room;
// a circle centred on the wall AB counts as cut-out curve only its half inside.
TEST(InertShapes, ACutOutReachingPastTheWallCutsOnlyWithin) {
  CFigureArray rect;
  rect.Add(Shape("A", tfRect, epCut, {250, 50, 50, 120, 80}));
  const Applied r = Apply(test::Room(), rect);
  EXPECT_NEAR(r.Area, 120000 - 4000, 1e-6);
  EXPECT_EQ(r.Contour.InnerContours->GetCount(), 1);

  CFigureArray circle;
  CFigure* onWall = Shape("A", tfCircle, epCut, {150, 150, 40}, 32);
  onWall->TypeOtstup = 1;  // from two corners: 150 from A and from B
  circle.Add(onWall);
  const Applied c = Apply(test::Room(), circle);
  ASSERT_EQ(c.Contour.InnerContours->GetCount(), 1);
  const CPointArray& hole = *c.Contour.InnerContours->First();
  EXPECT_NEAR(c.CutoutCurveLength, hole.Perimeter() / 2, hole.Perimeter() * 0.02);
  EXPECT_NEAR(c.Area, 120000 - hole.Area() / 2, hole.Area() * 0.02);
}

// A circle 2,000 cm along a wall of 300 lies outside the room: it is left out,
// and neither its area nor its length counts (they used to: 313 cm of curve).
TEST(InertShapes, ACircleOutsideTheRoomCutsNothing) {
  CFigureArray shapes;
  shapes.Add(Shape("A", tfCircle, epCut, {2000, 20, 50}, 20));
  shapes.Add(Shape("A", tfRect, epCut, {50, 30, 30, 40, 40}));
  const Applied a = Apply(test::Room(), shapes);
  EXPECT_EQ(a.Inert, (std::vector<InertShape>{{0, InertReason::Outside}}));
  EXPECT_DOUBLE_EQ(a.Area, 120000 - 1600);
  EXPECT_EQ(a.CutoutCurveLength, 0);
  // The next hole is named as though the circle had never been there.
  EXPECT_EQ(Dump(a.Contour), "A(0,0) B(0,300) C(400,300) D(400,0) | E(30,50) F(30,90) G(70,90) H(70,50)");
}

// Moving the wall B-C by 400 in a room 300 deep turns it inside out (B at
// (0, -100), area 40,000): the wall stays where it was.
TEST(InertShapes, AWallMovedThroughTheRoomStays) {
  CFigureArray shapes;
  CFigure* moved = Shape("B", tfMoveLine, epNone, {400});
  moved->Name2 = "C";
  shapes.Add(moved);
  const Applied a = Apply(test::Room(), shapes);
  EXPECT_EQ(a.Inert, (std::vector<InertShape>{{0, InertReason::ThroughRoom}}));
  EXPECT_EQ(Dump(a.Contour), Dump(test::Room()));
  EXPECT_EQ(a.ExtraContours, 0);
  EXPECT_EQ(a.Area, 120000);
  // Moved by 100 it takes effect.
  moved->Params[0] = 100;
  const Applied in = Apply(test::Room(), shapes);
  EXPECT_TRUE(in.Inert.empty());
  EXPECT_EQ(in.Area, 80000);
}

// Any shape that makes a ring of the contour cross itself, or turns one inside
// out, stays as inert as a wall moved through the room: the outline, a hole it
// changes and a hole it adds alike. A level whose step only runs back along a
// wall (a needle: the ring touches itself) takes effect.
TEST(InertShapes, AShapeThatMakesARingCrossItselfOrTurnsItInsideOutStays) {
  const auto level = [](const char* from, const char* to, double by) {
    CFigure* shape = Shape(from, tfUroven, epNone, {by});
    shape->Name2 = to;
    return shape;
  };
  CFigure* bowTie = Shape("A", tfManualCut, epNone, {});
  bowTie->Points = std::make_unique<CPointArray>(test::Contour({{50, 50}, {150, 150}, {150, 50}, {50, 150}}));
  struct Case {
    const char* What;
    CPointArray Room;
    CFigure* Shape;
    bool Inert;
  };
  Case cases[] = {
      // CD runs back across the step at C, 20 out beside BC
      {"a level on the outline", test::Contour({{0, 0}, {0, 300}, {200, 300}, {150, 400}, {400, 400}, {400, 0}}),
       level("B", "C", 20), true},
      // the step at E leaves the triangle below GE
      {"a level on a hole", test::Room(), level("E", "F", 20), true},
      // the top wall of a hole 16 high moved 37.8 into it, below its bottom wall
      {"a level deeper than its hole", test::Room(), level("F", "H", 37.8), true},
      {"a cut-out whose sides cross", test::Room(), bowTie, true},
      {"a level with a needle",
       test::Contour({{0, 0}, {0, 316.4}, {307.2, 316.4}, {307.2, 252.6}, {721.5, 252.6}, {721.5, 0}}),
       level("C", "D", 27), false},
  };
  test::AddHole(cases[1].Room, {{100, 100}, {100, 200}, {200, 250}});
  test::AddHole(cases[2].Room, {{100, 100}, {100, 116}, {200, 116}, {200, 100}});
  for (Case& c : cases) {
    SCOPED_TRACE(c.What);
    CFigureArray shapes;
    shapes.Add(c.Shape);
    const std::string before = Dump(c.Room);
    const double area = c.Room.Area() - c.Room.InnerContours->TotalArea();
    const Applied a = Apply(CPointArray(&c.Room), shapes);
    if (!c.Inert) {
      EXPECT_TRUE(a.Inert.empty());
      EXPECT_NE(Dump(a.Contour), before);
      continue;
    }
    EXPECT_EQ(a.Inert, (std::vector<InertShape>{{0, InertReason::ThroughRoom}}));
    EXPECT_EQ(Dump(a.Contour), before);
    EXPECT_NEAR(a.Area, area, 1e-9);
    EXPECT_EQ(a.ExtraContours, 0);
  }
}

// Values a damaged or crafted file can hold: every corner stays a number within
// 10 km, and the shape is left out. A point count of 100,000 is left out before
// any point is made.
TEST(InertShapes, HugeValuesLeaveNoCornerThatIsNoNumber) {
  CFigure* level = Shape("B", tfUroven, epNone, {1e300});
  level->Name2 = "C";
  CFigure* far = Shape("B", tfUroven, epNone, {2e6});
  far->Name2 = "C";
  const struct {
    CFigure* shape;
    InertReason reason;
  } cases[] = {
      {Shape("A", tfRect, epCut, {100, 50, 50, 1e300, 80}), InertReason::TooFar},
      {Shape("A", tfCircle, epCut, {100, 50, 1e300}, 16), InertReason::TooFar},
      {Shape("A", tfEllipse, epCut, {100, 50, 0, 1e300, 40}, 16), InertReason::TooFar},
      {Shape("B", tfRect, epOut, {20, 0, 0, 1e300, 20}), InertReason::TooFar},
      {Shape("A", tfTriangle, epCut, {1e300, 50, 50, 60, 60, 60}), InertReason::TooFar},
      {level, InertReason::TooFar},
      {far, InertReason::TooFar},
      {Shape("A", tfCircle, epCut, {100, 50, 30}, 100000), InertReason::TooManyPoints},
      {Shape("A", tfArc, epOut, {10, 100, 0, 20}, 1001), InertReason::TooManyPoints},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape->Type);
    CFigureArray shapes;
    shapes.Add(c.shape);
    const Applied a = Apply(test::Room(), shapes);
    EXPECT_EQ(a.Inert, (std::vector<InertShape>{{0, c.reason}}));
    EXPECT_EQ(Dump(a.Contour), Dump(test::Room()));
    EXPECT_EQ(a.Area, 120000);
  }
}

// An unbuilt contour keeps its corners at the unset position: nothing is left
// out for reaching that far, nor for what it cuts before it is built. A shape
// that puts a corner 10 km beyond its farthest corner or makes one that is no
// number is left out all the same (the sheets would draw it).
TEST(InertShapes, AnUnbuiltContourIsJudgedOnlyByHowFarItsShapesReach) {
  CFigureArray shapes;
  shapes.Add(Shape("A", tfRect, epCut, {10, 10, 10, 20, 20}));
  shapes.Add(Shape("A", tfCircle, epCut, {100, 50, 2e6}, 16));   // within 10 km of the unset corner
  shapes.Add(Shape("A", tfCircle, epCut, {-5000, 50, 30}, 16));  // covers nothing of the room
  shapes.Add(Shape("B", tfCircle, epCut, {100, 50, 1e20}, 16));
  shapes.Add(Shape("B", tfCircle, epCut, {100, 50, 1e300}, 16));  // corners no number
  CPointArray unbuilt = test::Room();
  unbuilt.SetCoords(3, kUnset, kUnset);  // D not placed
  const Applied a = Apply(std::move(unbuilt), shapes);
  EXPECT_EQ(a.Inert, (std::vector<InertShape>{{3, InertReason::TooFar}, {4, InertReason::TooFar}}));
  EXPECT_EQ(a.Contour.InnerContours->GetCount(), 3);
}

// A shape its builder refuses on the ceiling as it stands (its corner is not there,
// it does not fit) leaves the ceiling as it was: it takes no effect, as the shapes
// after it are applied. A lamp shape changes no ceiling and is never judged so; a
// curved section takes effect when it finds its corners.
TEST(InertShapes, AShapeItsBuilderRefusesTakesNoEffect) {
  const auto between = [](CFigure* shape, const char* second) {
    shape->Name2 = second;
    return shape;
  };
  const struct {
    const char* what;
    CFigure* shape;
    std::optional<InertReason> reason;
    int corners;  // with B cut after it
  } cases[] = {
      {"a corner deleted that is not there", Shape("X", tfDelPoint, epNone, {0}), InertReason::NotApplied, 5},
      {"a corner cut past its walls", Shape("A", tfCutPoint, epNone, {500, 500}), InertReason::NotApplied, 5},
      {"a corner cut within them", Shape("A", tfCutPoint, epNone, {50, 20}), std::nullopt, 6},
      {"a wall moved from a corner not there", between(Shape("X", tfMoveLine, epNone, {20}), "B"),
       InertReason::NotApplied, 5},
      {"a curved section between corners not there", between(Shape("X", tfArcManual, epNone, {}), "Y"),
       InertReason::NotApplied, 5},
      {"a curved section between corners there", between(Shape("C", tfArcManual, epNone, {}), "A"), std::nullopt, 5},
      {"a lamp", Shape("A", tfLamp, epNone, {0}), std::nullopt, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CFigureArray shapes;
    shapes.Add(c.shape);
    shapes.Add(Shape("B", tfCutPoint, epNone, {30, 30}));
    const Applied a = Apply(test::Room(), shapes);
    std::vector<InertShape> inert;
    if (c.reason) inert.push_back({0, *c.reason});
    EXPECT_EQ(a.Inert, inert);
    EXPECT_EQ(a.Contour.GetCount(), c.corners);
  }
}

// The check of one shape against the contour, as the commands ask it.
TEST(InertShapes, TheReasonOfOneShapeLeavesTheContour) {
  const CPointArray room = test::Room();
  CFigure outside("A", tfCircle, epCut, 2000);
  outside.Params[2] = 50;
  outside.CountPoint = 20;
  EXPECT_EQ(InertReasonOf(room, outside, {}), InertReason::Outside);
  CFigure inside("A", tfCircle, epCut, 100);
  inside.Params[2] = 50;
  inside.CountPoint = 20;
  EXPECT_EQ(InertReasonOf(room, inside, {}), std::nullopt);
  CFigure missing("X", tfCircle, epCut, 100);  // no such corner: its builder leaves the ceiling
  missing.Params[2] = 50;
  missing.CountPoint = 20;
  EXPECT_EQ(InertReasonOf(room, missing, {}), InertReason::NotApplied);
  EXPECT_EQ(Dump(room), Dump(test::Room()));
}

}  // namespace
}  // namespace quodrel
