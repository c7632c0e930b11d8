#include <gtest/gtest.h>

#include "shapes/side_shapes.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::Dump;
using test::Room;
using test::RoomWithHole;

// On the side A(0,0) -> B(0,300) of the clockwise room the outside is to the left
// (negative x).
TEST(AddRect, OutwardIsABayOnTheLeftInwardANotchOnTheRight) {
  const struct {
    bool outward;
    double result;
    const char* expected;
  } cases[] = {
      {true, 1000, "A(0,0) B(0,100) C(-20,100) D(-20,150) E(0,150) F(0,300) G(400,300) H(400,0)"},
      {false, -1000, "A(0,0) B(0,100) C(20,100) D(20,150) E(0,150) F(0,300) G(400,300) H(400,0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outward);
    CPointArray room = Room();
    EXPECT_DOUBLE_EQ(AddRect(room, "A", 100, 50, 20, c.outward, false), c.result);
    EXPECT_EQ(Dump(room), c.expected);
  }
}

TEST(AddTriangle, TheApexStandsOnTheSidesGiven) {
  // Base 60 from (0,100) to (0,160), both other sides 50: the apex is 40 off the side.
  CPointArray out = Room();
  EXPECT_DOUBLE_EQ(AddTriangle(out, "A", 100, 60, 50, 50, true, false), 1200);
  EXPECT_EQ(Dump(out), "A(0,0) B(0,100) C(-40,130) D(0,160) E(0,300) F(400,300) G(400,0)");
  // Sides 30 (apex to the far end) and 50 (near end to the apex): a right angle at the far end.
  CPointArray in = Room();
  EXPECT_DOUBLE_EQ(AddTriangle(in, "A", 100, 40, 30, 50, false, false), -600);
  EXPECT_EQ(Dump(in), "A(0,0) B(0,100) C(30,140) D(0,140) E(0,300) F(400,300) G(400,0)");
}

// On the closing side the points are appended with the names of their places; the
// hole's corners are then named after them, as after an insertion.
TEST(AddRect, OnTheClosingSideThePointsAreAppendedAndTheHolesNamedAfterThem) {
  CPointArray room = RoomWithHole();
  EXPECT_DOUBLE_EQ(AddRect(room, "D", 100, 50, 20, true, false), 1000);
  EXPECT_EQ(Dump(room),
            "A(0,0) B(0,300) C(400,300) D(400,0) E(300,0) F(300,-20) G(250,-20) H(250,0)"
            " | I(100,100) J(100,200) K(200,200) L(200,100)");
  CPointArray triangle = RoomWithHole();
  EXPECT_DOUBLE_EQ(AddTriangle(triangle, "D", 100, 60, 50, 50, false, false), -1200);
  EXPECT_EQ(Dump(triangle),
            "A(0,0) B(0,300) C(400,300) D(400,0) E(300,0) F(270,40) G(240,0)"
            " | H(100,100) I(100,200) J(200,200) K(200,100)");
}

// With L1 = 0 the first point is the corner itself and is left out; a base that
// reaches past the next corner is accepted.
TEST(AddRect, PointsOnCornersAreLeftOutAndTheBaseMayPassTheNextCorner) {
  CPointArray atCorner = Room();
  EXPECT_DOUBLE_EQ(AddRect(atCorner, "A", 0, 50, 20, true, false), 1000);
  EXPECT_EQ(Dump(atCorner), "A(0,0) B(-20,0) C(-20,50) D(0,50) E(0,300) F(400,300) G(400,0)");

  CPointArray past = Room();
  EXPECT_DOUBLE_EQ(AddRect(past, "A", 280, 50, 20, true, false), 1000);
  EXPECT_EQ(Dump(past), "A(0,0) B(0,280) C(-20,280) D(-20,330) E(0,330) F(0,300) G(400,300) H(400,0)");
}

// A hole's side: a bay outward from the hole's side makes the ceiling smaller.
TEST(AddRect, OnAHoleSideTheResultIsSeenFromTheCeiling) {
  CPointArray room = RoomWithHole();
  EXPECT_DOUBLE_EQ(AddRect(room, "E", 20, 50, 20, true, false), -1000);
  EXPECT_EQ(Dump(room),
            "A(0,0) B(0,300) C(400,300) D(400,0)"
            " | E(100,100) F(100,120) G(80,120) H(80,170) I(100,170) J(100,200) K(200,200) L(200,100)");
  CPointArray refused = RoomWithHole();
  EXPECT_EQ(AddRect(refused, "E", 101, 50, 20, true, true), -2);
  EXPECT_EQ(AddTriangle(refused, "E", 101, 60, 50, 50, true, true), -2);
}

TEST(SideShapes, RefusalsChangeNothing) {
  const std::string room = Dump(Room());
  const struct {
    const char* what;
    double (*build)(CPointArray&);
    double result;
  } cases[] = {
      {"offset past the side", [](CPointArray& c) { return AddRect(c, "A", 300.01, 50, 20, true, false); }, -2},
      {"triangle offset past the side",
       [](CPointArray& c) { return AddTriangle(c, "A", 301, 60, 50, 50, true, false); }, -2},
      {"sides 10, 10, 30", [](CPointArray& c) { return AddTriangle(c, "A", 100, 10, 10, 30, true, false); }, -3},
      {"sides 10, 10, 30 checked", [](CPointArray& c) { return AddTriangle(c, "A", 100, 10, 10, 30, true, true); }, -3},
      {"a base of no length", [](CPointArray& c) { return AddRect(c, "A", 100, 0, 20, true, false); }, -3},
      {"no such corner", [](CPointArray& c) { return AddRect(c, "X", 100, 50, 20, true, false); }, 0},
      {"rectangle checked", [](CPointArray& c) { return AddRect(c, "A", 100, 50, 20, true, true); }, 0},
      {"triangle checked", [](CPointArray& c) { return AddTriangle(c, "A", 100, 60, 50, 50, false, true); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPointArray contour = Room();
    EXPECT_EQ(c.build(contour), c.result);
    EXPECT_EQ(Dump(contour), room);
  }
}

}  // namespace
}  // namespace quodrel
