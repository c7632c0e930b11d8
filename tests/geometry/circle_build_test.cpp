// The circle builders: circle intersection and its substitute point, the three
// builders on worked rooms, the failure text, progress, and agreement with a plain
// transcription of their rules.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "circle_build_literal.h"
#include "geometry/circle_build.h"
#include "room_fixtures.h"
#include "time_limit.h"

namespace quodrel {
namespace {

using test::Lines;

TEST(CircleBuild, IntersectCircles) {
  const double h = std::sqrt(75.0);
  struct Case {
    double x2, r1, r2;
    int result;
    double x, y, xb, yb;
  } cases[] = {
      {10, 10, 10, 2, 5, h, 5, -h},  // left of centre 1 -> centre 2 first
      {10, 5, 5, 1, 5, 0, -1, -1},   // touching
      {10, 3, 4, 0, -1, -1, -1, -1},
      {0, 10, 10, 0, -1, -1, -1, -1},  // same centre
  };
  for (const Case& c : cases) {
    double x = -1, y = -1, xb = -1, yb = -1;
    EXPECT_EQ(IntersectCircles(0, 0, c.r1, c.x2, 0, c.r2, x, y, xb, yb), c.result) << c.r1 << ", " << c.r2;
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
    EXPECT_NEAR(xb, c.xb, 1e-12);  // only returned points are written
    EXPECT_NEAR(yb, c.yb, 1e-12);
  }
}

TEST(CircleBuild, ApproachCircles) {
  struct Case {
    double x2, r1, r2;
    bool found;
    double x;
  } cases[] = {
      {10, 3, 4, true, 4.5},      // apart: the middle of the gap
      {1, 10, 8.5, true, 9.75},   // the second inside the first, gap 0.5
      {1, 8.5, 10, true, -8.75},  // the first inside the second: away from centre 2
      {1, 10, 5, false, -1},      // gap 4
      {0, 3, 4, false, -1},       // same centre
  };
  for (const Case& c : cases) {
    double x = -1, y = -1;
    EXPECT_EQ(ApproachCircles(0, 0, c.r1, c.x2, 0, c.r2, x, y), c.found) << c.r1 << ", " << c.r2;
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.found ? 0 : -1, 1e-12);
  }
}

void ExpectRoom(const test::Room& room, const CPointArray& built) {
  ASSERT_EQ(built.GetCount(), static_cast<int>(room.size()));
  for (size_t k = 0; k < room.size(); ++k) {
    SCOPED_TRACE(built[static_cast<int>(k)]->Name);
    EXPECT_NEAR(built[static_cast<int>(k)]->X, room[k].x, 1e-6);
    EXPECT_NEAR(built[static_cast<int>(k)]->Y, room[k].y, 1e-6);
  }
}

const test::Room kRectangle = {{0, 0}, {0, 400}, {300, 400}, {300, 0}};
const test::Room kLRoom = {{0, 0}, {0, 500}, {200, 500}, {200, 300}, {400, 300}, {400, 0}};

TEST(CircleBuild, RectangleAndLShapedRoomFromLines) {
  CPointArray contour;
  BuildFromLines(contour, 0, 0, 0, 0, 400, 4, test::SidesAndDiagonalsFromA(kRectangle));
  ExpectRoom(kRectangle, contour);
  EXPECT_EQ(contour[2]->Name, "C");
  EXPECT_TRUE(contour[2]->HasAlt);  // C, the first corner placed, keeps its other point
  EXPECT_NEAR(contour[2]->X2, -300, 1e-9);
  EXPECT_FALSE(std::signbit(contour[0]->X));  // the ray at y = 200 crosses once: not mirrored

  // D fits CD and AD at both points (through the rounding of AD alone); the larger
  // area keeps (200, 300).
  BuildFromLines(contour, 0, 0, 0, 0, 500, 6, test::SidesAndDiagonalsFromA(kLRoom));
  ExpectRoom(kLRoom, contour);
}

// The side DE crosses the test ray's height (200) exactly at the ray's start
// (x = 1): that crossing counts, so the ray crosses once and nothing is mirrored.
const test::Room kPentagonCrossedAtTheRayStart = {{0, 0}, {0, 400}, {300, 400}, {1.5, 300}, {0.5, 100}};

TEST(CircleBuild, ACrossingAtTheRayStartCounts) {
  // Every side and every diagonal, so that the pentagon is fixed.
  const test::Room& room = kPentagonCrossedAtTheRayStart;
  CLineArray lines = test::SidesAndDiagonalsFromA(room);
  for (const auto& [i, j] : {std::pair{1, 3}, {1, 4}, {2, 4}})
    lines.AddLine(test::LineName(i, j), test::Span(room, i, j), false);
  CPointArray contour;
  BuildFromLines(contour, 0, 0, 0, 0, 400, 5, lines);
  ExpectRoom(room, contour);
  BuildFromLinesAB(contour, 0, 0, 0, 400, 5, lines);
  ExpectRoom(room, contour);
}

TEST(CircleBuild, EveryBuilderReproducesTheRooms) {
  const test::Room star = test::StarRoom(12);
  for (const test::Room* room : {&kRectangle, &kLRoom}) {
    const CLineArray lines = test::SidesAndDiagonalsFromA(*room);
    const int n = static_cast<int>(room->size());
    const double ab = test::Span(*room, 0, 1);
    CPointArray contour;
    BuildFromLinesAB(contour, 0, 0, 0, ab, n, lines);
    ExpectRoom(*room, contour);
    BuildFromLinesSequential(contour, 0, 0, 0, 0, ab, n, lines);
    ExpectRoom(*room, contour);
  }
  // Rooms that are not in the standard position: every measured line fits. (Sides
  // and diagonals from A fix a convex room; the star's reflex corners may come out
  // at their mirror points, which fit the same lines.)
  for (bool convex : {true, false}) {
    const test::Room room = convex ? test::ConvexRoom(9) : star;
    CLineArray lines = test::SidesAndDiagonalsFromA(room);
    const int n = static_cast<int>(room.size());
    CPointArray contour;
    // The largest line error stays within the rounding of the computed lengths.
    const auto fits = [&] { return lines.CalcErrors(contour, 2) < 0.002; };
    BuildFromLines(contour, 0, 0, 0, 0, test::Span(room, 0, 1), n, lines);
    EXPECT_TRUE(fits());
    if (convex) {
      EXPECT_LT(test::LargestDistanceError(room, contour), 1e-6);
    }
    BuildFromLinesAB(contour, 0, 0, 0, test::Span(room, 0, 1), n, lines);
    EXPECT_TRUE(fits());
    BuildFromLinesSequential(contour, 2, 0, 0, 0, test::Span(room, 2, 3), n, lines);
    EXPECT_TRUE(fits());
  }
}

TEST(CircleBuild, ContourBuiltOnTheLeftIsMirrored) {
  // A, B and C lie on one line, so C has no second point and D ties on area: it
  // takes the second point of CD with AD, on the left of the seed side, and E
  // follows it there. The test ray at half AB's height then crosses nothing and
  // the contour is mirrored onto the +X side (A's X becomes -0).
  const test::Room room = {{0, 0}, {0, 400}, {0, 690}, {300, 600}, {300, 0}};
  const CLineArray lines = test::SidesAndDiagonalsFromA(room);
  CPointArray contour;
  BuildFromLines(contour, 0, 0, 0, 0, 400, 5, lines);
  ExpectRoom(room, contour);
  EXPECT_TRUE(std::signbit(contour[0]->X));
  EXPECT_FALSE(contour[2]->HasAlt);
  BuildFromLinesAB(contour, 0, 0, 0, 400, 5, lines);
  ExpectRoom(room, contour);
  EXPECT_TRUE(std::signbit(contour[0]->X));
}

// Lengths beyond the range of doubles (the sides of an ellipse of radius 1e200)
// put the upper seed at no finite height: the search for a ray height that no
// corner has ends all the same.
TEST(CircleBuild, ASeedOfNoFiniteHeightEnds) {
  const CLineArray lines = test::SidesAndDiagonalsFromA(kRectangle);
  EXPECT_TRUE(test::EndsWithin(test::HangBudget(), [&] {
    CPointArray contour;
    BuildFromLines(contour, 0, 0, 0, 0, HUGE_VAL, 4, lines);
    BuildFromLinesAB(contour, 0, 0, 0, HUGE_VAL, 4, lines);
  }));
}

TEST(CircleBuild, SeedsAndUnplaceableCorners) {
  // D has one usable line only (CD): it stays unplaced, and so does nothing else.
  const CLineArray lines = Lines({{"AB", 400}, {"BC", 300}, {"CD", 400}, {"AC", 500}});
  CPointArray contour;
  contour.AddPoint("Q", 1, 1);  // the contour is rebuilt from scratch
  BuildFromLines(contour, 0, 0, 0, 0, 400, 4, lines);
  ASSERT_EQ(contour.GetCount(), 4);
  EXPECT_EQ(contour[0]->Name, "A");
  EXPECT_FALSE(contour[2]->IsUnknown());
  EXPECT_TRUE(contour[3]->IsUnknown());

  // The seed side may be any side: start 2 puts C at the origin and D above it.
  BuildFromLinesSequential(contour, 2, 0, 0, 0, 400, 4, test::SidesAndDiagonalsFromA(kRectangle));
  EXPECT_EQ(contour[2]->X, 0);
  EXPECT_EQ(contour[2]->Y, 0);
  EXPECT_EQ(contour[3]->Y, 400);
  EXPECT_LT(test::LargestDistanceError(kRectangle, contour), 1e-9);
}

TEST(CircleBuild, SamePairMeasuredTwice) {
  // AC twice: the two lines share their centre, so their own pair gives nothing,
  // and each pairs with BC as usual.
  CLineArray lines = test::SidesAndDiagonalsFromA(kRectangle);
  lines.AddLine("CA", 500, false);
  CPointArray contour;
  BuildFromLines(contour, 0, 0, 0, 0, 400, 4, lines);
  ExpectRoom(kRectangle, contour);
}

TEST(CircleBuild, UnplacedTriples) {
  CPointArray contour;
  contour.AddPoint("A", 0, 0);
  contour.AddPoint("B", 0, 100);
  contour.AddPoint("C", 100, 100);
  contour.AddPoint("D", kUnset, kUnset);
  contour.AddPoint("E", kUnset, kUnset);
  EXPECT_EQ(UnplacedTriples(contour, Lines({{"AD", 1}, {"CD", 1}, {"BD", 1}}), 5), "ACD, ABD, BCD");
  // A line break after every per-line count; the next run follows without ", ".
  EXPECT_EQ(UnplacedTriples(contour, Lines({{"AD", 1}, {"CD", 1}, {"BD", 1}}), 2), "ACD, ABD\nBCD");
  // Unmeasured lines, lines to unplaced corners and a pair measured twice add nothing;
  // E has one usable line only.
  EXPECT_EQ(UnplacedTriples(contour, Lines({{"AD", 1}, {"DE", 1}, {"BD", kUnset}, {"AD", 2}, {"CD", 1}, {"CE", 1}}), 5),
            "ACD, ACD");
  EXPECT_EQ(UnplacedTriples(contour, Lines({{"AB", 1}}), 5), "");
}

class CountingProgress : public ProgressSink {
 public:
  void SetPosition(double position) override { position_ = position; }
  double Position() const override { return position_; }

