#include <gtest/gtest.h>

#include <string>

#include "geometry/line_array.h"
#include "shapes/builder_frame.h"
#include "shapes/polygon_builders.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::Dump;
using test::kOneCorner;
using test::kTwoCorners;
using test::TallRoom;

const std::string& kRoom = test::kTallRoom;

// A 40 x 30 rectangle measured by its sides, first side AB, and one diagonal.
CLineArray RectangleLines(bool withDiagonal = true) {
  CLineArray lines;
  lines.AddLine("AB", 40, false);
  lines.AddLine("BC", 30, false);
  lines.AddLine("CD", 40, false);
  lines.AddLine("DA", 30, false);
  if (withDiagonal) lines.AddLine("AC", 50, false);
  return lines;
}

// ---------------------------------------------------------- placement turn

TEST(ClockwiseFromUp, TheDirectionAsAClockwiseAngleFromUp) {
  const struct {
    double x, y, angle;
  } cases[] = {{0, 5, 0}, {5, 0, 90}, {0, -5, 180}, {-5, 0, 270}, {5, 5, 45}, {-5, 5, 315}, {-5, -5, 225}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
    EXPECT_NEAR(ClockwiseFromUp(CFloatPoint(10, 20), CFloatPoint(10 + c.x, 20 + c.y)), c.angle, 1e-9);
  }
}

// ---------------------------------------------------------- measured polygon

TEST(ApplyPolygonFigure, RebuiltAndLaidAsTheFirstSideOfACutOut) {
  const CLineArray lines = RectangleLines();
  CPointArray room = TallRoom();
  EXPECT_EQ(ApplyPolygonFigure(room, "A", "", 100, 50, 50, 4, &lines, kOneCorner, nullptr, false, true), 0);
  EXPECT_EQ(Dump(room), kRoom);
  EXPECT_NEAR(ApplyPolygonFigure(room, "A", "", 100, 50, 50, 4, &lines, kOneCorner, nullptr, false, false), -1200,
              1e-9);
  EXPECT_EQ(Dump(room), kRoom + " | E(50,100) F(50,140) G(80,140) H(80,100)");
}

// From two corners on each side of the room: the first side of the polygon lies
// on the wall, 100 from its first corner, turned with the wall's direction.
TEST(ApplyPolygonFigure, FromTwoCornersTurnedWithTheSide) {
  const CLineArray lines = RectangleLines();
  const struct {
    const char* name;
    double side;
    const char* hole;
  } cases[] = {
      {"A", 400, "E(0,100) F(0,140) G(30,140) H(30,100)"},        // up: no turn
      {"B", 300, "E(100,400) F(140,400) G(140,370) H(100,370)"},  // right: 90
      {"C", 400, "E(300,300) F(300,260) G(270,260) H(270,300)"},  // down: 180
      {"D", 300, "E(200,0) F(160,0) G(160,30) H(200,30)"},        // left: 270
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPointArray room = TallRoom();
    EXPECT_NEAR(ApplyPolygonFigure(room, c.name, "", 100, c.side - 100, c.side - 140, 4, &lines, kTwoCorners, nullptr,
                                   false, false),
                -1200, 1e-6);
    EXPECT_EQ(Dump(room), kRoom + " | " + c.hole);
  }
}

// Built into a target, the polygon is not attached.
TEST(ApplyPolygonFigure, IntoATarget) {
  const CLineArray lines = RectangleLines();
  CPointArray room = TallRoom();
  CPointArray target;
  EXPECT_NEAR(ApplyPolygonFigure(room, "A", "", 100, 50, 50, 4, &lines, kOneCorner, &target, true, false), -1200, 1e-9);
  EXPECT_EQ(Dump(room), kRoom);
  EXPECT_EQ(Dump(target), "A(50,100) B(50,140) C(80,140) D(80,100)");
}

