#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>

#include "shapes/apply_figures.h"
#include "shapes/curve_builders.h"
#include "shapes/figure.h"
#include "shapes_fixture.h"
#include "time_limit.h"

namespace quodrel {
namespace {

using test::Contour;
using test::Dump;
using test::Room;
using test::RoomWithHole;

// The square whose corner B(0,100) is rounded; clockwise.
CPointArray Square() { return Contour({{0, 0}, {0, 100}, {100, 100}, {100, 0}}); }

// A room whose names do not run in order, so that naming again shows.
CPointArray RoomWithOddNames() {
  CPointArray room = RoomWithHole();
  room.GetItem(2)->Name = "X";
  room.InnerContours->GetItem(0)->GetItem(1)->Name = "Y";
  return room;
}

double DistanceTo(const CPoint& p, double x, double y) { return std::hypot(p.X - x, p.Y - y); }

// The length of count sides of the contour from the corner at first.
double SidesLength(const CPointArray& contour, int first, int count) {
  double length = 0;
  for (int k = first; k < first + count; ++k) length += contour.DistanceByIndex(k, k + 1);
  return length;
}

// ------------------------------------------------------------------ rounded corner

TEST(RoundCorner, OutwardTheCornerIsTheControlPointInwardItsMirror) {
  const struct {
    bool outward;
    const char* expected;
  } cases[] = {
      {true, "A(0,0) B(0,80) C(1.25,88.75) D(5,95) E(11.25,98.75) F(20,100) G(100,100) H(100,0)"},
      {false, "A(0,0) B(0,80) C(8.75,81.25) D(15,85) E(18.75,91.25) F(20,100) G(100,100) H(100,0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outward);
    CPointArray square = Square();
    double length = -1;
    bool onInner = false;
    EXPECT_EQ(RoundCorner(square, "B", 5, 20, 20, c.outward, length, onInner, false), 1);
    EXPECT_EQ(Dump(square), c.expected);
    EXPECT_NEAR(length, SidesLength(square, 1, 4), 1e-9);
    EXPECT_FALSE(onInner);
  }
}

// Rounding the first corner: the curve's first point takes its name and every
// corner after it is named on from there. A design of version 1.25 or older left
// that point unnamed, and its stored shapes count on the names from A after it.
TEST(RoundCorner, TheFirstCornerLeavesItsNameToTheCurve) {
  const struct {
    DesignVersion version;
    const char* expected;
  } cases[] = {
      {{}, "A(0,20) B(1.25,11.25) C(5,5) D(11.25,1.25) E(20,0) F(100,0) G(100,100) H(0,100)"},
      {{"1", "25"}, "(0,20) A(1.25,11.25) B(5,5) C(11.25,1.25) D(20,0) E(100,0) F(100,100) G(0,100)"},
      {LegacyDesignVersion(), "(0,20) A(1.25,11.25) B(5,5) C(11.25,1.25) D(20,0) E(100,0) F(100,100) G(0,100)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version.Major + "." + c.version.Minor);
    CPointArray square = test::Contour({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    double length = -1;
    bool onInner = false;
    EXPECT_EQ(RoundCorner(square, "A", 5, 20, 20, true, length, onInner, false, c.version), 1);
    EXPECT_EQ(Dump(square), c.expected);
  }
}

// Lengths past the neighbouring corners, and a curve of fewer than two points,
// give -2 and leave the contour; a check that fits gives 0 and changes nothing.
TEST(RoundCorner, RefusalsAndChecksLeaveTheContour) {
  const struct {
    int countPoint;
    double l1, l2;
    bool checkOnly;
    double result;
  } cases[] = {
      {5, 101, 20, false, -2}, {5, 20, 101, false, -2}, {5, 101, 20, true, -2},
      {1, 20, 20, false, -2},  {5, 20, 20, true, 0},    {5, 100, 100, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.countPoint << " " << c.l1 << " " << c.l2 << " " << c.checkOnly);
    CPointArray square = Square();
    double length = -1;
    bool onInner = false;
    EXPECT_EQ(RoundCorner(square, "B", c.countPoint, c.l1, c.l2, false, length, onInner, c.checkOnly), c.result);
    EXPECT_EQ(Dump(square), Dump(Square()));
    EXPECT_EQ(length, 0);
  }
}

// On a hole the builder reports the corner there; the corners after the outline's
// second one are named again.
TEST(RoundCorner, OnAHoleTheFlagIsSetAndTheNamesFollowTheOutline) {
  CPointArray room = RoomWithOddNames();
  double length = 0;
  bool onInner = false;
  EXPECT_EQ(RoundCorner(room, "Y", 3, 50, 50, true, length, onInner, false), -1);
  EXPECT_TRUE(onInner);
  EXPECT_EQ(Dump(room),
            "A(0,0) B(0,300) C(400,300) D(400,0) | E(100,100) F(100,150) G(112.5,187.5) H(150,200) "
            "I(200,200) J(200,100)");
  EXPECT_NEAR(length, 2 * std::hypot(12.5, 37.5), 1e-9);

  CPointArray checked = RoomWithOddNames();
  bool checkedOnInner = false;
  EXPECT_EQ(RoundCorner(checked, "Y", 3, 500, 50, true, length, checkedOnInner, true), -2);
  EXPECT_EQ(Dump(checked), Dump(RoomWithOddNames()));
}

// ------------------------------------------------------------------ arc

struct ArcResult {
  double result = 0;
  double length = -1;
  bool onInner = false;
};

ArcResult Arc(CPointArray& contour, const char* name, int countPoint, double l1, double l2, double l3, double h,
              bool outward, bool checkOnly = false) {
  ArcResult r;
  r.result = AddArc(contour, name, countPoint, l1, l2, l3, h, outward, r.length, r.onInner, checkOnly);
  return r;
}

// On A(0,0) -> B(0,300) the outside is to the left (negative x). Every new point
// lies on the arc's circle: a half circle about the chord's middle, and for a
// height of 80 over a chord of 100 a circle of radius 55.625 whose centre lies on
// the bulge's side, 24.375 off the side.
TEST(AddArc, TheHeightGivesTheCircleAndTheAnalyticLength) {
  const struct {
    double h;
    bool outward;
    double centreX, radius, length;
  } cases[] = {
      {50, true, 0, 50, std::numbers::pi * 50},
      {80, true, -24.375, 55.625, 225.21},
      {80, false, 24.375, 55.625, 225.21},
      {20, true, 52.5, 72.5, 0},  // less than a half circle: the centre on the far side
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.outward);
    CPointArray room = Room();
    const ArcResult r = Arc(room, "A", 7, 100, 100, 0, c.h, c.outward);
    EXPECT_EQ(r.result, 1);
    ASSERT_EQ(room.GetCount(), 11);
    EXPECT_EQ(Dump(room).substr(0, 16), "A(0,0) B(0,100) ");
    EXPECT_EQ(room.GetItem(7)->Name, "H");
    EXPECT_EQ(room.GetItem(7)->Y, 200);
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(DistanceTo(*room.GetItem(k), c.centreX, 150), c.radius, 1e-6);
      EXPECT_TRUE(c.outward ? room.GetItem(k)->X <= 1e-9 : room.GetItem(k)->X >= -1e-9);
    }
    if (c.length != 0) {
      EXPECT_NEAR(r.length, c.length, 0.01);
    }
  }
}

// Given by its length the arc reports the polyline it left in the contour, which
// is shorter than the circle's arc that a check reports.
TEST(AddArc, AnArcGivenByItsLengthReportsItsPolyline) {
  CPointArray checked = Room();
  const ArcResult check = Arc(checked, "A", 5, 100, 100, 160, 0, true, true);
  EXPECT_EQ(check.result, 1);
  EXPECT_EQ(Dump(checked), Dump(Room()));

  CPointArray room = Room();
  const ArcResult r = Arc(room, "A", 5, 100, 100, 160, 0, true);
  EXPECT_EQ(r.result, 1);
  ASSERT_EQ(room.GetCount(), 9);
  EXPECT_NEAR(r.length, SidesLength(room, 1, 4), 1e-9);
  EXPECT_LT(r.length, check.length);

  // From the corner itself, and up to the next corner: the polyline starts at A
  // and ends at B.
  CPointArray whole = Room();
  const ArcResult w = Arc(whole, "A", 4, 0, 300, 400, 0, true);
  EXPECT_EQ(w.result, 1);
  ASSERT_EQ(whole.GetCount(), 6);
  EXPECT_NEAR(w.length, SidesLength(whole, 0, 3), 1e-9);
}

// Two points are the chord's ends, joined straight; on the closing side the
// points are appended after the last corner, the holes named after them. The
// steps are the arc's length shared out as straight distances, so the middle
// one of three points lies past the top of a half circle.
TEST(AddArc, TwoPointsAndTheClosingSide) {
  CPointArray straight = Room();
  EXPECT_EQ(Arc(straight, "A", 2, 100, 100, 0, 50, true).result, 1);
  EXPECT_EQ(Dump(straight), "A(0,0) B(0,100) C(0,200) D(0,300) E(400,300) F(400,0)");

  CPointArray closing = RoomWithHole();
  EXPECT_EQ(Arc(closing, "D", 3, 100, 200, 0, 100, true).result, 1);
  EXPECT_EQ(Dump(closing),
            "A(0,0) B(0,300) C(400,300) D(400,0) E(300,0) F(176.6299,-97.2309) G(100,0)"
            " | H(100,100) I(100,200) J(200,200) K(200,100)");
}

// Nothing to build: the contour stays exactly as it was.
TEST(AddArc, RefusalsLeaveTheContour) {
  const struct {
    const char* what;
    int countPoint;
    double l1, l2, l3, h;
    double result;
  } cases[] = {
      {"offset past the side", 5, 301, 100, 0, 50, -2},
      {"neither length nor height", 5, 100, 100, 0, 0, -3},
      {"steps longer than the circle is wide", 3, 100, 100, 0, 90, -3},
      {"fewer than two points", 1, 100, 100, 0, 50, -3},
      {"no chord", 5, 100, 0, 0, 50, -3},
      {"a length not above the chord", 5, 100, 100, 90, 0, -3},
      {"a negative height", 5, 100, 100, 0, -50, -3},
      {"no such corner", 5, 100, 100, 0, 50, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool checkOnly : {false, true}) {
      CPointArray room = RoomWithOddNames();
      const ArcResult r = Arc(room, c.result == 0 ? "Q" : "A", c.countPoint, c.l1, c.l2, c.l3, c.h, true, checkOnly);
      EXPECT_EQ(r.result, c.result);
      EXPECT_EQ(r.length, 0);
      EXPECT_EQ(Dump(room), Dump(RoomWithOddNames()));
    }
  }
}

// A check names nothing again, also on a hole; applied there the result is seen
// from the ceiling and the flag is set.
TEST(AddArc, OnAHoleAndInACheck) {
  CPointArray checked = RoomWithOddNames();
  const ArcResult check = Arc(checked, "Y", 5, 0, 100, 0, 50, true, true);
  EXPECT_EQ(check.result, -1);
  EXPECT_TRUE(check.onInner);
  EXPECT_NEAR(check.length, std::numbers::pi * 50, 1e-9);
  EXPECT_EQ(Dump(checked), Dump(RoomWithOddNames()));

  CPointArray room = RoomWithOddNames();
  const ArcResult r = Arc(room, "Y", 2, 0, 100, 0, 50, true);
  EXPECT_EQ(r.result, -1);
  EXPECT_TRUE(r.onInner);
  EXPECT_EQ(Dump(room), "A(0,0) B(0,300) C(400,300) D(400,0) | E(100,100) F(100,200) G(200,200) H(200,100)");
}

// A length barely above the chord takes thousands of corrections of the height;
// they end, quickly, with the length to the whole centimetre.
TEST(AddArc, TheHeightOfALengthBarelyAboveTheChordIsFound) {
  CPointArray room = Contour({{0, 0}, {0, 600}, {400, 600}, {400, 0}});
  const auto start = std::chrono::steady_clock::now();
  const ArcResult r = Arc(room, "A", 11, 50, 500, 500.5, 0, true);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(room.GetCount(), 15);
  EXPECT_GT(r.length, 499.5);
  EXPECT_LT(r.length, 500.6);
  EXPECT_LT(elapsed, test::HangBudget());  // BM_ArcBarelyLongerThanItsChord measures it
}

// ------------------------------------------------------------------ curved section

TEST(AddCurvedSection, RunsForwardFromTheFirstCornerToTheSecond) {
  const struct {
    const char* from;
    const char* to;
    double length;
    int inside;
  } cases[] = {
      {"C", "A", 700, 1}, {"A", "C", 700, 1}, {"B", "C", 400, 0}, {"A", "A", 1400, 3},
      {"A", "Q", 0, -7},  {"Q", "A", 0, -7},  {"Q", "R", 0, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << c.to);
    CPointArray room = Room();
    int inside = -7;
    bool onInner = false;
    EXPECT_DOUBLE_EQ(AddCurvedSection(room, c.from, c.to, inside, onInner), c.length);
    EXPECT_EQ(inside, c.inside);
    EXPECT_FALSE(onInner);
    EXPECT_EQ(Dump(room), Dump(Room()));
  }
}

TEST(AddCurvedSection, OnAHoleTheFlagIsSet) {
  CPointArray room = RoomWithHole();
  int inside = 0;
  bool onInner = false;
  EXPECT_DOUBLE_EQ(AddCurvedSection(room, "G", "E", inside, onInner), 200);
  EXPECT_EQ(inside, 1);
  EXPECT_TRUE(onInner);
  // One corner on the outline, the other on the hole: ignored.
  bool mixed = false;
  EXPECT_EQ(AddCurvedSection(room, "A", "E", inside, mixed), 0);
  EXPECT_FALSE(mixed);
}

// ------------------------------------------------------------------ applied

// The curves on a hole count as cut-out curves, those on the outline as the
// ceiling's; a rounded corner brings its points, on a hole too.
TEST(ApplyFigures, CurvesOnHolesCountAsCutOutCurves) {
  const struct {
    int type;
    const char* name;
    int countPoint;
    double curve, cutoutCurve;
    int added;
  } cases[] = {
      {tfArc, "A", 5, std::numbers::pi * 50, 0, 0},
      {tfArc, "E", 5, 0, std::numbers::pi * 50, 0},
      {tfRoundAngle, "B", 5, 0, 0, 3},
      {tfRoundAngle, "F", 5, 0, 0, 3},
      {tfRoundAngle, "Q", 5, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << c.name);
    CFigureArray shapes;
    auto* shape = new CFigure(c.name, c.type, epOut, 0);
    shape->CountPoint = c.countPoint;
    shape->Params = c.type == tfArc ? std::array<double, 6>{0, 100, 0, 50} : std::array<double, 6>{20, 20};
    shapes.Add(shape);
    CPointArray room = RoomWithHole();
    double curve = -1, cutoutCurve = -1;
    int added = -1;
    COptionPointArray extra;
    ApplyFigures(room, shapes, 1, curve, cutoutCurve, added, extra, ApplyContext{});
    EXPECT_EQ(added, c.added);
    if (c.type == tfArc) {
      EXPECT_NEAR(curve, c.curve, 1e-9);
      EXPECT_NEAR(cutoutCurve, c.cutoutCurve, 1e-9);
    } else if (c.added > 0) {
      EXPECT_EQ(curve > 0, c.name[0] == 'B');
      EXPECT_EQ(cutoutCurve > 0, c.name[0] == 'F');
    }
  }
}

}  // namespace
}  // namespace quodrel
