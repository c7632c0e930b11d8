// One band of a layout cut out of the ceiling: names, holes, open lines, the
// fallback and the clean-up.

#include <gtest/gtest.h>

#include <algorithm>

#include "cutting/clip_into_pieces.h"
#include "cutting_fixture.h"

namespace quodrel::test {
namespace {

std::vector<std::string> Names(const CFloatPointArray& piece) {
  std::vector<std::string> names;
  for (const CFloatPoint* p : piece) names.push_back(p->Name + (p->Flag ? "*" : ""));
  return names;
}

// Seam points of a rectangle 0..400 × 0..300 at the given heights, named E, F, ...
CPointArray SeamsAt(std::initializer_list<double> heights, const std::string& after = "D") {
  CPointArray seams(after);
  for (double y : heights) {
    seams.AddAutoNamedXY(0, y, false);
    seams.AddAutoNamedXY(400, y, false);
  }
  seams.SortByYThenX();
  return seams;
}

TEST(ClipIntoPiecesTest, TopBandOfARectangleIsOneNamedPiece) {
  const auto room = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  const CPointArray seams = SeamsAt({200});
  const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(0, 400, 200, 500), &seams, true);
  ASSERT_EQ(pieces.GetCount(), 1);
  std::vector<std::string> names = Names(*pieces[0]);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "E", "F"}));
  EXPECT_TRUE(pieces[0]->Flag);
}

TEST(ClipIntoPiecesTest, HoleInsideTheBandBecomesAnInnerRun) {
  const auto room =
      MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}}, {{{100, 50}, {100, 150}, {200, 150}, {200, 50}}});
  const CPointArray seams = SeamsAt({}, "H");
  const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(0, 400, 0, 300), &seams, true);
  ASSERT_EQ(pieces.GetCount(), 1);  // the hole's own contour is not a second piece
  const std::vector<std::string> names = Names(*pieces[0]);
  ASSERT_EQ(names.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(names.begin() + 4, names.end()), (std::vector<std::string>{"E*", "F", "G", "H"}));
  EXPECT_DOUBLE_EQ(pieces[0]->Area(true), 400 * 300 - 100 * 100);
}

TEST(ClipIntoPiecesTest, HoleAcrossTheBandEdgeShapesTheOutline) {
  const auto room =
      MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}}, {{{100, 50}, {100, 150}, {200, 150}, {200, 50}}});
  CPointArray seams("H");
  for (double x : {0.0, 100.0, 200.0, 400.0}) seams.AddAutoNamedXY(x, 100, false);
  const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(0, 400, 100, 300), &seams, true);
  ASSERT_EQ(pieces.GetCount(), 1);
  for (const CFloatPoint* p : *pieces[0]) {
    EXPECT_FALSE(p->Flag);
    EXPECT_FALSE(p->Name.empty());
  }
  EXPECT_DOUBLE_EQ(pieces[0]->Area(false), 400 * 200 - 100 * 50);
}

TEST(ClipIntoPiecesTest, OpenLineAcrossTheTopEdgeEndsAtItsSeamPoint) {
  // Two bands of a rectangle split at 150; an open line from (50, 100) up to (50, 250).
  const auto room = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}}, {{{50, 100}, {50, 250}}});
  CPointArray seams("F");
  for (double x : {0.0, 50.0, 400.0}) seams.AddAutoNamedXY(x, 150, false);  // G, H, I
  const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(0, 400, 0, 150), &seams, true);
  ASSERT_EQ(pieces.GetCount(), 1);
  const std::vector<std::string> names = Names(*pieces[0]);
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"E*", "H"}));
  EXPECT_EQ(pieces[0]->Last()->Y, 150);
}

// A piece with a vertex on no corner and no seam point is a fallback, cut as it is
// from the room: not the band's named points (the seam point E and F at 200 too)
// taken as one list.
TEST(ClipIntoPiecesTest, UnnamedVertexMakesAFallbackPieceCutAsItIs) {
  const auto room = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  const CPointArray seams = SeamsAt({200});
  // The band's bottom at 100 meets the sides where no seam point lies.
  for (const bool fallback : {true, false}) {
    const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(0, 400, 100, 300), &seams, fallback);
    ASSERT_EQ(pieces.GetCount(), 1);
    EXPECT_EQ(pieces[0]->Flag, !fallback);
    ASSERT_EQ(pieces[0]->GetCount(), 4);
    std::vector<std::string> names = Names(*pieces[0]);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"", "", "B", "C"}));
    EXPECT_DOUBLE_EQ(pieces[0]->Area(false), 400 * 200);
  }
}