TEST(ApplyPolygonFigure, FailuresChangeNothing) {
  const CLineArray lines = RectangleLines();
  const CLineArray open = RectangleLines(false);
  const CLineArray none;
  const struct {
    const char* name;
    const char* name2;
    double l1, l2, l3;
    int n;
    const CLineArray* lines;
    int variant;
    double result;
  } cases[] = {
      {"X", "", 100, 50, 50, 4, &lines, kOneCorner, -1},
      {"A", "X", 100, 50, 50, 4, &lines, kOneCorner, -1},
      {"A", "A", 100, 50, 50, 4, &lines, kOneCorner, -2},
      {"A", "", 100, 0, 50, 4, &lines, kOneCorner, -3},    // the first side cannot rise 50
      {"A", "", 100, 100, 50, 4, &lines, kOneCorner, -2},  // nor fall 50: its run along the wall has no root
      {"A", "", 100, 50, 50, 4, &open, kOneCorner, -4},    // no diagonal: C and D cannot be placed
      {"A", "", 100, 50, 50, 4, &none, kOneCorner, -4},
      {"A", "", 100, 50, 50, 4, nullptr, kOneCorner, -4},
      {"A", "", 100, 50, 50, 2, &lines, kOneCorner, -4},
      {"A", "", 100, 200, 50, 4, &lines, kTwoCorners, -5},
      {"A", "", 100, 300, 400, 4, &lines, kTwoCorners, -6},
  };
  for (const auto& c : cases) {
    for (const bool check : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + c.name2 + " " + std::to_string(c.result) + (check ? " check" : ""));
      CPointArray room = TallRoom();
      EXPECT_EQ(
          ApplyPolygonFigure(room, c.name, c.name2, c.l1, c.l2, c.l3, c.n, c.lines, c.variant, nullptr, false, check),
          c.result);
      EXPECT_EQ(Dump(room), kRoom);
    }
  }
}

// ---------------------------------------------------------- polygon from a file

CPointArray Square() { return test::Contour({{0, 0}, {0, 50}, {50, 50}, {50, 0}}); }

// Its corner name2 goes 100 from A and 300 from B, the next one 250 from B: the
// polygon is turned so that its side from name2 runs up the wall.
TEST(ApplyPolygonFile, TheNamedSideIsLaidOnTheMeasuredPoints) {
  const struct {
    const char* name2;
    const char* hole;
  } cases[] = {
      {"A", "E(0,100) F(0,150) G(50,150) H(50,100)"},  // AB already runs up: only moved
      {"B", "E(50,100) F(0,100) G(0,150) H(50,150)"},  // BC runs right: turned back by 90
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name2);
    CPointArray room = TallRoom();
    CPointArray points = Square();
    EXPECT_NEAR(ApplyPolygonFile(room, "A", c.name2, 100, 300, 250, points, false, false), -2500, 1e-6);
    EXPECT_EQ(Dump(room), kRoom + " | " + c.hole);
    EXPECT_EQ(Dump(points), Dump(Square()));
  }
}

TEST(ApplyPolygonFile, InPlaceOnlyMovesThePointsAndNoAttachOnlyMeasures) {
  CPointArray room = TallRoom();
  CPointArray points = Square();
  EXPECT_EQ(ApplyPolygonFile(room, "A", "B", 100, 300, 250, points, false, true), 0);
  EXPECT_EQ(Dump(points), "A(50,100) B(0,100) C(0,150) D(50,150)");
  EXPECT_EQ(Dump(room), kRoom);
  CPointArray again = Square();
  EXPECT_NEAR(ApplyPolygonFile(room, "A", "B", 100, 300, 250, again, true, false), -2500, 1e-6);
  EXPECT_EQ(Dump(room), kRoom);
  EXPECT_EQ(Dump(again), Dump(Square()));
}

TEST(ApplyPolygonFile, FailuresChangeNothing) {
  const struct {
    const char* name;
    const char* name2;
    double l1, l2, l3;
    double result;
  } cases[] = {
      {"X", "A", 100, 300, 250, -1}, {"A", "E", 100, 300, 250, -2},  // the square's corners are A to D
      {"A", "", 100, 300, 250, -2},  {"A", "A", 100, 200, 250, -3}, {"A", "A", 100, 300, 400, -4},
  };
  for (const auto& c : cases) {
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + c.name2 + (inPlace ? " in place" : ""));
      CPointArray room = TallRoom();
      CPointArray points = Square();
      EXPECT_EQ(ApplyPolygonFile(room, c.name, c.name2, c.l1, c.l2, c.l3, points, false, inPlace), c.result);
      EXPECT_EQ(Dump(room), kRoom);
      EXPECT_EQ(Dump(points), Dump(Square()));
    }
  }
}

// ---------------------------------------------------------- placed by hand

TEST(AddHoleFromFigure, TheOutlineIsAttachedAsItIsEvenPartlyOutside) {
  CPointArray room = TallRoom();
  const CPointArray outline = test::Contour({{-50, -50}, {-50, 50}, {50, 50}});
  EXPECT_DOUBLE_EQ(AddHoleFromFigure(room, outline), -5000);
  EXPECT_EQ(Dump(room), kRoom + " | E(-50,-50) F(-50,50) G(50,50)");
  EXPECT_EQ(Dump(outline), "A(-50,-50) B(-50,50) C(50,50)");
}

}  // namespace
}  // namespace quodrel
