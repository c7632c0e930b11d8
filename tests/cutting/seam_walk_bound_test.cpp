// The seam walk and the start of the first seam line end on any contour: a room
// is walked to its end however many strips it takes, and a contour that would take
// more strips than any room (a corner far out, a moved wall that met a nearly
// parallel side) is not walked and not laid out.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "cutting/first_seam.h"
#include "cutting/seam_walk.h"
#include "cutting/user_sheet_layout.h"
#include "cutting_fixture.h"
#include "geometry/ceiling_region.h"
#include "region_cover.h"
#include "time_limit.h"

namespace quodrel::test {
namespace {

TEST(SeamWalkBound, ALongRoomIsWalkedToItsFoot) {
  // 48 m in strips of 50 cm: every seam height down to the floor.
  const auto room = MakeContour({{0, 0}, {0, 4800}, {100, 4800}, {100, 0}});
  CPointArray seams;
  const SeamWalk walk = WalkSeams(CeilingRegion(*room), 4850, {50, nullptr, false}, seams);
  EXPECT_TRUE(walk.Complete);
  EXPECT_EQ(walk.Steps.size(), 99u);  // 97 heights from 4800 to 0, the line above and the one below
  OrderSeamPoints(seams);
  const std::vector<double> heights = SeamHeights(seams);
  ASSERT_EQ(heights.size(), 97u);
  EXPECT_EQ(heights.back(), 0);
}

TEST(SeamWalkBound, AWalkGoesOnToACeilingCutBackByACutOutAcrossItsEnd) {
  // The cut-out takes the apex C away: the ceiling ends 40 cm short of it, and the
  // line through C crosses nothing yet. Walked down from above, and the room turned
  // upside down walked up from below.
  for (const double s : {1.0, -1.0}) {
    const auto room = MakeContour({{0, 0}, {0, 200 * s}, {200, 300 * s}, {400, 200 * s}, {400, 0}},
                                  {{{150, 260 * s}, {150, 330 * s}, {250, 330 * s}, {250, 260 * s}}});
    CeilingRegion region(*room);
    ASSERT_FALSE(region.Plain());
    CPointArray seams;
    const SeamWalk walk = WalkSeams(region, 400 * s, {100, nullptr, s < 0}, seams);
    EXPECT_TRUE(walk.Complete);
    OrderSeamPoints(seams);
    std::vector<double> heights = SeamHeights(seams);
    if (s < 0) std::reverse(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<double>{200 * s, 100 * s, 0})) << s;
  }
}

// A cut-out across both walls of the apex C leaves its tip apart: a triangle from
// y = 290 to C, over a gap down to y = 275 where the rest of the ceiling begins.
const Ring kApexRoom = {{0, 0}, {0, 200}, {200, 300}, {400, 200}, {400, 0}};
const std::vector<Ring> kCutBelowTheApex = {{{150, 260}, {150, 290}, {250, 290}, {250, 260}}};

TEST(SeamWalkBound, AWalkGoesOnPastAGapBelowATipACutOutLeavesApart) {
  // The line at 280 lies in the gap and crosses nothing: the walk goes on to the
  // rest of the ceiling, and the line stays a height the strips are cut at, so the
  // strip above it holds the tip.
  const auto room = MakeContour(kApexRoom, kCutBelowTheApex);
  CeilingRegion region(*room);
  CPointArray seams;
  const SeamWalk walk = WalkSeams(region, 380, {100, nullptr, false}, seams);
  EXPECT_TRUE(walk.Complete);
  EXPECT_EQ(walk.EmptyLines, std::vector<double>{280});
  OrderSeamPoints(seams);
  EXPECT_EQ(SeamHeights(seams), (std::vector<double>{180, 80}));
  EXPECT_EQ(BandHeights(seams, walk), (std::vector<double>{280, 180, 80}));
}

// The layout of that room in every placement type, from the wall the tip stands
// over and from one beside it, narrow pieces kept: the strips tile the ceiling,
// the tip too.
TEST_F(CuttingTest, TheTipACutOutAcrossACornerLeavesApartIsLaid) {
  SetRoom(kApexRoom, kCutBelowTheApex);
  SetTexture(95, "0");
  params_.IgnorPolMinWidth = false;
  for (const char* side : {"EA", "AB"})
    for (int type = 1; type <= 6; ++type) {
      SCOPED_TRACE(std::string(side) + " type " + std::to_string(type));
      doc_.LineRaskroy = side;
      doc_.PlacementType = type;
      ASSERT_TRUE(Lay().Done);
      EXPECT_EQ(CoverFaults(MeasureRegionCover(*doc_.Cutting.PolotnoSheets, *doc_.ResultContour), 0.01), "");
    }
}

TEST(SeamWalkBound, ACornerFarOutIsNotWalked) {
  const auto room = MakeContour({{0, 0}, {0, 8.6e16}, {3.25, 312.35}, {400, 312.35}, {400, 0}});
  const auto walk = [&] {
    CPointArray seams;
    return WalkSeams(CeilingRegion(*room), 8.6e16 + 100, {321, nullptr, false}, seams);
  };
  ASSERT_TRUE(EndsWithin(HangBudget(), [&] { (void)walk(); }));
  const SeamWalk far = walk();
  EXPECT_FALSE(far.Complete);
  EXPECT_TRUE(far.Steps.empty());
}

TEST(SeamWalkBound, AStartWhoseWidthIsLostInTheRoundingEnds) {
  // At 1e19 a step of 321 changes nothing: the steps stop after their count.
  EXPECT_TRUE(EndsWithin(HangBudget(), [] {
    (void)StartAboveCeiling(-1e19, 1e19, 321);
    (void)StartBelowCeiling(1e19, -1e19, 321);
  }));
}

// Strips 20 cm wide across a room 30 m long, laid from the 3 m side AB.
TEST_F(CuttingTest, ALongRoomInNarrowStripsIsLaidWhole) {
  SetRoom({{0, 0}, {0, 300}, {3000, 300}, {3000, 0}});
  SetTexture(20, "0");
  ASSERT_TRUE(Lay().Done);
  const Ring sizes = SizesOf(*doc_.Cutting.PolotnoSheets);
  ASSERT_EQ(sizes.size(), 150u);
  double across = 0;
  for (const auto& [along, width] : sizes) {
    EXPECT_EQ(along, 300);
    across += width;
  }
  EXPECT_NEAR(across, 3000, 1e-6);
}

// A ceiling that would take more than 2,000 strips of its narrowest width is told
// as the texture whose width it is, and no layout is left (none of the strips laid
// before); it ends at once.
TEST_F(CuttingTest, ACeilingOfMoreStripsThanAnyRoomIsRefused) {
  SetRoom({{0, 0}, {0, 300}, {8000, 300}, {8000, 0}});
  ASSERT_TRUE(Lay().Done);
  SetTexture(3.5, "0");
  const auto start = std::chrono::steady_clock::now();
  const CalcRaskroyOutcome outcome = Lay();
  EXPECT_LT(std::chrono::steady_clock::now() - start, HangBudget());
  EXPECT_FALSE(outcome.Done);
  EXPECT_FALSE(outcome.Laid);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, QString::fromUtf8("Выбранная фактура: Satin\nШирина полотна: 3.5 см"));
  EXPECT_TRUE(outcome.Emptied);
  EXPECT_TRUE(doc_.Cutting.Polotna->IsEmpty());
  EXPECT_FALSE(doc_.Cutting.IsRaskroyDone);

