#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "geometry/point_array.h"
#include "shapes/round_cutouts.h"
#include "shapes_fixture.h"
#include "time_limit.h"

namespace quodrel {
namespace {

using test::Dump;
using test::kOneCorner;
using test::kTwoCorners;
using test::TallRoom;

const std::string& kRoom = test::kTallRoom;

double Gap(const CPoint* a, const CPoint* b) { return CPointArray::Distance(a->X, a->Y, b->X, b->Y); }

// The angles step by 3.14 / 2 and each point is rounded before it is mirrored
// and moved, so the square is a little skewed; its perimeter is the curved length.
TEST(CutCircle, FourPointsFromOneCorner) {
  CPointArray room = TallRoom();
  double length = -1;
  EXPECT_EQ(CutCircle(room, "A", "", 100, 20, 30, 4, length, kOneCorner, true), 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(Dump(room), kRoom);
  EXPECT_EQ(CutCircle(room, "A", "", 100, 20, 30, 4, length, kOneCorner, false), 0);
  EXPECT_EQ(Dump(room), kRoom + " | E(20,100) F(49.9761,130) G(80,100.0478) H(50.0717,70.0001)");
  const CPointArray& hole = *room.InnerContours->First();
  EXPECT_DOUBLE_EQ(length,
                   Gap(hole[0], hole[1]) + Gap(hole[1], hole[2]) + Gap(hole[2], hole[3]) + Gap(hole[3], hole[0]));
  EXPECT_NEAR(length, 4 * 30 * std::sqrt(2.0), 0.1);
}

// The second name must name a corner, but the circle always stands on the side
// to the next corner.
TEST(CutCircle, TheSecondNameOnlyHasToExist) {
  CPointArray plain = TallRoom();
  double length = 0;
  CutCircle(plain, "A", "", 100, 20, 30, 4, length, kOneCorner, false);
  CPointArray far = TallRoom();
  EXPECT_EQ(CutCircle(far, "A", "C", 100, 20, 30, 4, length, kOneCorner, false), 0);
  EXPECT_EQ(Dump(far), Dump(plain));
  CPointArray missing = TallRoom();
  EXPECT_EQ(CutCircle(missing, "A", "X", 100, 20, 30, 4, length, kOneCorner, false), -1);
  EXPECT_EQ(CutCircle(missing, "X", "", 100, 20, 30, 4, length, kOneCorner, false), -1);
  EXPECT_EQ(Dump(missing), kRoom);
}

TEST(CutCircle, FromTwoCornersTheCentreIsL1AndL2Away) {
  CPointArray room = TallRoom();
  double length = 0;
  EXPECT_EQ(CutCircle(room, "A", "", 250, 250, 30, 4, length, kTwoCorners, false), 0);
  EXPECT_EQ(Dump(room), kRoom + " | E(120,200) F(149.9761,230) G(180,200.0478) H(150.0717,170.0001)");
  CPointArray apart = TallRoom();
  EXPECT_EQ(CutCircle(apart, "A", "", 100, 100, 30, 4, length, kTwoCorners, false), -2);
  // From one corner the centre needs an offset along the side.
  EXPECT_EQ(CutCircle(apart, "A", "", 0, 20, 30, 4, length, kOneCorner, false), -2);
  EXPECT_EQ(Dump(apart), kRoom);
}

// A circle of a count that is no multiple of 4, on every side of a room turned by
// any angle, from one corner or from two, is the first one turned: the same corners
// in the same order. Its points once lay along the drawing's axes whichever way its
// side ran, so a quarter turn put its corners elsewhere along it (a count of 4 or 8
// lands on itself).
TEST(CutCircle, ATurnedRoomGivesTheSameCircleTurned) {
  const struct {
    int variant;
    double l1, l2;
  } placements[] = {{kOneCorner, 100, 20}, {kTwoCorners, 250, 250}};
  for (const int n : {10, 38, 3, 7, 13, 30})
    for (const auto& at : placements)
      for (const char* corner : {"A", "B", "C", "D"}) {
        SCOPED_TRACE(std::to_string(n) + " points, variant " + std::to_string(at.variant) + " at " + corner);
        CPointArray first = TallRoom();
        double length = 0;
        ASSERT_EQ(CutCircle(first, corner, "", at.l1, at.l2, 30, n, length, at.variant, false), 0);
        for (const double angle : {90.0, 180.0, 270.0, 33.0}) {
          SCOPED_TRACE(angle);
          CPointArray turned = TallRoom();
          turned.Rotate(angle, false);
          ASSERT_EQ(CutCircle(turned, corner, "", at.l1, at.l2, 30, n, length, at.variant, false), 0);
          CPointArray expected(&first);
          expected.Rotate(angle, false);
          const CPointArray& hole = *turned.InnerContours->First();
          const CPointArray& want = *expected.InnerContours->First();
          ASSERT_EQ(hole.GetCount(), n);
          for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(hole[i]->X, want[i]->X, 0.01) << i;
            EXPECT_NEAR(hole[i]->Y, want[i]->Y, 0.01) << i;
          }
        }
      }
}

// The first point is the one nearest the side, whichever way the side runs; on a
// side running up that is where it always was. A design of version 1.26 or older
// keeps its circles as they were drawn, the points along the drawing's axes, the
// first one left of the centre.
TEST(CutCircle, TheFirstPointIsNearestTheSideButInOlderDesignsLeftOfTheCentre) {
  const std::string up = kRoom + " | E(20,100) F(49.9761,130) G(80,100.0478) H(50.0717,70.0001)";
  const std::string downAsDrawn = kRoom + " | E(220,300) F(249.9761,330) G(280,300.0478) H(250.0717,270.0001)";
  const std::string down = kRoom + " | E(280,300) F(250.0239,270) G(220,299.9522) H(249.9283,329.9999)";
  const struct {
    DesignVersion version;
    const std::string& onAB;
    const std::string& onCD;
  } cases[] = {
      {DesignVersion(), up, down},    {{"1", "27"}, up, down},        {{"2", "0"}, up, down},
      {{"1", "26"}, up, downAsDrawn}, {{"1", "25"}, up, downAsDrawn}, {LegacyDesignVersion(), up, downAsDrawn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version.Major + "." + c.version.Minor);
    double length = 0;
    CPointArray ab = TallRoom();
    ASSERT_EQ(CutCircle(ab, "A", "", 100, 20, 30, 4, length, kOneCorner, false, c.version), 0);
    EXPECT_EQ(Dump(ab), c.onAB);
    CPointArray cd = TallRoom();
    ASSERT_EQ(CutCircle(cd, "C", "", 100, 20, 30, 4, length, kOneCorner, false, c.version), 0);
    EXPECT_EQ(Dump(cd), c.onCD);
  }
}

// Fewer than three points make no hole.
TEST(RoundCutouts, FewerThanThreePointsAreRefused) {
  for (const int n : {2, 1, 0, -4}) {
    SCOPED_TRACE(n);
    CPointArray room = TallRoom();
    double length = -1;
    EXPECT_EQ(CutCircle(room, "A", "", 100, 20, 30, n, length, kOneCorner, false), -2);
    EXPECT_EQ(length, 0);
    length = -1;
    EXPECT_EQ(CutEllipse(room, "A", "", 100, 20, 0, 40, 60, n, length, kOneCorner, false), -2);
    EXPECT_EQ(CutEllipse(room, "A", "", 100, 300, 260, 40, 60, n, length, kTwoCorners, true), -2);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(Dump(room), kRoom);
  }
}

// Semi-axis a lies across the side, b along it; the gap l2 is kept from the side.
TEST(CutEllipse, TheFirstPointIsNearestTheSideWhenItRunsUpOrRight) {
  const struct {
    const char* name;
    double l1;
    double firstX, firstY;
  } cases[] = {
      {"A", 100, 20, 100},   // up
      {"B", 100, 100, 380},  // to the right
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPointArray room = TallRoom();
    double length = 0;
    EXPECT_EQ(CutEllipse(room, c.name, "", c.l1, 20, 0, 40, 60, 8, length, kOneCorner, false), 0);
    const CPointArray& hole = *room.InnerContours->First();
    ASSERT_EQ(hole.GetCount(), 8);
    EXPECT_NEAR(hole[0]->X, c.firstX, 1e-9);
    EXPECT_NEAR(hole[0]->Y, c.firstY, 1e-9);
    CFloatPoint min, max;
    hole.BoundingBox(min, max);
    const bool across = std::string(c.name) == "A";
    EXPECT_NEAR(max.X - min.X, across ? 80 : 120, 0.2);
    EXPECT_NEAR(max.Y - min.Y, across ? 120 : 80, 0.2);
    EXPECT_DOUBLE_EQ(length, hole.Perimeter());
  }
}

// On CD, which runs down, the first point is nearest the side too: the ellipse is
// the one set from AB turned half round, its corners in the same places and order.
// (It once started from the far end on a side running down or left, so a turned
// drawing moved every corner of an ellipse of an odd count.)
TEST(CutEllipse, OnASideRunningDownTheFirstPointIsNearestTheSideToo) {
  CPointArray down = TallRoom();
  double length = 0;
  CutEllipse(down, "C", "", 100, 20, 0, 40, 60, 8, length, kOneCorner, false);
  const CPointArray& hole = *down.InnerContours->First();
  EXPECT_NEAR(hole[0]->X, 280, 1e-9);  // 20 from CD
  EXPECT_NEAR(hole[0]->Y, 300, 1e-9);
  CPointArray up = TallRoom();
  CutEllipse(up, "A", "", 100, 20, 0, 40, 60, 8, length, kOneCorner, false);
  const CPointArray& twin = *up.InnerContours->First();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    // Turned half round about the room's middle (150, 200).
    EXPECT_NEAR(hole[i]->X, 300 - twin[i]->X, 1e-3);
    EXPECT_NEAR(hole[i]->Y, 400 - twin[i]->Y, 1e-3);
  }
}

// An ellipse of an odd count on every side of a room turned a quarter at a time
// is the first one turned: the same corners in the same order.
TEST(CutEllipse, ATurnedRoomGivesTheSameEllipseTurned) {
  for (const char* corner : {"A", "B", "C", "D"}) {
    SCOPED_TRACE(corner);
    CPointArray first = TallRoom();
    double length = 0;
    ASSERT_EQ(CutEllipse(first, corner, "", 100, 20, 0, 40, 60, 7, length, kOneCorner, false), 0);
    for (const double angle : {90.0, 180.0, 270.0, 33.0}) {
      SCOPED_TRACE(angle);
      CPointArray turned = TallRoom();
      turned.Rotate(angle, false);
      ASSERT_EQ(CutEllipse(turned, corner, "", 100, 20, 0, 40, 60, 7, length, kOneCorner, false), 0);
      CPointArray expected(&first);
      expected.Rotate(angle, false);
      const CPointArray& hole = *turned.InnerContours->First();
      const CPointArray& want = *expected.InnerContours->First();
      for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(hole[i]->X, want[i]->X, 1e-3) << i;
        EXPECT_NEAR(hole[i]->Y, want[i]->Y, 1e-3) << i;
      }
    }
  }
}

