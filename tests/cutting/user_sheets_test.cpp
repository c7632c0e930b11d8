// User film sheets: binding to a ceiling, adding, stacking, moving and deleting
// sheets, the pieces they leave, the names of their vertices and their records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

#include "cutting/ceiling_corners.h"
#include "cutting/side_direction.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "cutting/piece_records.h"
#include "cutting_fixture.h"
#include "settings/materials.h"

namespace quodrel::test {
namespace {

const Ring kRoom{{0, 0}, {0, 300}, {400, 300}, {400, 0}};

std::unique_ptr<CUserPolotno> Rectangle(double x1, double y1, double x2, double y2) {
  const auto contour = MakeContour({{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}});
  return std::make_unique<CUserPolotno>(*contour);
}

// The vertices of a piece as "name(x,y)" in a sorted set (the order is the clipper's).
std::set<std::string> Vertices(const CFloatPointArray& piece) {
  std::set<std::string> out;
  for (const CFloatPoint* p : piece)
    out.insert(p->Name + "(" + std::to_string(std::lround(p->X)) + "," + std::to_string(std::lround(p->Y)) + ")");
  return out;
}

class UserSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ceiling_ = MakeContour(kRoom);
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
  }
  std::unique_ptr<CPointArray> ceiling_;
  std::unique_ptr<CUserPolotnoArray> sheets_;
};

TEST_F(UserSheetsTest, FirstSheetNamesItsNewVerticesAfterTheCornersAndTheRemainderTakesTheRest) {
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 200, 310)));
  const CUserPolotno& first = *(*sheets_)[0];
  ASSERT_EQ(first.Pieces->GetCount(), 1);
  const CFloatPointArray& piece = *(*first.Pieces)[0];
  EXPECT_EQ(Vertices(piece), (std::set<std::string>{"A(0,0)", "B(0,300)", "E(200,0)", "F(200,300)"}));
  ASSERT_EQ(first.Shovs->GetCount(), 1);
  // Its side: its longest stretch on a wall, AB (the sheet's edge EF is as long).
  EXPECT_EQ((*first.Shovs)[0]->LineRaskroy, "AB");

  UserSheetSource source;
  ASSERT_TRUE(AddRemainderSheet(source, *sheets_, *ceiling_, nullptr));
  EXPECT_TRUE(sheets_->HasRemainderSheet());
  const CUserPolotno& rest = *(*sheets_)[1];
  ASSERT_EQ(rest.Pieces->GetCount(), 1);
  EXPECT_EQ(Vertices(*(*rest.Pieces)[0]), (std::set<std::string>{"E(200,0)", "F(200,300)", "C(400,300)", "D(400,0)"}));
}

// A design read back recomputes every sheet at once: the names a sheet's pieces
// took when it was added, and the sides its records keep by them, must be those.
TEST_F(UserSheetsTest, SheetsAddedOneByOneAreNamedAsARecomputationNamesThem) {
  ceiling_ = MakeContour(kRoom, {{{250, 120}, {250, 180}, {330, 180}, {330, 120}}});
  sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 200, 310)));
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(150, 50, 300, 250)));
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(280, -10, 410, 310)));
  // The second sheet's piece takes a side of two of its own new corners.
  CFloatPointArray& second = *(*(*sheets_)[1]->Pieces)[0];
  std::string side;
  for (int i = 0; i < second.GetCount() && side.empty(); ++i) {
    const CFloatPoint& a = *second[i];
    const CFloatPoint& b = *second[(i + 1) % second.GetCount()];
    if (a.X == 200 && b.X == 300) side = a.Name + b.Name;
  }
  ASSERT_EQ(side.size(), 2u);
  (*(*sheets_)[1]->Shovs)[0]->LineRaskroy = side;

  const auto named = [this] {
    std::vector<std::set<std::string>> out;
    for (const CUserPolotno* sheet : *sheets_)
      for (const CFloatPointArray* piece : *sheet->Pieces) out.push_back(Vertices(*piece));
    return out;
  };
  const std::vector<std::set<std::string>> added = named();
  sheets_->RecalcUserSheets();
  EXPECT_EQ(named(), added);
  EXPECT_EQ((*(*sheets_)[1]->Shovs)[0]->LineRaskroy, side);
}

TEST_F(UserSheetsTest, StackingDecidesWhatEachSheetKeeps) {
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 200, 310)));
  // Inside the first: nothing left, refused; outside the ceiling: refused.
  EXPECT_FALSE(sheets_->AddSheet(Rectangle(20, 20, 180, 280)));
  EXPECT_FALSE(sheets_->AddSheet(Rectangle(500, 0, 600, 100)));
  // Across the first: keeps the part outside it.
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(100, 100, 300, 200)));
  ASSERT_EQ(sheets_->GetCount(), 2);
  const CFloatPointArray& across = *(*(*sheets_)[1]->Pieces)[0];
  EXPECT_NEAR(across.Area(true), 100 * 100, 1e-6);
  CFloatPoint min, max;
  across.BoundingBox(min, max);
  EXPECT_DOUBLE_EQ(min.X, 200);

  EXPECT_FALSE(sheets_->MoveSheetUp(0));
  EXPECT_FALSE(sheets_->MoveSheetDown(1));
  ASSERT_TRUE(sheets_->MoveSheetUp(1));
  // Now the former second sheet wins where they overlap.
  EXPECT_NEAR((*(*sheets_)[0]->Pieces)[0]->Area(true), 200 * 100, 1e-6);
  double firstArea = 0;
  for (const CFloatPointArray* p : *(*sheets_)[1]->Pieces) firstArea += p->Area(true);
  EXPECT_NEAR(firstArea, 200 * 300 - 100 * 100, 1e-6);

  sheets_->DeleteSheet(0);
  ASSERT_EQ(sheets_->GetCount(), 1);
}

