#include "art/image_crop.h"

#include <gtest/gtest.h>

#include "art/image_crop_frame.h"
#include "art_fixture.h"
#include "platform/chart_axes.h"

namespace quodrel {
namespace {

using test::Picture;
using test::PlacedImage;
using test::UpVector;

// A picture whose every pixel tells where it lies: red and green the low bits of x
// and y, blue their high bits.
QImage Coded(int w, int h) {
  QImage picture(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8)));
  return picture;
}

QPoint Origin(QRgb pixel) {
  return {qRed(pixel) | ((qBlue(pixel) >> 4) << 8), qGreen(pixel) | ((qBlue(pixel) & 15) << 8)};
}

TEST(ImageCrop, AFrameInsideTakesItsPixelsAndTheImageTakesItsSize) {
  // 2000 x 1000 px shown 200 x 100 cm: 10 pixels per cm both ways.
  EXPECT_EQ(CropPixelArea(2000, 1000, 200, 100, {50, 80}, {150, 20}), QRect(500, 200, 1000, 600));

  auto image = PlacedImage(300, 200, 200, 100, Coded(2000, 1000));
  ASSERT_TRUE(CropImage(*image, {50, 80}, {150, 20}, UpVector()));
  ASSERT_EQ(image->Image.size(), QSize(1000, 600));
  EXPECT_EQ(image->Image.format(), QImage::Format_RGB888);
  EXPECT_EQ(Origin(image->Image.pixel(0, 0)), QPoint(500, 200));
  EXPECT_EQ(Origin(image->Image.pixel(999, 599)), QPoint(1499, 799));
  EXPECT_DOUBLE_EQ(image->GetSize().X, 100);
  EXPECT_DOUBLE_EQ(image->GetSize().Y, 60);
}

TEST(ImageCrop, TheWholeFrameKeepsEveryPixelAndTheSize) {
  auto image = PlacedImage(300, 200, 200, 100, Coded(300, 200));
  image->SourceJpeg = "kept";
  image->SourceJpegKey = image->Image.cacheKey();
  const QImage before = image->Image.copy();
  EXPECT_EQ(CropPixelArea(300, 200, 200, 100, {0, 100}, {200, 0}), QRect(0, 0, 300, 200));

  ASSERT_TRUE(CropImage(*image, {0, 100}, {200, 0}, UpVector()));
  EXPECT_EQ(image->Image, before);
  EXPECT_DOUBLE_EQ(image->GetSize().X, 200);
  EXPECT_DOUBLE_EQ(image->GetSize().Y, 100);
  // The stored JPEG no longer stands for the picture.
  EXPECT_TRUE(image->SourceJpeg.isEmpty());
}

TEST(ImageCrop, TheCroppedPictureGetsTheWorkingCopyALoadedOneWould) {
  // Pixel frames of pictures shown 1 px per cm; the working copy of the result.
  const struct {
    int w, h;
    QSize work;  // 0 x 0: none
  } cases[] = {
      {1600, 1200, {640, 480}}, {600, 400, {0, 0}},
      {1000, 600, {800, 480}},                        // the larger ratio, one side at the limit
      {2000, 1000, {960, 480}}, {640, 2000, {0, 0}},  // not wider than 640: none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    auto image = PlacedImage(2000, 2000, 2500, 2500, Picture(2500, 2500));
    image->WorkImage = Picture(480, 480, Qt::blue);
    ASSERT_TRUE(CropImage(*image, {0, 2500}, {double(c.w), 2500.0 - c.h}, UpVector()));
    ASSERT_EQ(image->Image.size(), QSize(c.w, c.h));
    // The old copy never stays: it shows the picture before the crop.
    EXPECT_EQ(image->WorkImage.size(), c.work);
    if (!c.work.isEmpty()) {
      EXPECT_EQ(image->WorkImage.pixel(10, 10), qRgb(255, 0, 0));
    }
  }
}

