// The clipper's exact output on small cases worked out by hand from its sweep: the
// order of the contours (the most recently started first), their start vertices,
// direction and hole flags. A faster sweep must give the same.

#include "clipper_test_support.h"

#include <gtest/gtest.h>

namespace quodrel {
namespace {

using cliptest::MakePolygon;
using cliptest::SameContours;

std::string Describe(const ClipPolygon& p) {
  std::string text;
  for (size_t i = 0; i < p.Contours.size(); ++i) {
    const ClipContour& c = p.Contours[i];
    text += p.HoleFlags.at(i) ? "hole:" : "outer:";
    for (const ClipVertex& v : c.Vertices) text += " (" + std::to_string(v.X) + "," + std::to_string(v.Y) + ")";
    text += "\n";
  }
  return text.empty() ? "(empty)\n" : text;
}

ClipPolygon Expected(std::initializer_list<std::pair<bool, cliptest::Ring>> contours) {
  ClipPolygon p;
  for (const auto& [hole, ring] : contours) cliptest::AppendContour(p, ring, hole);
  return p;
}

const ClipPolygon kSquare = MakePolygon({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}});
const ClipPolygon kOffsetSquare = MakePolygon({{{1, 1}, {3, 1}, {3, 3}, {1, 3}}});
// The square as the sweep writes it back: from its lower right corner, clockwise.
const ClipPolygon kSquareRebuilt = Expected({{false, {{2, 0}, {0, 0}, {0, 2}, {2, 2}}}});
// Its sides cross the square's upright sides inside the band between y 0 and 2.
const ClipPolygon kTriangle = MakePolygon({{{1, -1}, {3, 3}, {-1, 3}}});

struct GoldenCase {
  const char* name;
  ClipOperation op;
  const ClipPolygon* subject;
  const ClipPolygon* clip;
  ClipPolygon expected;
};

TEST(ClipperGolden, HandWorkedResults) {
  const ClipPolygon holed = MakePolygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}});
  const ClipPolygon large = MakePolygon({{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}});
  const ClipPolygon none;
  const GoldenCase cases[] = {
      // Squares overlapping in their corners. The chain of the intersection starts at
      // the clip's lower left corner, grows right along y 1, left along y 2, and is
      // written from its right end.
      {"square and offset square, intersection", ClipIntersection, &kSquare, &kOffsetSquare,
       Expected({{false, {{2, 1}, {1, 1}, {1, 2}, {2, 2}}}})},
      // The internal minimum at (1, 1) starts a second polygon that joins the first
      // at (2, 1).
      {"square and offset square, difference", ClipDifference, &kSquare, &kOffsetSquare,
       Expected({{false, {{1, 1}, {2, 1}, {2, 0}, {0, 0}, {0, 2}, {1, 2}}}})},
      {"square and offset square, union", ClipUnion, &kSquare, &kOffsetSquare,
       Expected({{false, {{3, 1}, {2, 1}, {2, 0}, {0, 0}, {0, 2}, {1, 2}, {1, 3}, {3, 3}}}})},
      // Crossings inside a band add the vertices (0, 1) and (2, 1).
      {"square and triangle, intersection", ClipIntersection, &kSquare, &kTriangle,
       Expected({{false, {{2, 1}, {1.5, 0}, {0.5, 0}, {0, 1}, {0, 2}, {2, 2}}}})},
      // Two polygons close at the two crossings; the one started later comes first.
      {"square and triangle, difference", ClipDifference, &kSquare, &kTriangle,
       Expected({{false, {{2, 0}, {1.5, 0}, {2, 1}}}, {false, {{0.5, 0}, {0, 0}, {0, 1}}}})},
      // The triangle's apex (1, -1) is not added twice by the external right vertex at
      // the same x; the chain is marked a hole at y 0 and external again when it closes.
      {"square and triangle, union", ClipUnion, &kSquare, &kTriangle,
       Expected({{false, {{2, 1}, {2, 0}, {1.5, 0}, {1, -1}, {0.5, 0}, {0, 0}, {0, 1}, {-1, 3}, {3, 3}}}})},
      // The hole starts after the outer ring, so it comes first.
      {"holed square and a larger square, intersection", ClipIntersection, &holed, &large,
       Expected({{true, {{7, 7}, {3, 7}, {3, 3}, {7, 3}}}, {false, {{10, 0}, {0, 0}, {0, 10}, {10, 10}}}})},
      // Coincident edges of the two operands form one bundle: one contour.
      {"square and itself, union", ClipUnion, &kSquare, &kSquare, kSquareRebuilt},
      // An empty clip still goes through the sweep: the subject comes back rebuilt.
      {"square minus nothing", ClipDifference, &kSquare, &none, kSquareRebuilt},
      {"nothing united with the square", ClipUnion, &none, &kSquare, kSquareRebuilt},
  };
  for (const GoldenCase& c : cases) {
    ClipPolygon result;
    ASSERT_TRUE(ClipPolygons(c.op, *c.subject, *c.clip, result)) << c.name;
    EXPECT_TRUE(SameContours(result, c.expected)) << c.name << "\ngot:\n"
                                                  << Describe(result) << "expected:\n"
                                                  << Describe(c.expected);
  }
}

