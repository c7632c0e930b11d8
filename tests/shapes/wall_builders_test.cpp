#include <gtest/gtest.h>

#include <string>

#include "shapes/cut_area.h"
#include "shapes/wall_builders.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

using test::Dump;
using test::TallRoom;

const std::string& kRoom = test::kTallRoom;
const std::string kHole = "E(100,100) F(100,200) G(200,200) H(200,100)";

CPointArray TallRoomWithHole() {
  CPointArray room = TallRoom();
  test::AddHole(room, {{100, 100}, {100, 200}, {200, 200}, {200, 100}});
  return room;
}

std::string DumpOf(const std::unique_ptr<CPointArray>& contour) { return contour ? Dump(*contour) : "none"; }

// ------------------------------------------------------------------- slit

TEST(ApplyRazrez, FromAHoleSideToAnOutlineSide) {
  CPointArray room = TallRoomWithHole();
  EXPECT_EQ(ApplyRazrez(room, "E", 50, "A", 100, true), 0);
  EXPECT_EQ(Dump(room), kRoom + " | " + kHole);
  EXPECT_EQ(ApplyRazrez(room, "E", 50, "A", 100, false), 0);
  EXPECT_EQ(Dump(room), kRoom + " | " + kHole + " | I(100,150) J(0,100)");
  // An offset as long as its side ends on the next corner; between two holes.
  CPointArray twoHoles = TallRoomWithHole();
  test::AddHole(twoHoles, {{100, 250}, {100, 300}, {150, 300}});
  EXPECT_EQ(ApplyRazrez(twoHoles, "F", 100, "I", 25, false), 0);
  EXPECT_EQ(Dump(*twoHoles.InnerContours->Last()), "L(200,200) M(100,275)");
}

TEST(ApplyRazrez, RefusalsChangeNothing) {
  const struct {
    const char* name;
    double l1;
    const char* name2;
    double l2;
    double result;
  } cases[] = {
      {"A", 10, "C", 10, -1},                                                    // two outline corners
      {"E", 10, "X", 10, -1},                                                    // the other corner on no contour
      {"X", 10, "E", 10, -1},  {"X", 10, "Y", 10, -1}, {"E", 101, "A", 10, -2},  // past the hole's side
      {"E", 10, "A", 401, -2},                                                   // past the outline's side
  };
  for (const auto& c : cases) {
    for (const bool check : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + c.name2 + (check ? " check" : ""));
      CPointArray room = TallRoomWithHole();
      EXPECT_EQ(ApplyRazrez(room, c.name, c.l1, c.name2, c.l2, check), c.result);
      EXPECT_EQ(Dump(room), kRoom + " | " + kHole);
    }
  }
}

// ------------------------------------------------------------------- level

