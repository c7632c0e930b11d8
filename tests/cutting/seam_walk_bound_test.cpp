// The seam walk and the start of the first seam line end on any contour: a room
// is walked to its end, and a corner far out (a moved wall that met a nearly
// parallel side) stops the walk at its cap instead of some 10^14 seams later.

#include <gtest/gtest.h>

#include "cutting/first_seam.h"
#include "cutting/seam_walk.h"
#include "cutting_fixture.h"
#include "time_limit.h"

namespace quodrel::test {
namespace {

TEST(SeamWalkBound, ALongRoomIsWalkedToItsFoot) {
  // 48 m in strips of 50 cm: every seam height down to the floor, on the 99 lines
  // of the 100 a walk may take.
  const auto room = MakeContour({{0, 0}, {0, 4800}, {100, 4800}, {100, 0}});
  CPointArray seams;
  const std::vector<SeamStep> steps = WalkSeams(*room, 4850, {50, nullptr, false}, seams);
  EXPECT_EQ(steps.size(), 99u);  // 97 heights from 4800 to 0, the line above and the one below
  OrderSeamPoints(seams);
  const std::vector<double> heights = SeamHeights(seams);
  ASSERT_EQ(heights.size(), 97u);
  EXPECT_EQ(heights.back(), 0);
}

TEST(SeamWalkBound, ACornerFarOutStopsTheWalkAtItsCap) {
  const auto room = MakeContour({{0, 0}, {0, 8.6e16}, {3.25, 312.35}, {400, 312.35}, {400, 0}});
  const auto walk = [&] {
    CPointArray seams;
    return WalkSeams(*room, 8.6e16 + 100, {321, nullptr, false}, seams).size();
  };
  ASSERT_TRUE(EndsWithin(HangBudget(), walk));
  EXPECT_EQ(walk(), 100u);
}

TEST(SeamWalkBound, AStartWhoseWidthIsLostInTheRoundingEnds) {
  // At 1e19 a step of 321 changes nothing: the steps stop after their count.
  EXPECT_TRUE(EndsWithin(HangBudget(), [] {
    (void)StartAboveCeiling(-1e19, 1e19, 321);
    (void)StartBelowCeiling(1e19, -1e19, 321);
  }));
}

}  // namespace
}  // namespace quodrel::test
