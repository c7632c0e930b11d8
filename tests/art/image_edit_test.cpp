// The art image: its angle, pictures, placement, resizing and hit test.

#include "art/image_edit.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>

#include "art_fixture.h"

namespace quodrel::test {
namespace {

// The expected values follow std::fmod(angle, 360): the remainder keeps the angle's sign, so -725
// gives -5, not 355, and 359.5 stays because it is under a full turn. With false as the second
// argument, only Angle is checked here.
TEST(ArtImageAngle, KeepsItsSignAndComesBelowAFullTurn) {
  const struct {
    double angle, expected;
  } cases[] = {{360, 0},
               {-360, 0},
               {725, 5},
               {-725, -5},
               {370, 10},
               {720, 0},
               {359.5, 359.5},
               {-30, -30},
               // Angles of a damaged file: as many turns as they hold come off at once.
               {1e18, 280},
               {-1e300, -std::fmod(1e300, 360)}};
  for (const auto& c : cases) {
    // A fresh image per case, so no earlier angle is carried into the next one.
    CImageEdit image;
    image.SetAngle(c.angle, false);
    EXPECT_EQ(image.Angle, c.expected) << c.angle;
  }
}

TEST(ArtImageAngle, ReplacingTurnsTheCornersAboutTheCentreAndRefreshesTheBox) {
  auto image = PlacedImage(150, 100, 100, 50);
  image->SetAngle(90, true);
  // Turned clockwise: the top-left corner comes to the top right of the centre.
  EXPECT_NEAR(image->Points[2].X, 175, 1e-9);
  EXPECT_NEAR(image->Points[2].Y, 150, 1e-9);
  // Points[10] and Points[11] are the left-top and right-bottom of the turned shape's box, here x
  // 125..175 and y 50..150. Width and Height keep the unturned 100 × 50.
  EXPECT_NEAR(image->Points[10].X, 125, 1e-9);
  EXPECT_NEAR(image->Points[10].Y, 150, 1e-9);
  EXPECT_NEAR(image->Points[11].X, 175, 1e-9);
  EXPECT_NEAR(image->Points[11].Y, 50, 1e-9);
  EXPECT_NEAR(image->Width, 100, 1e-9);
  EXPECT_NEAR(image->Height, 50, 1e-9);
}

// Every listed working copy is 480 high, with its width scaled in proportion. For example, 1300 ×
// 481 gives 1300·480/481 ≈ 1297.3, kept as 1297. 641 × 480 gets none, so both sides must exceed
// 640 × 480.
TEST(ArtImagePictures, WorkingCopyOnlyForPicturesLargerThan640By480) {
  PictureFiles files;
  const struct {
    int w, h, workW, workH;  // 0 x 0: no working copy
    const char* type;
  } cases[] = {{3000, 2000, 720, 480, "jpg"}, {4000, 3000, 640, 480, "jpg"}, {1000, 400, 0, 0, "jpg"},
               {641, 480, 0, 0, "jpg"},       {641, 481, 640, 480, "jpg"},   {1500, 1000, 720, 480, "bmp"},
               {1300, 481, 1297, 480, "bmp"}};
  for (const auto& c : cases) {
    const QString path = files.Write(QStringLiteral("p%1x%2.%3").arg(c.w).arg(c.h).arg(QLatin1String(c.type)),
                                     Picture(c.w, c.h, Qt::darkCyan));
    CImageEdit image;
    // The last two arguments are the pixel size asked for, equal to the file's own here, so Image
    // keeps that size. 120 × 80 becomes Width and Height.
    ASSERT_TRUE(image.SetupFromFile(path, 120, 80, c.w, c.h)) << c.w;
    EXPECT_EQ(image.Image.size(), QSize(c.w, c.h));
    EXPECT_EQ(image.Image.format(), QImage::Format_RGB888);
    EXPECT_EQ(image.WorkImage.size(), QSize(c.workW, c.workH)) << c.w << "x" << c.h;
    // JPEG is lossy, so the middle pixel may differ from the drawn colour by up to 4 per channel.
    if (c.workW) {
      const QColor middle = image.WorkImage.pixelColor(c.workW / 2, c.workH / 2);
      const QColor drawn(Qt::darkCyan);
      EXPECT_NEAR(middle.red(), drawn.red(), 4) << c.type;
      EXPECT_NEAR(middle.green(), drawn.green(), 4) << c.type;
      EXPECT_NEAR(middle.blue(), drawn.blue(), 4) << c.type;
    }
    EXPECT_EQ(image.Width, 120);
    EXPECT_EQ(image.Height, 80);
  }
}

TEST(ArtImagePictures, ThePictureKeepsItsPixelsAtItsOwnSizeAndIsStretchedToAnother) {
  PictureFiles files;
  QImage stripes(4, 2, QImage::Format_RGB888);
  stripes.fill(Qt::white);
  stripes.setPixel(0, 0, qRgb(10, 20, 30));
  stripes.setPixel(3, 1, qRgb(200, 100, 50));
  const QString path = files.Write(QStringLiteral("photo.v2.bmp"), stripes);

  CImageEdit image;
  ASSERT_TRUE(image.SetupFromFile(path, 40, 20, 4, 2));
  // Only the last suffix is dropped from the file name, so "photo.v2.bmp" becomes "photo.v2".
  EXPECT_EQ(image.FileName, QStringLiteral("photo.v2"));
  EXPECT_EQ(image.Image.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(image.Image.pixel(3, 1), qRgb(200, 100, 50));
  EXPECT_TRUE(image.WorkImage.isNull());

  CImageEdit stretched;
  // Asking for 8 × 2 from a 4 × 2 file stretches Image to the size asked for.
  ASSERT_TRUE(stretched.SetupFromFile(path, 40, 20, 8, 2));
  EXPECT_EQ(stretched.Image.size(), QSize(8, 2));
}

TEST(ArtImagePictures, AFileThatDoesNotDecodeChangesNothing) {
  PictureFiles files;
  // Text bytes under a .jpg name, to show that the extension alone does not make the file load.
  QFile text(files.Path(QStringLiteral("notes.jpg")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  const QString good = files.Write(QStringLiteral("good.bmp"), Picture(10, 10));

  const struct {
    QString path;
    int pw, ph;
  } cases[] = {{files.Path(QStringLiteral("notes.jpg")), 10, 10},
               {files.Path(QStringLiteral("missing.jpg")), 10, 10},
               {good, 0, 10},
               {good, 10, 0}};
  for (const auto& c : cases) {
    CImageEdit image;
    // Width is set beforehand to show that a failed load leaves every field as it was. Height
    // stays at its default 0.
    image.Width = 7;
    EXPECT_FALSE(image.SetupFromFile(c.path, 50, 50, c.pw, c.ph)) << c.path.toStdString();
    EXPECT_EQ(image.Width, 7);
    EXPECT_EQ(image.Height, 0);
    EXPECT_TRUE(image.Image.isNull());
    EXPECT_TRUE(image.FileName.isEmpty());
  }
}

TEST(ArtImagePictures, MirrorFlipsBothPicturesTopToBottom) {
  CImageEdit image;
  image.Image = Picture(3, 2, Qt::white);
  image.Image.setPixel(0, 0, qRgb(255, 0, 0));
  image.WorkImage = QImage(3, 2, QImage::Format_RGB32);
  image.WorkImage.fill(Qt::white);
  image.WorkImage.setPixel(2, 0, qRgb(0, 0, 255));
  image.Mirror();
  EXPECT_EQ(image.Image.pixel(0, 1), qRgb(255, 0, 0));
  EXPECT_EQ(image.Image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.WorkImage.pixel(2, 1), qRgb(0, 0, 255));
  // One call flips the pixels of both pictures, but Mirrored stays false.
  EXPECT_FALSE(image.Mirrored);
}

TEST(ArtImagePictures, EncodersByExactMimeType) {
  QByteArray format;
  EXPECT_GE(CImageEdit::FindImageEncoder(QStringLiteral("image/jpeg"), &format), 0);
  EXPECT_TRUE(format == "jpeg" || format == "jpg") << format.toStdString();
  EXPECT_GE(CImageEdit::FindImageEncoder(QStringLiteral("image/bmp"), &format), 0);
  EXPECT_EQ(format, "bmp");
  format = "kept";
  // The MIME type must match exactly in case. On failure the function returns -1 and leaves format
  // untouched.
  EXPECT_EQ(CImageEdit::FindImageEncoder(QStringLiteral("image/JPEG"), &format), -1);
  EXPECT_EQ(CImageEdit::FindImageEncoder(QStringLiteral("image/x-none"), &format), -1);
  EXPECT_EQ(format, "kept");
}

TEST(ArtImagePlacement, ShiftingMovesEveryPointByWholeCentimetres) {
  const struct {
    double from, to, moved;
  } cases[] = {
      {10.3, 12.1, 1},          // trunc(-1.8) = -1
      {11.9999999999, 10, -2},  // a step within 1e-9 of 2 is 2
      {10.5, 10, 0},            // half a centimetre does not move
      {10, 13.0000000001, 3},
  };
  for (const auto& c : cases) {
    auto image = PlacedImage(0, 0, 20, 10);
    image->PosX = c.from;
    const CFloatPoint corner = image->Points[2];
    const CFloatPoint centre = image->Center;
    // PosX takes the new value exactly, but every point moves only by the whole-centimetre part of
    // the step. Here 10.3 → 12.1 moves the points by trunc(1.8) = 1.
    image->MoveTo(c.to, image->PosY, true, false);
    EXPECT_EQ(image->PosX, c.to);
    EXPECT_NEAR(image->Points[2].X, corner.X + c.moved, 1e-12) << c.from << " -> " << c.to;
    EXPECT_NEAR(image->Points[11].X, corner.X + 20 + c.moved, 1e-12);
    EXPECT_NEAR(image->Center.X, centre.X + c.moved, 1e-12);
    EXPECT_NEAR(image->Points[6].X, corner.X + 10 + c.moved, 1e-12);  // the middles follow
  }
}

TEST(ArtImagePlacement, PlacingRebuildsTheBaseCentreInThePlacingFrame) {
  auto image = PlacedImage(0, 0, 20, 10);
  image->BaseAngle = 90;
  // The image is 20 × 10 with PosX/PosY as its top-left, so the centre lands at (100 + 10, 50 -
  // 5). BaseCenter is that centre turned back by BaseAngle.
  image->MoveTo(100, 50, false, false);
  EXPECT_NEAR(image->Center.X, 110, 1e-12);
  EXPECT_NEAR(image->Center.Y, 45, 1e-12);
  // Turned back by -90 (counter-clockwise): (110, 45) -> (-45, 110).
  EXPECT_NEAR(image->BaseCenter.X, -45, 1e-9);
  EXPECT_NEAR(image->BaseCenter.Y, 110, 1e-9);

  image->BaseCenter = CFloatPoint(30, 40);
  // With angle 0, the centre is BaseCenter itself and the corners are rebuilt around it: (30 ± 10,
  // 40 ± 5).
  image->PlaceFromBaseCentre(0);
  EXPECT_EQ(image->Center.X, 30);
  EXPECT_EQ(image->Center.Y, 40);
  EXPECT_EQ(image->Points[2].X, 20);
  EXPECT_EQ(image->Points[2].Y, 45);
  EXPECT_EQ(image->Points[4].X, 40);
  EXPECT_EQ(image->Points[4].Y, 35);
}

TEST(ArtImagePlacement, CentringOnABoxWithAnOffset) {
  auto image = PlacedImage(0, 0, 20, 10);
  // The box (0,0)–(400,300) has its centre at (200,150), and the offset (5,-5) moves it to
  // (205,145). PosX = 205 - 10 and PosY = 145 + 5 follow from the half sizes.
  image->MoveCentreTo(5, -5, CFloatPoint(0, 0), CFloatPoint(400, 300));
  EXPECT_EQ(image->Center.X, 205);
  EXPECT_EQ(image->Center.Y, 145);
  EXPECT_EQ(image->PosX, 195);
  EXPECT_EQ(image->PosY, 150);
  EXPECT_EQ(image->GetCentre().X, 205);
  EXPECT_EQ(image->BaseCenter.X, 205);
}

TEST(ArtImageResize, WidthAndHeightLandOnWholeCentimetresOfTheImageFrame) {
  auto image = PlacedImage(0, 0, 100, 50);
  image->MoveTo(10.3, 80, false, false);
  // Only the moving edge snaps to a whole centimetre. The opposite edge stays, so the resulting
  // size generally differs from the one asked for.
  image->SetWidth(150.5, UpVector(), false);
  EXPECT_NEAR(image->Width, 149.7, 1e-9);  // the right side lands at trunc(160.8) = 160
  EXPECT_EQ(image->Points[2].X, 10.3);     // the left side stays
  EXPECT_EQ(image->PosX, 10.3);

  image->SetHeight(20.5, UpVector(), false);
  EXPECT_NEAR(image->Height, 21, 1e-9);  // bottom at trunc(80 - 20.5) = 59
  EXPECT_EQ(image->Points[2].Y, 80);
}

TEST(ArtImageResize, UnderALayoutTurnedByHalfATurnTheImageFrameTurnsToo) {
  // The layout's up vector now points down: the corners were turned by 180 degrees
  // about the origin, and a resize must work in that same frame.
  auto image = PlacedImage(150, 100, 100, 50);
  CImageArray images;
  CImageEdit* placed = image.get();
  // The array is given the released pointer, and placed keeps a plain pointer to reach the image
  // afterwards.
  images.Add(image.release());
  // BaseCenter is matched to Center first, so the half turn starts from where the image lies.
  // Points[2] goes from (100,125) to (-100,-125).
  placed->BaseCenter = placed->Center;
  const CFloatPoint down(0, -50);
  images.RotateWithDirection(down);
  ASSERT_NEAR(placed->Points[2].X, -100, 1e-9);  // top-left of the image is now at the right
  placed->SetWidth(120, down, false);
  EXPECT_NEAR(placed->Width, 120, 1e-9);
  EXPECT_NEAR(placed->Height, 50, 1e-9);
  // The image's left side (now on the right, at X = -100) stays; it grows to X = -220.
  EXPECT_NEAR(placed->Points[2].X, -100, 1e-9);
  EXPECT_NEAR(placed->Points[3].X, -220, 1e-9);
  EXPECT_NEAR(placed->Points[11].X, -100, 1e-9);
}

// The box starts at x 100..200, y 75..125. Handles 0 and 2 are the top-left and bottom-right
// corners; 4 and 7 are the top and right sides. In the first proportional case the scales are
// (300-100)/100 = 2 and (125-70)/50 = 1.1. The smaller, 1.1, gives 110 × 55 from the fixed
// top-left.
TEST(ArtImageResize, HandlesMoveTheirCornerOrSide) {
  const struct {
    int handle, x, y;
    bool keep;
    double left, top, right, bottom;
  } cases[] = {
      {0, 90, 130, false, 90, 130, 200, 75},
      {2, 220, 60, false, 100, 125, 220, 60},
      {4, 0, 140, false, 100, 140, 200, 75},
      {7, 230, 0, false, 100, 125, 230, 75},
      // Proportional: the smaller of the two scales, the opposite corner fixed.
      {2, 300, 70, true, 100, 125, 200 + 10, 75 - 5},
      {0, 0, 200, true, 0, 175, 200, 75},
      {4, 0, 140, true, 100, 140, 200, 75},  // side handles ignore proportions
  };
  for (const auto& c : cases) {
    auto image = PlacedImage(150, 100, 100, 50);
    image->DragHandle(c.handle, c.x, c.y, UpVector(), c.keep);
    const std::string what = "handle " + std::to_string(c.handle) + (c.keep ? " kept" : "");
    EXPECT_NEAR(image->Points[10].X, c.left, 1e-9) << what;
    EXPECT_NEAR(image->Points[10].Y, c.top, 1e-9) << what;
    EXPECT_NEAR(image->Points[11].X, c.right, 1e-9) << what;
    EXPECT_NEAR(image->Points[11].Y, c.bottom, 1e-9) << what;
    EXPECT_NEAR(image->Center.X, (c.left + c.right) / 2, 1e-9) << what;
    EXPECT_NEAR(image->Width, c.right - c.left, 1e-9) << what;
  }
}

TEST(ArtImageResize, ProportionalDragOfAnImageWithoutWidthKeepsItWithout) {
  auto image = PlacedImage(150, 100, 100, 50);
  // Dragging the right side onto the left one leaves a width of 0. A proportional corner drag then
  // collapses the height too, instead of growing the width back.
  image->DragHandle(7, 100, 0, UpVector(), false);
  ASSERT_EQ(image->Width, 0);
  image->DragHandle(2, 180, 20, UpVector(), true);
  EXPECT_EQ(image->Width, 0);
  EXPECT_EQ(image->Height, 0);
}

// Inside is judged by area. A point 0.1 above the 100-wide top edge adds 10 cm² and is outside;
// 0.0001 adds 0.01 cm² and still counts. The allowed excess lies between those two.
TEST(ArtImageHitTest, EdgesCountAsInsideWithinTheAreaTolerance) {
  auto image = PlacedImage(150, 100, 100, 50);  // x 100..200, y 75..125
  const struct {
    double x, y;
    bool inside;
  } cases[] = {
      {150, 100, true},      {100, 75, true},      // centre, a corner
      {150, 125, true},      {150, 125.1, false},  // on the top edge; 0.1 out (10 cm² too many)
      {150, 125.0001, true},                       // 0.0001 out: 0.01 cm²
      {99.9, 100, false},    {250, 100, false},
  };
  for (const auto& c : cases) EXPECT_EQ(image->ContainsPoint(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

// The image is centred on the origin, and the new point comes before the previous one in the call.
// A sweep from (10,10) to (10,-10) is clockwise with Y up and returns +90. The same value is
// stored in Angle.
TEST(ArtImageTurn, DraggingAboutTheCentreTurnsBySweptAngle) {
  const struct {
    double px, py, x, y, angle;
  } cases[] = {
      {10, 10, 10, -10, 90},   // clockwise
      {10, -10, 10, 10, -90},  // counter-clockwise
      {-10, 10, 10, 10, 90},
  };
  for (const auto& c : cases) {
    auto image = PlacedImage(0, 0, 20, 10);
    EXPECT_NEAR(image->RotateByDrag(c.x, c.y, c.px, c.py), c.angle, 1e-9) << c.px << ", " << c.py;
    EXPECT_NEAR(image->Angle, c.angle, 1e-9);
  }
}

// The copy takes the turned placement, the pictures, the anchor fields, Points[12] and
// Transparent. BaseCenter is left at its default, so its X is 0 and not the source's 5.
TEST(ArtImageCopy, CopiesPlacementPicturesAndAnchorsButNotTheBaseCentre) {
  auto source = PlacedImage(150, 100, 100, 50, Picture(8, 4));
  source->SetAngle(30, true);
  source->AnchorSide1 = "AB";
  source->Offset1 = 150;
  source->Points[12] = CFloatPoint(1, 2);
  source->Transparent = true;
  source->BaseCenter = CFloatPoint(5, 5);
  const CImageEdit copy(*source);
  EXPECT_EQ(copy.Image, source->Image);
  EXPECT_EQ(copy.Angle, 30);
  EXPECT_EQ(copy.AnchorSide1, "AB");
  EXPECT_EQ(copy.Offset1, 150);
  EXPECT_EQ(copy.Points[12].Y, 2);
  EXPECT_EQ(copy.Points[4].X, source->Points[4].X);
  EXPECT_TRUE(copy.Transparent);
  EXPECT_NEAR(copy.Center.X, 150, 1e-9);
  EXPECT_NEAR(copy.Center.Y, 100, 1e-9);
  EXPECT_EQ(copy.BaseCenter.X, 0);
}

}  // namespace
}  // namespace quodrel::test