TEST_F(UserSheetsTest, RecomputedSheetsHaveOneRecordPerPiece) {
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(100, -10, 300, 310)));
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 410, 310)));
  ASSERT_EQ((*sheets_)[1]->Pieces->GetCount(), 2);
  ASSERT_EQ((*sheets_)[1]->Shovs->GetCount(), 2);
  // The wide sheet first: one piece; back: two pieces again, each with a record.
  ASSERT_TRUE(sheets_->MoveSheetUp(1));
  EXPECT_EQ((*sheets_)[0]->Shovs->GetCount(), (*sheets_)[0]->Pieces->GetCount());
  EXPECT_EQ((*sheets_)[1]->Pieces->GetCount(), 0);
  EXPECT_EQ((*sheets_)[1]->Shovs->GetCount(), 0);
  ASSERT_TRUE(sheets_->MoveSheetDown(0));
  EXPECT_EQ((*sheets_)[1]->Pieces->GetCount(), 2);
  EXPECT_EQ((*sheets_)[1]->Shovs->GetCount(), 2);
  for (const CVectorShov* r : *(*sheets_)[1]->Shovs) EXPECT_EQ(r->LineRaskroy.size(), 2u);
}

TEST_F(UserSheetsTest, SheetOverAHoleHoldsTheHoleAfterAFlaggedPoint) {
  ceiling_ = MakeContour(kRoom, {{{100, 100}, {100, 200}, {200, 200}, {200, 100}}});
  sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 300, 310)));
  ASSERT_EQ((*sheets_)[0]->Pieces->GetCount(), 1);
  const CFloatPointArray& piece = *(*(*sheets_)[0]->Pieces)[0];
  ASSERT_EQ(piece.GetCount(), 8);
  int flagged = -1;
  for (int i = 0; i < piece.GetCount(); ++i)
    if (piece[i]->Flag) flagged = flagged < 0 ? i : 99;
  EXPECT_EQ(flagged, 4);
  std::set<std::string> hole;
  for (int i = 4; i < 8; ++i) hole.insert(piece[i]->Name);
  EXPECT_EQ(hole, (std::set<std::string>{"E", "F", "G", "H"}));
  EXPECT_NEAR(piece.Area(true), 300 * 300 - 100 * 100, 1e-6);
}

// Holes that overlap are left out of a sheet once: a cut-out repeated as the hole
// it is, two crossing ones as their union, the crossings named after the corners.
TEST_F(UserSheetsTest, SheetOverOverlappingHolesLeavesOutWhatTheyCoverOnce) {
  const Ring square{{100, 100}, {100, 200}, {200, 200}, {200, 100}};
  const Ring across{{150, 50}, {150, 150}, {300, 150}, {300, 50}};
  const struct {
    std::vector<Ring> holes;
    double covered;
    std::set<std::string> innerNames;
  } cases[] = {
      {{square, square}, 100 * 100, {"E", "F", "G", "H"}},
      {{square, across}, 100 * 100 + 150 * 100 - 50 * 50, {"E", "F", "G", "I", "K", "L", "M", "N"}},
  };
  for (const auto& c : cases) {
    ceiling_ = MakeContour(kRoom, c.holes);
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
    ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 410, 310)));
    ASSERT_EQ((*sheets_)[0]->Pieces->GetCount(), 1);
    const CFloatPointArray& piece = *(*(*sheets_)[0]->Pieces)[0];
    EXPECT_NEAR(piece.Area(true), 400 * 300 - c.covered, 1e-6);
    std::set<std::string> inner;
    bool inRun = false;
    for (const CFloatPoint* p : piece)
      if ((inRun = inRun || p->Flag)) inner.insert(p->Name);
    EXPECT_EQ(inner, c.innerNames);
  }
}