// An ellipse names the outline again from its first corner; a circle leaves it.
// The outline keeps its names, however they run (after a deleted or added corner
// earlier in the list); only the ellipse of a design of version 1.25 or older
// names it again after its first corner, as such designs were drawn.
TEST(RoundCutouts, TheOutlineKeepsItsNamesButInOlderDesignsAfterAnEllipse) {
  const auto renamed = [] {
    CPointArray room = TallRoom();
    room[2]->Name = "D";
    room[3]->Name = "E";
    return room;
  };
  const std::string kept =
      "A(0,0) B(0,400) D(300,400) E(300,0) | F(20,100) G(49.9761,130) H(80,100.0478) I(50.0717,70.0001)";
  double length = 0;
  CPointArray circle = renamed();
  CutCircle(circle, "A", "", 100, 20, 30, 4, length, kOneCorner, false);
  EXPECT_EQ(Dump(circle), kept);
  CPointArray ellipse = renamed();
  CutEllipse(ellipse, "A", "", 100, 20, 0, 30, 30, 4, length, kOneCorner, false);
  EXPECT_EQ(Dump(ellipse), kept);
  for (const DesignVersion older : {DesignVersion{"1", "25"}, LegacyDesignVersion()}) {
    CPointArray drawn = renamed();
    CutEllipse(drawn, "A", "", 100, 20, 0, 30, 30, 4, length, kOneCorner, false, older);
    EXPECT_EQ(Dump(drawn), kRoom + " | E(20,100) F(49.9761,130) G(80,100.0478) H(50.0717,70.0001)");
  }
}

