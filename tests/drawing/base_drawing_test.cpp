/*
 * Checks the base-view picture by rendering it into an image and probing pixel colours for
 * side-length labels, corner squares and names, grey diagonals and the step-build picture. The
 * BaseDrawing fixture holds a document, drawing options, interaction state and 600 by 400 axes.
 * Each test places a room, calls Fit so the axes cover its corners, sets options and then calls
 * Render. Pixel positions from Px therefore hold only for the axes as last fitted. A separate test
 * renders the side lengths of a contour that has inner contours.
 */
#include "drawing/base_drawing.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "drawing_test_render.h"
#include "drawing_test_rooms.h"
#include "drawing/drawing_options.h"
#include "drawing/side_length_labels.h"
#include "drawing/view_fit.h"
#include "drawing/view_zoom.h"
#include "drawing/view_interaction.h"

namespace quodrel {
namespace {

using test::ColourNear;
using test::CountColour;
using test::kBlackRgb;
using test::kGreyRgb;
using test::kOutlineRgb;

// Lengths are rounded to two decimals and printed with trailing zeros dropped: 250.456 gives
// 250.46, 250.5 keeps one decimal, 0.004 rounds to 0, and 99.995 rounds up to a plain 100.
TEST(SideLengthText, RoundsToHundredthsInShortestForm) {
  const std::pair<double, const char*> cases[] = {{250.456, "250.46"}, {250.5, "250.5"}, {300, "300"},
                                                  {123.45, "123.45"},  {0.004, "0"},     {99.995, "100"}};
  // Streaming the length names the failing case in the gtest message.
  for (const auto& [length, text] : cases) EXPECT_EQ(SideLengthText(length), QString::fromLatin1(text)) << length;
}

class BaseDrawing : public testing::Test {
 protected:
  BaseDrawing() { axes.SetSize(600, 400); }
  // Must run after the room is placed and before Px or Render, since both read the fitted axes.
  void Fit() { FitChart1(doc.Points.get(), BaseViewZoom(), axes); }
  QImage Render() {
    // Draws the whole base picture with the fixture's current document, options and interaction
    // state onto an image sized to the axes.
    return test::RenderWith(axes, [&](QPainter& p) { DrawBaseDrawing(p, axes, doc, options, interaction); });
  }
  QPoint Px(const char* corner) {
    // The found point is dereferenced unchecked, so only a corner the placed room has may be
    // named.
    const CPoint* p = doc.Points->FindByName(corner);
    return axes.ToPixel(p->X, p->Y);
  }
  // Whether the outline shows on the side's pixels d pixels from its middle, along it.
  bool OutlineAlong(QImage& image, const char* a, const char* b, int d) {
    const QPoint m = PixelMidpoint(Px(a), Px(b));
    // A side counts as vertical only when both ends land in the same pixel column; every other
    // side is probed along x.
    const bool vertical = Px(a).x() == Px(b).x();
    return ColourNear(image, vertical ? QPoint(m.x(), m.y() + d) : QPoint(m.x() + d, m.y()), kOutlineRgb);
  }