TEST(ImageCrop, AFrameUnderOneSourcePixelIsRefusedAndThePictureKept) {
  // 100 x 100 px on 200 x 200 cm: half a pixel per cm.
  const struct {
    CFloatPoint topLeft, bottomRight;
  } cases[] = {
      {{50, 150}, {50, 50}},    // the sides dragged onto one another
      {{50, 150}, {51, 50}},    // 1 cm: half a pixel wide
      {{50, 150}, {150, 150}},  // no height
      {{0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    auto image = PlacedImage(300, 300, 200, 200, Coded(100, 100));
    image->WorkImage = Picture(10, 10);
    const qint64 picture = image->Image.cacheKey();
    const qint64 work = image->WorkImage.cacheKey();
    EXPECT_FALSE(CropImage(*image, c.topLeft, c.bottomRight, UpVector()));
    EXPECT_EQ(image->Image.cacheKey(), picture);
    EXPECT_EQ(image->WorkImage.cacheKey(), work);
    EXPECT_DOUBLE_EQ(image->GetSize().X, 200);
    EXPECT_DOUBLE_EQ(image->GetSize().Y, 200);
  }
  // No picture, or an image without size: nothing to crop.
  auto empty = PlacedImage(300, 300, 200, 200);
  EXPECT_FALSE(CropImage(*empty, {0, 200}, {200, 0}, UpVector()));
  auto flat = PlacedImage(300, 300, 0, 200, Coded(10, 10));
  EXPECT_FALSE(CropImage(*flat, {0, 200}, {0, 0}, UpVector()));
  EXPECT_EQ(flat->Image.size(), QSize(10, 10));
}

// ---------------------------------------------------------------- the frame

TEST(ImageCropFrame, StartsRoundTheWholePictureWithItsSideMiddles) {
  CropFrame frame;
  frame.Reset(200, 100);
  const CFloatPoint expected[9] = {{0, 100},  {200, 100}, {200, 0}, {0, 0},    {100, 100},
                                   {200, 50}, {100, 0},   {0, 50},  {200, 100}};
  for (int k = 0; k < 9; ++k) {
    EXPECT_DOUBLE_EQ(frame.Points[k].X, expected[k].X) << k;
    EXPECT_DOUBLE_EQ(frame.Points[k].Y, expected[k].Y) << k;
  }
}

TEST(ImageCropFrame, HandlesMoveTheirCornerOrSideAndStayInsideThePicture) {
  const struct {
    int handle;
    double x, y;
    double left, top, right, bottom;
  } cases[] = {
      {0, 50, 80, 50, 80, 200, 0},   {2, 150, 20, 0, 100, 150, 20},
      {4, 70, 60, 0, 60, 200, 0},     // the top side: only Y counts
      {5, 120, 10, 0, 100, 120, 0},   // the right side: only X counts
      {0, -30, 130, 0, 100, 200, 0},  // taken into the picture
      {2, 250, -5, 0, 100, 200, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "handle " << c.handle << " to " << c.x << ", " << c.y);
    CropFrame frame;
    frame.Reset(200, 100);
    EXPECT_EQ(frame.DragHandle(c.handle, c.x, c.y), c.handle);
    EXPECT_DOUBLE_EQ(frame.TopLeft().X, c.left);
    EXPECT_DOUBLE_EQ(frame.TopLeft().Y, c.top);
    EXPECT_DOUBLE_EQ(frame.BottomRight().X, c.right);
    EXPECT_DOUBLE_EQ(frame.BottomRight().Y, c.bottom);
    EXPECT_DOUBLE_EQ(frame.Points[4].X, (c.left + c.right) / 2);
    EXPECT_DOUBLE_EQ(frame.Points[5].Y, (c.top + c.bottom) / 2);
  }
}

TEST(ImageCropFrame, AHandleDraggedAcrossTheOppositeSideBecomesTheMirroredOne) {
  CropFrame frame;
  frame.Reset(200, 100);
  frame.DragHandle(7, 50, 0);
  // The right side dragged left beyond the left side: it is the left side now.
  int handle = frame.DragHandle(5, 20, 0);
  EXPECT_EQ(handle, 7);
  EXPECT_DOUBLE_EQ(frame.TopLeft().X, 20);
  EXPECT_DOUBLE_EQ(frame.BottomRight().X, 50);
  // The drag goes on with the new index.
  handle = frame.DragHandle(handle, 10, 0);
  EXPECT_EQ(handle, 7);
  EXPECT_DOUBLE_EQ(frame.TopLeft().X, 10);
  EXPECT_DOUBLE_EQ(frame.BottomRight().X, 50);

  // The top-left corner across both the right and the bottom side.
  frame.Reset(200, 100);
  frame.DragHandle(2, 100, 50);
  handle = frame.DragHandle(0, 150, 20);
  EXPECT_EQ(handle, 2);
  EXPECT_DOUBLE_EQ(frame.TopLeft().X, 100);
  EXPECT_DOUBLE_EQ(frame.TopLeft().Y, 50);
  EXPECT_DOUBLE_EQ(frame.BottomRight().X, 150);
  EXPECT_DOUBLE_EQ(frame.BottomRight().Y, 20);
  EXPECT_DOUBLE_EQ(frame.Points[6].X, 125);
  EXPECT_DOUBLE_EQ(frame.Points[7].Y, 35);
  // The bottom side onto the top one: no height, never a negative one.
  handle = frame.DragHandle(6, 0, 50);
  EXPECT_DOUBLE_EQ(frame.TopLeft().Y, frame.BottomRight().Y);
}

TEST(ImageCropFrame, MovingStopsAtThePicturesEdges) {
  CropFrame frame;
  frame.Reset(200, 100);
  frame.DragHandle(0, 50, 80);
  frame.DragHandle(2, 150, 20);
  frame.Move(100, 50, 110, 45);  // 10 right, 5 down
  EXPECT_DOUBLE_EQ(frame.TopLeft().X, 60);
  EXPECT_DOUBLE_EQ(frame.TopLeft().Y, 75);
  EXPECT_DOUBLE_EQ(frame.Points[6].X, 110);
  frame.Move(0, 0, 500, 500);  // far out to the top right: stops at both edges
  EXPECT_DOUBLE_EQ(frame.BottomRight().X, 200);
  EXPECT_DOUBLE_EQ(frame.TopLeft().Y, 100);
  EXPECT_DOUBLE_EQ(frame.TopLeft().X, 100);
  EXPECT_DOUBLE_EQ(frame.BottomRight().Y, 40);
  frame.Move(500, 500, 0, 0);  // to the bottom left
  EXPECT_DOUBLE_EQ(frame.TopLeft().X, 0);
  EXPECT_DOUBLE_EQ(frame.BottomRight().Y, 0);
  EXPECT_DOUBLE_EQ(frame.BottomRight().X, 100);
  EXPECT_DOUBLE_EQ(frame.TopLeft().Y, 60);
  EXPECT_DOUBLE_EQ(frame.Points[8].X, 200);  // the picture's size stays
}

TEST(ImageCropFrame, HandlesAreHitWithinThreePixelsLowestFirst) {
  ChartAxes axes;
  axes.SetMarginPercent(0);
  axes.SetSize(201, 101);
  axes.Bottom.SetMinMax(0, 200);
  axes.Left.SetMinMax(0, 100);
  CropFrame frame;
  frame.Reset(200, 100);
  const QPoint topLeft = axes.ToPixel(0, 100);
  EXPECT_EQ(frame.HitHandle(axes, topLeft.x() + 3, topLeft.y() - 3), 0);
  EXPECT_EQ(frame.HitHandle(axes, topLeft.x() + 4, topLeft.y()), -1);
  const QPoint right = axes.ToPixel(200, 50);
  EXPECT_EQ(frame.HitHandle(axes, right.x() - 2, right.y() + 3), 5);
  // A frame squeezed to a point: the corner comes before the middles.
  frame.DragHandle(2, 0, 100);
  EXPECT_EQ(frame.HitHandle(axes, topLeft.x(), topLeft.y()), 0);

  frame.Reset(200, 100);
  EXPECT_TRUE(frame.IsInside(0, 0));
  EXPECT_TRUE(frame.IsInside(200, 100));
  EXPECT_FALSE(frame.IsInside(200.5, 50));
}

}  // namespace
}  // namespace quodrel