TEST(ClipperGolden, OrientationAndInputHoleFlagsPlayNoPart) {
  ClipPolygon reversed = MakePolygon({{{1, 3}, {3, 3}, {3, 1}, {1, 1}}});
  reversed.HoleFlags = {1};
  ClipPolygon expected, result;
  ASSERT_TRUE(ClipPolygons(ClipIntersection, kSquare, kOffsetSquare, expected));
  ASSERT_TRUE(ClipPolygons(ClipIntersection, kSquare, reversed, result));
  EXPECT_TRUE(SameContours(result, expected)) << Describe(result);
}

TEST(ClipperEdgeCases, DisjointOperandsGiveNothingAndStayAsTheyWere) {
  const ClipPolygon far = MakePolygon({{{10, 10}, {12, 10}, {12, 12}, {10, 12}}});
  const ClipPolygon squareBefore = kSquare, farBefore = far;
  for (ClipOperation op : {ClipIntersection, ClipDifference}) {
    ClipPolygon result = MakePolygon({{{5, 5}, {6, 5}, {6, 6}}});  // whatever it held is replaced
    ASSERT_TRUE(ClipPolygons(op, kSquare, far, result));
    if (op == ClipIntersection) {
      EXPECT_EQ(result.ContourCount, 0);
    } else {
      EXPECT_TRUE(SameContours(result, kSquareRebuilt)) << Describe(result);
    }
    EXPECT_TRUE(SameContours(kSquare, squareBefore));
    EXPECT_TRUE(SameContours(far, farBefore));
  }
  // Touching boxes count as overlapping; a shared side adds no area.
  const ClipPolygon beside = MakePolygon({{{2, 0}, {4, 0}, {4, 2}, {2, 2}}});
  ClipPolygon result;
  ASSERT_TRUE(ClipPolygons(ClipIntersection, kSquare, beside, result));
  EXPECT_EQ(result.ContourCount, 0) << Describe(result);
  ASSERT_TRUE(ClipPolygons(ClipUnion, kSquare, beside, result));
  EXPECT_TRUE(SameContours(result, Expected({{false, {{4, 0}, {0, 0}, {0, 2}, {4, 2}}}}))) << Describe(result);
}

TEST(ClipperEdgeCases, TrivialAndDegenerateOperands) {
  const ClipPolygon none;
  const ClipPolygon twice = MakePolygon({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}});
  const ClipPolygon flat = MakePolygon({{{0, 1}, {5, 1}, {3, 1}}});
  const ClipPolygon tiny = MakePolygon({{{0, 0}}, {{1, 1}, {3, 3}}, {}});
  struct Case {
    const char* name;
    ClipOperation op;
    const ClipPolygon* subject;
    const ClipPolygon* clip;
  } cases[] = {
      {"nothing and nothing, union", ClipUnion, &none, &none},
      {"nothing minus a square", ClipDifference, &none, &kSquare},
      {"nothing and a square, intersection", ClipIntersection, &none, &kSquare},
      {"a square and nothing, intersection", ClipIntersection, &kSquare, &none},
      // Two coincident edges of one operand cancel.
      {"a contour given twice", ClipUnion, &twice, &none},
      {"a contour given twice, intersected", ClipIntersection, &twice, &kSquare},
      // No vertex of an all-horizontal contour is kept.
      {"a horizontal contour", ClipUnion, &flat, &none},
      {"contours of one and two vertices and an empty one", ClipUnion, &tiny, &none},
  };
  for (const Case& c : cases) {
    ClipPolygon result = kOffsetSquare;
    ASSERT_TRUE(ClipPolygons(c.op, *c.subject, *c.clip, result)) << c.name;
    EXPECT_EQ(result.ContourCount, 0) << c.name << "\n" << Describe(result);
  }
  // A triangle left of x 1 and a triangle right of it (with a spike back along its
  // diagonal) share a side: the sweep starts a chain there that never gets a third
  // vertex, and it is dropped.
  const ClipPolygon left = MakePolygon({{{1, 0}, {0, 3}, {1, 3}}});
  const ClipPolygon right = MakePolygon({{{2, 2}, {1, 3}, {1, 1}, {0, 0}}});
  ClipPolygon result;
  ASSERT_TRUE(ClipPolygons(ClipIntersection, left, right, result));
  EXPECT_EQ(result.ContourCount, 0) << Describe(result);
  // The square with itself is the square: the coincident edges form bundles.
  ASSERT_TRUE(ClipPolygons(ClipIntersection, kSquare, kSquare, result));
  EXPECT_TRUE(SameContours(result, kSquareRebuilt)) << Describe(result);
}