// The walls of the chain move out; the corners inside it move to the offset
// course, the end corners stay and step out to it. Equal names offset the whole
// contour, and its former outline comes back with the first corner repeated.
TEST(ApplyUroven, ChainsOfTheOutline) {
  const struct {
    const char* name;
    const char* name2;
    double distance;
    const char* room;
    const char* course;
  } cases[] = {
      {"B", "C", 50, "A(0,0) B(0,400) C(0,450) D(300,450) E(300,400) F(300,0)", "B(0,400) C(300.1,400.1)"},
      {"A", "D", 10, "A(0,0) B(-10,0) C(-10,410) D(310,410) E(310,0) F(300,0)",
       "A(0,0) B(0,400) C(300,400) D(300.1,0.1)"},
      {"C", "B", 10, "A(-10,-10) B(-10,400) C(0,400) D(300,400) E(310,400) F(310,-10)",  // over A
       "C(300,400) D(300,0) A(0,0) B(0.1,400.1)"},
      {"C", "C", 10, "A(-10,-10) B(-10,410) C(310,410) D(310,-10)", "A(0,0) B(0,400) C(300,400) D(300,0) A(0.1,0.1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + c.name2);
    CPointArray room = TallRoom();
    const auto course = ApplyUroven(room, c.name, c.name2, c.distance, false);
    EXPECT_EQ(Dump(room), c.room);
    EXPECT_EQ(DumpOf(course), c.course);
  }
}

// On a hole the walls move into it; only the hole's corners are named again.
TEST(ApplyUroven, OnAHoleTheWallsMoveIntoIt) {
  CPointArray room = TallRoomWithHole();
  const auto course = ApplyUroven(room, "E", "F", 10, false);
  EXPECT_EQ(Dump(room), kRoom + " | E(100,100) F(110,100) G(110,200) H(100,200) I(200,200) J(200,100)");
  EXPECT_EQ(DumpOf(course), "E(100,100) F(100.1,200.1)");
}

// A corner between two sides in line moves with them.
TEST(ApplyUroven, ACornerBetweenSidesInLineMovesWithThem) {
  CPointArray room = test::Contour({{0, 0}, {0, 200}, {0, 400}, {300, 400}, {300, 0}});
  ApplyUroven(room, "A", "D", 10, false);
  EXPECT_EQ(Dump(room), "A(0,0) B(-10,0) C(-10,200) D(-10,410) E(300,410) F(300,400) G(300,0)");
}

// In the staircase A(0,0) B(0,400) C(300,400) D(300,300) E(600,300) F(600,0) the
// wall DE runs back along the step of a level on CD, and the wall CD along the
// step of a level on DE. A corner moved a few centimetres turns that wall off the
// step: towards the rest of the level, it would cross the level's wall short of the
// step's end (the outline crossing itself), so the step ends on the wall where it
// meets the level's wall; turned away, or by 10 degrees or more and passing the
// step's end farther than 0.1 cm, the step stays straight off the corner.
TEST(ApplyUroven, AStepEndsOnTheWallThatRunsBackAlongIt) {
  const struct {
    const char* what;
    CPointArray room;
    const char* name;
    const char* name2;
    double distance;
    const char* level;
    bool crosses;
  } cases[] = {
      {"DE turned towards the level on CD",
       test::Contour({{0, 0}, {0, 400}, {300, 400}, {300, 300}, {600, 305}, {600, 0}}), "C", "D", 20,
       "A(0,0) B(0,400) C(300,400) D(320,400) E(320,300.3333) F(300,300) G(600,305) H(600,0)", false},
      {"DE turned away from the level on CD",
       test::Contour({{0, 0}, {0, 400}, {300, 400}, {300, 300}, {600, 295}, {600, 0}}), "C", "D", 20,
       "A(0,0) B(0,400) C(300,400) D(320,400) E(320,300) F(300,300) G(600,295) H(600,0)", false},
      {"DE turned towards the level on CD by 11 degrees, 4 cm off the step's end",
       test::Contour({{0, 0}, {0, 400}, {300, 400}, {300, 300}, {600, 360}, {600, 0}}), "C", "D", 20,
       "A(0,0) B(0,400) C(300,400) D(320,400) E(320,300) F(300,300) G(600,360) H(600,0)", true},
      {"DE turned towards a level of 0.5 on CD by 11 degrees, 0.1 cm off the step's end",
       test::Contour({{0, 0}, {0, 400}, {300, 400}, {300, 300}, {600, 360}, {600, 0}}), "C", "D", 0.5,
       "A(0,0) B(0,400) C(300,400) D(300.5,400) E(300.5,300.1) F(300,300) G(600,360) H(600,0)", false},
      {"CD turned towards the level on DE",
       test::Contour({{0, 0}, {0, 400}, {305, 400}, {300, 300}, {600, 300}, {600, 0}}), "D", "E", 20,
       "A(0,0) B(0,400) C(305,400) D(300,300) E(301,320) F(600,320) G(600,300) H(600,0)", false},
      {"CD turned away from the level on DE",
       test::Contour({{0, 0}, {0, 400}, {295, 400}, {300, 300}, {600, 300}, {600, 0}}), "D", "E", 20,
       "A(0,0) B(0,400) C(295,400) D(300,300) E(300,320) F(600,320) G(600,300) H(600,0)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPointArray room(&c.room);
    ASSERT_NE(ApplyUroven(room, c.name, c.name2, c.distance, false), nullptr);
    EXPECT_EQ(Dump(room), c.level);
    EXPECT_EQ(CrossesItself(room), c.crosses);
  }
}

// A zero-length side met on the way leaves the contour as it was.
TEST(ApplyUroven, RefusalsChangeNothing) {
  const struct {
    const char* name;
    const char* name2;
    double distance;
  } cases[] = {
      {"B", "C", 0},  {"B", "C", -5}, {"B", "X", 10},
      {"X", "C", 10}, {"F", "B", 10},  // one name on a hole, the other on the outline
      {"A", "D", 10},                  // B and C coincide
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + c.name2);
    CPointArray room = test::Contour({{0, 0}, {0, 400}, {0, 400}, {300, 400}, {300, 0}});
    test::AddHole(room, {{100, 100}, {100, 200}, {200, 200}});
    const std::string before = Dump(room);
    EXPECT_EQ(ApplyUroven(room, c.name, c.name2, c.distance, false), nullptr);
    EXPECT_EQ(Dump(room), before);
  }
}

// --------------------------------------------------------------- moved wall

TEST(MoveWall, TheWallMovesInAndItsEndsSlideAlongTheNeighbours) {
  const struct {
    const char* name;
    const char* name2;
    const char* room;
    const char* strip;
  } cases[] = {
      {"B", "C", "A(0,0) B(0,350) C(300,350) D(300,0)", "A(0,350) A(0,400) B(300.1,400.1) D(300,350)"},
      // two walls, the corner between them on the crossing of their new courses
      {"A", "C", "A(50,0) B(50,350) C(300,350) D(300,0)", "A(50,0) A(0,0) B(0,400) C(300.1,400.1) E(300,350)"},
      // the chain over the first corner
      {"D", "A", "A(0,50) B(0,400) C(300,400) D(300,50)", "A(300,50) A(300,0) B(0.1,0.1) D(0,50)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + c.name2);
    CPointArray room = TallRoom();
    const auto strip = MoveWall(room, c.name, c.name2, 50);
    EXPECT_EQ(Dump(room), c.room);
    EXPECT_EQ(DumpOf(strip), c.strip);
  }
}

// A slanted wall: it moves 20 into the room, its ends sliding along the walls
// beside it; the other corners stay and the contour is named from A.
TEST(MoveWall, ASlantedWallsEndsSlideAlongItsNeighbours) {
  CPointArray room = test::Contour({{0, 0}, {0, 400}, {150, 500}, {300, 400}, {300, 0}});
  room[0]->Name = "K";
  ASSERT_NE(MoveWall(room, "C", "D", 20), nullptr);
  ASSERT_EQ(room.GetCount(), 5);
  EXPECT_EQ(room[0]->Name + room[1]->Name + room[2]->Name + room[3]->Name + room[4]->Name, "ABCDE");
  const CPoint& c = *room[2];
  const CPoint& d = *room[3];
  EXPECT_NEAR(c.Y, 400 + c.X * 2 / 3, 1e-3);  // on BC
  EXPECT_EQ(d.X, 300);                        // on DE
  // Both 20 from the former wall through (150, 500) and (300, 400).
  const auto fromWall = [](const CPoint& p) {
    return ((p.X - 150) * -100 - (p.Y - 500) * 150) / std::hypot(150.0, 100.0);
  };
  EXPECT_NEAR(fromWall(c), 20, 1e-3);
  EXPECT_NEAR(fromWall(d), 20, 1e-3);
  EXPECT_EQ(Dump(room).substr(0, 16), "A(0,0) B(0,400) ");
  EXPECT_EQ(Dump(room).substr(Dump(room).size() - 8), "E(300,0)");
}

TEST(MoveWall, RefusalsChangeNothing) {
  const struct {
    const char* name;
    const char* name2;
    double distance;
  } cases[] = {
      {"B", "C", 0},  {"B", "B", 10}, {"B", "X", 10}, {"X", "C", 10}, {"C", "E", 10},  // D and E coincide
      {"B", "C", 10},  // AB runs on in line with BC: B has no wall to slide along
      {"E", "F", 10},  // EF runs on in line with FA
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + c.name2);
    CPointArray room = test::Contour({{0, 0}, {0, 200}, {0, 400}, {300, 400}, {300, 400}, {300, 100}, {300, 0}});
    const std::string before = Dump(room);
    EXPECT_EQ(MoveWall(room, c.name, c.name2, c.distance), nullptr);
    EXPECT_EQ(Dump(room), before);
  }
}

// A level steps out beside the bottom wall: the wall it leaves there runs on in
// line with the bottom wall up to the rounding of the level's corners. Moving that
// short wall must not slide its end along the bottom wall to where the two lines
// "meet" some 10^15 cm away.
TEST(MoveWall, AWallNearlyInLineWithItsNeighbourStays) {
  CPointArray room = test::Contour({{0, 0}, {0, 639.2}, {464.6, 639.2}, {464.6, 0}});
  ASSERT_NE(ApplyUroven(room, "C", "D", 18, false), nullptr);
  const std::string levelled = Dump(room);
  EXPECT_EQ(MoveWall(room, "E", "F", 6), nullptr);
  EXPECT_EQ(Dump(room), levelled);
}

}  // namespace
}  // namespace quodrel