// Vertices closer than 0.1 to a corner take its name and the later one goes when
// they are one place to the layout (0.001: the clipper's arithmetic, a corner given
// twice); a corner of its own there keeps its name, and with it the sliver of film
// it bounds (a wall cut just short of a corner by a user's sheet: two corners 0.09
// apart that fall into one 0.1 cell once the piece is turned to its strips).
TEST(ClipIntoPiecesTest, VerticesOfOneCornerKeepTheFirstAndCloseCornersTheirOwn) {
  const struct {
    const char* what;
    std::vector<std::pair<double, double>> ring;
    std::vector<std::string> names;
  } cases[] = {
      {"one place", {{0, 0}, {0, 300}, {0.0004, 300}, {400, 0}}, {"A", "B", "D"}},
      {"corners 0.04 apart", {{0, 0}, {0, 300}, {0.04, 300}, {400, 0}}, {"A", "B", "C", "D"}},
      {"corners 0.09 apart in one cell", {{0, 0}, {133.37, 299.35}, {133.39, 299.43}, {400, 0}}, {"A", "B", "C", "D"}},
  };
  for (const auto& c : cases) {
    const auto room = MakeContour(c.ring);
    const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(0, 400, 0, 300), nullptr, false);
    ASSERT_EQ(pieces.GetCount(), 1) << c.what;
    std::vector<std::string> names = Names(*pieces[0]);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_NEAR(pieces[0]->Area(true), room->Area(), 0.1) << c.what;
  }
}

// A corner beside the band's edge, closer than 0.1 without lying on it: the edge's
// two crossings beside it are one seam point to the seam walk. Each crossing keeps
// a name of its own where it can (the seam point's, the corner's), and a name met
// again further on a piece's outline does not drop the vertex, so the two bands'
// pieces keep the whole area.
TEST(ClipIntoPiecesTest, CornerBesideTheBandEdgeLosesNoArea) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> ring;  // of a hole or of the whole outline
    bool hole;
    double crossing;  // where the seam walk put its seam point
  } cases[] = {
      {"hole tip above the edge", {{150, 100}, {200, 150.02}, {250, 100}}, true, 199.98},
      {"hole tip below the edge", {{150, 200}, {250, 200}, {200, 149.97}}, true, 200.03},
      {"hole tip above both crossings' cell", {{190, 100}, {200, 150.06}, {210, 100}}, true, 199.988},
      {"outline corner above the edge", {{0, 0}, {0, 300}, {400, 300}, {400, 0}, {200, 150.03}}, false, 199.96},
  };
  for (const Case& c : cases) {
    const auto room = c.hole ? MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}}, {c.ring}) : MakeContour(c.ring);
    const double full = room->Area() - (c.hole ? room->InnerContours->GetItem(0)->Area() : 0);
    CPointArray seams("Z");
    for (double x : {0.0, c.crossing, 400.0}) seams.AddAutoNamedXY(x, 150, false);
    double sum = 0;
    for (const auto& [low, high] : {std::pair{0.0, 150.0}, std::pair{150.0, 300.0}})
      for (const CFloatPointArray* piece : ClipIntoPieces(*room, MakeBand(0, 400, low, high), &seams, false))
        sum += piece->Area(true);
    EXPECT_NEAR(sum, full, 0.01) << c.what;
  }
}

// A seam passing 0.03 above an outline corner: the walk takes its crossing there
// for the corner (an unnamed seam point), so the crossing and the corner share a
// name in the band below; both stay, and the two bands keep the whole area.
TEST(ClipIntoPiecesTest, SeamGrazingACornerLosesNoArea) {
  const auto room = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 149.97}, {200, 0}});
  CPointArray seams("E");
  seams.AddAutoNamedXY(0, 150, false);
  seams.AddAutoNamedXY(400, 150, true);
  double sum = 0;
  for (const auto& [low, high] : {std::pair{0.0, 150.0}, std::pair{150.0, 300.0}}) {
    const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(0, 400, low, high), &seams, true);
    ASSERT_EQ(pieces.GetCount(), 1);
    EXPECT_TRUE(pieces[0]->Flag);
    sum += pieces[0]->Area(true);
  }
  EXPECT_NEAR(sum, room->Area(), 1e-6);
}

TEST(ClipIntoPiecesTest, BandBesideTheCeilingGivesNoPiece) {
  const auto room = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  EXPECT_EQ(ClipIntoPieces(*room, MakeBand(0, 400, 300, 600), nullptr, true).GetCount(), 0);
}

}  // namespace
}  // namespace quodrel::test