// A corner of the ceiling or of a hole in a straight run of its sides (a level's
// ends leave such corners) is a vertex of the piece over it however the drawing
// lies: the clipper drops one inside a horizontal run only, so a turn by a quarter
// took it out of the piece, and with it a reference side that named it.
TEST_F(UserSheetsTest, CornersInAStraightRunAreVerticesOfThePieceHoweverTurned) {
  const Ring room{{0, 0}, {0, 300}, {250, 300}, {400, 300}, {400, 180}, {400, 0}};
  const Ring hole{{100, 100}, {100, 150}, {200, 150}, {200, 100}, {160, 100}};
  for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
    ceiling_ = MakeContour(room, {hole});
    ceiling_->Rotate(turn, false);
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
    CPointArray cover;
    for (const auto& [x, y] : Ring{{-10, -10}, {-10, 310}, {410, 310}, {410, -10}}) cover.AddPoint({}, x, y);
    cover.Rotate(turn, false);
    ASSERT_TRUE(sheets_->AddSheet(std::make_unique<CUserPolotno>(cover))) << turn;
    ASSERT_EQ((*sheets_)[0]->Pieces->GetCount(), 1) << turn;
    std::set<std::string> names;
    for (const CFloatPoint* p : *(*(*sheets_)[0]->Pieces)[0]) names.insert(p->Name);
    EXPECT_EQ(names, (std::set<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"})) << turn;
  }
}

// Two sheets that meet at a corner on a side of the remainder's piece: that corner
// is a vertex of the piece in every turn of the drawing (the clipper leaves out a
// corner inside a horizontal run of edges), so that a side naming it is found.
TEST_F(UserSheetsTest, ACornerWhereSheetsMeetOnASideOfAPieceIsAVertexHoweverTurned) {
  for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
    SCOPED_TRACE(turn);
    ceiling_ = MakeContour(kRoom);
    ceiling_->Rotate(turn, false);
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
    for (const Ring& drawn :
         {Ring{{100, 150}, {100, 280}, {250, 280}, {250, 150}}, Ring{{150, 20}, {150, 150}, {250, 150}, {250, 20}}}) {
      auto sheet = MakeContour(drawn);
      sheet->Rotate(turn, false);
      ASSERT_TRUE(sheets_->AddSheet(std::make_unique<CUserPolotno>(*sheet)));
    }
    ASSERT_TRUE(AddRemainderSheet(UserSheetSource(), *sheets_, *ceiling_, nullptr));
    const CFloatPointArray& rest = *(*sheets_->Last()->Pieces)[0];
    CFloatPoint corner(250, 150);
    corner.Rotate(turn, false);
    EXPECT_TRUE(std::any_of(rest.begin(), rest.end(), [&corner](const CFloatPoint* p) {
      return std::fabs(p->X - corner.X) < 1e-6 && std::fabs(p->Y - corner.Y) < 1e-6;
    }));
  }
}

// Sheets drawn flush meet only to the rounding of their corners, which a turn of
// the drawing redoes: a corner of one lies a hair inside or outside the other's
// edge. The pieces are the same whichever: before, a corner 0.000003 cm outside
// left the remainder a notch there (two vertices), one 0.00004 cm inside none, so a
// side starting at that corner started elsewhere after a turn.
TEST_F(UserSheetsTest, ACornerAHairOffAnotherSheetsEdgeLeavesThePiecesItLeavesOnIt) {
  // The first sheet's corner C on the slanted edge (250,-10)-(150,310) of the second.
  const auto pieces = [this](double off) {
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
    const double length = std::hypot(320.0, 100.0);
    const double cx = 200 + off * 320 / length, cy = 150 + off * 100 / length;
    const Ring first{{150, 310}, {cx, cy}, {-30, 150}, {-30, 310}};
    const Ring second{{-10, -10}, {-10, 310}, {150, 310}, {250, -10}};
    for (const Ring& drawn : {first, second})
      EXPECT_TRUE(sheets_->AddSheet(std::make_unique<CUserPolotno>(*MakeContour(drawn))));
    EXPECT_TRUE(AddRemainderSheet(UserSheetSource(), *sheets_, *ceiling_, nullptr));
    std::vector<std::string> lists;
    for (const CUserPolotno* sheet : *sheets_) {
      // Each piece's vertices in order from the least, as the clipper may start a
      // ring anywhere.
      std::string list;
      for (const CFloatPointArray* piece : *sheet->Pieces) {
        std::vector<std::string> ring;
        for (const CFloatPoint* p : *piece) {
          char at[64];
          std::snprintf(at, sizeof at, "(%.1f,%.1f)", p->X, p->Y);
          ring.push_back(at);
        }
        std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
        for (const std::string& at : ring) list += at;
        list += "; ";
      }
      lists.push_back(list);
    }
    return lists;
  };
  const std::vector<std::string> flush = pieces(0);
  ASSERT_EQ(flush.size(), 3u);
  EXPECT_NE(flush[2].find("(200.0,150.0)"), std::string::npos) << flush[2];
  for (const double off : {-4e-4, -4e-5, -3e-6, 3e-6, 4e-5, 4e-4}) EXPECT_EQ(pieces(off), flush) << off;
}

