#include <gtest/gtest.h>

#include <string>

#include "shapes/cutout_builders.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::Dump;
using test::kByHand;
using test::kOneCorner;
using test::kTwoCorners;
using test::TallRoom;

const std::string& kRoom = test::kTallRoom;

// The hole stands on the side from A, 100 along it and 50 off it, and keeps to
// the right of its first side; the corners of the hole follow the outline's.
TEST(CutRect, FromOneCornerOnTheFirstSide) {
  CPointArray room = TallRoom();
  EXPECT_EQ(CutRect(room, "A", "", 100, 50, 50, 120, 80, kOneCorner, true), 0);
  EXPECT_EQ(Dump(room), kRoom);
  EXPECT_DOUBLE_EQ(CutRect(room, "A", "", 100, 50, 50, 120, 80, kOneCorner, false), -9600);
  EXPECT_EQ(Dump(room), kRoom + " | E(50,100) F(50,220) G(130,220) H(130,100)");
  // A hand-placed cut-out is built as from one corner.
  CPointArray byHand = TallRoom();
  CutRect(byHand, "A", "", 100, 50, 50, 120, 80, kByHand, false);
  EXPECT_EQ(Dump(byHand), Dump(room));
}

// The far end of the first side is l3 off the wall: its rise l3 - l2 may equal
// the side but not exceed it, either way.
TEST(CutRect, TheFirstSideRisesAtMostItsLength) {
  const struct {
    double l2, l3;
    double result;
    const char* hole;
  } cases[] = {
      {50, 170, -9600, "E(50,100) F(170,100) G(170,20) H(50,20)"},  // straight off the wall
      {50, 171, -3, nullptr},
      {170, 50, -9600, "E(170,100) F(50,100) G(50,180) H(170,180)"},  // straight towards it
      {171, 50, -3, nullptr},
      {400, 50, -3, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.l2) + " " + std::to_string(c.l3));
    CPointArray room = TallRoom();
    EXPECT_DOUBLE_EQ(CutRect(room, "A", "", 100, c.l2, c.l3, 120, 80, kOneCorner, false), c.result);
    EXPECT_EQ(Dump(room), c.hole ? kRoom + " | " + c.hole : kRoom);
    EXPECT_DOUBLE_EQ(CutRect(room, "A", "", 100, c.l2, c.l3, 120, 80, kOneCorner, true), c.result < -3 ? 0 : c.result);
  }
}

TEST(CutRect, WithNoOffsetsTheHoleStartsOnTheCorner) {
  CPointArray room = TallRoom();
  EXPECT_DOUBLE_EQ(CutRect(room, "A", "", 0, 0, 0, 120, 80, kOneCorner, false), -9600);
  EXPECT_EQ(Dump(room), kRoom + " | E(0,0) F(0,120) G(80,120) H(80,0)");
  CPointArray offWall = TallRoom();
  CutRect(offWall, "A", "", 0, 30, 30, 120, 80, kOneCorner, false);
  EXPECT_EQ(Dump(offWall), kRoom + " | E(30,0) F(30,120) G(110,120) H(110,0)");
}

// A second corner that is not the next one measures along the line to it.
TEST(CutRect, ASecondCornerFarAwayMeasuresAlongTheDiagonal) {
  CPointArray room = TallRoom();
  CutRect(room, "A", "C", 250, 50, 50, 100, 20, kOneCorner, false);
  // AC runs along (0.6, 0.8); its right normal is (0.8, -0.6).
  EXPECT_EQ(Dump(room), kRoom + " | E(190,170) F(250,250) G(266,238) H(206,158)");
}

// From two corners: 100 from A and 300 from B touch on the wall, and so do 120
// from there and 180 from B.
TEST(CutRect, FromTwoCornersTouchingCirclesGiveTheirOnePoint) {
  CPointArray room = TallRoom();
  EXPECT_DOUBLE_EQ(CutRect(room, "A", "", 100, 300, 180, 120, 80, kTwoCorners, false), -9600);
  EXPECT_EQ(Dump(room), kRoom + " | E(0,100) F(0,220) G(80,220) H(80,100)");
}

TEST(CutRect, FailuresChangeNothing) {
  const struct {
    const char* name;
    const char* name2;
    double l1, l2, l3;
    int variant;
    double result;
  } cases[] = {
      {"X", "", 100, 50, 50, kOneCorner, -1},
      {"A", "X", 100, 50, 50, kOneCorner, -1},
      {"A", "", 100, 200, 50, kTwoCorners, -4},  // 100 + 200 < 400
      {"A", "", 100, 300, 500, kTwoCorners, -5},
      {"A", "A", 100, 50, 50, kOneCorner, -2},  // a side of no length has no direction
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + c.name2 + " " + std::to_string(c.variant));
    for (const bool check : {false, true}) {
      CPointArray room = TallRoom();
      EXPECT_DOUBLE_EQ(CutRect(room, c.name, c.name2, c.l1, c.l2, c.l3, 120, 80, c.variant, check), c.result);
      EXPECT_EQ(Dump(room), kRoom);
    }
  }
}

TEST(CutTriangle, SidesInOrderToTheRightOfTheFirst) {
  CPointArray room = TallRoom();
  EXPECT_EQ(CutTriangle(room, "A", "", 100, 50, 50, 40, 30, 50, kOneCorner, true), 0);
  EXPECT_EQ(Dump(room), kRoom);
  EXPECT_DOUBLE_EQ(CutTriangle(room, "A", "", 100, 50, 50, 40, 30, 50, kOneCorner, false), -600);
  EXPECT_EQ(Dump(room), kRoom + " | E(50,100) F(50,140) G(80,140)");
  CPointArray twoCorners = TallRoom();
  EXPECT_DOUBLE_EQ(CutTriangle(twoCorners, "A", "", 100, 300, 260, 40, 30, 50, kTwoCorners, false), -600);
  EXPECT_EQ(Dump(twoCorners), kRoom + " | E(0,100) F(0,140) G(30,140)");
}

// Sides that form no triangle are refused in both modes, before the corners are
// looked up.
TEST(CutTriangle, SidesThatFormNoTriangleAreRefused) {
  const double sides[][3] = {{100, 100, 250}, {100, 100, 200}, {250, 100, 100}, {0, 0, 0}};
  for (const auto& s : sides) {
    for (const bool check : {false, true}) {
      SCOPED_TRACE(std::to_string(s[0]) + " " + std::to_string(s[1]) + " " + std::to_string(s[2]));
      CPointArray room = TallRoom();
      EXPECT_EQ(CutTriangle(room, "A", "", 100, 50, 50, s[0], s[1], s[2], kOneCorner, check), -2);
      EXPECT_EQ(CutTriangle(room, "X", "", 100, 50, 50, s[0], s[1], s[2], kOneCorner, check), -2);
      EXPECT_EQ(Dump(room), kRoom);
    }
  }
}

TEST(CutTriangle, ItsFirstSideIsPlacedAsARectanglesIs) {
  CPointArray room = TallRoom();
  // The first side, 40 long, cannot rise 50.
  EXPECT_EQ(CutTriangle(room, "A", "", 100, 50, 100, 40, 30, 50, kOneCorner, false), -3);
  EXPECT_EQ(CutTriangle(room, "A", "", 100, 300, 100, 40, 30, 50, kTwoCorners, false), -5);
  EXPECT_EQ(Dump(room), kRoom);
}

}  // namespace
}  // namespace quodrel