// Three or more edges crossing in one point: rounding puts their crossings in an
// order in which the next one is not between neighbouring edges. Handling the
// lowest crossing between neighbours first keeps the sweep consistent (otherwise the
// edge table would be broken up and the result wrong).
TEST(ClipperEdgeCases, EdgesCrossingInOnePoint) {
  const ClipPolygon none;
  // Three edges of the star cross at (0.5, 1.5).
  const ClipPolygon star = MakePolygon({{{0, 2}, {2, 0}, {0, 3}, {1, 0}}, {{0, 0}, {1, 3}, {0, 3}}});
  const ClipPolygon triangle = MakePolygon({{{3, 0}, {0, 1}, {4, 2}}});
  const ClipPolygon bowties = MakePolygon({{{2, 1}, {4, 4}, {4, 0}}, {{3, 2}, {0, 0}, {3, 0}}});
  struct Case {
    ClipOperation op;
    const ClipPolygon* subject;
    const ClipPolygon* clip;
  } cases[] = {{ClipDifference, &star, &none},
               {ClipUnion, &star, &none},
               {ClipDifference, &triangle, &bowties},
               {ClipIntersection, &triangle, &bowties}};
  for (const Case& c : cases) {
    ClipPolygon result;
    ASSERT_TRUE(ClipPolygons(c.op, *c.subject, *c.clip, result));
    const double expected = cliptest::EvenOddArea(*c.subject, *c.clip, [&](bool s, bool k) {
      return c.op == ClipDifference ? s && !k : c.op == ClipIntersection ? s && k : s || k;
    });
    EXPECT_NEAR(cliptest::ResultArea(result), expected, 1e-12) << "operation " << c.op << "\n" << Describe(result);
  }
}

TEST(ClipperEdgeCases, ResultMayBeEitherOperand) {
  ClipPolygon expected;
  ASSERT_TRUE(ClipPolygons(ClipDifference, kSquare, kTriangle, expected));

  ClipPolygon subject = kSquare;
  ASSERT_TRUE(ClipPolygons(ClipDifference, subject, kTriangle, subject));
  EXPECT_TRUE(SameContours(subject, expected)) << Describe(subject);

  ClipPolygon clip = kTriangle;
  ASSERT_TRUE(ClipPolygons(ClipDifference, kSquare, clip, clip));
  EXPECT_TRUE(SameContours(clip, expected)) << Describe(clip);

  // Both operands and the result one record: the square with itself.
  ClipPolygon both = kSquare;
  ASSERT_TRUE(ClipPolygons(ClipUnion, both, both, both));
  EXPECT_TRUE(SameContours(both, kSquareRebuilt)) << Describe(both);
  ASSERT_TRUE(ClipPolygons(ClipDifference, both, both, both));
  EXPECT_EQ(both.ContourCount, 0);
}

// The result record's earlier contours are written over (their storage is used
// again): longer or more contours than the new result leave nothing behind.
TEST(ClipperEdgeCases, EarlierResultIsReplacedWhole) {
  const ClipPolygon holed = MakePolygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}});
  ClipPolygon expected;
  ASSERT_TRUE(ClipPolygons(ClipIntersection, kSquare, kOffsetSquare, expected));
  ClipPolygon result = MakePolygon({{{0, 0}, {9, 0}, {9, 9}, {5, 12}, {0, 9}}, {{20, 20}, {21, 20}, {21, 21}}});
  result.HoleFlags = {1, 1};
  for (const ClipPolygon* earlier : {&holed, &kTriangle}) {
    ASSERT_TRUE(ClipPolygons(ClipUnion, *earlier, kSquare, result));
    ASSERT_TRUE(ClipPolygons(ClipIntersection, kSquare, kOffsetSquare, result));
    EXPECT_TRUE(SameContours(result, expected)) << Describe(result);
  }
  ASSERT_TRUE(ClipPolygons(ClipIntersection, kSquare, MakePolygon({{{5, 5}, {6, 5}, {6, 6}}}), result));
  EXPECT_EQ(result.ContourCount, 0);
  EXPECT_TRUE(result.Contours.empty() && result.HoleFlags.empty());
}

TEST(ClipperEdgeCases, UnknownOperationIsRefused) {
  ClipPolygon result = kSquare;
  EXPECT_FALSE(ClipPolygons(static_cast<ClipOperation>(2), kSquare, kOffsetSquare, result));
  EXPECT_EQ(result.ContourCount, 0);
  FreeClipPolygon(result);
  EXPECT_EQ(result.ContourCount, 0);
}

}  // namespace
}  // namespace quodrel
