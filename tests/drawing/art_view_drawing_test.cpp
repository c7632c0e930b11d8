// The art view's picture: the images over the film, mirrored with every inverted
// axis, the composed bitmap bounded by the view, holes, the selected image and
// the art rulers.

#include <gtest/gtest.h>

#include "art_fixture.h"
#include "art/ruler.h"
#include "drawing/art_view_drawing.h"
#include "drawing/drawing_options.h"
#include "drawing/view_interaction.h"
#include "drawing_test_render.h"
#include "model/ceiling_document.h"
#include "settings/materials.h"

namespace quodrel::test {
namespace {

// The value reads the same in either byte order, so it matches the packed pixel that Render
// produces.
constexpr int kFilm = 0xC0FFC0;      // pale green (0x00BBGGRR)
constexpr QRgb kFilmRgb = 0xC0FFC0;  // the same as RGB
constexpr QRgb kRulerGreen = 0x008000;

// This is true only for strongly red pixels. Film pixels fail it because their green is 0xFF, and
// white background pixels fail on green and blue, so it tells image pixels apart from everything
// else.
bool Reddish(const QImage& image, QPoint at) {
  const QColor c = image.pixelColor(at);
  return c.red() > 200 && c.green() < 100 && c.blue() < 100;
}

class ArtViewDrawingTest : public ::testing::Test {
 protected:
  // The contour is marked built and the film colour set, and the image array starts empty. Point
  // names are turned off so no labels are painted over the sampled pixels. ApplyEqualScale gives
  // one data unit the same pixel length on both axes.
  void SetUp() override {
    doc.IsBuilt = true;
    doc.ResultContour = RectangleRoom();
    doc.Cutting.RaskroyUpVector = UpVector();
    doc.CurrentColor = std::make_unique<CColorFactura>();
    doc.CurrentColor->Color = kFilm;
    doc.Images = std::make_unique<CImageArray>();
    options.NamePoint = false;
    options.NamePointRask = false;
    axes.SetSize(820, 620);
    axes.Bottom.SetMinMax(-10, 410);
    axes.Left.SetMinMax(-10, 310);
    axes.ApplyEqualScale(820, 620);
  }
  // The array takes ownership of the image. The raw pointer stays usable while doc.Images holds
  // it, which lets tests set anchors or pass it as the selection.
  CImageEdit* Add(double cx, double cy, double w, double h) {
    auto image = PlacedImage(cx, cy, w, h, Picture(50, 50));
    CImageEdit* raw = image.get();
    doc.Images->Add(std::move(image));
    return raw;
  }
  // ViewSize is set before each drawing because the composed bitmap is sized from it.
  QImage Render(QSize view = QSize(820, 620)) {
    paint.ViewSize = view;
    return RenderWith(axes, [&](QPainter& p) { DrawArtView(p, axes, doc, options, interaction, paint); });
  }
  QPoint Px(double x, double y) const { return axes.ToPixel(x, y); }