 private:
  double position_ = 0;
};

TEST(CircleBuild, ProgressAdvancesPerPlacedCornerFromElevenCorners) {
  for (int n : {10, 11}) {
    const test::Room room = test::ConvexRoom(n);
    CountingProgress progress;
    CPointArray contour;
    BuildFromLinesSequential(contour, 0, 0, 0, 0, test::Span(room, 0, 1), n, test::SidesAndDiagonalsFromA(room),
                             progress);
    EXPECT_EQ(progress.Position(), n > 10 ? n - 2 : 0) << n;
  }
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSameCorners(const CPointArray& expected, const CPointArray& actual) {
  ASSERT_EQ(expected.GetCount(), actual.GetCount());
  for (int k = 0; k < expected.GetCount(); ++k) {
    const CPoint& e = *expected[k];
    const CPoint& a = *actual[k];
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(e.Name, a.Name);
    EXPECT_TRUE(SameBits(e.X, a.X)) << e.X << " " << a.X;
    EXPECT_TRUE(SameBits(e.Y, a.Y)) << e.Y << " " << a.Y;
    EXPECT_TRUE(SameBits(e.X2, a.X2)) << e.X2 << " " << a.X2;
    EXPECT_TRUE(SameBits(e.Y2, a.Y2)) << e.Y2 << " " << a.Y2;
    EXPECT_EQ(e.HasAlt, a.HasAlt);
    EXPECT_EQ(e.Swapped, a.Swapped);
  }
}

// Sides and diagonals from A, some further diagonals, some lines missing or
// unmeasured, lengths exact, to whole centimetres or disturbed by up to 6 cm.
CLineArray RandomLines(const test::Room& room, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  const int n = static_cast<int>(room.size());
  const int style = static_cast<int>(random() % 3);
  const auto measure = [&](int i, int j) {
    const double d = test::Span(room, i, j);
    return style == 0 ? d : style == 1 ? std::nearbyint(d) : d + (unit(random) - 0.5) * 12;
  };
  CLineArray lines;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    lines.AddLine(test::LineName(std::min(i, j), std::max(i, j)), measure(i, j), false);
  }
  for (int j = 2; j < n - 1; ++j)
    if (random() % 8 != 0) lines.AddLine(test::LineName(0, j), measure(0, j), false);
  const int extra = static_cast<int>(random() % 5);
  for (int e = 0; e < extra; ++e) {
    const int i = static_cast<int>(random() % n);
    const int j = static_cast<int>(random() % n);
    if (i != j) lines.AddLine(test::LineName(std::min(i, j), std::max(i, j)), measure(i, j), false);
  }
  if (random() % 4 == 0) lines[static_cast<int>(random() % lines.GetCount())]->Length = kUnset;
  return lines;
}

TEST(CircleBuild, BuildersAgreeWithThePlainRules) {
  std::mt19937 random(7151);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int round = 0; round < 150; ++round) {
    const int n = 4 + static_cast<int>(random() % 10);
    test::Room room = round % 2 ? test::StarRoom(n, 400 + 500 * unit(random), 400 + 500 * unit(random))
                                : test::RandomConvexRoom(n, random);
    const CLineArray lines = RandomLines(room, random);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " corners");
    for (int start : {0, 1, n - 1}) {
      const double seed = lines[start]->Length;
      CPointArray expected;
      CPointArray actual;
      test::plain::Build(test::plain::Kind::Lines, expected, start, seed, n, lines);
      BuildFromLines(actual, start, 0, 0, 0, seed, n, lines);
      ExpectSameCorners(expected, actual);
      test::plain::Build(test::plain::Kind::Sequential, expected, start, seed, n, lines);
      BuildFromLinesSequential(actual, start, 0, 0, 0, seed, n, lines);
      ExpectSameCorners(expected, actual);
    }
    CPointArray expected;
    CPointArray actual;
    test::plain::Build(test::plain::Kind::AB, expected, 0, lines[0]->Length, n, lines);
    BuildFromLinesAB(actual, 0, 0, 0, lines[0]->Length, n, lines);
    ExpectSameCorners(expected, actual);
    if (HasFailure()) return;
  }
}