// A sheet whose tips touch two walls leaves the remainder in two parts that meet in
// those two points: two pieces in every turn of the drawing, however the clipper
// gives them (an outline with a hole that meets it in two places, or two outlines),
// each turning the way the clipper's pieces do.
TEST_F(UserSheetsTest, PartsMeetingInTwoPointsArePiecesOfTheirOwnHoweverTurned) {
  for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
    SCOPED_TRACE(turn);
    ceiling_ = MakeContour(kRoom);
    ceiling_->Rotate(turn, false);
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
    auto diamond = MakeContour({{200, 0}, {100, 150}, {200, 300}, {300, 150}});
    diamond->Rotate(turn, false);
    ASSERT_TRUE(sheets_->AddSheet(std::make_unique<CUserPolotno>(*diamond)));
    ASSERT_TRUE(AddRemainderSheet(UserSheetSource(), *sheets_, *ceiling_, nullptr));
    const CUserPolotno& rest = *sheets_->Last();
    ASSERT_EQ(rest.Pieces->GetCount(), 2);
    const auto clockwise = [](const CFloatPointArray& ring) {
      double twice = 0;
      for (int i = 0; i < ring.GetCount(); ++i)
        twice += ring[i]->X * ring.NextCyclic(i)->Y - ring.NextCyclic(i)->X * ring[i]->Y;
      return twice < 0;
    };
    for (const CFloatPointArray* piece : *rest.Pieces) {
      EXPECT_NEAR(piece->Area(true), 45000, 1e-6);
      // The same sense as the sheet's piece, which the clipper gave.
      EXPECT_EQ(clockwise(*piece), clockwise(*(*(*sheets_)[0]->Pieces)[0]));
    }
  }
}

// A cut-out across a wall whose corners lie just outside it, closer to the wall
// than the naming of the vertices reaches (0.1): the piece keeps the vertices where
// the cut-out's sides cross the wall, and leaves the ceiling nowhere.
TEST_F(UserSheetsTest, PieceStaysInsideAWallThatACutOutCrossesJustPastItsCorners) {
  const struct {
    Ring hole;
    double covered;
  } cases[] = {
      {{{-0.05, 100}, {-0.05, 150}, {20, 150}, {20, 100}}, 20 * 50},
      {{{100, 280}, {100, 300.08}, {160, 300.08}, {160, 280}}, 60 * 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.covered);
    ceiling_ = MakeContour(kRoom, {c.hole});
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
    ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 410, 310)));
    ASSERT_EQ((*sheets_)[0]->Pieces->GetCount(), 1);
    const CFloatPointArray& piece = *(*(*sheets_)[0]->Pieces)[0];
    for (const CFloatPoint* p : piece) {
      EXPECT_TRUE(p->X >= 0 && p->X <= 400 && p->Y >= 0 && p->Y <= 300) << p->Name << "(" << p->X << "," << p->Y << ")";
    }
    EXPECT_NEAR(piece.Area(true), 400 * 300 - c.covered, 1e-6);
  }
}

TEST_F(UserSheetsTest, AnEdgePassingJustBesideACornerStaysWhereTheSheetEnds) {
  // The sheet's edge y = 50 meets wall DE 0.04 cm below corner D: the piece ends
  // there, named after D, and does not reach over its edge into the remainder.
  ceiling_ = MakeContour({{0, 0}, {0, 100}, {100, 100}, {110, 50.04}, {100, 0}});
  sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 120, 50)));
  ASSERT_TRUE(AddRemainderSheet(UserSheetSource(), *sheets_, *ceiling_, nullptr));
  ASSERT_EQ((*sheets_)[0]->Pieces->GetCount(), 1);
  const CFloatPointArray& piece = *(*(*sheets_)[0]->Pieces)[0];
  CFloatPoint min, max;
  piece.BoundingBox(min, max);
  EXPECT_EQ(max.Y, 50);
  EXPECT_NEAR(piece.Area(true), 50 * 100 + 50 * 10 * (50 / 50.04) / 2, 1e-6);
  EXPECT_EQ(std::count_if(piece.begin(), piece.end(), [](const CFloatPoint* p) { return p->Name == "D"; }), 1);
}

// Holes built edge to edge whose corners on the side they share lie 0.08 apart,
// both at (150, 150) to the naming's 0.1: the piece round them keeps each corner
// where it is, under its own name, so that its edge from the taller hole's corner
// does not cut across that hole from the shorter one's.
TEST_F(UserSheetsTest, CornersOfHolesBuiltEdgeToEdgeCloserThanTheNamingKeepTheirPlaces) {
  ceiling_ = MakeContour(kRoom, {{{150, 100}, {150, 149.96}, {200, 149.96}, {200, 100}},
                                 {{100, 100}, {100, 150.04}, {150, 150.04}, {150, 100}}});
  sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 410, 310)));
  ASSERT_EQ((*sheets_)[0]->Pieces->GetCount(), 1);
  const CFloatPointArray& piece = *(*(*sheets_)[0]->Pieces)[0];
  EXPECT_NEAR(piece.Area(true), 400 * 300 - 50 * 49.96 - 50 * 50.04, 1e-6);
  std::set<std::string> corners;
  for (const CFloatPoint* p : piece)
    if (p->X == 150 && p->Y > 149) corners.insert(p->Name + "(" + std::to_string(p->Y).substr(0, 6) + ")");
  EXPECT_EQ(corners, (std::set<std::string>{"F(149.96)", "K(150.04)"}));
}