// From two corners the polygon is rebuilt from its own sides and laid with its
// first point 100 from A and 300 from B (on the wall) and its second 260 from B.
TEST(CutEllipse, FromTwoCornersTheRebuiltPolygonIsLaidOnItsFirstSide) {
  CPointArray room = TallRoom();
  double length = 0;
  EXPECT_EQ(CutEllipse(room, "A", "", 100, 300, 260, 40, 60, 8, length, kTwoCorners, true), 0);
  EXPECT_EQ(Dump(room), kRoom);
  EXPECT_EQ(CutEllipse(room, "A", "", 100, 300, 260, 40, 60, 8, length, kTwoCorners, false), 0);
  const double curveLength = length;
  ASSERT_EQ(room.InnerContours->GetCount(), 1);
  const CPointArray& hole = *room.InnerContours->First();
  ASSERT_EQ(hole.GetCount(), 8);
  EXPECT_EQ(hole[0]->Name, "E");
  EXPECT_NEAR(hole[0]->X, 0, 1e-9);
  EXPECT_NEAR(hole[0]->Y, 100, 1e-9);
  const double firstSide = std::hypot(40 - 40 * std::cos(0.785), 60 * std::sin(0.785));
  EXPECT_NEAR(Gap(hole[0], hole[1]), firstSide, 0.01);
  EXPECT_NEAR(Gap(hole[1], room[1]), 260, 1e-6);
  for (const CPoint* p : hole) EXPECT_GT(p->X, -0.01);  // inside the room
  // The same outline as the ellipse set from one corner, to the rounding of its
  // lines.
  CPointArray oneCorner = TallRoom();
  CutEllipse(oneCorner, "A", "", 100, 20, 0, 40, 60, 8, length, kOneCorner, false);
  EXPECT_NEAR(hole.Area(), oneCorner.InnerContours->First()->Area(), 0.5);
  EXPECT_NEAR(hole.Perimeter(), oneCorner.InnerContours->First()->Perimeter(), 0.05);
  EXPECT_DOUBLE_EQ(curveLength, hole.Perimeter());

  const struct { double l2, l3, result; } failures[] = {{200, 260, -3}, {300, 400, -4}};
  for (const auto& f : failures) {
    CPointArray other = TallRoom();
    EXPECT_EQ(CutEllipse(other, "A", "", 100, f.l2, f.l3, 40, 60, 8, length, kTwoCorners, false), f.result);
    EXPECT_EQ(Dump(other), kRoom);
  }
}

// At the panel's largest count the polygon is rebuilt from 1,000 sides and 997
// diagonals; the builders' trial completions once grew with the square of that.
// How long it takes is measured by BM_EllipseCutOutOfAThousandPointsFromTwoCorners
// in bench/.
TEST(CutEllipse, AThousandPointsFromTwoCornersBuild) {
  CPointArray room = TallRoom();
  double length = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CutEllipse(room, "A", "", 100, 300, 300, 58, 60, 1000, length, kTwoCorners, false), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, test::HangBudget());
  ASSERT_EQ(room.InnerContours->GetCount(), 1);
  EXPECT_EQ(room.InnerContours->First()->GetCount(), 1000);
  EXPECT_NEAR(length, 2 * 3.14159 * 59, 1);
}

}  // namespace
}  // namespace quodrel