  CeilingDocument doc;
  DrawingOptions options;
  ViewInteraction interaction;
  ArtViewPaint paint;
  ChartAxes axes;
};

// Px maps through the same axes as the drawing, so each expected point follows every flip.
// Placement is checked, not a fixed pixel.
TEST_F(ArtViewDrawingTest, ImagesLieOnTheFilmWhereverTheAxesRun) {
  Add(100, 225, 100, 100);  // x 50..150, y 175..275
  const struct {
    bool bottomInverted, leftInverted;
  } states[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& s : states) {
    axes.Bottom.SetInverted(s.bottomInverted);
    axes.Left.SetInverted(s.leftInverted);
    const QImage image = Render();
    EXPECT_TRUE(Reddish(image, Px(100, 225))) << s.bottomInverted << s.leftInverted;
    // This point is 10 units inside the image's x 50 and y 175 edges, so a mirrored bitmap would
    // leave film here.
    EXPECT_TRUE(Reddish(image, Px(60, 185))) << s.bottomInverted << s.leftInverted;
    EXPECT_EQ(image.pixel(Px(300, 225)) & 0xFFFFFF, kFilmRgb) << s.bottomInverted << s.leftInverted;
    EXPECT_EQ(image.pixel(Px(100, 75)) & 0xFFFFFF, kFilmRgb) << s.bottomInverted << s.leftInverted;
    // x 200 sits between the image and the probe at x 300, and y 320 is past the axis maximum of
    // 310, so the point lies outside the ceiling.
    EXPECT_EQ(image.pixel(Px(200, 320)) & 0xFFFFFF, 0xFFFFFFu);  // outside the ceiling
  }
}

TEST_F(ArtViewDrawingTest, TheComposedBitmapIsBoundedByTheViewItself) {
  const struct {
    int w, h, viewW, viewH, expectW, expectH;
  } cases[] = {
      {400, 300, 820, 620, 400, 300},                              // fits: the box's own size
      {1640, 620, 820, 620, 820, 310},                             // twice too wide: halved both ways
      {1000, 2000, 820, 620, 310, 620}, {0, 300, 820, 620, 0, 0},  // no box: nothing (no division by zero)
      {400, 300, 0, 620, 0, 0},                                    // a view of no size
  };
  // The box is scaled down by the smaller of the two ratios, view over box, and is never scaled
  // up. Traced: 1640x620 in 820x620 gives min(0.5, 1) and so 820x310; 1000x2000 gives min(0.82,
  // 0.31) and so 310x620.
  for (const auto& c : cases) {
    const QSize s = ArtBitmapSize(c.w, c.h, QSize(c.viewW, c.viewH));
    EXPECT_EQ(s.width(), c.expectW) << c.w << "x" << c.h;
    EXPECT_EQ(s.height(), c.expectH) << c.w << "x" << c.h;
  }
  // Stretched back to the box, a bitmap composed for a small view still covers it.
  Add(200, 150, 400, 300);
  // Composed for a 100x80 view, the bitmap is still stretched over the full 400x300 box, so its
  // far corners stay red.
  const QImage image = Render(QSize(100, 80));
  for (const QPoint at : {Px(5, 5), Px(395, 295), Px(200, 150)}) EXPECT_TRUE(Reddish(image, at)) << at.x();
}

TEST_F(ArtViewDrawingTest, HolesCoverTheImagesAndTheSelectedImageShowsItsHandles) {
  // The hole spans x 180..220 and y 130..170, wholly inside the image's x 100..300 and y 100..200.
  doc.ResultContour->InnerContours->Add(Room({{180, 130}, {180, 170}, {220, 170}, {220, 130}}).release());
  const CImageEdit* image = Add(200, 150, 200, 100);
  paint.Selected = image;
  const QImage picture = Render();
  // This point is 10 units above the centre so the centre mark doesn't cover it.
  EXPECT_EQ(picture.pixel(Px(200, 160)) & 0xFFFFFF, 0xFFFFFFu);  // the hole
  EXPECT_TRUE(Reddish(picture, Px(120, 150)));
  for (int handle = 0; handle < 8; ++handle) {
    // The handle positions come from Points[2] to Points[9]. The pixel one step in from each is
    // expected to be black.
    const QPoint at = Px(image->Points[handle + 2].X, image->Points[handle + 2].Y);
    EXPECT_EQ(picture.pixel(at + QPoint(1, 1)) & 0xFFFFFF, 0u) << handle;
  }
  const QPoint centre = Px(200, 150);
  // The centre mark is black inside the white hole, so selection marks are drawn after holes are
  // cut.
  EXPECT_EQ(picture.pixel(centre) & 0xFFFFFF, 0u);  // the hole is white, the centre mark black
  EXPECT_EQ(picture.pixel(centre + QPoint(6, 0)) & 0xFFFFFF, 0u);
}

TEST_F(ArtViewDrawingTest, NothingShowsBeforeTheContourIsBuilt) {
  Add(200, 150, 100, 100);
  doc.IsBuilt = false;
  const QImage image = Render();
  EXPECT_EQ(CountColour(image, image.rect(), 0xFFFFFF), image.width() * image.height());
}

TEST_F(ArtViewDrawingTest, RulersAnchorDistancesAndTheRubberBandShowWhileRulersAreShown) {
  doc.Rulers = std::make_unique<CRullerArray>();
  doc.Rulers->AddRuler(CFloatPoint(0, 50), CFloatPoint(400, 50), UpVector());
  CImageEdit* image = Add(200, 200, 60, 60);
  image->AnchorPoint1 = CFloatPoint(200, 300);
  image->Offset1 = 100;
  interaction.RulerStart = CFloatPoint(100, 100);
  interaction.RulerMouseX = Px(300, 100).x();
  interaction.RulerMouseY = Px(300, 100).y();
  options.RulerTool = true;

  // RulerTool alone draws nothing. Every ruler item here appears only once RulersVisible is set,
  // and a colour within 2 of green counts as a match.
  QImage hidden = Render();
  EXPECT_FALSE(ColourNear(hidden, Px(137, 50), kRulerGreen, 2));
  options.RulersVisible = true;
  const QImage shown = Render();
  EXPECT_TRUE(ColourNear(shown, Px(137, 50), kRulerGreen, 2));   // the ruler
  // This point lies on the segment from the image centre at (200,200) to its anchor at (200,300).
  EXPECT_TRUE(ColourNear(shown, Px(200, 281), kRulerGreen, 2));  // centre to anchor
  // The rubber band runs from RulerStart at (100,100) to the mouse at data (300,100).
  EXPECT_TRUE(ColourNear(shown, Px(131, 100), kRulerGreen, 2));  // the rubber band
}

}  // namespace
}  // namespace quodrel::test