TEST_F(UserSheetsTest, ANeedleOfTheOutlineDoesNotSplitASheet) {
  // A level's step that the next wall runs back along: the outline goes up from E to
  // F and back down past E, 0.003 cm beside it. The needle bounds no film, so the
  // sheet across it is one piece, turned or not.
  const Ring room{{0, 0}, {0, 300}, {400, 300}, {400, 0}, {200, 0}, {200, 100}, {200.004, -50}};
  for (const double turn : {0.0, 90.0}) {
    ceiling_ = MakeContour(room);
    ceiling_->Rotate(turn, false);
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
    const auto sheet = MakeContour({{150, -60}, {150, 50}, {410, 50}, {410, -60}});
    sheet->Rotate(turn, false);
    ASSERT_TRUE(sheets_->AddSheet(std::make_unique<CUserPolotno>(*sheet))) << turn;
    ASSERT_EQ((*sheets_)[0]->Pieces->GetCount(), 1) << turn;
    // Right of the needle down to DE; left of it down to the slanted wall GA.
    EXPECT_NEAR((*(*sheets_)[0]->Pieces)[0]->Area(true), 200 * 50 + 50 * 50 + (200 * 200 - 150 * 150) / 8.0, 0.1)
        << turn;
  }
}

TEST_F(UserSheetsTest, SheetPartlyOverAHoleGoesRoundIt) {
  ceiling_ = MakeContour(kRoom, {{{150, 100}, {150, 200}, {250, 200}, {250, 100}}});
  sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 200, 310)));
  const CFloatPointArray& piece = *(*(*sheets_)[0]->Pieces)[0];
  for (const CFloatPoint* p : piece) EXPECT_FALSE(p->Flag);
  EXPECT_NEAR(piece.Area(true), 200 * 300 - 50 * 100, 1e-6);
}

TEST_F(UserSheetsTest, PartsMeetingInAPointOrAlmostArePiecesOfTheirOwn) {
  // A triangle hanging from above the room with its tip on the floor, or closer to
  // it than the layout's rounding of a turned piece (0.01) can keep apart, leaves
  // the remainder in two pieces; a tip further up leaves one.
  const struct {
    double tip;
    int pieces;
  } cases[] = {{0, 2}, {0.005, 2}, {0.5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    sheets_ = std::make_unique<CUserPolotnoArray>(*ceiling_);
    const auto triangle = MakeContour({{100, 310}, {300, 310}, {200, c.tip}});
    ASSERT_TRUE(sheets_->AddSheet(std::make_unique<CUserPolotno>(*triangle)));
    ASSERT_TRUE(AddRemainderSheet(UserSheetSource(), *sheets_, *ceiling_, nullptr));
    const CUserPolotno& rest = *sheets_->Last();
    ASSERT_EQ(rest.Pieces->GetCount(), c.pieces);
    double area = 0;
    for (const CFloatPointArray* piece : *rest.Pieces) area += piece->Area(true);
    // The room less the triangle, less the neck under a tip that almost touches.
    const double triangleArea = 100 * (300 - c.tip) * (300 - c.tip) / (310 - c.tip);
    EXPECT_NEAR(area, 400 * 300 - triangleArea, c.pieces == 2 ? 400 * c.tip / 2 + 1e-6 : 1e-6);
  }
}

TEST_F(UserSheetsTest, DifferenceDropsSliversAndVerticesOfNoArea) {
  CFloatPointArrayArray a;
  a.Add(std::make_unique<CFloatPointArray>());
  // A square with a vertex on its bottom edge and a spike of 0.8 cm² on its right.
  for (auto [x, y] : Ring{{0, 0}, {50, 0}, {100, 0}, {100, 49.8}, {104, 50}, {100, 50.2}, {100, 100}, {0, 100}})
    a[0]->AddPoint(x, y, {}, false);
  CFloatPointArrayArray b;
  b.Add(std::make_unique<CFloatPointArray>());
  for (auto [x, y] : Ring{{200, 200}, {200, 300}, {300, 300}}) b[0]->AddPoint(x, y, {}, false);
  const CFloatPointArrayArray rest = CUserPolotnoArray::SubtractSheets(a, b);
  ASSERT_EQ(rest.GetCount(), 1);
  EXPECT_EQ(rest[0]->GetCount(), 4);
  EXPECT_NEAR(rest[0]->Area(false), 100 * 100, 1e-6);

  // A strip 0.4 cm wide (40 cm²) has no area; one 0.6 cm wide (60 cm²) has.
  const CFloatPointArrayArray thin = CUserPolotnoArray::SubtractSheets(a, a);
  EXPECT_TRUE(thin.IsEmpty());
  CFloatPointArray strip;
  for (auto [x, y] : Ring{{0, 0}, {0, 0.4}, {100, 0.4}, {100, 0}}) strip.AddPoint(x, y, {}, false);
  EXPECT_TRUE(CUserPolotnoArray::HasZeroArea(strip));
  strip[1]->Y = strip[2]->Y = 0.6;
  EXPECT_FALSE(CUserPolotnoArray::HasZeroArea(strip));
}

// Parts left out that meet are one bare part of the ceiling: 30 cm² beside 30 cm²
// are 60 cm², too much to leave out, however they meet; apart, each may go.
TEST_F(UserSheetsTest, LeftOutPartsThatMeetCountTogether) {
  using Corners = std::vector<CFloatPoint>;
  const auto box = [](double x1, double y1, double x2, double y2) {
    return Corners{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
  };
  // The first part: 0.3 x 100 cm.
  const Corners first = box(0, 0, 100, 0.3);
  const struct {
    const char* Case;
    Corners Second;
    bool Allowed;
  } cases[] = {
      {"corner on corner", box(100, 0.3, 200, 0.6), false},
      {"along an edge, no corner shared", box(-40, 0.3, 60, 0.6), false},
      {"a corner on an edge", {{50, 0.3}, {150, 0.9}, {150, 0.3}}, false},
      {"crossing without a corner inside", box(40, -20, 40.3, 20), false},
      {"inside", box(10, 0.1, 20, 0.2), false},
      {"apart by 0.1 cm", box(0, 0.4, 100, 0.7), true},
  };
  for (const auto& c : cases) {
    LeftOutParts parts;
    parts.Add(first, 30);
    EXPECT_EQ(parts.Allows(c.Second, 30), c.Allowed) << c.Case;
  }
}

TEST_F(UserSheetsTest, TurnedCeilingTurnsTheSheetsAndDrawnSheetsLandTurned) {
  const struct {
    CFloatPoint p0, p1;
    double angle;
  } directions[] = {{{0, 0}, {0, 300}, 0},
                    {{0, 0}, {300, 0}, 90},
                    {{0, 0}, {-300, 0}, 270},
                    {{0, 0}, {0, -300}, 180},
                    {{0, 0}, {100, 100}, 45}};
  for (const auto& d : directions) EXPECT_NEAR(DirectionFromUp(d.p0, d.p1), d.angle, 1e-9);

  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 200, 310)));
  // The ceiling turned by 90 degrees clockwise: AB now points right.
  ceiling_->Rotate(90, false);
  sheets_->SetPotolok(*ceiling_);
  EXPECT_TRUE(sheets_->IsStaleFor(*ceiling_));
  sheets_->LayoutSheets(CFloatPoint((*ceiling_)[0]->X, (*ceiling_)[0]->Y),
                        CFloatPoint((*ceiling_)[1]->X, (*ceiling_)[1]->Y));
  EXPECT_NEAR(sheets_->Turn, 90, 1e-9);
  sheets_->RecalcUserSheets();
  EXPECT_FALSE(sheets_->IsStaleFor(*ceiling_));
  EXPECT_NEAR((*(*sheets_)[0]->Pieces)[0]->Area(true), 200 * 300, 1e-6);
  // The outline keeps the first orientation; a sheet drawn now is stored turned back.
  EXPECT_DOUBLE_EQ((*(*sheets_)[0]->Outline)[2]->X, 200);
  const auto drawn = MakeContour({{0, 0}, {0, -100}, {300, -100}, {300, 0}});
  const std::unique_ptr<CPointArray> outline = sheets_->OutlineOf(*drawn);
  EXPECT_NEAR((*outline)[1]->X, 100, 1e-9);
  EXPECT_NEAR((*outline)[1]->Y, 0, 1e-9);
}

