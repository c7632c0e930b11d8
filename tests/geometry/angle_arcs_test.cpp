#include "geometry/angle_arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quodrel {
namespace {

double Deg(double degrees) { return degrees * M_PI / 180; }

// Sets of directions, the arcs that come round past a full turn among them, and
// what each operation makes of them: the directions held and those left out.
TEST(AngleArcs, HoldWhatTheirOperationsMake) {
  const AngleArcs round = AngleArcs::Arc(Deg(350), Deg(30));  // 350 degrees through 0 to 20
  struct Case {
    const char* what;
    AngleArcs set;
    std::vector<double> held, left;  // degrees
  };
  const Case cases[] = {
      {"an arc round 0", round, {350, 355, 0, 10, 19.9, -5, 365}, {20.1, 180, 349.9}},
      {"turned by 30", round.Turned(Deg(30)), {20, 30, 49.9}, {19.9, 50.1, 200}},
      {"turned back by 400", round.Turned(Deg(-400)), {310, 339.9}, {309.9, 340.1, 0}},
      {"turned by a full turn", round.Turned(Deg(360)), {350, 0, 19.9}, {20.1, 349.9}},
      {"cos a > 0.5", AngleArcs::WherePositive(-0.5, 1, 0), {0, 59.9, 300.1}, {60.1, 180, 299.9}},
      {"sin a > 0", AngleArcs::WherePositive(0, 0, 1), {0.1, 90, 179.9}, {180.1, 270, 359.9}},
      {"2 + cos a + sin a > 0", AngleArcs::WherePositive(2, 1, 1), {0, 225, 359.9}, {}},
      {"-2 + cos a + sin a > 0", AngleArcs::WherePositive(-2, 1, 1), {}, {0, 45, 225}},
      {"left out of the arc", round.Complement(), {20.1, 180, 349.9}, {350, 0, 19.9}},
      {"the arc and 10 to 110", round.Intersect(AngleArcs::Arc(Deg(10), Deg(100))), {10, 19.9}, {9.9, 20.1, 355}},
      {"the arc or 15 to 25", round.Union(AngleArcs::Arc(Deg(15), Deg(10))), {355, 0, 24.9}, {25.1, 340}},
      {"no arc", AngleArcs::Arc(Deg(10), 0), {}, {10, 0}},
      {"a whole turn", AngleArcs::Arc(Deg(10), Deg(360)), {0, 10, 359.9}, {}},
  };
  for (const Case& c : cases) {
    for (double a : c.held) EXPECT_TRUE(c.set.Holds(Deg(a))) << c.what << ": " << a;
    for (double a : c.left) EXPECT_FALSE(c.set.Holds(Deg(a))) << c.what << ": " << a;
  }
  EXPECT_TRUE(AngleArcs::WherePositive(-2, 1, 1).IsEmpty());
  EXPECT_EQ(round.Count(), 2u);  // kept as 0 to 20 and 350 to 360
}

// Coarsened to two arcs, the narrowest gaps close (1 and 10 degrees wide) and the
// widest stays: the set only grows.
TEST(AngleArcs, CoarsenedTheyCloseTheNarrowestGaps) {
  AngleArcs arcs = AngleArcs::Arc(0, Deg(10))
                       .Union(AngleArcs::Arc(Deg(20), Deg(10)))
                       .Union(AngleArcs::Arc(Deg(31), Deg(10)))
                       .Union(AngleArcs::Arc(Deg(100), Deg(10)));
  ASSERT_EQ(arcs.Count(), 4u);
  arcs.Coarsen(2);
  EXPECT_EQ(arcs.Count(), 2u);
  for (double a : {5.0, 15.0, 30.5, 40.0, 105.0}) EXPECT_TRUE(arcs.Holds(Deg(a))) << a;
  for (double a : {41.5, 70.0, 110.5}) EXPECT_FALSE(arcs.Holds(Deg(a))) << a;
}

}  // namespace
}  // namespace quodrel
