/*
 * Tests fitting the views' axis ranges to a design. In the base view the box of placed corners
 * gets a 1.5 percent margin at each end, and then one axis widens about its centre to an equal
 * cm-per-pixel scale. A zoomed base view starts from its stored range, zoom steps move the factor,
 * and a whole-drawing command resets it. The shapes and layout views are fitted from their own
 * contours. The fixture places a 300 x 400 room in a 600 x 400 view, and ScaleX and ScaleY give
 * the cm per pixel of each axis.
 */
#include "drawing/view_fit.h"

#include <gtest/gtest.h>

#include "drawing_test_rooms.h"
#include "platform/chart_axes.h"
#include "drawing/view_zoom.h"

namespace quodrel {
namespace {

void ExpectRanges(const ChartAxes& axes, double bMin, double bMax, double lMin, double lMax) {
  EXPECT_DOUBLE_EQ(axes.Bottom.Minimum(), bMin);
  EXPECT_DOUBLE_EQ(axes.Bottom.Maximum(), bMax);
  EXPECT_DOUBLE_EQ(axes.Left.Minimum(), lMin);
  EXPECT_DOUBLE_EQ(axes.Left.Maximum(), lMax);
}

double ScaleX(const ChartAxes& a) { return (a.Bottom.Maximum() - a.Bottom.Minimum()) / a.Width(); }
double ScaleY(const ChartAxes& a) { return (a.Left.Maximum() - a.Left.Minimum()) / a.Height(); }

class BaseViewFit : public testing::Test {
 protected:
  BaseViewFit() {
    axes.SetSize(600, 400);
    test::PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 400}, {"C", 300, 400}, {"D", 300, 0}});
  }
  CeilingDocument doc;
  BaseViewZoom zoom;
  ChartAxes axes;
};

TEST_F(BaseViewFit, AddsOneAndAHalfPercentAtEachEndThenEqualScale) {
  FitBox box;
  box.AddPlacedCorners(*doc.Points);
  SetAxesToBox(axes, box);
  // Worked: 1.5 percent of 300 is 4.5 and of 400 is 6, giving -4.5 to 304.5 and -6 to 406.
  ExpectRanges(axes, -4.5, 304.5, -6, 406);

  FitChart1(doc.Points.get(), zoom, axes);
  // 309 / 600 against 412 / 400 cm per pixel: the bottom range widens about its centre.
  EXPECT_DOUBLE_EQ(axes.Left.Minimum(), -6);
  EXPECT_DOUBLE_EQ(axes.Left.Maximum(), 406);
  // A sum of 300 puts the bottom centre at 150, the room's centre.
  EXPECT_DOUBLE_EQ(axes.Bottom.Minimum() + axes.Bottom.Maximum(), 300);
  EXPECT_DOUBLE_EQ(ScaleX(axes), ScaleY(axes));
}

TEST_F(BaseViewFit, SkipsUnplacedCornersAndKeepsAnAllUnplacedBoxUnset) {
  // Corner E has no X; the box still comes from the four placed corners alone.
  doc.Points->AddPoint("E", kUnset, 50);
  FitChart1(doc.Points.get(), zoom, axes);
  EXPECT_DOUBLE_EQ(axes.Left.Maximum(), 406);

  for (CPoint* p : *doc.Points) p->X = kUnset;
  FitChart1(doc.Points.get(), zoom, axes);
  // With no corner placed there is no box, and every end of both axes becomes kUnset.
  ExpectRanges(axes, kUnset, kUnset, kUnset, kUnset);
}

TEST_F(BaseViewFit, ZoomedViewKeepsTheStoredRangeWithMargins) {
  // A factor other than 1 makes FitChart1 start from ViewMin and ViewMax: spans of 600 and 400
  // take margins of 9 and 6, giving 91 to 709 and 44 to 456, already at 1.03 cm per pixel on both
  // axes.
  zoom.ZoomFactor = 1.2;
  zoom.ViewMin = CFloatPoint(100, 50);
  zoom.ViewMax = CFloatPoint(700, 450);
  FitChart1(doc.Points.get(), zoom, axes);
  ExpectRanges(axes, 91, 709, 44, 456);
}