TEST_F(UserSheetsTest, ShrinkWorksOnCopies) {
  ASSERT_TRUE(sheets_->AddSheet(Rectangle(-10, -10, 200, 310)));
  const std::vector<CFloatPointArrayArray> shrunk = sheets_->ApplyShrink(0.1, 0.1, 1, false);
  ASSERT_EQ(shrunk.size(), 1u);
  CFloatPoint min, max;
  shrunk[0].BoundingBox(min, max);
  EXPECT_NEAR(max.Y, 270, 1e-9);
  (*sheets_)[0]->Pieces->BoundingBox(min, max);
  EXPECT_DOUBLE_EQ(max.Y, 300);
}

// A piece of the named vertices, in ring order.
std::unique_ptr<CFloatPointArray> PieceOf(const std::vector<std::tuple<const char*, double, double>>& corners) {
  auto list = std::make_unique<CFloatPointArray>();
  for (const auto& [name, x, y] : corners) list->AddPoint(x, y, name, false);
  return list;
}

// A sheet's records follow its pieces through a turn: the recomputation lists the
// turned pieces in another order and names their vertices anew. Each record goes to
// the piece its own turned into, its side to the new names of the same corners in
// the same order; a piece nothing turned into takes the template with its first
// two vertices as its side; the record of a piece that is gone goes with it.
TEST(PiecesBeforeTest, RecordsFollowTheirPiecesAndTheirSidesKeepTheirCorners) {
  CUserPolotno sheet;
  sheet.Pieces->Add(PieceOf({{"A", 0, 0}, {"B", 0, 100}, {"E", 50, 100}, {"F", 50, 0}}));
  sheet.Pieces->Add(PieceOf({{"F", 50, 0}, {"E", 50, 100}, {"C", 120, 100}, {"D", 120, 0}}));
  sheet.Pieces->Add(PieceOf({{"G", 200, 0}, {"H", 200, 30}, {"I", 230, 0}}));
  sheet.Shovs->Template->TypeRaskroy = 3;
  for (const char* side : {"EF", "CD", "GH"}) {
    sheet.Shovs->AddCopy(*sheet.Shovs->Template);
    sheet.Shovs->Last()->LineRaskroy = side;
    sheet.Shovs->Last()->TypeRaskroy = sheet.Shovs->GetCount();
  }
  const PieceWalls noWalls(CPointArray(), {});
  const PiecesBefore before(sheet, noWalls);

  // Turned by 90 degrees ((x, y) to (y, -x)): the second piece comes first, named
  // anew; the triangle is gone and a new square has come.
  sheet.Pieces = std::make_unique<CFloatPointArrayArray>();
  sheet.Pieces->Add(PieceOf({{"K", 0, -120}, {"L", 0, -50}, {"M", 100, -50}, {"N", 100, -120}}));
  sheet.Pieces->Add(PieceOf({{"M", 100, -50}, {"L", 0, -50}, {"A", 0, 0}, {"B", 100, 0}}));
  sheet.Pieces->Add(PieceOf({{"P", 300, 0}, {"Q", 300, 10}, {"R", 310, 10}, {"S", 310, 0}}));
  before.PutRecordsInPieceOrder(sheet, 90, noWalls);

  ASSERT_EQ(sheet.Shovs->GetCount(), 3);
  // CD: C (120, 100) is now (100, -120), N; D (120, 0) is (0, -120), K.
  EXPECT_EQ((*sheet.Shovs)[0]->LineRaskroy, "NK");
  EXPECT_EQ((*sheet.Shovs)[0]->TypeRaskroy, 2);
  // EF: E (50, 100) is now (100, -50), M; F (50, 0) is (0, -50), L.
  EXPECT_EQ((*sheet.Shovs)[1]->LineRaskroy, "ML");
  EXPECT_EQ((*sheet.Shovs)[1]->TypeRaskroy, 1);
  EXPECT_EQ((*sheet.Shovs)[2]->LineRaskroy, "PQ");
  EXPECT_EQ((*sheet.Shovs)[2]->TypeRaskroy, 3);
}

