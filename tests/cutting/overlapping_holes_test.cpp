// Holes that overlap in a layout: the strips go round what the holes cover
// together, once, whether a cut-out is repeated or two cross; the points where
// their edges cross are named as the strips' corners are; and holes apart from one
// another are laid as they always were.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "cutting/clip_into_pieces.h"
#include "cutting/seam_walk.h"
#include "cutting_fixture.h"

namespace quodrel::test {
namespace {

// Every piece of the layout frame as "name(x,y)" per point (a flagged point
// starting an inner run marked with *), the pieces one per line.
std::string PiecesText(const CFloatPointArrayArray& pieces, bool names = true) {
  std::ostringstream out;
  for (const CFloatPointArray* piece : pieces) {
    out << (piece->Flag ? "" : "!");
    for (const CFloatPoint* p : *piece)
      out << (p->Flag ? " *" : " ") << (names ? p->Name : "") << "(" << RoundTo(p->X, -2) << "," << RoundTo(p->Y, -2)
          << ")";
    out << "\n";
  }
  return out.str();
}

// The seam points of lines across the contour at the given heights, named on from
// `after` as the seam walk names them, in reading order.
CPointArray SeamsAcross(const CPointArray& contour, std::initializer_list<double> heights, const std::string& after) {
  CPointArray seams(after);
  for (double y : heights)
    for (const CFloatPoint* c :
         contour.SegmentIntersections(CFloatPoint(-1000, y), CFloatPoint(1000, y), false, false, false, false))
      if (!seams.FindByCoords(c->X, c->Y)) seams.AddAutoNamed(*c, contour.FindByCoords(c->X, c->Y) != nullptr, c->Name);
  OrderSeamPoints(seams);
  return seams;
}

double AreaOf(const CFloatPointArrayArray& pieces) {
  double area = 0;
  for (const CFloatPointArray* piece : pieces) area += piece->Area(true);
  return area;
}

// The names of the piece's points; empty when two points share one or one has none.
std::set<std::string> DistinctNames(const CFloatPointArray& piece) {
  std::set<std::string> names;
  for (const CFloatPoint* p : piece)
    if (p->Name.empty() || !names.insert(p->Name).second) return {};
  return names;
}

const Ring kRoom{{0, 0}, {0, 400}, {600, 400}, {600, 0}};

struct HolesCase {
  const char* what;
  std::vector<Ring> holes;
  double covered;  // by the holes together
  double outline;  // within the outline of their union
};
const HolesCase kHolesCases[] = {
    {"a cut-out repeated",
     {{{100, 100}, {100, 200}, {200, 200}, {200, 100}}, {{100, 100}, {100, 200}, {200, 200}, {200, 100}}},
     100 * 100,
     100 * 100},
    {"one inside another",
     {{{150, 150}, {150, 200}, {200, 200}, {200, 150}}, {{100, 100}, {100, 300}, {300, 300}, {300, 100}}},
     200 * 200,
     200 * 200},
    {"two crossing",
     {{{100, 150}, {100, 250}, {300, 250}, {300, 150}}, {{150, 100}, {150, 300}, {250, 300}, {250, 100}}},
     200 * 100 * 2 - 100 * 100,
     200 * 100 * 2 - 100 * 100},
    {"four round a patch of film",
     {{{100, 100}, {100, 150}, {400, 150}, {400, 100}},
      {{100, 250}, {100, 300}, {400, 300}, {400, 250}},
      {{100, 100}, {100, 300}, {150, 300}, {150, 100}},
      {{350, 100}, {350, 300}, {400, 300}, {400, 100}}},
     300 * 200 - 200 * 100,
     300 * 200},
};

// A band over the holes and two bands split across them: the pieces cover the room
// less what the holes cover together, every point named (no fallback), the union
// whole in the band as one inner run (a patch of film it closes in a piece of its
// own).
TEST(OverlappingHolesClipTest, HolesThatOverlapAreCutOutOnce) {
  for (const HolesCase& c : kHolesCases) {
    const auto room = MakeContour(kRoom, c.holes);
    const std::string last = room->RenameFrom(room->GetCount() - 1);
    const CPointArray none = SeamsAcross(*room, {}, last);
    const CFloatPointArrayArray whole = ClipIntoPieces(*room, MakeBand(0, 600, 0, 400), &none, true);
    EXPECT_NEAR(AreaOf(whole), 600 * 400 - c.covered, 1e-5) << c.what;
    ASSERT_FALSE(whole.IsEmpty()) << c.what;
    const CFloatPointArray& outer = **std::max_element(
        whole.begin(), whole.end(),
        [](const CFloatPointArray* a, const CFloatPointArray* b) { return a->Area(false) < b->Area(false); });
    // The piece round the holes has one inner run, their union's outline.
    EXPECT_EQ(std::count_if(outer.begin(), outer.end(), [](const CFloatPoint* p) { return p->Flag; }), 1) << c.what;
    EXPECT_NEAR(outer.Area(true), 600 * 400 - c.outline, 1e-5) << c.what;
    for (const CFloatPointArray* piece : whole) {
      EXPECT_TRUE(piece->Flag) << c.what;
      EXPECT_FALSE(DistinctNames(*piece).empty()) << c.what;
    }

    const CPointArray seams = SeamsAcross(*room, {175}, last);
    double split = 0;
    for (const auto& [low, high] : {std::pair{0.0, 175.0}, std::pair{175.0, 400.0}}) {
      const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(0, 600, low, high), &seams, true);
      split += AreaOf(pieces);
      for (const CFloatPointArray* piece : pieces) {
        EXPECT_TRUE(piece->Flag) << c.what;
        EXPECT_FALSE(DistinctNames(*piece).empty()) << c.what << " " << low;
      }
    }
    EXPECT_NEAR(split, 600 * 400 - c.covered, 1e-5) << c.what;
  }
}

// Two triangles whose edges cross six times, the second cut out twice: the
// clipper once resolved the repeat's edges lying on the earlier ones into a corner
// of no hole, and the band fell back to a list of points.
TEST(OverlappingHolesClipTest, ARepeatedHoleAddsNoCornerToTheUnion) {
  const std::vector<Ring> holes{{{46.3, -88.09}, {-28.81, -105.05}, {24.41, -12.91}},
                                {{51.13, -80.18}, {-21.38, -106.07}, {20.33, -8.19}},
                                {{51.13, -80.18}, {-21.38, -106.07}, {20.33, -8.19}}};
  const auto room = MakeContour({{-100, -150}, {-100, 100}, {200, 100}, {200, -150}}, holes);
  const std::string last = room->RenameFrom(room->GetCount() - 1);
  const CPointArray none = SeamsAcross(*room, {}, last);
  const CPointArray seams = SeamsAcross(*room, {-60}, last);
  const auto laid = [&](double low, double high, const CPointArray& seamPoints) {
    const CFloatPointArrayArray pieces = ClipIntoPieces(*room, MakeBand(-100, 200, low, high), &seamPoints, true);
    for (const CFloatPointArray* piece : pieces) {
      EXPECT_TRUE(piece->Flag) << low;
      EXPECT_FALSE(DistinctNames(*piece).empty()) << low << "\n" << PiecesText(pieces);
    }
    return AreaOf(pieces);
  };
  // The two triangles cover 3,359.28 cm² together.
  const double film = 300 * 250 - 3359.283789;
  EXPECT_NEAR(laid(-150, 100, none), film, 1e-5);
  EXPECT_NEAR(laid(-150, -60, seams) + laid(-60, 100, seams), film, 1e-5);
}

// Where two holes' edges cross, the strips' corners are named on after the seam
// points, each crossing once, in every layout of the room.
TEST(OverlappingHolesClipTest, CrossingsAreNamedOnAfterTheSeamPoints) {
  const auto room = MakeContour(kRoom, kHolesCases[2].holes);
  const std::string last = room->RenameFrom(room->GetCount() - 1);
  ASSERT_EQ(last, "L");
  const CPointArray seams = SeamsAcross(*room, {175}, last);
  ASSERT_EQ(seams.GetCount(), 6);  // M to R
  // Each point that is no corner and no seam point: its names.
  std::map<std::pair<long, long>, std::set<std::string>> crossings;
  for (const auto& [low, high] : {std::pair{0.0, 175.0}, std::pair{175.0, 400.0}})
    for (const CFloatPointArray* piece : ClipIntoPieces(*room, MakeBand(0, 600, low, high), &seams, true))
      for (const CFloatPoint* p : *piece)
        if (!room->FindByCoords(p->X, p->Y) && !room->InnerContours->FindByCoords(p->X, p->Y) &&
            !seams.FindByCoords(p->X, p->Y))
          crossings[{std::lround(p->X), std::lround(p->Y)}].insert(p->Name);
  std::set<std::string> names;
  for (const auto& [at, named] : crossings) {
    EXPECT_EQ(named.size(), 1u) << at.first << "," << at.second;
    names.insert(named.begin(), named.end());
  }
  ASSERT_EQ(crossings.size(), 4u);
  EXPECT_TRUE(crossings.count({150, 150}) && crossings.count({150, 250}) && crossings.count({250, 150}) &&
              crossings.count({250, 250}));
  EXPECT_EQ(names, (std::set<std::string>{"S", "T", "U", "V"}));
}

class OverlappingHolesTest : public CuttingTest {
 protected:
  void Choose(const char* side, int type, bool severalTextures) {
    doc_.LineRaskroy = side;
    doc_.PlacementType = type;
    doc_.MultiFacturaMode = doc_.AutoSeams = severalTextures;
    doc_.MultiFacturaBinding = 1;
    doc_.MultiFactura->Clear();
    if (!severalTextures) return;
    for (double width : {120, 90}) {
      CMaterial m;
      m.Name = QStringLiteral("Satin");
      m.Width = 150;
      m.Reserved = width;
      doc_.MultiFactura->Add(new CMultiFactura(m, CColorFactura()));
    }
  }
};

struct LayoutCase {
  const char* side;
  int type;
  bool severalTextures;
};
const LayoutCase kLayouts[] = {{"AB", 1, false}, {"BC", 4, false}, {"CD", 2, true}, {"DA", 6, true}, {"AB", 3, true}};

// The same cut-out listed twice lays exactly as when it is listed once.
TEST_F(OverlappingHolesTest, RepeatedHoleLaysAsTheHoleOnce) {
  const Ring hole{{230, 130}, {260, 260}, {340, 260}, {330, 130}};
  for (const LayoutCase& c : kLayouts) {
    std::string once;
    for (int times : {1, 2}) {
      SetRoom(kRoom, std::vector<Ring>(static_cast<size_t>(times), hole));
      SetTexture(150, "0.07");
      Choose(c.side, c.type, c.severalTextures);
      ASSERT_TRUE(Lay().Done) << c.side;
      const std::string pieces = PiecesText(*doc_.Cutting.PolotnoSheets, false);
      if (times == 1)
        once = pieces;
      else
        EXPECT_EQ(pieces, once) << c.side << c.type;
    }
  }
}

// Crossing holes and holes round a patch of film: every strip named, none a
// fallback, and the strips cover the room less what the holes cover together.
TEST_F(OverlappingHolesTest, CrossingHolesLayWithoutFallback) {
  for (const HolesCase& holes : {kHolesCases[2], kHolesCases[3]})
    for (const LayoutCase& c : kLayouts) {
      SetRoom(kRoom, holes.holes);
      SetTexture(150, "0.07");
      Choose(c.side, c.type, c.severalTextures);
      ASSERT_TRUE(Lay().Done) << holes.what << c.side;
      for (const CFloatPointArray* piece : *doc_.Cutting.PolotnoSheets) {
        EXPECT_TRUE(piece->Flag) << holes.what << c.side;
        EXPECT_FALSE(DistinctNames(*piece).empty()) << holes.what << c.side << PiecesText(*doc_.Cutting.PolotnoSheets);
      }
      EXPECT_NEAR(AreaOf(*doc_.Cutting.PolotnoSheets), 600 * 400 - holes.covered, 1e-3) << holes.what << c.side;
    }
}

// Holes apart, meeting in a corner, crossing a seam, and an open line: the pieces
// of today's layouts, point for point; two holes that share an edge are cut round
// as one, their union, which no seam point divides.
TEST_F(OverlappingHolesTest, HolesApartAreLaidAsBefore) {
  const Ring room{{0, 0}, {0, 400}, {600, 400}, {600, 0}};
  const std::vector<Ring> holes{
      {{50, 30}, {50, 90}, {130, 90}, {130, 30}},        // inside one band
      {{200, 120}, {240, 220}, {290, 120}},              // across a seam
      {{350, 250}, {350, 300}, {400, 300}, {400, 250}},  // these two share an edge
      {{400, 250}, {400, 300}, {450, 300}, {450, 250}},  //
      {{480, 60}, {480, 100}, {520, 100}, {520, 60}},    // these two meet in a corner
      {{520, 100}, {520, 140}, {560, 140}, {560, 100}},  //
      {{100, 300}, {160, 360}},                          // an open line
  };
  struct Case {
    const char* side;
    int type;
    bool severalTextures;
    const char* pieces;
  };
  const Case cases[] = {
      {"AB", 1, false,
       " E1(400,-160.5) D1(0,-160.5) A(0,0) B(400,0) *E(30,-50) F(90,-50) G(90,-130) H(30,-130) *B1(300,-100) "
       "C1(360,-160)\n"
       " G1(400,-321) F1(0,-321) D1(0,-160.5) E1(400,-160.5) *I(120,-200) J(220,-240) K(120,-290)\n"
       " K1(400,-481.5) J1(100,-481.5) U(100,-480) T(60,-480) I1(60,-481.5) H1(0,-481.5) F1(0,-321) G1(400,-321) "
       "*N(300,-400) R(300,-450) S(250,-450) O(250,-400) L(250,-350) M(300,-350)\n"
       " C(400,-600) D(0,-600) H1(0,-481.5) I1(60,-481.5) W(60,-520) V(100,-520) A1(100,-560) Z(140,-560) Y(140,-520) "
       "V(100,-520) J1(100,-481.5) K1(400,-481.5)\n"},
      {"BC", 4, false,
       " F1(400,-139.5) D1(0,-139.5) A(0,0) B(400,0) *E(30,-50) F(90,-50) G(90,-130) H(30,-130) *B1(300,-100) "
       "E1(339.5,-139.5)\n"
       " H1(400,-300) G1(0,-300) D1(0,-139.5) F1(400,-139.5) *I(120,-200) J(220,-240) K(120,-290) *C1(360,-160) "
       "E1(339.5,-139.5)\n"
       " J1(400,-460.5) I1(0,-460.5) G1(0,-300) H1(400,-300) *N(300,-400) R(300,-450) S(250,-450) O(250,-400) "
       "L(250,-350) M(300,-350)\n"
       " C(400,-600) D(0,-600) I1(0,-460.5) J1(400,-460.5) *T(60,-480) U(100,-480) V(100,-520) W(60,-520) *X(100,-520) "
       "Y(140,-520) Z(140,-560) A1(100,-560)\n"},
      {"CD", 2, true,
       " G1(600,290.5) F1(450,290.5) R(450,300) M(350,300) E1(350,290.5) D1(0,290.5) B(0,400) C(600,400) *B1(100,300) "
       "C1(160,360)\n"
       " M1(600,130) L1(560,130) Z(560,140) Y(520,140) K1(520,130) J1(285,130) J(240,220) I1(204,130) H1(0,130) "
       "D1(0,290.5) E1(350,290.5) L(350,250) S(450,250) F1(450,290.5) G1(600,290.5)\n"
       " Q1(600,40) P1(130,40) G(130,90) F(50,90) O1(50,40) N1(0,40) H1(0,130) I1(204,130) I(200,120) K(290,120) "
       "J1(285,130) K1(520,130) V(520,100) A1(560,100) L1(560,130) M1(600,130) *T(480,60) U(480,100) V(520,100) "
       "W(520,60)\n"
       " D(600,0) A(0,0) N1(0,40) O1(50,40) E(50,30) H(130,30) P1(130,40) Q1(600,40)\n"},
      {"DA", 5, false,
       " G1(-0,540.75) F1(-100,540.75) A1(-100,560) Z(-140,560) E1(-140,540.75) D1(-400,540.75) C(-400,600) D(0,600)\n"
       " K1(-0,380.25) J1(-250,380.25) O(-250,400) S(-250,450) R(-300,450) N(-300,400) I1(-300,380.25) H1(-400,380.25) "
       "D1(-400,540.75) E1(-140,540.75) Y(-140,520) V(-100,520) U(-100,480) T(-60,480) W(-60,520) V(-100,520) "
       "F1(-100,540.75) G1(-0,540.75)\n"
       " O1(-0,219.75) N1(-120,219.75) K(-120,290) J(-220,240) M1(-169.38,219.75) L1(-400,219.75) H1(-400,380.25) "
       "I1(-300,380.25) M(-300,350) L(-250,350) J1(-250,380.25) K1(-0,380.25)\n"
       " S1(-0,59.25) R1(-30,59.25) H(-30,130) G(-90,130) Q1(-90,59.25) P1(-400,59.25) L1(-400,219.75) "
       "M1(-169.38,219.75) I(-120,200) N1(-120,219.75) O1(-0,219.75) *B1(-300,100) C1(-360,160)\n"
       " A(-0,0) B(-400,0) P1(-400,59.25) Q1(-90,59.25) F(-90,50) E(-30,50) R1(-30,59.25) S1(0,59.25)\n"},
  };
  for (const Case& c : cases) {
    SetRoom(room, holes);
    SetTexture(150, "0.07");
    Choose(c.side, c.type, c.severalTextures);
    ASSERT_TRUE(Lay().Done) << c.side;
    EXPECT_EQ(PiecesText(*doc_.Cutting.PolotnoSheets), c.pieces) << c.side;
  }
}

}  // namespace
}  // namespace quodrel::test