// Fans of many corners, as an ellipse's own lines are (sides and diagonals from A
// to 0.01): every trial completion fits as well as any can, or, where a triangle no
// longer closes at that rounding, the completions stop short and their misfits
// differ; the builders reuse and skip trials there, and must still place every
// corner as the plain rules do.
TEST(CircleBuild, BuildersAgreeWithThePlainRulesOnRoundFans) {
  const struct {
    double rx, ry;
    int n;
  } fans[] = {{58, 60, 60}, {3, 300, 70}, {7, 5, 70}, {40, 300, 70}, {3, 9, 70}};
  for (const auto& f : fans) {
    test::Room room;
    for (int i = 0; i < f.n; ++i) {
      const double t = 2 * i * 3.14 / f.n;
      room.push_back({f.rx * std::cos(t), f.ry * std::sin(t)});
    }
    CLineArray lines = test::SidesAndDiagonalsFromA(room);
    for (CLine* line : lines) line->Length = RoundTo(line->Length, -2);
    SCOPED_TRACE(testing::Message() << f.rx << " x " << f.ry << ", " << f.n << " corners");
    const double seed = lines[0]->Length;
    CPointArray expected;
    CPointArray actual;
    test::plain::Build(test::plain::Kind::Lines, expected, 0, seed, f.n, lines);
    BuildFromLines(actual, 0, 0, 0, 0, seed, f.n, lines);
    ExpectSameCorners(expected, actual);
    test::plain::Build(test::plain::Kind::Sequential, expected, 0, seed, f.n, lines);
    BuildFromLinesSequential(actual, 0, 0, 0, 0, seed, f.n, lines);
    ExpectSameCorners(expected, actual);
    test::plain::Build(test::plain::Kind::AB, expected, 0, seed, f.n, lines);
    BuildFromLinesAB(actual, 0, 0, 0, seed, f.n, lines);
    ExpectSameCorners(expected, actual);
  }
}