// A piece whose first vertex is doubled (an edge of no length, as the clipper
// leaves one now and then) lays from the first two vertices of different names: a
// side of no length has no direction, and its strips lay every which way.
TEST(PiecesBeforeTest, APieceStartingWithADoubledVertexLaysFromItsFirstEdgeOfSomeLength) {
  const auto doubled = [&] {
    return PieceOf({{"P", -162, 59.4}, {"P", -162, 59.4}, {"V", -60.4, 0}, {"B", -167, 0}, {"R", -167, 62.4}});
  };
  EXPECT_EQ(FirstSideName(*doubled()), "PV");
  EXPECT_EQ(FirstSideName(*PieceOf({{"A", 0, 0}, {"B", 0, 10}, {"C", 10, 0}})), "AB");

  // A piece that was not there before, and a record whose side names the doubled vertex.
  const PieceWalls noWalls(CPointArray(), {});
  CUserPolotno sheet;
  const PiecesBefore before(sheet, noWalls);
  sheet.Pieces->Add(doubled());
  sheet.Shovs->AddCopy(*sheet.Shovs->Template);
  before.PutRecordsInPieceOrder(sheet, 0, noWalls);
  ASSERT_EQ(sheet.Shovs->GetCount(), 1);
  EXPECT_EQ((*sheet.Shovs)[0]->LineRaskroy, "PV");

  CUserPolotnoArray sheets;
  sheets.Add(std::make_unique<CUserPolotno>());
  sheets[0]->Pieces->Add(doubled());
  sheets[0]->Shovs->AddCopy(*sheets[0]->Shovs->Template);
  (*sheets[0]->Shovs)[0]->LineRaskroy = "PP";
  sheets.GiveSidesToPieces();
  EXPECT_EQ((*sheets[0]->Shovs)[0]->LineRaskroy, "PV");
}

// A piece made anew with two vertices 0.009 cm apart across the wall its side lay
// on (the clipper's crossing and the corner it belongs at): the side keeps its end
// on the wall. From the vertex beside it, the side would run askew of the wall by
// a hair, and a strip more or less may be cut.
TEST(PiecesBeforeTest, ASideKeepsItsEndOnTheWallOfTwoVerticesAtOnePlace) {
  CPointArray ceiling;
  for (const auto& [name, x, y] :
       std::vector<std::tuple<const char*, double, double>>{{"A", 0, 0}, {"B", 0, 400}, {"C", 600, 400}, {"D", 600, 0}})
    ceiling.AddPoint(name, x, y);
  const PieceWalls walls(ceiling, {});
  CUserPolotno sheet;
  sheet.Pieces->Add(PieceOf({{"P", 420, 0}, {"Q", 100, 0}, {"R", 100, 200}, {"S", 420, 200}}));
  sheet.Shovs->AddCopy(*sheet.Shovs->Template);
  sheet.Shovs->Last()->LineRaskroy = "PQ";
  const PiecesBefore before(sheet, walls);

  sheet.Pieces = std::make_unique<CFloatPointArrayArray>();
  sheet.Pieces->Add(PieceOf({{"O", 420, 0.009}, {"P", 420, 0}, {"Q", 100, 0}, {"R", 100, 200}, {"S", 420, 200}}));
  before.PutRecordsInPieceOrder(sheet, 0, walls);
  ASSERT_EQ(sheet.Shovs->GetCount(), 1);
  EXPECT_EQ((*sheet.Shovs)[0]->LineRaskroy, "PQ");
}

