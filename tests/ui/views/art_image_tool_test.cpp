// The art view's image tools without a widget: handles, picking, moving in whole
// centimetres, resizing, turning, and the press left to the view to pan.

#include <gtest/gtest.h>

#include <cmath>

#include "art_fixture.h"
#include "editor_fixture.h"
#include "art/image_edit.h"
#include "model/ceiling_document.h"
#include "platform/chart_axes.h"
#include "ui/views/art_image_tool.h"

namespace quodrel {
namespace {

// Runs the image tool on its own against a ChartAxes sized 820 by 620 pixels over 0 to 400 and 0
// to 300 model units, so pixel points from Px and HandlePx go straight into the tool's calls with
// no widget in between.
class ArtImageToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.ResultContour = test::RectangleRoom();
    doc.Cutting.RaskroyUpVector = test::UpVector();
    // Images is created only when absent, so Add can always hand an image to it.
    if (!doc.Images) doc.Images = std::make_unique<CImageArray>();
    axes.SetSize(820, 620);
    axes.Bottom.SetMinMax(0, 400);
    axes.Left.SetMinMax(0, 300);
    // Cleared last so each test sees only the changes its own calls make.
    doc.Modified = false;
  }
  CImageEdit* Add(double cx, double cy, double w, double h) {
    auto image = test::PlacedImage(cx, cy, w, h, test::Picture(40, 30));
    CImageEdit* raw = image.get();
    doc.Images->Add(std::move(image));
    return raw;
  }
  QPoint Px(double x, double y) const { return axes.ToPixel(x, y); }
  // Handle n sits at Points[n + 2], so handles 0 to 7 are Points[2] to Points[9].
  QPoint HandlePx(const CImageEdit* image, int handle) const {
    return Px(image->Points[handle + 2].X, image->Points[handle + 2].Y);
  }

  test::EditorFixture f;
  CeilingDocument& doc = f.doc;
  ChartAxes axes;
  ArtImageTool tool{f.editor};
};

