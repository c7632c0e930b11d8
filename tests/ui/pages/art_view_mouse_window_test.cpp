// The art view of the shown main window under the mouse, on the 400 x 300 room: a
// press inside an image selects it and drags it with the ribbon following, a
// handle resizes it, the turn button turns it and a right press releases that
// button, empty space and another tab clear the selection, a double click does
// nothing, and the ruler tool draws a ruler that a right release removes.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "art_tab_fixture.h"
#include "art/image_edit.h"
#include "art/ruler.h"
#include "ui/pages/art_page.h"
#include "ui/views/art_view.h"

namespace quodrel::test {
namespace {

class ArtViewMouseWindow : public ArtTabFixture {
 protected:
  void SetUp() override {
    ArtTabFixture::SetUp();
    CeilingDocument& doc = Doc(*w_);
    ASSERT_TRUE(view_->isVisible());
    Button("dxBBZoomAll").trigger();
    doc.Modified = false;
  }

  CImageEdit* Add(double cx, double cy, double w, double h) {
    return ArtTabFixture::Add(cx, cy, w, h, Picture(40, 30));
  }
  const CImageEdit* Selected() { return w_->PageOf<ArtPage>().SelectedImage(); }
  QPoint HandlePx(const CImageEdit* image, int handle) const {
    return Px(image->Points[handle + 2].X, image->Points[handle + 2].Y);
  }
  void Drag(QPoint from, QPoint to) {
    Press(from);
    MoveTo(to);
    Release(to);
  }
  int RulerCount() { return Doc(*w_).Rulers ? Doc(*w_).Rulers->GetCount() : 0; }
};

// The image follows the mouse in whole centimetres; its size, turn and anchors
// show on the ribbon, the offsets as they stand after the move.
TEST_F(ArtViewMouseWindow, APressInsideSelectsAndDragsTheImageWithTheRibbonFollowing) {
  CImageEdit* image = Add(150, 100, 100, 50);
  image->AnchorSide1 = "AB";
  image->AnchorSide2 = "AD";
  image->CalcAnchorOffsets(*Doc(*w_).ResultContour);
  EXPECT_FALSE(Button("BLBDelImage").isEnabled());

  const QPoint from = Px(150, 100);
  Press(from);
  EXPECT_EQ(Selected(), image);
  EXPECT_TRUE(Button("BLBDelImage").isEnabled());
  EXPECT_EQ(Spin("BSEWidth").value(), 100);
  EXPECT_EQ(Spin("BSEHeight").value(), 50);
  EXPECT_EQ(w_->Ribbon()->Require<QComboBox>(QStringLiteral("CBArtLine1")).currentText(), "AB");
  EXPECT_EQ(Spin("BSEArtVal1").value(), 150);
  const QPoint to = from + QPoint(37, -23);
  MoveTo(to);
  Release(to);

  const CFloatPoint centre = image->GetCentre();
  EXPECT_GT(centre.X, 150);
  EXPECT_GT(centre.Y, 100);
  EXPECT_EQ(centre.X, std::trunc(centre.X));
  EXPECT_EQ(centre.Y, std::trunc(centre.Y));
  EXPECT_TRUE(w_->Document().Modified);
  EXPECT_DOUBLE_EQ(Spin("BSEArtVal1").value(), centre.X);  // from side AB
  EXPECT_DOUBLE_EQ(Spin("BSEArtVal2").value(), centre.Y);  // from side AD
  EXPECT_EQ(Selected(), image);
}

TEST_F(ArtViewMouseWindow, AHandleResizesAndASideHandleReleasesTheProportionButton) {
  CImageEdit* image = Add(200, 150, 100, 60);
  Click(Px(200, 150));
  ASSERT_EQ(Selected(), image);

  const QPoint corner = HandlePx(image, 2);  // bottom right
  Drag(corner + QPoint(3, 3), corner + QPoint(40, 20));
  EXPECT_GT(image->Width, 100);
  EXPECT_GT(image->Height, 60);
  EXPECT_NEAR(Spin("BSEWidth").value(), image->Width, 0.05);
  EXPECT_NEAR(Spin("BSEHeight").value(), image->Height, 0.05);
  EXPECT_TRUE(w_->Document().Modified);

  Button("dxBBProp").setChecked(true);
  const double height = image->Height;
  const QPoint side = HandlePx(image, 5);  // the right side's middle
  Drag(side, side + QPoint(30, 0));
  EXPECT_FALSE(Button("dxBBProp").isChecked());
  EXPECT_EQ(image->Height, height);
}

TEST_F(ArtViewMouseWindow, TheTurnButtonTurnsTheSelectedImageAndARightPressReleasesIt) {
  CImageEdit* selected = Add(100, 150, 60, 40);
  const CImageEdit* other = Add(300, 150, 60, 40);
  Click(Px(100, 150));
  ASSERT_EQ(Selected(), selected);
  Button("BLBArtRotate").trigger();
  ASSERT_TRUE(Button("BLBArtRotate").isChecked());

  Press(Px(300, 150));  // inside the other image
  MoveTo(Px(300, 250));
  EXPECT_NE(selected->Angle, 0);
  EXPECT_EQ(other->Angle, 0);
  EXPECT_EQ(Selected(), selected);
  Press(Px(300, 250), Qt::RightButton);
  EXPECT_FALSE(Button("BLBArtRotate").isChecked());
  Release(Px(300, 250), Qt::RightButton);
  Release(Px(300, 250));
}

// Empty space, a double click and another tab leave no image selected, and the
// image controls follow.
TEST_F(ArtViewMouseWindow, EmptySpaceADoubleClickAndAnotherTabLeaveNothingSelected) {
  const CImageEdit* image = Add(200, 150, 100, 60);
  Click(Px(200, 150));
  ASSERT_EQ(Selected(), image);
  Click(Px(30, 30));
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_FALSE(Button("BLBDelImage").isEnabled());

  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(Px(200, 150)), view_->mapToGlobal(QPointF(Px(200, 150))),
                    Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(view_, &twice);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(image->GetCentre().X, 200);

  Click(Px(200, 150));
  ASSERT_EQ(Selected(), image);
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_FALSE(Button("BLBDelImage").isEnabled());
}

TEST_F(ArtViewMouseWindow, TheRulerToolDrawsARulerAndARightReleaseRemovesIt) {
  Button("dxBRuler").trigger();
  ASSERT_TRUE(Button("dxBRuler").isChecked());
  Click(Px(0, 0) + QPoint(2, 2));
  Click(Px(400, 300) + QPoint(-2, -1));
  ASSERT_EQ(RulerCount(), 1);
  const CRuler& ruler = *Doc(*w_).Rulers->First();
  EXPECT_EQ(ruler.X1, 0);
  EXPECT_EQ(ruler.Y1, 0);
  EXPECT_EQ(ruler.X2, 400);
  EXPECT_EQ(ruler.Y2, 300);
  EXPECT_TRUE(w_->Document().Modified);

  Press(Px(200, 150), Qt::RightButton);
  Release(Px(200, 150), Qt::RightButton);
  EXPECT_EQ(RulerCount(), 0);
}

TEST_F(ArtViewMouseWindow, TheViewKeepsOneScaleOnBothAxesAsTheWindowChangesSize) {
  const ChartAxes& axes = view_->Axes();
  const auto unitsPerPixel = [](const ChartAxis& axis) {
    return (axis.Maximum() - axis.Minimum()) / (axis.EndPos() - axis.StartPos());
  };
  for (const QSize size : {QSize(1280, 720), QSize(900, 1000), QSize(1400, 600)}) {
    w_->resize(size);
    QTest::qWait(20);
    ASSERT_NE(axes.Bottom.EndPos(), axes.Bottom.StartPos());
    EXPECT_NEAR(unitsPerPixel(axes.Bottom) / unitsPerPixel(axes.Left), 1, 0.01)
        << size.width() << " x " << size.height();
  }
}

}  // namespace
}  // namespace quodrel::test