// A cut-out on a wall is made anew on the turned ceiling, its corners elsewhere
// along its curve: the piece it notches no longer has its old outline turned, but
// keeps its record (its roll and placement) and its side; a piece of another size
// left over takes the record of the earlier piece it overlaps (a length typed after
// a turn builds the drawing anew, turned back and changed).
TEST(PiecesBeforeTest, APieceNotchedByACurveMadeAnewKeepsItsRecord) {
  // A 200 × 100 piece from (0, 0) with a half circle of radius 30 cut into its top
  // side at x = 100, in `corners` steps starting half a step in when `shifted`.
  const auto notched = [](bool shifted, double turn) {
    auto list = std::make_unique<CFloatPointArray>();
    list->AddPoint(0, 0, "A", false);
    list->AddPoint(0, 100, "B", false);
    list->AddPoint(70, 100, "C", false);
    const int corners = 12;
    for (int k = 1; k < corners; ++k) {
      const double angle = M_PI * (k + (shifted ? 0.5 : 0)) / corners;
      if (angle >= M_PI) break;
      list->AddPoint(100 - 30 * std::cos(angle), 100 - 30 * std::sin(angle), "P" + std::to_string(k), false);
    }
    list->AddPoint(130, 100, "D", false);
    list->AddPoint(200, 100, "E", false);
    list->AddPoint(200, 0, "F", false);
    list->Rotate(turn, false);
    return list;
  };
  const auto square = [](double x, double size, double turn) {
    auto list = std::make_unique<CFloatPointArray>();
    list->AddPoint(x, 0, "G", false);
    list->AddPoint(x, size, "H", false);
    list->AddPoint(x + size, size, "I", false);
    list->AddPoint(x + size, 0, "J", false);
    list->Rotate(turn, false);
    return list;
  };
  CUserPolotno sheet;
  sheet.Pieces->Add(notched(false, 0));
  sheet.Pieces->Add(square(300, 80, 0));
  sheet.Shovs->Template->Width = 50;
  for (const char* side : {"EF", "HI"}) {
    sheet.Shovs->AddCopy(*sheet.Shovs->Template);
    sheet.Shovs->Last()->LineRaskroy = side;
    sheet.Shovs->Last()->Width = sheet.Shovs->GetCount() * 100;
  }
  const PieceWalls noWalls(CPointArray(), {});
  const PiecesBefore before(sheet, noWalls);

  // After the turn the square comes first, now half its size; the notched piece's
  // curve has its corners half a step on.
  sheet.Pieces = std::make_unique<CFloatPointArrayArray>();
  sheet.Pieces->Add(square(300, 40, 90));
  sheet.Pieces->Add(notched(true, 90));
  before.PutRecordsInPieceOrder(sheet, 90, noWalls);

  ASSERT_EQ(sheet.Shovs->GetCount(), 2);
  EXPECT_EQ((*sheet.Shovs)[0]->LineRaskroy, "GH");
  EXPECT_EQ((*sheet.Shovs)[0]->Width, 200);
  EXPECT_EQ((*sheet.Shovs)[1]->LineRaskroy, "EF");
  EXPECT_EQ((*sheet.Shovs)[1]->Width, 100);
}

// The naming looks the corners of a ceiling with cut-outs of many corners up by
// their place: the corner a vertex lies on (0.001), the outline's before the holes',
// else the first at its tenths. Two holes built edge to edge put corners 0.04
// apart; every place near a corner, on either side of each tolerance, finds what
// going through every corner finds.
TEST(CeilingCornersTest, FindEveryCornerTheNamingFinds) {
  auto ceiling = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  ceiling->InnerContours->Add(MakeContour({{100, 100}, {100, 200}, {200, 200}, {200, 100}}));
  ceiling->InnerContours->Add(MakeContour({{200.04, 100}, {200.04, 200}, {300, 200}, {300, 100}}));
  ceiling->InnerContours->Add(MakeContour({{0.05, 0.05}, {0.05, 50}, {50, 0.05}}));
  ceiling->InnerContours->Add(MakeContour({{390, 150}, {395, 150.06}}));  // a slit
  const CeilingCorners corners(*ceiling);
  const double offsets[] = {0, 0.0005, -0.0009, 0.0011, 0.03, -0.049, 0.051, 0.07, -0.12, 0.16, 0.3};
  int found = 0, places = 0;
  const auto check = [&](const CPointArray& ring) {
    for (const CPoint* c : ring)
      for (const double dx : offsets)
        for (const double dy : offsets) {
          const double x = c->X + dx, y = c->Y + dy;
          const CPoint* expected = CUserPolotnoArray::CeilingCornerAt(*ceiling, x, y);
          EXPECT_EQ(corners.At(x, y), expected) << x << ", " << y;
          found += expected != nullptr;
          ++places;
        }
  };
  check(*ceiling);
  for (const CPointArray* inner : *ceiling->InnerContours) check(*inner);
  EXPECT_GT(found, places / 4);
  EXPECT_LT(found, places);
  EXPECT_EQ(corners.At(250, 250), nullptr);
}

}  // namespace
}  // namespace quodrel::test