TEST(CircleBuild, TrialsAndChoiceAgreeWithThePlainRules) {
  std::mt19937 random(9203);
  for (int round = 0; round < 80; ++round) {
    const int n = 5 + static_cast<int>(random() % 6);
    const test::Room room = test::RandomConvexRoom(n, random);
    const CLineArray lines = RandomLines(room, random);
    // A part-built contour: A, B and a few more corners at their room positions.
    CPointArray contour = test::UnplacedContour(n);
    for (int k = 0; k < n; ++k)
      if (k < 2 || random() % 3 == 0) contour.SetCoords(k, room[k].x, room[k].y);
    SCOPED_TRACE(round);
    EXPECT_TRUE(
        SameBits(TrialPlacement(contour, n, lines), test::plain::Trial(test::plain::Kind::Lines, contour, n, lines)));
    EXPECT_TRUE(
        SameBits(TrialPlacementAB(contour, n, lines), test::plain::Trial(test::plain::Kind::AB, contour, n, lines)));
    EXPECT_TRUE(SameBits(TrialPlacementSequential(contour, n, lines),
                         test::plain::Trial(test::plain::Kind::Sequential, contour, n, lines)));

    // The choice for a corner between its room position and a point further out
    // (which gives a larger area), with every other corner at its room position, so
    // that the room position fits its lines; or without lines, with another corner
    // moved to that point.
    const int k = 2 + static_cast<int>(random() % (n - 2));
    for (int i = 0; i < n; ++i) contour.SetCoords(i, room[i].x, room[i].y);
    contour.SetCoords(k, kUnset, kUnset);
    const bool occupied = random() % 4 == 0;
    const double ox = 2.5 * room[k].x;
    const double oy = 2.5 * room[k].y;
    if (occupied) contour.SetCoords(k == 2 ? 3 : 2, ox, oy);
    const bool otherFirst = random() % 2 == 0;
    CPoint candidate;
    candidate.X = otherFirst ? ox : room[k].x;
    candidate.Y = otherFirst ? oy : room[k].y;
    candidate.X2 = otherFirst ? room[k].x : ox;
    candidate.Y2 = otherFirst ? room[k].y : oy;
    candidate.HasAlt = random() % 4 != 0;
    // Lines from k to some other corners, measured at 0.01 so that the room
    // position fits them exactly.
    CLineArray ownLines;
    for (int i = 0; i < n && !occupied; ++i)  // without lines the area decides
      if (i != k && random() % 2 == 0)
        ownLines.AddLine(test::LineName(std::min(i, k), std::max(i, k)), RoundTo(test::Span(room, i, k), -2), false);
    const CRefArray<CLine> through = ownLines.LinesThrough(contour[k]->Name);
    for (bool first : {false, true}) {
      CPointArray expected(&contour);
      CPointArray actual(&contour);
      test::plain::Choose(expected, *expected[k], candidate, through, first);
      ChooseCandidate(actual, *actual[k], candidate, through, first);
      ExpectSameCorners(expected, actual);
    }
  }
}

}  // namespace
}  // namespace quodrel