  CeilingDocument doc;
  DrawingOptions options;
  ViewInteraction interaction;
  ChartAxes axes;
};

TEST_F(BaseDrawing, NothingBeforeTheContourIsBuilt) {
  test::PlaceLRoom(doc);
  Fit();
  // IsBuilt is cleared after fitting, so the axes stay valid, yet nothing may be drawn: the white
  // count must equal width times height.
  doc.IsBuilt = false;
  const QImage image = Render();
  EXPECT_EQ(CountColour(image, image.rect(), 0xFFFFFF), image.width() * image.height());
}

TEST_F(BaseDrawing, SideLabelsSitOnWhiteBoxesCentredOnTheSides) {
  test::PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 300}, {"C", 400, 300}, {"D", 400, 0}});
  Fit();
  // With names off, only the outline and the labels mark the sides.
  options.NamePoint = false;
  QImage plain = Render();
  // Without length labels the outline shows at the exact middle of every side.
  for (auto [a, b] : {std::pair("A", "B"), {"B", "C"}, {"C", "D"}, {"A", "D"}})
    EXPECT_TRUE(OutlineAlong(plain, a, b, 0)) << a << b;

  options.LengthLine = true;
  QImage labelled = Render();
  // The painter only supplies the default font so the labels can be measured at point size 8; it
  // is ended before the image is probed.
  QPainter probe(&labelled);
  QFont font = probe.font();
  font.setPointSize(8);
  const QFontMetrics metrics(font);
  probe.end();
  const int halfHeight = metrics.height() / 2;
  const int half300 = metrics.horizontalAdvance("300") / 2;
  const int half400 = metrics.horizontalAdvance("400") / 2;
  // Vertical sides AB and CD (300): the box hides the outline over the text height.
  for (auto [a, b] : {std::pair("A", "B"), {"C", "D"}}) {
    // Probes 2 pixels inside half the text height must miss the outline and probes 3 pixels beyond
    // it must hit it, which bounds the white box to about the text height.
    for (int d : {-halfHeight + 2, 0, halfHeight - 2}) EXPECT_FALSE(OutlineAlong(labelled, a, b, d)) << a << b << d;
    EXPECT_TRUE(OutlineAlong(labelled, a, b, -halfHeight - 3));
    EXPECT_TRUE(OutlineAlong(labelled, a, b, halfHeight + 3));
  }
  // A sanity bound on the measured font: half the width of 300 stays under 30 pixels.
  EXPECT_LT(half300, 30);
  // Horizontal sides BC and AD (400): hidden over the text width.
  for (auto [a, b] : {std::pair("B", "C"), {"A", "D"}}) {
    for (int d : {-half400 + 2, 0, half400 - 2}) EXPECT_FALSE(OutlineAlong(labelled, a, b, d)) << a << b << d;
    EXPECT_TRUE(OutlineAlong(labelled, a, b, -half400 - 3));
    EXPECT_TRUE(OutlineAlong(labelled, a, b, half400 + 3));
  }
}

TEST_F(BaseDrawing, CornerNamesAndSquaresFollowTheirSwitch) {
  test::PlaceLRoom(doc);
  Fit();
  QImage named = Render();
  for (const char* c : {"A", "B", "C", "D", "E", "F"}) {
    const QPoint p = Px(c);
    // The pixel 3 up and left of a corner lies on its black square; the name sits below right, so
    // a 12 by 14 box starting 3 pixels off must hold more than 3 dark pixels.
    EXPECT_EQ(named.pixel(p.x() - 3, p.y() - 3) & 0xFFFFFF, kBlackRgb) << c;         // square outline
    EXPECT_GT(test::CountDark(named, QRect(p.x() + 3, p.y() + 3, 12, 14)), 3) << c;  // the name
  }
  options.NamePoint = false;
  QImage bare = Render();
  // With names off no dark pixel remains anywhere, so the squares go with the names.
  EXPECT_EQ(test::CountDark(bare, bare.rect()), 0);
}

TEST_F(BaseDrawing, DiagonalsInGreyOnlyBetweenExistingCorners) {
  test::PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 300}, {"C", 400, 300}, {"D", 400, 0}}, {"AC"});
  doc.Lines->AddLine("BX", 100, false);  // names no corner: not drawn
  Fit();
  options.NamePoint = false;
  const QImage image = Render();
  EXPECT_TRUE(ColourNear(image, PixelMidpoint(Px("A"), Px("C")), kGreyRgb));
  // (100, 75) is a quarter of the way from A(0,0) to C(400,300), so grey there shows AC drawn
  // along its length; (100, 225) is a quarter of the way from B(0,300) to D(400,0).
  EXPECT_TRUE(ColourNear(image, axes.ToPixel(100, 75), kGreyRgb));
  EXPECT_FALSE(ColourNear(image, axes.ToPixel(100, 225), kGreyRgb, 3));  // on BD, which is no line
}

