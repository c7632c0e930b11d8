// The art renderer, probed pixel by pixel: rooms are drawn at one pixel per
// centimetre, so the model point (x, y) of a room whose box starts at (0, 0) is the
// pixel (x, height - y).

#include "art/art_renderer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

#include "art/image_edit.h"
#include "art_fixture.h"

namespace quodrel::test {
namespace {

// Pairs the rendered pixels with the room's bounding box, so At maps model points to pixels with
// the same function the renderer uses.
struct Rendered {
  QImage Pixels;  // unpremultiplied ARGB
  CFloatPoint Min, Max;
  QRgb At(double x, double y) const {
    const QPoint p = MapArtPoint(x, y, Pixels.width(), Pixels.height(), Min, Max);
    return Pixels.pixel(p);
  }
};

// Renders onto a transparent target exactly the size of the room's box, rounded to whole pixels,
// so one pixel is one centimetre. The result is converted to unpremultiplied ARGB so that pixel
// values compare as plain RGBA.
Rendered Render(const CPointArray& room, const CImageArray& images, std::optional<int> film = std::nullopt,
                const CFloatPoint& up = UpVector()) {
  Rendered r;
  room.BoundingBox(r.Min, r.Max);
  QImage target(static_cast<int>(std::lround(r.Max.X - r.Min.X)), static_cast<int>(std::lround(r.Max.Y - r.Min.Y)),
                QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::transparent);
  QPainter painter(&target);
  DrawArtImages(painter, r.Min, r.Max, ArtScene{&room, &images, film, up});
  painter.end();
  r.Pixels = target.convertToFormat(QImage::Format_ARGB32);
  return r;
}

// A picture whose top-left quadrant is blue and the rest red.
QImage MarkedPicture(int w, int h) {
  QImage picture = Picture(w, h, Qt::red);
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w / 2; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
  return picture;
}

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// The expected alphas match the mean of the film's three channels over 255, with black raised to
// 0.1. Black gives 25.5, about 26; grey 0x80 gives 128; white or no film gives 255; and 0x0000FF
// gives 85. The colour channels stay pure red throughout.
TEST(ArtRenderer, TheFilmColourFadesTheImages) {
  const auto room = RectangleRoom();
  CImageArray images;
  images.Add(PlacedImage(200, 150, 100, 50, Picture(100, 50)).release());
  const struct {
    std::optional<int> film;
    int alpha;
  } cases[] = {{0x000000, 26}, {0xFFFFFF, 255}, {0x808080, 128}, {std::nullopt, 255}, {0x0000FF, 85}};
  for (const auto& c : cases) {
    const QRgb pixel = Render(*room, images, c.film).At(200, 150);
    EXPECT_NEAR(qAlpha(pixel), c.alpha, 1) << (c.film ? *c.film : -1);
    EXPECT_EQ(qRed(pixel), 255);
    EXPECT_LE(qGreen(pixel) + qBlue(pixel), 4);
  }
  EXPECT_FLOAT_EQ(ArtFade(0x000000), 0.1f);
  EXPECT_FLOAT_EQ(ArtFade(0x808080), 128.0f / 255);
  EXPECT_FLOAT_EQ(ArtFade(std::nullopt), 1);
}

// Keying removes a pixel only when all three channels are at least 245. Stripes 250 and 245 grey
// and pure white vanish; 244,255,255 and 255,244,250 stay because one channel is 244. With
// Transparent off, every stripe stays opaque and unchanged.
TEST(ArtRenderer, ATransparentImageLosesExactlyItsNearWhitePixels) {
  const auto room = RectangleRoom();
  const QRgb stripes[] = {qRgb(250, 250, 250), qRgb(245, 245, 245), qRgb(244, 255, 255),
                          qRgb(255, 255, 255), qRgb(255, 244, 250), qRgb(0, 128, 0)};
  const int n = std::size(stripes);
  QImage picture(20 * n, 40, QImage::Format_RGB888);
  for (int i = 0; i < n; ++i)
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 20; ++x) picture.setPixel(20 * i + x, y, stripes[i]);
  for (bool transparent : {true, false}) {
    CImageArray images;
    // The centre at 100 + 10n makes the picture span x 100 to 100 + 20n, so stripe i's middle lies
    // at 100 + 20i + 10.
    CImageEdit* image = PlacedImage(100 + 10 * n, 150, 20 * n, 40, picture).release();
    image->Transparent = transparent;
    images.Add(image);
    const Rendered r = Render(*room, images);
    for (int i = 0; i < n; ++i) {
      const QRgb c = stripes[i];
      const bool keyed = transparent && qRed(c) >= 245 && qGreen(c) >= 245 && qBlue(c) >= 245;
      const QRgb pixel = r.At(100 + 20 * i + 10, 150);
      EXPECT_EQ(qAlpha(pixel), keyed ? 0 : 255) << i << (transparent ? " transparent" : "");
      if (!keyed) {
        EXPECT_EQ(pixel, c) << i;
      }
    }
  }
}

// The image is clipped to the outer outline only. The notch of the L (x 200..400, y 150..300)
// stays empty, while the inner hole at 50..100 is painted over.
TEST(ArtRenderer, NothingOutsideTheOutlineButOverTheHolesToo) {
  // An L-shaped room with a square hole; one image covers the whole box.
  auto room = Room({{0, 0}, {0, 300}, {200, 300}, {200, 150}, {400, 150}, {400, 0}});
  room->InnerContours->Add(Room({{50, 50}, {50, 100}, {100, 100}, {100, 50}}).release());
  CImageArray images;
  images.Add(PlacedImage(200, 150, 400, 300, Picture(400, 300)).release());
  const Rendered r = Render(*room, images);
  EXPECT_EQ(qAlpha(r.At(300, 250)), 0);  // the notch of the L
  // Just inside the notch's corner at (200, 150).
  EXPECT_EQ(qAlpha(r.At(201, 151)), 0);
  EXPECT_EQ(r.At(75, 75), kRed);  // over the hole
  EXPECT_EQ(r.At(100, 250), kRed);
  EXPECT_EQ(r.At(300, 100), kRed);
}

TEST(ArtRenderer, AnUnturnedImageSitsAtItsBoxPixelForPixel) {
  const auto room = RectangleRoom();
  CImageArray images;
  images.Add(PlacedImage(150, 225, 100, 50, MarkedPicture(100, 50)).release());  // x 100..200, y 200..250
  const QImage p = Render(*room, images).Pixels;
  // On the 300-high room, the model box x 100..200, y 200..250 becomes pixels x 100..199, y
  // 50..99. The blue quadrant covers x 100..149, y 50..74, and the probes test each edge one pixel
  // on either side.
  const struct {
    int x, y;
    QRgb colour;  // 0: nothing drawn
  } probes[] = {{100, 50, kBlue}, {149, 74, kBlue}, {150, 74, kRed}, {149, 75, kRed}, {199, 99, kRed},
                {99, 50, 0},      {100, 49, 0},     {200, 50, 0},    {100, 100, 0}};
  for (const auto& probe : probes) EXPECT_EQ(p.pixel(probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
}

TEST(ArtRenderer, TheUsersAngleTurnsThePictureClockwise) {
  const auto room = RectangleRoom();
  CImageArray images;
  CImageEdit* image = PlacedImage(200, 150, 100, 50, MarkedPicture(100, 50)).release();
  images.Add(image);
  image->SetAngle(90, true);
  const Rendered r = Render(*room, images);
  // The top-left quadrant comes to the top right: x 200..225, y 150..200.
  EXPECT_EQ(r.At(212, 175), kBlue);
  EXPECT_EQ(r.At(187, 175), kRed);
  EXPECT_EQ(r.At(212, 125), kRed);
  EXPECT_EQ(qAlpha(r.At(170, 150)), 0);  // the turned box is 50 wide
  EXPECT_EQ(qAlpha(r.At(230, 150)), 0);
}

TEST(ArtRenderer, ThePictureTurnsWithTheCeilingWhenTheLayoutTurns) {
  for (double turn : {90.0, 180.0, -90.0}) {
    auto room = RectangleRoom();
    CImageArray images;
    CImageEdit* image = PlacedImage(150, 100, 100, 50, MarkedPicture(100, 50)).release();
    images.Add(image);
    image->SetAngle(30, true);
    // The middles of the marked quadrant and of the opposite one, turned with the image.
    const CFloatPoint blue(134.6, 123.3);
    // Worked: the quadrant middles lie at (-25, +12.5) and (+25, -12.5) from the centre (150,
    // 100). Turned 30 degrees clockwise, the first becomes (-25·0.866 + 12.5·0.5, 25·0.5 +
    // 12.5·0.866) = (-15.4, 23.3), which gives (134.6, 123.3).
    const CFloatPoint red(165.4, 76.7);
    ASSERT_EQ(Render(*room, images).At(blue.X, blue.Y), kBlue);

    // The room, the up vector and the images are turned by the same angle, and the probe points
    // with them, so each colour must appear where its turned point lands.
    room->Rotate(turn, false);
    CFloatPoint up = UpVector();
    up.Rotate(turn, false);
    images.RotateWithDirection(up);
    const Rendered r = Render(*room, images, std::nullopt, up);
    CFloatPoint b = blue, d = red;
    b.Rotate(turn, false);
    d.Rotate(turn, false);
    EXPECT_EQ(r.At(b.X, b.Y), kBlue) << turn;
    EXPECT_EQ(r.At(d.X, d.Y), kRed) << turn;
  }
}

// The working copy is 64 by 32 and is used only while the box needs no more pixels than that.
// 50×25 and 64×32 show its green; 65×32 already falls back to the full red picture.
TEST(ArtRenderer, TheWorkingCopyOnlyWhenItHasThePixelsTheImageCovers) {
  const auto room = RectangleRoom();
  const struct {
    double w, h;  // cm = pixels
    QRgb colour;
  } cases[] = {{50, 25, qRgb(0, 128, 0)}, {64, 32, qRgb(0, 128, 0)}, {65, 32, kRed}, {300, 150, kRed}};
  for (const auto& c : cases) {
    CImageArray images;
    CImageEdit* image = PlacedImage(200, 150, c.w, c.h, Picture(1000, 500)).release();
    image->WorkImage = QImage(64, 32, QImage::Format_RGB32);
    image->WorkImage.fill(qRgb(0, 128, 0));
    images.Add(image);
    EXPECT_EQ(Render(*room, images).At(200, 150), c.colour) << c.w;
  }
}

// The first block shows that DrawArtImages leaves its clip on the painter even with an empty list.
// The fill afterwards still reaches the target's corners because the room outline spans the whole
// 400×300 target.
TEST(ArtRenderer, EmptyListsPicturesAndBoxesDrawNothing) {
  const auto room = RectangleRoom();
  QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::transparent);
  const QImage blank = target;
  {
    CImageArray images;
    QPainter painter(&target);
    DrawArtImages(painter, CFloatPoint(0, 0), CFloatPoint(400, 300), ArtScene{room.get(), &images, {}, UpVector()});
    EXPECT_TRUE(painter.hasClipping());  // the clip stays set
    painter.fillRect(0, 0, 400, 300, Qt::red);
  }
  EXPECT_EQ(target.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(0, 299), qRgb(255, 0, 0));

  // Images without a picture, without width, or drawn on a box without extent.
  CImageArray images;
  images.Add(PlacedImage(100, 100, 50, 50).release());
  images.Add(PlacedImage(200, 100, 0, 50, Picture(10, 10)).release());
  images.Add(PlacedImage(300, 100, 50, 0, Picture(10, 10)).release());
  EXPECT_EQ(Render(*room, images).Pixels, blank.convertToFormat(QImage::Format_ARGB32));
  images.Add(PlacedImage(200, 150, 100, 100, Picture(10, 10)).release());
  // A box of zero width, one of zero height, and one whose maximum x lies below its minimum.
  const std::pair<CFloatPoint, CFloatPoint> boxes[] = {{{0, 0}, {0, 300}}, {{0, 5}, {400, 5}}, {{10, 0}, {0, 300}}};
  for (const auto& [min, max] : boxes) {
    QImage t = blank;
    QPainter painter(&t);
    DrawArtImages(painter, min, max, ArtScene{room.get(), &images, {}, UpVector()});
    painter.end();
    EXPECT_EQ(t, blank);
  }
  QImage t = blank;
  QPainter painter(&t);
  // A null room draws nothing, even with a drawable image in the list.
  DrawArtImages(painter, CFloatPoint(0, 0), CFloatPoint(400, 300), ArtScene{nullptr, &images, {}, UpVector()});
  painter.end();
  EXPECT_EQ(t, blank);
}

// Mapping truncates toward zero instead of flooring, so -0.7 gives 0 but -1.2 gives -1. Y is
// flipped against the height, so 100.7 maps to 0 and 101.2 to -1. At width 200 over a 100-wide
// box, x 50 maps to pixel 100, and (12.9, 87.1) gives (12, 12) because 100 - 87.1 = 12.9.
TEST(ArtRenderer, ModelPointsMapToTruncatedPixels) {
  const CFloatPoint min(0, 0), max(100, 100);
  const struct {
    double x, y;
    int width, height, px, py;
  } cases[] = {
      {-0.7, 50, 100, 100, 0, 50},    {-1.2, 50, 100, 100, -1, 50}, {50, 100.7, 100, 100, 50, 0},
      {50, 101.2, 100, 100, 50, -1},  {100, 0, 100, 100, 100, 100}, {50, 50, 200, 100, 100, 50},
      {12.9, 87.1, 100, 100, 12, 12},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MapArtPoint(c.x, c.y, c.width, c.height, min, max), QPoint(c.px, c.py)) << c.x << ", " << c.y;
}

// As the checks below show, code 4 mirrors left to right, 6 mirrors top to bottom, and 1 turns a
// quarter clockwise, swapping width and height. The partly transparent pixel checks that alpha
// survives each operation.
TEST(ArtRenderer, FlipsKeepEveryPixelAsItWas) {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 0, 0));
  image.setPixel(2, 0, qRgba(200, 10, 10, 100));  // partly transparent
  image.setPixel(0, 1, qRgba(10, 200, 10, 255));
  const QImage original = image;

  QImage flipX = original;
  RotateFlipImage(flipX, 4);
  EXPECT_EQ(flipX.size(), QSize(3, 2));
  for (int y = 0; y < 2; ++y) EXPECT_EQ(flipX.pixel(0, y), original.pixel(2, y));
  EXPECT_EQ(qAlpha(flipX.pixel(0, 0)), 100);

  QImage flipY = original;
  RotateFlipImage(flipY, 6);
  EXPECT_EQ(flipY.size(), QSize(3, 2));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(flipY.pixel(x, 0), original.pixel(x, 1));
  EXPECT_EQ(flipY.pixel(2, 1), qRgba(200, 10, 10, 100));

  QImage quarter = original;
  RotateFlipImage(quarter, 1);
  EXPECT_EQ(quarter.size(), QSize(2, 3));
  EXPECT_EQ(quarter.pixel(0, 0), original.pixel(0, 1));  // clockwise: the bottom-left comes to the top-left
}

}  // namespace
}  // namespace quodrel::test
