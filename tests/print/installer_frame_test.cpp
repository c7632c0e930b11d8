// The installers' frame: the zero corner at the origin, the side to the next
// corner pointing up, everything made on copies.
#include <gtest/gtest.h>

#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "print/installer_frame.h"
#include "print_fixture.h"

namespace quodrel::test {
namespace {

// ASSERT_NE returns only from this helper, so a missing corner fails the test without the caller
// stopping; the 1e-9 tolerance absorbs rounding from the turn.
void ExpectCorner(const CPointArray& contour, const char* name, double x, double y) {
  const CPoint* p = contour.FindByName(name);
  ASSERT_NE(p, nullptr) << name;
  EXPECT_NEAR(p->X, x, 1e-9) << name;
  EXPECT_NEAR(p->Y, y, 1e-9) << name;
}

// A 400 by 300 room with one layout point P at (100, 50) and one lamp group holding lamp 1 at
// (100, 200); Source hands out pointers into these members, so a FrameLists must outlive any
// source made from it.
struct FrameLists {
  PrintRoom room{400, 300};
  CFloatPointArray points;
  COptionPointArray inner;
  CLampArrayArray lamps;

  FrameLists() {
    points.AddPoint(100, 50, "P", false);
    auto group = std::make_unique<CLampArray>();
    auto lamp = std::make_unique<CLamp>();
    lamp->X = 100;
    lamp->Y = 200;
    lamp->Number = 1;
    group->Add(std::move(lamp));
    lamps.Add(std::move(group));
  }

  InstallerFrameSource Source(int typeLineVector = 0) const {
    InstallerFrameSource s;
    s.ResultContour = &room.Contour;
    s.RaskroyPoints = &points;
    s.RaskroyInnerContours = &inner;
    s.Lamps = &lamps;
    s.TypeLineVector = typeLineVector;
    return s;
  }
};

TEST(InstallerFrame, ZeroCornerCTurnsTheRoomHalfRound) {
  // Turning half round about C maps (x, y) to (400 - x, 300 - y): lamp (100, 200) goes to (300,
  // 100) and point P (100, 50) to (300, 250).
  FrameLists lists;
  const InstallerFrame frame = MakeInstallerFrame(lists.Source(), "C");
  ASSERT_TRUE(frame.Moved);
  EXPECT_NEAR(frame.Theta, 180, 1e-9);
  ExpectCorner(*frame.Contour, "C", 0, 0);
  ExpectCorner(*frame.Contour, "D", 0, 300);
  ExpectCorner(*frame.Contour, "A", 400, 300);
  ExpectCorner(*frame.Contour, "B", 400, 0);
  // The lamp and the layout's points go with the room.
  const CLamp* lamp = (*(*frame.Lamps)[0])[0];
  EXPECT_NEAR(lamp->X, 300, 1e-9);
  EXPECT_NEAR(lamp->Y, 100, 1e-9);
  EXPECT_NEAR((*frame.RaskroyPoints)[0]->X, 300, 1e-9);
  EXPECT_NEAR((*frame.RaskroyPoints)[0]->Y, 250, 1e-9);
  // The lists it was made from are as they were.
  ExpectCorner(lists.room.Contour, "C", 400, 300);
  EXPECT_EQ((*lists.lamps[0])[0]->X, 100);
  EXPECT_EQ(lists.points[0]->X, 100);
}

TEST(InstallerFrame, TurnFollowsTheSideToTheNextCorner) {
  const struct {
    CFloatPoint next;
    double theta;
  } cases[] = {{{10, 0}, 90}, {{-10, 0}, 270}, {{0, 10}, 0}, {{0, -10}, 180}, {{10, 10}, 45}, {{-10, -10}, 225}};
  // The turn is the next corner's direction measured from +Y towards +X, in 0 to 360 degrees: (10,
  // 0) gives 90 and (-10, -10) gives 225.
  for (const auto& c : cases) EXPECT_NEAR(ZeroCornerTurn({0, 0}, c.next), c.theta, 1e-9) << c.next.X << "," << c.next.Y;
}

TEST(InstallerFrame, SideFromTheZeroCornerPointsUpInEveryCase) {
  for (int seamsAlongY : {0, 1})
    for (const char* zero : {"A", "B", "C", "D"}) {
      FrameLists lists;
      const InstallerFrame frame = MakeInstallerFrame(lists.Source(seamsAlongY), zero);
      const CPoint* z = frame.Contour->FindByName(zero);
      const CPoint* n = frame.Contour->NextOf(z);
      EXPECT_NEAR(z->X, 0, 1e-9) << zero;
      EXPECT_NEAR(z->Y, 0, 1e-9) << zero;
      // The next corner's X is checked to 1e-6 rather than 1e-9, allowing for rounding in the
      // turned coordinates, while its Y need only be positive.
      EXPECT_NEAR(n->X, 0, 1e-6) << zero << " seams along Y " << seamsAlongY;
      EXPECT_GT(n->Y, 0) << zero << " seams along Y " << seamsAlongY;
    }
}

// A name that matches no corner, or a null layout point list, leaves Moved false and the contour
// at the drawing's coordinates.
TEST(InstallerFrame, UnknownZeroCornerOrMissingListLeavesTheDrawingFrame) {
  FrameLists lists;
  const InstallerFrame unknown = MakeInstallerFrame(lists.Source(), "Q");
  EXPECT_FALSE(unknown.Moved);
  ExpectCorner(*unknown.Contour, "C", 400, 300);

  InstallerFrameSource noPoints = lists.Source();
  noPoints.RaskroyPoints = nullptr;
  const InstallerFrame missing = MakeInstallerFrame(noPoints, "C");
  EXPECT_FALSE(missing.Moved);
  ExpectCorner(*missing.Contour, "C", 400, 300);
}

}  // namespace
}  // namespace quodrel::test
