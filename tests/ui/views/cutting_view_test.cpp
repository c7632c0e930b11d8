// The cutting view: the layout of the worked rectangle and of an L-shaped room,
// rendered offscreen; the pictures are saved beside the test for a look.

#include <QDir>
#include <gtest/gtest.h>

#include <iostream>

#include "cutting_fixture.h"
#include "drawing_test_render.h"
#include "measure_fixture.h"
#include "model/layout_commands.h"
#include "ui/views/cutting_view.h"

namespace quodrel::test {
namespace {

constexpr QRgb kBlueRgb = 0x524AF9;  // RGB(82, 74, 249)

class CuttingViewTest : public ::testing::Test, public MeasureFixture {
 protected:
  // The room placed directly as the contour with its shapes, a texture chosen.
  void SetRoom(const Ring& outer, const std::vector<Ring>& inner = {}) { PlaceBuiltRoom(doc, outer, inner); }
  // The layout as the area-calculation page makes it.
  CalcRaskroyOutcome Lay() { return MakeLayout(editor, 3).Layout; }

  void Show(const char* picture) {
    view_.resize(800, 600);
    view_.FitChart3();
    image_ = view_.RenderToImage();
    const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(picture));
    EXPECT_TRUE(image_.save(path));
    std::cout << "picture: " << path.toStdString() << "\n";
  }
  QPoint Px(double x, double y) const { return view_.Axes().ToPixel(x, y); }

  CuttingView view_{editor};
  QImage image_;
};

TEST_F(CuttingViewTest, RectangleWithItsSeamDotted) {
  SetRoom(kRectangle);
  doc.OtstupDownText = QStringLiteral("40");
  ASSERT_TRUE(Lay().Done);
  Show("cutting_view_rectangle.png");
  // Shifted down by 40: seams at -40 and -361; the contour in light red.
  EXPECT_TRUE(ColourNear(image_, Px(150, -400), kOutlineRgb, 2));
  ASSERT_EQ(doc.ShovLines->GetCount(), 2);
  const QPoint left = Px(0, -361);
  const QPoint right = Px(300, -361);
  // Dotted: blue along the seam, with gaps.
  const int blue = CountColour(image_, QRect(left.x() + 10, left.y(), right.x() - left.x() - 20, 1), kBlueRgb);
  EXPECT_GT(blue, (right.x() - left.x()) / 4);
  EXPECT_LT(blue, right.x() - left.x() - 20);
  // Filled squares at the seam points, none off the seams.
  EXPECT_GE(CountColour(image_, QRect(right.x() - 2, right.y() - 2, 5, 5), kBlueRgb), 12);
  EXPECT_EQ(CountColour(image_, QRect(Px(150, -200).x() - 20, Px(150, -200).y() - 20, 40, 40), kBlueRgb), 0);
}

TEST_F(CuttingViewTest, LShapedRoomWithAHole) {
  SetRoom({{0, 0}, {0, 500}, {300, 500}, {300, 200}, {600, 200}, {600, 0}},
          {{{100, 100}, {100, 150}, {200, 150}, {200, 100}}});
  program.TypeLineVector = 0;
  ASSERT_TRUE(Lay().Done);
  Show("cutting_view_l_room.png");
  // Seams at 0, -321 across the whole width, and the cut-out hatched in silver.
  const CPointArray& hole = *doc.ResultContour->InnerContours->First();
  CFloatPoint min, max;
  hole.BoundingBox(min, max);
  const QPoint centre = Px((min.X + max.X) / 2, (min.Y + max.Y) / 2);
  EXPECT_GT(CountColour(image_, QRect(centre.x() - 6, centre.y() - 6, 12, 12), 0xC0C0C0), 5);
  int seamPixels = 0;
  for (const CFloatPointArray* run : *doc.ShovLines) {
    const QPoint a = Px(run->First()->X, run->First()->Y);
    const QPoint b = Px(run->Last()->X, run->Last()->Y);
    seamPixels += CountColour(image_, QRect(std::min(a.x(), b.x()), a.y(), std::abs(b.x() - a.x()), 1), kBlueRgb);
  }
  EXPECT_GT(seamPixels, 50);
}

TEST_F(CuttingViewTest, NothingBeforeTheContourIsBuilt) {
  SetRoom(kRectangle);
  ASSERT_TRUE(Lay().Done);
  doc.IsBuilt = false;
  view_.resize(400, 300);
  const QImage image = view_.RenderToImage();
  EXPECT_EQ(CountColour(image, image.rect(), 0xFFFFFF), 400 * 300);
}

}  // namespace
}  // namespace quodrel::test
