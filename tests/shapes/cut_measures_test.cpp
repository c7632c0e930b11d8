// What is cut, D = the outline less the union of its holes: its area, the room's
// perimeter (D's boundary on the outline) and the cut-outs' perimeter (the rest,
// with the slits as today), measured on contours and on the shapes' results.

#include <gtest/gtest.h>

#include <cmath>

#include "shapes/apply_figures.h"
#include "shapes/cut_area.h"
#include "shapes/figure.h"
#include "shapes/wall_builders.h"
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

// Cases the random shapes found. Rectangles built edge to edge, two of them sharing
// a side exactly: the union of the holes keeps no spike of no width along it,
// which would count the side twice. Two ellipses of 15 corners, the second moved
// 0.3 cm along the first, so that one side of each runs within 0.0012 cm of one of
// the other: the curved part of the cut-out is the whole of it.
TEST(MeasureCut, CasesTheRandomShapesFound) {
  {
    CPointArray room = test::Contour({{506.5, 302.6},
                                      {359.8, 76.5},
                                      {144.8, -43.6},
                                      {-56, 276.3},
                                      {-31.9, 577.1},
                                      {167.2, 719.8},
                                      {475.2, 681.2},
                                      {588.1, 386.7}});
    AddRing(room, {{485.1012, 314.8153}, {426.045, 223.7954}, {355.1586, 269.7885}, {414.2148, 360.8084}});
    AddRing(room, {{477.595, 384.8206}, {396.6084, 301.3528}, {366.7524, 330.3214}, {447.7389, 413.7891}});
    AddRing(room, {{396.6084, 301.3528}, {374.116, 278.1713}, {325.2411, 325.5934}, {347.7335, 348.7749}});
    AddRing(room, {{376.8433, 275.5252}, {313.6139, 210.3586}, {289.8582, 233.4081}, {353.0876, 298.5747}});
    AddRing(room, {{317.4894, 206.5983}, {237.4081, 124.0635}, {186.8825, 173.0872}, {266.9638, 255.6219}});
    EXPECT_NEAR(MeasureCut(room).CutoutPerimeter, 1049.9466, 0.01);  // Boost.Geometry's
  }
  CPointArray room =
      test::Contour({{508.9, 112.8}, {201.6, 104.7}, {98.7, 220.3}, {25.5, 408.1}, {401.3, 752.1}, {504.9, 565.4}});
  AddRing(room, {{500.5029, 112.5787}, {404.2364, 110.0412}, {386.1031, 139.3914}});
  const Points first{{50.3481, 296.7286},  {45.912, 309.8699},   {50.3449, 327.9539},  {62.881, 347.8567},
                     {81.355, 366.1403},   {102.5758, 379.6466}, {122.8778, 386.0425}, {138.7539, 384.2232},
                     {147.4619, 374.503},  {147.4976, 358.5608}, {138.8548, 339.1506}, {123.0264, 319.6251},
                     {102.7466, 303.3571}, {81.5184, 293.1566},  {63.0088, 290.7858}};
  const Points second{{50.1487, 296.9526},  {45.7125, 310.094},   {50.1454, 328.178},   {62.6816, 348.0808},
                      {81.1556, 366.3644},  {102.3763, 379.8707}, {122.6783, 386.2666}, {138.5544, 384.4473},
                      {147.2625, 374.7271}, {147.2981, 358.7849}, {138.6553, 339.3746}, {122.8269, 319.8492},
                      {102.5471, 303.5812}, {81.319, 293.3807},   {62.8093, 291.0098}};
  std::vector<ContourCurve> curves;
  for (const Points& ellipse : {first, second}) {
    AddRing(room, ellipse);
    ContourCurve curve{room.InnerContours->GetCount() - 1, {}, true, 0};
    for (const auto& [x, y] : ellipse) curve.Points.emplace_back(x, y);
    for (size_t k = 0; k < curve.Points.size(); ++k)
      curve.Length += CPointArray::PointDistance(curve.Points[k], curve.Points[(k + 1) % curve.Points.size()]);
    curves.push_back(std::move(curve));
  }
  const CutMeasures cut = MeasureCut(room, curves);
  EXPECT_NEAR(cut.CutoutCurves, 240.3886, 0.01);           // Boost.Geometry's
  EXPECT_NEAR(cut.CutoutPerimeter, 240.3886 + 152, 0.01);  // the triangle along wall AB: 248.3 less 96.3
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

// A level keeps the end corners of its chain and steps out to the offset walls;
// where the corner at an end is sharper than the step, the ring crosses itself.
// The shapes leave such a level inert, but its builder makes the ring, and a
// corner dragged across the room makes an outline like it. What is cut is what
// the ring encloses as every layout reads it, even-odd. On
// the triangle hole E(100,100) F(100,200) G(200,250), EF moved 20 into it, the
// step at E leaves the triangle below GE: the hole is the loop E (120,100)
// (120,130) of 300 cm² and the rest of the triangle, 3,300 cm², not their signed
// sum of 3,000. On the outline, BC moved 20 out, CD (the wall after C) runs back
// across the step: the loop (190,320) (200,320) C of 100 cm², which the ring goes
// round twice, lies in the room as well and is left out.
TEST(MeasureCut, ARingALevelMakesCrossItselfIsReadEvenOddAsTheLayoutsReadIt) {
  struct Case {
    const char* What;
    CPointArray Room;
    const char *From, *To;
    const char* Ring;  // the contour the level leaves
    double Area;
  };
  Case cases[] = {
      {"a hole", test::Room(), "E", "F",
       "A(0,0) B(0,300) C(400,300) D(400,0) | E(100,100) F(120,100) G(120,200) H(100,200) I(200,250)", 120000 - 3600},
      {"the outline", test::Contour({{0, 0}, {0, 300}, {200, 300}, {150, 400}, {400, 400}, {400, 0}}), "B", "C",
       "A(0,0) B(0,300) C(0,320) D(200,320) E(200,300) F(150,400) G(400,400) H(400,0)", 142500 + 20 * 200 - 2 * 100},
  };
  AddHole(cases[0].Room, {{100, 100}, {100, 200}, {200, 250}});
  for (Case& c : cases) {
    EXPECT_NE(ApplyUroven(c.Room, c.From, c.To, 20, false), nullptr) << c.What;
    EXPECT_EQ(test::Dump(c.Room), c.Ring) << c.What;
    EXPECT_NEAR(MeasureCut(c.Room).Area, c.Area, 1e-6) << c.What;
  }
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
