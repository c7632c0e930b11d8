// The trilateration solver: worked rooms, refused structures, the standard
// orientation, progress, and agreement with a plain transcription of its rules.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "algo_build_literal.h"
#include "geometry/algo_build.h"
#include "room_fixtures.h"

namespace quodrel {
namespace {

using test::Lengths;
using test::Lines;

void ExpectCorner(const CPointArray& contour, int i, double x, double y) {
  SCOPED_TRACE(contour[i]->Name);
  EXPECT_NEAR(contour[i]->X, x, 1e-9);
  EXPECT_NEAR(contour[i]->Y, y, 1e-9);
}

bool Build(const CLineArray& lines, CPointArray& contour) {
  CAlgoBuild solver;
  return solver.Build(lines, contour);
}

TEST(AlgoBuild, RectangleWithOneDiagonal) {
  const CLineArray lines = Lines({{"AB", 400}, {"BC", 300}, {"CD", 400}, {"AD", 300}, {"AC", 500}});
  CPointArray contour = test::UnplacedContour(4);
  EXPECT_FALSE(Build(lines, contour));
  ExpectCorner(contour, 0, 0, 0);
  ExpectCorner(contour, 1, 0, 400);
  ExpectCorner(contour, 2, 300, 400);
  ExpectCorner(contour, 3, 300, 0);
  EXPECT_EQ(contour[2]->Name, "C");  // names stay
}

TEST(AlgoBuild, TriangleAndImpossibleTriangle) {
  CPointArray contour = test::UnplacedContour(3);
  EXPECT_FALSE(Build(Lines({{"AB", 300}, {"BC", 500}, {"AC", 400}}), contour));
  ExpectCorner(contour, 0, 0, 0);
  ExpectCorner(contour, 1, 0, 300);
  ExpectCorner(contour, 2, 400, 0);

  CPointArray impossible = test::UnplacedContour(3);
  CAlgoBuild solver;
  EXPECT_TRUE(solver.Build(Lines({{"AB", 300}, {"BC", 500}, {"AC", 900}}), impossible));
  ExpectCorner(impossible, 0, 0, 0);
  ExpectCorner(impossible, 1, 0, 300);
  EXPECT_EQ(impossible[2]->X, kUnset);
  EXPECT_EQ(impossible[2]->Y, kUnset);
}

// The sides of the room (the closing side unless dropped) and the given diagonals,
// with exact lengths.
CLineArray SidesAnd(const test::Room& room, std::initializer_list<std::pair<int, int>> diagonals,
                    bool closingSide = true) {
  CLineArray lines;
  const int n = static_cast<int>(room.size());
  for (int i = 0; i + 1 < n; ++i) lines.AddLine(test::LineName(i, i + 1), test::Span(room, i, i + 1), false);
  lines.AddLine(test::LineName(0, n - 1), closingSide ? test::Span(room, 0, n - 1) : kUnset, false);
  for (const auto& [i, j] : diagonals) lines.AddLine(test::LineName(i, j), test::Span(room, i, j), false);
  return lines;
}

TEST(AlgoBuild, StructureCheck) {
  const test::Room pentagon = test::ConvexRoom(5);
  const test::Room hexagon = test::ConvexRoom(6);
  struct Case {
    const char* what;
    test::Room room;
    CLineArray lines;
    bool builds;
  };
  Case cases[] = {
      {"closing side unmeasured", pentagon, SidesAnd(pentagon, {{0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}}, false), false},
      // B and E have no diagonal; their neighbours' distances AC and AD are known.
      {"diagonals from A", pentagon, SidesAnd(pentagon, {{0, 2}, {0, 3}}), true},
      // E alone has no diagonal and an unknown distance AD between its neighbours.
      {"one open corner", pentagon, SidesAnd(pentagon, {{0, 2}, {1, 3}}), true},
      // A and F have no diagonal, and neither BF nor AE is known.
      {"two open corners", hexagon, SidesAnd(hexagon, {{1, 3}, {1, 4}, {2, 4}}), false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = static_cast<int>(c.room.size());
    CPointArray contour = test::UnplacedContour(n);
    Build(c.lines, contour);
    if (c.builds) {
      EXPECT_LT(test::LargestDistanceError(c.room, contour), 0.01);
      continue;
    }
    ExpectCorner(contour, 0, 0, 0);
    for (int k = 1; k < n; ++k) {
      EXPECT_EQ(contour[k]->X, kUnset);
      EXPECT_EQ(contour[k]->Y, kUnset);
    }
  }
}

TEST(AlgoBuild, ConvexRoomsAreReproducedUpright) {
  for (int n = 5; n <= 40; ++n) {
    SCOPED_TRACE(n);
    const test::Room room = test::ConvexRoom(n);
    const CLineArray lines = test::SidesAndDiagonalsFromA(room);
    CPointArray contour = test::UnplacedContour(n);
    Build(lines, contour);
    ASSERT_LT(test::LargestDistanceError(room, contour), 0.01);
    // B straight above A, clockwise with the y axis up, both axes touched.
    EXPECT_NEAR(contour[1]->X, contour[0]->X, 1e-9);
    EXPECT_GT(contour[1]->Y, contour[0]->Y);
    double signedArea = 0;
    double minX = kUnset;
    double minY = kUnset;
    for (int k = 0; k < n; ++k) {
      const CPoint* a = contour[k];
      const CPoint* b = contour.NextCyclic(k);
      signedArea += a->X * b->Y - b->X * a->Y;
      minX = std::min(minX, a->X);
      minY = std::min(minY, a->Y);
    }
    EXPECT_LT(signedArea, 0);  // clockwise
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
  }
}

TEST(AlgoBuild, MirroredInputComesOutClockwise) {
  // The same rectangle described counter-clockwise (D where C would be).
  const CLineArray lines = Lines({{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}, {"BD", 500}});
  CPointArray contour = test::UnplacedContour(4);
  Build(lines, contour);
  ExpectCorner(contour, 0, 0, 0);
  ExpectCorner(contour, 1, 0, 300);
  ExpectCorner(contour, 2, 400, 300);
  ExpectCorner(contour, 3, 400, 0);
}

TEST(AlgoBuild, ForeignNamesAreIgnoredAndLaterLinesWin) {
  CLineArray lines = Lines({{"AB", 400}, {"BC", 300}, {"CD", 400}, {"AD", 300}, {"AC", 999}, {"AE", 77}, {"CA", 500}});
  lines.AddLine("A?", 12, false);
  CPointArray contour = test::UnplacedContour(4);
  Build(lines, contour);
  ExpectCorner(contour, 2, 300, 400);
  ExpectCorner(contour, 3, 300, 0);

  CAlgoBuild solver;
  solver.Init(3);
  EXPECT_EQ(solver.SetDistance(0, 3, 5), 1);
  EXPECT_EQ(solver.SetDistance(-1, 0, 5), 1);
  EXPECT_EQ(solver.SetDistance(0, 2, 5), 0);
  EXPECT_EQ(solver.GetX(7), 0);
}

TEST(AlgoBuild, LShapedRoom) {
  // Sides of the computed placement are never exactly horizontal, so the crossing
  // test by heights alone does not refuse this room.
  const test::Room room = {{0, 0}, {0, 500}, {200, 500}, {200, 300}, {400, 300}, {400, 0}};
  CPointArray contour = test::UnplacedContour(6);
  Build(test::SidesAndDiagonalsFromA(room), contour);
  EXPECT_LT(test::LargestDistanceError(room, contour), 0.01);
  ExpectCorner(contour, 3, 200, 300);
}

class RecordingProgress : public ProgressSink {
 public:
  void SetPosition(double position) override { positions.push_back(position); }
  std::vector<double> positions;
};

TEST(AlgoBuild, ProgressFromElevenCorners) {
  for (int n : {10, 11, 25}) {
    SCOPED_TRACE(n);
    const test::Room room = test::ConvexRoom(n);
    const CLineArray lines = test::SidesAndDiagonalsFromA(room, Lengths::WholeCentimetres);
    CPointArray contour = test::UnplacedContour(n);
    RecordingProgress progress;
    CAlgoBuild solver(progress);
    solver.Build(lines, contour);
    if (n == 10) {
      EXPECT_TRUE(progress.positions.empty());
      continue;
    }
    ASSERT_FALSE(progress.positions.empty());
    EXPECT_EQ(progress.positions.front(), 0);
    for (size_t i = 1; i < progress.positions.size(); ++i) {
      EXPECT_GE(progress.positions[i], progress.positions[i - 1]);
      EXPECT_LE(progress.positions[i], 100);
    }
  }
}

using Given = std::vector<std::tuple<int, int, double>>;

// Runs the solver and the plain transcription on the same distances; both must
// give the same result code and bit-identical coordinates. Returns whether the
// last corner was placed.
bool ExpectSameAsPlainRules(int n, const Given& given) {
  CAlgoBuild solver;
  test::LiteralSolver literal(n);
  solver.Init(n);
  for (const auto& [i, j, d] : given) {
    solver.SetDistance(i, j, d);
    literal.SetDistance(i, j, d);
  }
  EXPECT_EQ(solver.PlacePoints(), literal.Place());
  for (int k = 0; k < n; ++k) {
    const double x = solver.GetX(k);
    const double y = solver.GetY(k);
    EXPECT_EQ(std::memcmp(&x, &literal.X()[k], sizeof x), 0) << "X of corner " << k;
    EXPECT_EQ(std::memcmp(&y, &literal.Y()[k], sizeof y), 0) << "Y of corner " << k;
  }
  return solver.GetX(n - 1) != kUnset;
}

// Sides and diagonals from A measured exactly (style 0), to whole centimetres (1),
// to millimetres (2) or with errors of up to 4 cm (3), a few further lines, and
// now and then a line unmeasured or measured 0.
Given Measurements(const test::Room& room, int style, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  const int n = static_cast<int>(room.size());
  const auto measure = [&](int i, int j) {
    const double d = test::Span(room, i, j);
    switch (style) {
      case 0: return d;
      case 1: return std::nearbyint(d);
      case 2: return std::nearbyint(d * 10) / 10;
      default: return d + (unit(random) - 0.5) * 8;
    }
  };
  Given given;
  for (int i = 0; i < n; ++i) given.emplace_back(i, (i + 1) % n, measure(i, (i + 1) % n));
  for (int j = 2; j < n - 1; ++j) given.emplace_back(0, j, measure(0, j));
  const int extra = static_cast<int>(random() % 4);
  for (int e = 0; e < extra; ++e) {
    const int i = static_cast<int>(random() % n);
    const int j = static_cast<int>(random() % n);
    given.emplace_back(i, j, measure(i, j));
  }
  if (random() % 5 == 0) std::get<2>(given[random() % given.size()]) = kUnset;
  if (random() % 5 == 0) std::get<2>(given[random() % given.size()]) = 0;
  return given;
}

// The production solver against the plain transcription, on convex and star-shaped
// rooms with exact, rounded and disturbed lengths, extra and missing lines.
TEST(AlgoBuild, AgreesBitForBitWithThePlainRules) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> unit(0, 1);
  int placed = 0;
  const int rounds = 400;
  for (int round = 0; round < rounds; ++round) {
    const int n = 3 + static_cast<int>(random() % 16);
    const test::Room room = round % 3 == 0 ? test::StarRoom(n, 500 + 400 * unit(random), 500 + 400 * unit(random))
                                           : test::RandomConvexRoom(n, random);
    const int style = static_cast<int>(random() % 4);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " corners, style " << style);
    if (ExpectSameAsPlainRules(n, Measurements(room, style, random))) ++placed;
    if (HasFailure()) return;
  }
  EXPECT_GT(placed, rounds / 2);  // most rounds build a contour
  // Larger rooms whose lengths fit no placement exactly, so that every base side is
  // tried forward and backward.
  for (int n : {30, 40}) {
    SCOPED_TRACE(n);
    ExpectSameAsPlainRules(n, Measurements(test::RandomConvexRoom(n, random), 3, random));
    ExpectSameAsPlainRules(n, Measurements(test::ConvexRoom(n), 1, random));
  }
}

// A caller that reads only the coordinates gets those of the full run, also where
// attempts are given up early: larger rooms whose lengths fit no placement exactly,
// now and then with a triangle that cannot exist.
TEST(AlgoBuild, CoordinatesAloneAsTheFullRunGivesThem) {
  std::mt19937 random(4711);
  int impossible = 0;
  for (int round = 0; round < 40; ++round) {
    const int n = 10 + static_cast<int>(random() % 51);
    const test::Room room = round % 4 == 0 ? test::StarRoom(n, 700, 500) : test::RandomConvexRoom(n, random);
    CLineArray lines;
    for (const auto& [i, j, d] : Measurements(room, round % 2 ? 3 : 2, random)) {
      if (i == j) continue;
      lines.AddLine(test::LineName(std::min(i, j), std::max(i, j)), d, false);
    }
    if (round % 5 == 0) lines[n + 1]->Length = 3 * lines[n + 1]->Length;  // far too long a diagonal
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " corners");
    CPointArray full = test::UnplacedContour(n);
    CPointArray coordinates = test::UnplacedContour(n);
    CAlgoBuild solver;
    if (solver.Build(lines, full)) ++impossible;
    CAlgoBuild(ProgressSink::Null()).BuildCoordinates(lines, coordinates);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(std::memcmp(&full[k]->X, &coordinates[k]->X, sizeof(double)), 0) << k;
      EXPECT_EQ(std::memcmp(&full[k]->Y, &coordinates[k]->Y, sizeof(double)), 0) << k;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(impossible, 0);
}

}  // namespace
}  // namespace quodrel