  // With several textures the message names the entry of the narrowest strip.
  doc_.MultiFacturaMode = doc_.AutoSeams = true;
  SetTexture(300, "0");
  for (const auto& [name, working] : {std::pair{"Glossy", 250.0}, {"Matt", 150.0}}) {
    CMaterial m;
    m.Name = QString::fromLatin1(name);
    m.Width = 300;
    m.Reserved = working;
    doc_.MultiFactura->Add(new CMultiFactura(m, CColorFactura()));
  }
  prompter_.ClearRecords();
  ASSERT_TRUE(Lay().Done);
  ASSERT_FALSE(doc_.Cutting.Polotna->IsEmpty());
  doc_.MultiFactura->GetMaterial(1)->Reserved = 3.5;
  prompter_.ClearRecords();
  EXPECT_FALSE(Lay().Laid);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, QString::fromUtf8("Выбранная фактура: Matt\nШирина полотна: 3.5 см"));
  EXPECT_TRUE(doc_.Cutting.Polotna->IsEmpty());
  EXPECT_FALSE(doc_.Cutting.IsRaskroyDone);
}

// A piece of a user film sheet that would take as many lays no strips rather than
// some of them; the same piece in strips of 20 cm is laid whole.
TEST(SeamWalkBound, AUserSheetPieceOfMoreStripsThanAnyRoomLaysNone) {
  const auto room = MakeContour({{0, 0}, {0, 300}, {8000, 300}, {8000, 0}});
  CFloatPointArray piece;
  for (const CPoint* c : *room) piece.AddPoint(c->X, c->Y, c->Name, false);
  for (const auto& [width, strips] : {std::pair{3.5, 0}, {20.0, 400}}) {
    CVectorShov record;
    record.LineRaskroy = "AB";
    record.Width = width;
    record.KoefX = record.KoefY = 0;
    int next = 5;
    const LaidPiece laid = LayPiece(piece, record, 0, next);
    ASSERT_TRUE(laid.SideFound);
    EXPECT_EQ(laid.Strips.GetCount(), strips) << width;
  }
}

}  // namespace
}  // namespace quodrel::test
