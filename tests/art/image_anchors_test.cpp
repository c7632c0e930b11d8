// Anchoring art images to the sides of the contour, the automatic choice of the
// sides, and the anchors after the layout turns the drawing.

#include <gtest/gtest.h>

#include "art/auto_anchor.h"
#include "art/image_edit.h"
#include "art_fixture.h"

namespace quodrel::test {
namespace {

class ArtAnchors : public ::testing::Test {
 protected:
  std::unique_ptr<CPointArray> room_ = RectangleRoom();
  std::unique_ptr<CImageEdit> image_ = PlacedImage(150, 100, 100, 50);
};

TEST_F(ArtAnchors, OffsetIsTheDistanceToThePerpendicularFoot) {
  const struct {
    const char* side;
    double fx, fy, offset;
  } cases[] = {
      {"AB", 0, 100, 150},   {"BC", 150, 300, 200},
      {"CD", 400, 100, 250}, {"DA", 150, 0, 100},  // the closing side, named from either end
      {"AD", 150, 0, 100},
  };
  for (const auto& c : cases) {
    image_->AnchorSide1 = c.side;
    EXPECT_TRUE(image_->CalcAnchorOffsets(*room_)) << c.side;
    EXPECT_NEAR(image_->AnchorPoint1.X, c.fx, 1e-9) << c.side;
    EXPECT_NEAR(image_->AnchorPoint1.Y, c.fy, 1e-9) << c.side;
    EXPECT_NEAR(image_->Offset1, c.offset, 1e-9) << c.side;
  }
}

TEST_F(ArtAnchors, TypingAnOffsetMovesTheImageAlongThePerpendicular) {
  image_->AnchorSide1 = "AB";
  image_->AnchorSide2 = "BC";
  ASSERT_TRUE(image_->CalcAnchorOffsets(*room_));
  ASSERT_TRUE(image_->SetAnchorOffset(120, true, *room_, UpVector()));
  EXPECT_NEAR(image_->Center.X, 120, 1e-9);
  EXPECT_NEAR(image_->Center.Y, 100, 1e-9);
  EXPECT_NEAR(image_->Offset1, 120, 1e-9);
  EXPECT_NEAR(image_->Offset2, 200, 1e-9);
  // The box follows the moved corners.
  EXPECT_NEAR(image_->Points[10].X, 70, 1e-9);
  EXPECT_NEAR(image_->Points[11].X, 170, 1e-9);
  EXPECT_NEAR(image_->GetCentre().X, 120, 1e-9);

  // A turned image keeps its turn and its box is that of the turned corners.
  image_->SetAngle(90, true);
  ASSERT_TRUE(image_->SetAnchorOffset(200, false, *room_, UpVector()));
  EXPECT_NEAR(image_->Center.Y, 100, 1e-9);  // 200 from BC
  EXPECT_NEAR(image_->Points[10].X, 95, 1e-9);
  EXPECT_NEAR(image_->Points[10].Y, 150, 1e-9);
  EXPECT_NEAR(image_->Points[11].Y, 50, 1e-9);

  // No anchor: nothing moves.
  image_->AnchorSide2.clear();
  EXPECT_FALSE(image_->SetAnchorOffset(50, false, *room_, UpVector()));
  EXPECT_NEAR(image_->Center.X, 120, 1e-9);
}

TEST_F(ArtAnchors, AFootJustBeyondTheEndOfTheSideCountsAtATenth) {
  // AB runs from (0, 0) to (0, 300): the foot of a centre above 300 lies beyond B.
  const struct {
    double y;
    bool holds;
  } cases[] = {{300.02, true}, {300.03, false}, {-0.02, true}, {-0.03, false}};
  for (const auto& c : cases) {
    auto image = PlacedImage(20, c.y, 10, 10);
    image->AnchorSide1 = "AB";
    EXPECT_EQ(image->CalcAnchorOffsets(*room_), c.holds) << c.y;
    EXPECT_EQ(image->AnchorPoint1.X == 0 && image->AnchorPoint1.Y == 0, !c.holds) << c.y;
  }
}

TEST_F(ArtAnchors, ASideThatNoLongerHoldsGetsNoPointAndNoOffset) {
  image_->AnchorSide1 = "AB";
  image_->AnchorSide2 = "BC";
  ASSERT_TRUE(image_->CalcAnchorOffsets(*room_));
  // Corner C is gone: the old anchor point does not stay behind.
  auto triangle = Room({{0, 0}, {0, 300}, {400, 0}});
  triangle->GetItem(2)->Name = "D";
  EXPECT_TRUE(image_->CalcAnchorOffsets(*triangle));
  EXPECT_EQ(image_->AnchorSide2, "BC");
  EXPECT_EQ(image_->AnchorPoint2.X, 0);
  EXPECT_EQ(image_->AnchorPoint2.Y, 0);
  EXPECT_EQ(image_->Offset2, 0);
  // An image beyond the end of every side: nothing holds.
  auto far = PlacedImage(900, 900, 10, 10);
  far->AnchorSide1 = "AB";
  EXPECT_FALSE(far->CalcAnchorOffsets(*room_));
  EXPECT_EQ(far->Offset1, 0);
}

TEST_F(ArtAnchors, CornersOfAnInnerContourNameASideTooButOnlyOuterSidesGiveAFoot) {
  room_->InnerContours->Add(Room({{0, 50}, {0, 250}, {50, 250}}).release());
  room_->InnerContours->GetItem(0)->GetItem(0)->Name = "E";
  room_->InnerContours->GetItem(0)->GetItem(1)->Name = "F";
  image_->AnchorSide1 = "EF";  // lies along AB: AB's foot
  EXPECT_TRUE(image_->CalcAnchorOffsets(*room_));
  EXPECT_NEAR(image_->AnchorPoint1.Y, 100, 1e-9);
  EXPECT_NEAR(image_->Offset1, 150, 1e-9);
}

TEST_F(ArtAnchors, AutomaticChoiceWalksFromTheReferenceSide) {
  const struct {
    const char* reference;
    const char* side1;
    const char* side2;
  } cases[] = {{"AB", "AB", "BC"}, {"BC", "BC", "CD"}, {"DA", "DA", "AB"}, {"XY", "", ""}, {"", "", ""}};
  for (const auto& c : cases) {
    auto image = PlacedImage(150, 100, 100, 50);
    AutoAnchorArtImage(*image, *room_, c.reference);
    EXPECT_EQ(image->AnchorSide1, c.side1) << c.reference;
    EXPECT_EQ(image->AnchorSide2, c.side2) << c.reference;
  }
}

TEST_F(ArtAnchors, AutomaticChoiceKeepsAnAnchorThatHoldsEvenWithAZeroCoordinate) {
  // Anchored to AB, which runs through (0, 0): the point (0, 100) holds, so AB is
  // kept and never given to anchor 2.
  image_->AnchorSide1 = "AB";
  ASSERT_TRUE(image_->CalcAnchorOffsets(*room_));
  AutoAnchorArtImage(*image_, *room_, "AB");
  EXPECT_EQ(image_->AnchorSide1, "AB");
  EXPECT_EQ(image_->AnchorSide2, "BC");

  // The same with the kept anchor second.
  auto image = PlacedImage(150, 100, 100, 50);
  image->AnchorSide2 = "AB";
  ASSERT_TRUE(image->CalcAnchorOffsets(*room_));
  AutoAnchorArtImage(*image, *room_, "AB");
  EXPECT_EQ(image->AnchorSide1, "BC");
  EXPECT_EQ(image->AnchorSide2, "AB");
}

TEST_F(ArtAnchors, TurningTheDrawingKeepsTheOffsetsAndPutsTheAnchorPointsOnTheTurnedSides) {
  for (double turn : {90.0, 180.0, -90.0, 45.0}) {
    auto room = RectangleRoom();
    CImageArray images;
    CImageEdit* image = PlacedImage(150, 100, 100, 50).release();
    images.Add(image);
    image->AnchorSide1 = "AB";
    image->AnchorSide2 = "BC";
    ASSERT_TRUE(image->CalcAnchorOffsets(*room));

    room->Rotate(turn, false);
    CFloatPoint up = UpVector();
    up.Rotate(turn, false);
    images.RotateWithDirection(up);
    images.CalcAnchorOffsets(*room);
    EXPECT_NEAR(image->BaseAngle, turn, 1e-9);
    EXPECT_NEAR(image->Offset1, 150, 1e-9) << turn;
    EXPECT_NEAR(image->Offset2, 200, 1e-9) << turn;
    CFloatPoint foot(0, 100), centre(150, 100);
    foot.Rotate(turn, false);
    centre.Rotate(turn, false);
    EXPECT_NEAR(image->AnchorPoint1.X, foot.X, 1e-9) << turn;
    EXPECT_NEAR(image->AnchorPoint1.Y, foot.Y, 1e-9) << turn;
    EXPECT_NEAR(image->Center.X, centre.X, 1e-9) << turn;
    EXPECT_NEAR(image->Center.Y, centre.Y, 1e-9) << turn;
    // The image's own top-left corner goes round with the room.
    CFloatPoint corner(100, 125);
    corner.Rotate(turn, false);
    EXPECT_NEAR(image->Points[2].X, corner.X, 1e-9) << turn;
    EXPECT_NEAR(image->Points[2].Y, corner.Y, 1e-9) << turn;
  }
}

TEST_F(ArtAnchors, AnchorPointsTurnByTheChangeOfTheTurnOnly) {
  // Without a new anchor computation in between, a second turn to the same
  // direction leaves the anchor points where the first one put them.
  CImageArray images;
  CImageEdit* image = PlacedImage(150, 100, 100, 50).release();
  images.Add(image);
  image->AnchorSide1 = "AB";
  ASSERT_TRUE(image->CalcAnchorOffsets(*room_));
  const CFloatPoint right(50, 0);  // a quarter turn
  images.RotateWithDirection(right);
  const CFloatPoint first = image->AnchorPoint1;
  const CFloatPoint centre = image->Center;
  EXPECT_NEAR(first.X, 100, 1e-9);
  EXPECT_NEAR(first.Y, 0, 1e-9);
  images.RotateWithDirection(right);
  EXPECT_EQ(image->AnchorPoint1.X, first.X);
  EXPECT_EQ(image->AnchorPoint1.Y, first.Y);
  EXPECT_EQ(image->Center.X, centre.X);
  EXPECT_EQ(image->Center.Y, centre.Y);
  // Back to the placing direction: everything is where it was placed.
  images.RotateWithDirection(UpVector());
  EXPECT_NEAR(image->AnchorPoint1.X, 0, 1e-9);
  EXPECT_NEAR(image->AnchorPoint1.Y, 100, 1e-9);
  EXPECT_EQ(image->BaseAngle, 0);
}

}  // namespace
}  // namespace quodrel::test
