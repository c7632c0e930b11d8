// The picture of the shapes view, rendered offscreen.

#include <gtest/gtest.h>

#include "drawing/drawing_options.h"
#include "drawing/shapes_drawing.h"
#include "drawing/view_fit.h"
#include "drawing/view_interaction.h"
#include "drawing_test_render.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "model/ceiling_document.h"

namespace quodrel {
namespace {

constexpr QRgb kSilverRgb = 0xC0C0C0;
constexpr QRgb kBlueRgb = 0x524AF9;  // RGB(82, 74, 249)
constexpr QRgb kRedRgb = 0xFF0000;

// Fixture shared by both tests: a 400 x 300 room with one square cut-out, an open three-point
// extra contour, two lamps and one anchor at the cut-out's centre, fitted to an 820 x 620 picture.
class ShapesPicture : public testing::Test {
 protected:
  ShapesPicture() {
    doc.IsBuilt = true;
    doc.DopFormsContour = std::make_unique<CPointArray>();
    CPointArray& room = *doc.DopFormsContour;
    room.AddPoint("A", 0, 0), room.AddPoint("B", 400, 0), room.AddPoint("C", 400, 300), room.AddPoint("D", 0, 300);
    auto hole = std::make_unique<CPointArray>();
    hole->AddPoint("E", 50, 50), hole->AddPoint("F", 150, 50), hole->AddPoint("G", 150, 150),
        hole->AddPoint("H", 50, 150);
    // The square E-H goes into the room contour's own inner list and is drawn as a cut-out; the
    // triangle below goes into the document's list and is drawn as an extra contour.
    room.InnerContours->Add(std::move(hole));
    auto extra = std::make_unique<CPointArray>();
    extra->AddPoint("P1", 200, 50), extra->AddPoint("P2", 350, 50), extra->AddPoint("P3", 350, 250);
    doc.InnerContours->Add(std::move(extra));
    doc.LampGroups->AddGroup(2, CFloatPoint(0, 200), CFloatPoint(300, 300), 0);  // (100, 250), (200, 250)
    doc.FigureAnchors->AddPointCopy(CFloatPoint(100, 100), false);
    // Point names are turned off so that no label covers the pixels the tests probe.
    options.NamePoint = false;
    axes.SetSize(820, 620);
    // The fit has to follow SetSize because the ranges depend on the pixel size, and Px reads its
    // pixels from these fitted ranges.
    FitChart2(doc, axes);
  }
  QImage Render(const ShapesViewMarks& marks) {
    return test::RenderWith(axes, [&](QPainter& p) { DrawShapesView(p, axes, doc, options, interaction, marks); });
  }
  // Converts a centimetre position to a pixel of the rendered picture through the fitted axes.
  QPoint Px(double x, double y) const { return axes.ToPixel(x, y); }

  CeilingDocument doc;
  DrawingOptions options;
  ViewInteraction interaction;
  ChartAxes axes;
};

TEST_F(ShapesPicture, CutOutsAreHatchedExtraContoursStayOpenAndLampsAreRed) {
  // Lamps are looked up by their number as text, so this is the second lamp of the group, at (200,
  // 250).
  const CLamp* second = doc.LampGroups->FindByNumber("2");
  ShapesViewMarks marks;
  marks.SelectedLamp = second;
  const QImage image = Render(marks);
  // The cut-out: silver cross-hatch inside, the light red outline on its edge.
  EXPECT_GT(test::CountColour(image, QRect(Px(60, 140), Px(140, 60)), kSilverRgb), 50);
  EXPECT_TRUE(test::ColourNear(image, Px(100, 50), test::kOutlineRgb, 1));
  // The extra contour: P1-P2 and P2-P3, no closing segment P3-P1.
  EXPECT_TRUE(test::ColourNear(image, Px(275, 50), kBlueRgb, 2));
  EXPECT_TRUE(test::ColourNear(image, Px(350, 150), kBlueRgb, 2));
  // (275, 150) is the midpoint of P3 (350, 250) and P1 (200, 50), where a closing segment would
  // pass, so blue there would mean the contour was closed.
  EXPECT_FALSE(test::ColourNear(image, Px(275, 150), kBlueRgb, 3));
  // Lamp 1 red, the selected lamp 2 green, on their outer circles.
  EXPECT_TRUE(test::ColourNear(image, Px(100 + 4.25, 250), kRedRgb, 2));
  EXPECT_FALSE(test::ColourNear(image, Px(100 + 4.25, 250), test::kGreenRgb, 2));
  EXPECT_TRUE(test::ColourNear(image, Px(200 + 4.25, 250), test::kGreenRgb, 2));
  // No cut-out selected: no anchor circle.
  EXPECT_EQ(test::CountColour(image, QRect(Px(100, 100) - QPoint(6, 6), Px(100, 100) + QPoint(6, 6)), test::kBlackRgb),
            0);
}

TEST_F(ShapesPicture, TheAnchorOfTheSelectedCutOutAndThePreviewFollowTheMarks) {
  doc.FigurePoints = std::make_unique<CPointArray>();
  doc.FigurePoints->AddPoint("K", 250, 150), doc.FigurePoints->AddPoint("L", 300, 150),
      doc.FigurePoints->AddPoint("M", 300, 200);
  ShapesViewMarks marks;
  // Selecting cut-out 0 and anchor 0 draws the anchor circle in black, and the preview of K-L-M,
  // whose K-L edge passes (275, 150), appears in silver.
  marks.DragFigureIndex = 0;
  marks.AnchorIndex = 0;
  const QImage shown = Render(marks);
  EXPECT_GT(test::CountColour(shown, QRect(Px(100, 100) - QPoint(6, 6), Px(100, 100) + QPoint(6, 6)), test::kBlackRgb),
            8);
  EXPECT_TRUE(test::ColourNear(shown, Px(275, 150), kSilverRgb, 1));

  marks.HidePreview = true;  // the list's file polygon is that polygon
  EXPECT_FALSE(test::ColourNear(Render(marks), Px(275, 150), kSilverRgb, 1));
  marks.HidePreview = false;  // an unplaced point hides it as well
  // With L unplaced the preview is gone even though HidePreview is false again.
  doc.FigurePoints->GetItem(1)->X = kUnset;
  EXPECT_FALSE(test::ColourNear(Render(marks), Px(275, 150), kSilverRgb, 1));
}

}  // namespace
}  // namespace quodrel