TEST_F(BaseViewFit, ZoomFactorStepsAndTheWholeDrawingCommand) {
  FitChart1(doc.Points.get(), zoom, axes);
  const double spanBefore = axes.Bottom.Maximum() - axes.Bottom.Minimum();
  // Zooming out steps down by 0.2 from 1.0; in this sequence the factor then passes over 1.0 in
  // both directions, from 0.4 to 1.2 and from 1.4 to 0.8.
  for (double want : {0.8, 0.6, 0.4}) {
    ZoomBaseView(zoom, axes, false);
    EXPECT_DOUBLE_EQ(zoom.ZoomFactor, want);
  }
  ZoomBaseView(zoom, axes, true);
  EXPECT_DOUBLE_EQ(zoom.ZoomFactor, 1.2);
  ZoomBaseView(zoom, axes, true);
  EXPECT_DOUBLE_EQ(zoom.ZoomFactor, 1.4);
  ZoomBaseView(zoom, axes, false);
  EXPECT_DOUBLE_EQ(zoom.ZoomFactor, 0.8);

  // The stored view is the axes after the last zoom; a fit while zoomed starts from it.
  EXPECT_DOUBLE_EQ(zoom.ViewMin.X, axes.Bottom.Minimum());
  EXPECT_DOUBLE_EQ(zoom.ViewMax.Y, axes.Left.Maximum());
  EXPECT_NE(axes.Bottom.Maximum() - axes.Bottom.Minimum(), spanBefore);

  // The whole-drawing command sets the factor back to 1 and refits from the corners, so the first
  // span returns.
  ZoomAllBaseView(zoom, doc.Points.get(), axes);
  EXPECT_EQ(zoom.ZoomFactor, 1.0);
  EXPECT_DOUBLE_EQ(axes.Bottom.Maximum() - axes.Bottom.Minimum(), spanBefore);
}

TEST(ShapesAndLayoutFit, LeaveTheAxesAloneForAMissingEmptyOrUnplacedContour) {
  CeilingDocument doc;
  ChartAxes axes;
  axes.SetSize(600, 400);
  // Known ranges are set first so that a refused fit can be seen leaving them as they were.
  axes.Bottom.SetMinMax(1, 2);
  axes.Left.SetMinMax(3, 4);
  EXPECT_FALSE(FitChart2(doc, axes));  // empty
  EXPECT_FALSE(FitChart3(doc, axes));  // missing
  doc.DopFormsContour->AddPoint("A", 0, 0);
  doc.DopFormsContour->AddPoint("B", kUnset, 10);
  // A contour holding an unplaced corner is still refused, even though A is placed.
  EXPECT_FALSE(FitChart2(doc, axes));
  ExpectRanges(axes, 1, 2, 3, 4);
}

TEST(ShapesAndLayoutFit, ShapesViewTakesInTheExtraContoursLayoutViewOnlyItsCorners) {
  CeilingDocument doc;
  ChartAxes axes;
  axes.SetSize(200, 400);  // the fitted ranges are already at equal scale
  doc.DopFormsContour->AddPoint("A", 0, 0);
  doc.DopFormsContour->AddPoint("B", 0, 200);
  doc.DopFormsContour->AddPoint("C", 200, 200);
  auto extra = std::make_unique<CPointArray>();
  extra->AddPoint("P1", 100, 400);
  extra->AddPoint("P2", kUnset, 900);
  doc.InnerContours->Add(std::move(extra));
  ASSERT_TRUE(FitChart2(doc, axes));
  // Worked: the room gives x 0 to 200, and P1 stretches y to 400 while unplaced P2 is skipped, so
  // the margins are 3 and 6.
  ExpectRanges(axes, -3, 203, -6, 406);

  // The result contour is a copy of the room; its cut-out far below and left does not enter the
  // layout fit, which uses only the corners, 0 to 200 on both axes.
  doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
  auto cut = std::make_unique<CPointArray>();
  cut->AddPoint("G", -500, -500);
  doc.ResultContour->InnerContours->Add(std::move(cut));
  axes.SetSize(400, 400);
  ChartAxes art;
  art.SetSize(400, 200);
  ASSERT_TRUE(FitChart3(doc, axes, &art));
  // In a 400 x 400 view both spans of 206 are already at equal scale.
  ExpectRanges(axes, -3, 203, -3, 203);
  ExpectRanges(art, -3, 203, -3, 203);  // box and margins; its scale rule is the art page's
}

}  // namespace
}  // namespace quodrel
