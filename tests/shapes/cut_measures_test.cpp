// What is cut, D = the outline less the union of its holes: its area, the room's
// perimeter (D's boundary on the outline) and the cut-outs' perimeter (the rest,
// with the slits as today), measured on contours and on the shapes' results.

#include <gtest/gtest.h>

#include <cmath>

#include "shapes/apply_figures.h"
#include "shapes/cut_area.h"
#include "shapes/figure.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::AddHole;
using test::Shape;

using Points = std::vector<std::pair<double, double>>;

void AddRing(CPointArray& contour, const Points& corners) {
  auto hole = std::make_unique<CPointArray>();
  for (const auto& [x, y] : corners) hole->AddPoint("?", x, y);
  contour.InnerContours->Add(std::move(hole));
}

TEST(MeasureCut, HolesThatMeetCountWhatTheyCutOnce) {
  struct Case {
    const char* What;
    std::vector<Points> Holes;
    double Area, Perimeter, Cutouts;
  };
  using R = Points;
  const R square{{100, 100}, {100, 200}, {200, 200}, {200, 100}};
  const Case cases[] = {
      {"a hole added three times",
       {R{{50, 100}, {50, 140}, {80, 140}, {80, 100}}, R{{50, 100}, {50, 140}, {80, 140}, {80, 100}},
        R{{50, 100}, {50, 140}, {80, 140}, {80, 100}}},
       118800,
       1400,
       140},
      {"two overlapping", {square, R{{150, 150}, {150, 250}, {250, 250}, {250, 150}}}, 102500, 1400, 600},
      {"one inside another", {square, R{{120, 120}, {120, 150}, {150, 150}, {150, 120}}}, 110000, 1400, 400},
      {"two sharing a side",
       {R{{100, 100}, {100, 150}, {150, 150}, {150, 100}}, R{{150, 100}, {150, 150}, {200, 150}, {200, 100}}},
       115000,
       1400,
       300},
      {"a side along a wall", {R{{0, 100}, {0, 140}, {40, 140}, {40, 100}}}, 118400, 1360, 120},
      {"past a wall", {R{{-20, 100}, {-20, 140}, {40, 140}, {40, 100}}}, 118400, 1360, 120},
      {"over a corner of the room", {R{{-10, -10}, {-10, 30}, {30, 30}, {30, -10}}}, 119100, 1340, 60},
      {"outside, a side along a wall", {R{{-40, 100}, {-40, 140}, {0, 140}, {0, 100}}}, 120000, 1400, 0},
      {"outside, away from the room", {R{{500, 100}, {500, 140}, {540, 140}, {540, 100}}}, 120000, 1400, 0},
      {"along a wall, and another over it",
       {R{{0, 100}, {0, 140}, {40, 140}, {40, 100}}, R{{20, 90}, {20, 150}, {60, 150}, {60, 90}}},
       116800,
       1360,
       200},
      {"the whole room", {R{{-10, -10}, {-10, 310}, {410, 310}, {410, -10}}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CPointArray room = test::Room();
    for (const R& hole : c.Holes) AddRing(room, hole);
    const CutMeasures cut = MeasureCut(room);
    EXPECT_NEAR(cut.Area, c.Area, 1e-6) << c.What;
    EXPECT_NEAR(cut.CutArea, 120000 - c.Area, 1e-6) << c.What;
    EXPECT_NEAR(cut.Perimeter, c.Perimeter, 1e-6) << c.What;
    EXPECT_NEAR(cut.CutoutPerimeter, c.Cutouts, 1e-6) << c.What;
  }
}

// Two cut-outs built edge to edge on a slant, their corners rounded to 0.0001: they
// share 6 cm of a side, overlapping there by 0.00003 cm or lying a hair apart,
// and that stretch counts on neither (7 x 8 and 7 x 10 cm: 30 + 34 - 2 x 6).
TEST(MeasureCut, CutOutsBuiltEdgeToEdgeMeetAlongTheSideTheyShare) {
  const Points first{{-7.372, 52.9779}, {-13.5104, 49.6132}, {-17.3557, 56.6284}, {-11.2173, 59.9931}};
  const Points second{{-1.6885, 44.6895}, {-7.8268, 41.3248}, {-12.6335, 50.0939}, {-6.4951, 53.4585}};
  // The second moved 0.0008 cm off the first, across the side they share.
  Points apart = second;
  for (auto& [x, y] : apart) x += 0.0004, y -= 0.0007;
  for (const Points& other : {second, apart}) {
    CPointArray room = test::Contour({{-100, -100}, {-100, 200}, {200, 200}, {200, -100}});
    AddRing(room, first);
    AddRing(room, other);
    const CutMeasures cut = MeasureCut(room);
    EXPECT_NEAR(cut.CutoutPerimeter, 52, 0.002);
    EXPECT_NEAR(cut.CutArea, 126, 0.01);  // what lies between the sides is cut too
    EXPECT_NEAR(cut.Perimeter, 1200, 1e-9);
  }
}

// Holes apart from one another and within the walls give the plain sums to the
// last digit, also where their boxes overlap or a hole touches a wall at a corner;
// a slit counts twice its length, whatever it crosses.
TEST(MeasureCut, HolesApartGiveThePlainSumsAndSlitsCountAsTheirLength) {
  CPointArray room = test::Contour({{0, 0}, {0.3, 300.7}, {400.1, 299.9}, {399.3, 0}});
  AddHole(room, {{100, 100}, {100, 200}, {190, 100}});
  AddHole(room, {{200, 200}, {200, 110}, {110, 200}});  // its box overlaps the first one's
  AddHole(room, {{300, 0}, {330, 50}, {360, 20}});      // touches the wall at a corner
  const CutMeasures apart = MeasureCut(room);
  EXPECT_EQ(apart.Area, room.Area() - room.InnerContours->TotalArea());
  EXPECT_EQ(apart.CutArea, room.InnerContours->TotalArea());
  EXPECT_EQ(apart.Perimeter, room.Perimeter());
  EXPECT_EQ(apart.CutoutPerimeter, room.HolesPerimeter());

  CPointArray slit = test::Room();
  AddHole(slit, {{50, 150}, {250, 150}});
  AddHole(slit, {{100, 100}, {100, 200}, {200, 200}, {200, 100}});
  const CutMeasures crossed = MeasureCut(slit);
  EXPECT_NEAR(crossed.CutoutPerimeter, 400 + 2 * 200, 1e-9);
  EXPECT_NEAR(crossed.Area, 110000, 1e-9);
}

// The length of the sides of the ring from corner first to corner last (the last
// one joined to the first when last is the count) within minX <= x <= maxX.
double LengthOfSides(const CPointArray& ring, int first, int last, double minX, double maxX) {
  double length = 0;
  for (int k = first; k < last; ++k) {
    const CPoint* a = ring[k];
    const CPoint* b = ring[(k + 1) % ring.GetCount()];
    const double dx = b->X - a->X;
    double from = 0, to = 1;
    if (dx != 0) {
      from = std::max(0.0, std::min((minX - a->X) / dx, (maxX - a->X) / dx));
      to = std::min(1.0, std::max((minX - a->X) / dx, (maxX - a->X) / dx));
    } else if (a->X < minX || a->X > maxX) {
      continue;
    }
    if (to > from) length += CPointArray::PointDistance(CFloatPoint(a), CFloatPoint(b)) * (to - from);
  }
  return length;
}

struct Applied {
  CPointArray Contour;
  double Area = 0;
  double Curves = 0;
  double CutoutCurves = 0;
};

Applied Apply(CFigureArray& shapes) {
  Applied a{test::Room()};
  int added = 0;
  COptionPointArray extra;
  a.Area = ApplyFigures(a.Contour, shapes, shapes.GetCount(), a.Curves, a.CutoutCurves, added, extra, {});
  return a;
}

// A circle of 32 points centred at (90, 150), R 40, and a rectangle over its right
// half, x from 90 to 150, y from 100 to 200: whichever comes first, the curved
// cut-out is the circle's left half, the straight one the rectangle outside it.
TEST(MeasureCut, ACurveCountsWhereItBoundsWhatIsCutWhateverTheOrder) {
  const auto circle = [] { return Shape("A", tfCircle, epCut, {150, 50, 40}, 32); };
  const auto rect = [] { return Shape("A", tfRect, epCut, {100, 90, 90, 100, 60}); };
  CFigureArray circleFirst, rectFirst, circleAlone;
  circleFirst.Add(circle());
  circleFirst.Add(rect());
  rectFirst.Add(rect());
  rectFirst.Add(circle());
  circleAlone.Add(circle());
  const Applied one = Apply(circleFirst), other = Apply(rectFirst), alone = Apply(circleAlone);
  const CPointArray& round = *alone.Contour.InnerContours->First();
  const double left = LengthOfSides(round, 0, round.GetCount(), -1e9, 90);
  for (const Applied* a : {&one, &other}) {
    EXPECT_NEAR(a->CutoutCurves, left, 1e-6);
    const CutMeasures cut = MeasureCut(a->Contour);
    // The rectangle's side x = 90 outside the circle: from y = 100 to 110.01 and
    // from 190 to 200.
    EXPECT_NEAR(cut.CutoutPerimeter - a->CutoutCurves, 60 + 100 + 60 + 10 + 10, 0.02);
    EXPECT_EQ(a->Curves, 0);
  }
  EXPECT_NEAR(one.CutoutCurves, other.CutoutCurves, 1e-6);
  EXPECT_NEAR(one.Area, other.Area, 1e-6);
  EXPECT_EQ(alone.CutoutCurves, round.Perimeter());
}

// A corner of the outline rounded, then a cut-out over part of the rounding: the
// curve of the outline counts what is left of it.
TEST(MeasureCut, ACutOutOverACurvedWallTakesItsPartOfTheCurve) {
  CFigureArray rounded;
  rounded.Add(Shape("B", tfRoundAngle, epIn, {50, 50}, 10));
  const Applied whole = Apply(rounded);
  ASSERT_NEAR(whole.Curves, LengthOfSides(whole.Contour, 1, 10, -1e9, 1e9), 1e-9);
  CFigure* cut = Shape("A", tfManualCut, epNone, {});
  cut->TypeOtstup = 2;
  cut->Points = std::make_unique<CPointArray>(test::Contour({{-10, 240}, {-10, 310}, {25, 310}, {25, 240}}));
  rounded.Add(cut);
  const Applied part = Apply(rounded);

  // The rounding runs from B(0,250) to K(50,300); the hole takes it up to x = 25.
  const CPointArray& c = part.Contour;
  ASSERT_EQ(c[1]->Name, "B");
  ASSERT_EQ(c[10]->Name, "K");
  const double beyond = LengthOfSides(c, 1, 10, 25, 1e9);
  EXPECT_GT(beyond, 10);
  EXPECT_LT(part.Curves, whole.Curves - 10);
  EXPECT_NEAR(part.Curves, beyond, 1e-6);
}

}  // namespace
}  // namespace quodrel
