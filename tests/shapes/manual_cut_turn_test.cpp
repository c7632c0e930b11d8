#include <gtest/gtest.h>

#include "shapes/manual_cut_turn.h"

namespace quodrel {
namespace {

// The angle the mouse swept about the anchor: clockwise positive, from any side.
TEST(ManualCutTurn, TheSweptAngleIsSignedByTheSenseOfTheMouse) {
  const struct {
    CFloatPoint previous, now;
    double angle;
  } cases[] = {
      // The previous position straight left of or below the anchor too.
      {{0, 10}, {10, 0}, 90},    // from up to right: clockwise
      {{10, 0}, {0, 10}, -90},   // and back
      {{10, 0}, {0, -10}, 90},   // right to down
      {{-10, 0}, {0, 10}, 90},   // left to up
      {{0, -10}, {-10, 0}, 90},  // down to left
      {{0, -10}, {10, 0}, -90},  // down to right
      {{0, 10}, {0, 10}, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(CutTurnAngle(CFloatPoint(0, 0), c.previous, c.now), c.angle, 1e-5)
        << c.previous.X << "," << c.previous.Y << " -> " << c.now.X << "," << c.now.Y;
  // Away from the origin the anchor is the centre.
  EXPECT_NEAR(CutTurnAngle(CFloatPoint(100, 50), CFloatPoint(100, 60), CFloatPoint(110, 50)), 90, 1e-9);
}

}  // namespace
}  // namespace quodrel