TEST_F(BaseDrawing, StepPictureDrawsTheLinesOfTheLastSteps) {
  // 5 corners and 9 lines: only the lines at indices 7 (BD) and 8 (CE).
  test::PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 300}, {"C", 200, 400}, {"D", 400, 300}, {"E", 400, 0}},
                  {"AC", "AD", "BD", "CE"});
  // Guards the count the test relies on, since only the last two lines are expected in the step
  // picture.
  ASSERT_EQ(doc.Lines->Count(), 9);
  Fit();
  interaction.StepBuildRunning = true;
  options.GridVisible = true;               // not drawn while stepping
  doc.Points->FindByName("A")->X = kUnset;  // unplaced: out of the polygon
  QImage image = Render();
  EXPECT_TRUE(ColourNear(image, PixelMidpoint(Px("B"), Px("D")), kGreyRgb));
  EXPECT_TRUE(ColourNear(image, PixelMidpoint(Px("C"), Px("E")), kGreyRgb));
  // A is put back before probing so Px("A") gives a real pixel; the image was already rendered
  // with A unset.
  doc.Points->FindByName("A")->X = 0;
  EXPECT_FALSE(ColourNear(image, PixelMidpoint(Px("A"), Px("D")), kGreyRgb, 3));
  EXPECT_FALSE(ColourNear(image, PixelMidpoint(Px("A"), Px("C")), kGreyRgb, 3));
  EXPECT_FALSE(ColourNear(image, PixelMidpoint(Px("A"), Px("B")), kOutlineRgb));  // A left out
  EXPECT_TRUE(ColourNear(image, PixelMidpoint(Px("B"), Px("C")), kOutlineRgb));
  EXPECT_EQ(CountColour(image, image.rect(), kBlackRgb), 0);  // no squares in the step picture
  const QPoint b = Px("B");
  EXPECT_GT(test::CountDark(image, QRect(b.x(), b.y(), 12, 14)), 3);  // names at the corners
  // A is unset again so the second render also leaves it out; with names off the step picture then
  // has no dark pixel.
  doc.Points->FindByName("A")->X = kUnset;
  options.NamePoint = false;
  image = Render();
  EXPECT_EQ(test::CountDark(image, image.rect()), 0);
}

// Side lengths are labelled on inner contours too, and an inner contour without corners must be
// passed over without failing.
TEST(SideLengthLabels, InnerContoursAreLabelledToo) {
  CPointArray contour;
  contour.AddPoint("A", 0, 0);
  contour.AddPoint("B", 0, 400);
  contour.AddPoint("C", 400, 400);
  auto cut = std::make_unique<CPointArray>();
  cut->AddPoint("E", 100, 100);
  cut->AddPoint("F", 100, 200);
  cut->AddPoint("G", 200, 200);
  contour.InnerContours->Add(std::move(cut));
  contour.InnerContours->Add(std::make_unique<CPointArray>());  // no corners: nothing
  ChartAxes axes;
  axes.SetSize(400, 400);
  FitBox box;
  // The axes are fitted to the contour's placed corners on a 400 by 400 image.
  box.AddPlacedCorners(contour);
  FitAxesToBox(axes, box);
  const QImage image = test::RenderWith(axes, [&](QPainter& p) { DrawSideLengths(p, axes, contour); });
  const QPoint e = axes.ToPixel(100, 100), f = axes.ToPixel(100, 200);
  const QPoint m = PixelMidpoint(e, f);
  // A 30 by 16 pixel box about the middle of E(100,100)-F(100,200) must hold more than 5 dark
  // pixels of the label for the length 100.
  EXPECT_GT(test::CountDark(image, QRect(m.x() - 15, m.y() - 8, 30, 16)), 5);
}

}  // namespace
}  // namespace quodrel
