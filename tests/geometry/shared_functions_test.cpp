/*
 * Checks the shared geometry helpers against fixed cases: corner names to numbers and back,
 * splitting line names, vertex angles in degrees or radians, Heron's area, the segment hit test
 * and its tolerances, and the shrink formulas with their inverses. Each test stands alone and puts
 * its input in the failure message.
 */
#include "geometry/shared_functions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quodrel {
namespace {

// ASSERT stops at the first name that fails to round-trip, so one fault does not flood the output.
TEST(CornerNames, RoundTripForEveryPositionUpTo100000) {
  for (int n = 1; n <= 100000; ++n) {
    const std::string name = PointNameByNumber(n);
    ASSERT_EQ(PointNumberByName(name), n) << name;
  }
}

TEST(CornerNames, SchemeAndNonNames) {
  EXPECT_EQ(PointNameByNumber(1), "A");
  EXPECT_EQ(PointNameByNumber(26), "Z");
  EXPECT_EQ(PointNameByNumber(27), "A1");
  EXPECT_EQ(PointNameByNumber(52), "Z1");
  EXPECT_EQ(PointNameByNumber(53), "A2");
  // 703 - 1 = 702 = 27 * 26 + 0, so the letter is A and the suffix is 27.
  EXPECT_EQ(PointNameByNumber(703), "A27");
  EXPECT_EQ(PointNameByNumber(0), "");
  EXPECT_EQ(PointNameByNumber(-3), "");
  struct Case {
    const char* name;
    int number;
  } cases[] = {{"a", 1},  {"z1", 52}, {"A27", 703}, {"A0", 0},  {"A01", 0},          {"AB", 0},
               {"1A", 0}, {"", 0},    {"A+1", 0},   {"A 1", 0}, {"A99999999999", 0}, {"\xC0", 0}};
  // Parsing accepts lower case, but a zero or zero-padded suffix, two letters, a leading digit, a
  // sign, a space, an overflowing suffix or a byte outside the scheme all give 0.
  for (const Case& c : cases) EXPECT_EQ(PointNumberByName(c.name), c.number) << c.name;
}

TEST(SplitLineName, SplitsAtTheSecondCapital) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  } cases[] = {{"AB", "A", "B"}, {"A1B2", "A1", "B2"}, {"AB1", "A", "B1"}, {"A1", "A", "1"},
               {"AE", "A", "E"}, {"A", "A", ""},       {"", "", ""}};
  for (const Case& c : cases) {
    std::string a, b;
    SplitLineName(c.name, a, b);
    EXPECT_EQ(a, c.first) << c.name;
    EXPECT_EQ(b, c.second) << c.name;
  }
}

TEST(AngleAtVertex, RightStraightAndDegenerate) {
  EXPECT_DOUBLE_EQ(AngleAtVertex(0, 0, 1, 0, 0, 1), 90);
  // Opposite collinear rays give 180 even where the cosine comes out just below -1.
  for (double k : {0.1, 0.3, 0.7, 1.1, 3.3, 17.9})
    EXPECT_NEAR(AngleAtVertex(1, 1, 1 + 0.1 * k, 1 + 0.3 * k, 1 - 0.7 * k, 1 - 2.1 * k), 180, 1e-5) << k;
  // A zero-length ray yields 90 rather than failing.
  EXPECT_DOUBLE_EQ(AngleAtVertex(0, 0, 0, 0, 5, 5), 90);
  // The trailing true switches the result to radians.
  EXPECT_DOUBLE_EQ(AngleAtVertex(0, 0, 1, 0, 0, 1, true), M_PI / 2);
  EXPECT_DOUBLE_EQ(AngleAtVertex(0, 0, 3, 0, -2, 0, true), M_PI);
}

TEST(TriangleAreaOfSides, HeronAndDegenerate) {
  EXPECT_DOUBLE_EQ(TriangleAreaOfSides(3, 4, 5), 6);
  // Sides 1, 2 and 3 give s = 3 and s - c = 0, so the area is 0.
  EXPECT_DOUBLE_EQ(TriangleAreaOfSides(1, 2, 3), 0);
}

TEST(IsPointOnSegment, HitWidthAndEndsRoundedToATenth) {
  struct Case {
    double x, y;
    bool hit;
  } cases[] = {{50, 5.9, true}, {50, 6.1, false}, {105, 0, false}, {100.02, 0, true}, {100.03, 0, false}};
  // Points 5.9 off the segment hit and 6.1 miss; past the end, 100.02 hits and 100.03 misses.
  for (const Case& c : cases) EXPECT_EQ(IsPointOnSegment(c.x, c.y, 0, 0, 100, 0), c.hit) << c.x << "," << c.y;
  EXPECT_FALSE(IsPointOnSegment(10, 10, 10, 10, 10, 10));
}

TEST(ApplyShrink, BothFormulasBothWays) {
  // Formula 0 divides by 1.07 one way and multiplies the other (300 * 1.07 = 321); formula 1 uses
  // 0.93 the opposite way round; formula 2 leaves the length alone.
  EXPECT_NEAR(ApplyShrink(300, 0.07, 0, false), 280.3738317757, 1e-9);
  EXPECT_DOUBLE_EQ(ApplyShrink(300, 0.07, 0, true), 321);
  EXPECT_DOUBLE_EQ(ApplyShrink(300, 0.07, 1, false), 279);
  EXPECT_NEAR(ApplyShrink(300, 0.07, 1, true), 322.5806451613, 1e-9);
  EXPECT_DOUBLE_EQ(ApplyShrink(300, 0.07, 2, false), 300);
  EXPECT_DOUBLE_EQ(ApplyShrink(300, 0.07, 2, true), 300);
  for (int f : {0, 1}) EXPECT_NEAR(ApplyShrink(ApplyShrink(300, 0.07, f, false), 0.07, f, true), 300, 1e-12);
}

}  // namespace
}  // namespace quodrel