// A pixel up to 3 off the corner on each axis still grabs handle 0; 4 off on either axis grabs
// nothing (-1).
TEST_F(ArtImageToolTest, AHandleIsGrabbedWithinThreePixelsTheLowestFirst) {
  const CImageEdit* image = Add(200, 150, 100, 60);
  tool.Select(image);
  const QPoint corner = HandlePx(image, 0);
  const struct {
    int dx, dy, handle;
  } cases[] = {{0, 0, 0}, {3, 3, 0}, {-3, -3, 0}, {3, -3, 0}, {4, 0, -1}, {0, -4, -1}, {4, 4, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(tool.FindArtHandle(axes, corner.x() + c.dx, corner.y() + c.dy), c.handle) << c.dx << "," << c.dy;
  for (int handle = 0; handle < 8; ++handle) {
    const QPoint at = HandlePx(image, handle);
    EXPECT_EQ(tool.FindArtHandle(axes, at.x(), at.y()), handle);
  }
  // A tiny image has all its handles within reach: a corner wins.
  const CImageEdit* tiny = Add(50, 50, 1, 1);
  const QPoint middle = HandlePx(tiny, 4);
  EXPECT_EQ(tool.FindArtHandle(axes, middle.x(), middle.y(), tiny), 0);
  tool.Select(nullptr);
  // With nothing selected no handle is found, even at the old corner's pixel.
  EXPECT_EQ(tool.FindArtHandle(axes, corner.x(), corner.y()), -1);
}

// Model x 175 lies in both images (100 to 200 and 150 to 250); the one added later takes the
// press.
TEST_F(ArtImageToolTest, APressInOverlappingImagesMovesTheLaterInWholeCentimetres) {
  const CImageEdit* below = Add(150, 150, 100, 60);
  const CImageEdit* above = Add(200, 150, 100, 60);
  const CFloatPoint belowAt = below->GetPosition();
  const CFloatPoint start = above->GetPosition();
  const QPoint press = Px(175, 150);
  ASSERT_TRUE(tool.Press(axes, press.x(), press.y(), false));
  EXPECT_EQ(tool.Selected(), above);
  EXPECT_TRUE(tool.Moving());
  bool keep = false;
  // The pointer moves by 12.6 and -10.7 model units; the image moves in whole units, within one of
  // 12 and -11 once pixel rounding is counted.
  const QPoint to = Px(187.6, 139.3);
  EXPECT_EQ(tool.Move(axes, to.x(), to.y(), keep), ChartMoveOutcome::Repaint);
  const double dx = above->GetPosition().X - start.X;
  const double dy = above->GetPosition().Y - start.Y;
  EXPECT_EQ(dx, std::trunc(dx));
  EXPECT_EQ(dy, std::trunc(dy));
  EXPECT_NEAR(dx, 12, 1);
  EXPECT_NEAR(dy, -11, 1);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(below->GetPosition().X, belowAt.X);
  tool.Release();
  EXPECT_FALSE(tool.Moving());
  doc.Modified = false;
  // After Release a move changes nothing and leaves the document unmodified.
  EXPECT_EQ(tool.Move(axes, press.x(), press.y(), keep), ChartMoveOutcome::Nothing);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(ArtImageToolTest, WithTheTurnButtonAPressInAnotherImageTurnsTheSelected) {
  const CImageEdit* selected = Add(100, 150, 60, 40);
  const CImageEdit* other = Add(300, 150, 60, 40);
  tool.Select(selected);
  const QPoint press = Px(300, 150);
  // The last argument stands for the turn button: a press in the other image starts turning the
  // selected one instead of selecting the other.
  ASSERT_TRUE(tool.Press(axes, press.x(), press.y(), true));
  EXPECT_TRUE(tool.Rotating());
  EXPECT_EQ(tool.Selected(), selected);
  bool keep = false;
  const QPoint to = Px(300, 250);
  tool.Move(axes, to.x(), to.y(), keep);
  EXPECT_NE(selected->Angle, 0);
  EXPECT_EQ(other->Angle, 0);
  // RightPress returns true when it ends a turn.
  EXPECT_TRUE(tool.RightPress());
  EXPECT_FALSE(tool.Rotating());
}

TEST_F(ArtImageToolTest, EmptySpaceClearsTheSelectionAndIsLeftToPan) {
  const CImageEdit* image = Add(200, 150, 100, 60);
  tool.Select(image);
  const QPoint empty = Px(20, 20);
  // False means the tool leaves the press to the view, which pans.
  EXPECT_FALSE(tool.Press(axes, empty.x(), empty.y(), false));
  EXPECT_EQ(tool.Selected(), nullptr);
  // With the turn button down and nothing selected a press turns nothing.
  EXPECT_FALSE(tool.Press(axes, empty.x(), empty.y(), true));
}

TEST_F(ArtImageToolTest, ASideHandleReleasesTheProportionButton) {
  CImageEdit* image = Add(200, 150, 100, 60);
  tool.Select(image);
  const struct {
    int handle;
    bool keepAfter;
  } cases[] = {{0, true}, {7, false}};
  for (const auto& c : cases) {
    const QPoint at = HandlePx(image, c.handle);
    ASSERT_TRUE(tool.Press(axes, at.x(), at.y(), false));
    EXPECT_TRUE(tool.Resizing());
    bool keep = true;
    tool.Move(axes, at.x() + 15, at.y() + 5, keep);
    EXPECT_EQ(keep, c.keepAfter) << c.handle;
    tool.Release();
  }
  EXPECT_TRUE(doc.Modified);
  EXPECT_NE(image->Width, 100);
}

TEST_F(ArtImageToolTest, WithTheButtonUpShiftKeepsTheProportionsOfACornerDrag) {
  for (const bool shift : {false, true}) {
    CImageEdit* image = Add(200, 150, 100, 60);
    tool.Select(image);
    const QPoint at = HandlePx(image, 2);  // bottom right
    ASSERT_TRUE(tool.Press(axes, at.x(), at.y(), false));
    bool button = false;
    // The bottom-right corner moves 40 right and 4 down; without shift the width grows much more
    // than the height, so 60 over 100 falls below 0.55, while with shift the ratio stays near 0.6.
    tool.Move(axes, at.x() + 40, at.y() + 4, button, shift);
    tool.Release();
    EXPECT_GT(image->Width, 100) << shift;
    if (shift)
      EXPECT_NEAR(image->Height / image->Width, 0.6, 0.02);
    else
      EXPECT_LT(image->Height / image->Width, 0.55);
  }
}

}  // namespace
}  // namespace quodrel
