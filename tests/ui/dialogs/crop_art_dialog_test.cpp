// The crop window offscreen: its form and texts, the frame dragged and moved with
// the mouse, the clicks it ignores, the keypad zoom and what it paints.

#include "ui/dialogs/crop_art_dialog.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "settings/language_dispatcher.h"
#include "test_support.h"

namespace quodrel {
namespace {

const QRgb kGrey = qRgb(200, 200, 200);

class CropArtDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QImage picture(2000, 1000, QImage::Format_RGB888);
    picture.fill(kGrey);
    dialog.SetPicture(picture, 200, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  ChartWidget* Chart() const { return dialog.ChartArt(); }
  QPoint Px(double x, double y) const { return Chart()->Axes().ToPixel(x, y); }
  QPointF Model(QPoint p) const { return Chart()->Axes().ToModel(p.x(), p.y()); }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Chart(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Chart(), to);
    QTest::mouseRelease(Chart(), Qt::LeftButton, {}, to);
  }
  // The frame's corners as (left, top, right, bottom).
  QRectF FrameBox() const {
    const CropFrame& f = dialog.Frame();
    return QRectF(QPointF(f.TopLeft().X, f.TopLeft().Y), QPointF(f.BottomRight().X, f.BottomRight().Y));
  }

  TfmCropArt dialog;
};

TEST_F(CropArtDialogTest, TheFormAndItsTextsInRussianAndEnglish) {
  EXPECT_EQ(dialog.size(), QSize(698, 505));
  EXPECT_EQ(Chart()->geometry(), QRect(0, 24, 698, 440));
  EXPECT_EQ(dialog.BApply()->geometry(), QRect(8, 5, 107, 32));
  EXPECT_EQ(dialog.BCancel()->geometry(), QRect(121, 5, 107, 32));
  EXPECT_EQ(dialog.BApply()->mapTo(&dialog, QPoint(0, 0)), QPoint(8, 464 + 5));

  TDMLanguage dm{test::SourceDataDir() + "/texts"};
  const auto texts = [&dm](const QString& key) { return dm.GetTextOrDefault(QStringLiteral("fmCropArt"), key); };
  dialog.ApplyLanguage(texts);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Обрезание картинки"));
  EXPECT_EQ(dialog.BApply()->text(), QString::fromUtf8("Применить"));
  EXPECT_EQ(dialog.BCancel()->text(), QString::fromUtf8("Отменить"));
  dm.SetActiveLanguage(2);
  dialog.ApplyLanguage(texts);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Crop picture"));
  EXPECT_EQ(dialog.BApply()->text(), QStringLiteral("&Apply"));
  EXPECT_EQ(dialog.BCancel()->text(), QStringLiteral("Cancel"));
}

TEST_F(CropArtDialogTest, TheAxesSpareOnePointFivePerCentAtEqualUnits) {
  const ChartAxes& axes = Chart()->Axes();
  // The picture is wider than the chart in proportion: the bottom axis rules.
  EXPECT_DOUBLE_EQ(axes.Bottom.Minimum(), -3);
  EXPECT_DOUBLE_EQ(axes.Bottom.Maximum(), 203);
  const double ux = (axes.Bottom.Maximum() - axes.Bottom.Minimum()) / Chart()->width();
  const double uy = (axes.Left.Maximum() - axes.Left.Minimum()) / Chart()->height();
  EXPECT_NEAR(ux, uy, 1e-9);
  EXPECT_NEAR((axes.Left.Maximum() + axes.Left.Minimum()) / 2, 50, 1e-9);
}

TEST_F(CropArtDialogTest, DraggingHandlesSetsTheFrameInsideThePicture) {
  Drag(Px(0, 100), Px(50, 80));
  Drag(Px(200, 0), Px(150, 20));
  const QRectF box = FrameBox();
  const double cm = 1.0 / 3;  // one pixel is about 0.3 cm here
  EXPECT_NEAR(box.left(), 50, cm);
  EXPECT_NEAR(box.top(), 80, cm);
  EXPECT_NEAR(box.right(), 150, cm);
  EXPECT_NEAR(box.bottom(), 20, cm);
  EXPECT_FALSE(dialog.HandleGrabbed());

  // A corner pulled out of the picture stops at its edges.
  Drag(Px(50, 80) + QPoint(2, -1), Px(-30, 130));
  EXPECT_DOUBLE_EQ(FrameBox().left(), 0);
  EXPECT_DOUBLE_EQ(FrameBox().top(), 100);
}

TEST_F(CropArtDialogTest, ASideDraggedAcrossTheOtherBecomesItAndApplyWaitsForAPixel) {
  Drag(Px(0, 50), Px(100, 50));  // the left side to the middle
  // The right side pressed and dragged beyond the left one.
  QTest::mousePress(Chart(), Qt::LeftButton, {}, Px(200, 50));
  EXPECT_EQ(dialog.HandleIndex(), 5);
  QTest::mouseMove(Chart(), Px(60, 50));
  EXPECT_EQ(dialog.HandleIndex(), 7);
  EXPECT_LE(FrameBox().left(), FrameBox().right());
  EXPECT_NEAR(FrameBox().right(), 100, 0.5);
  EXPECT_TRUE(dialog.BApply()->isEnabled());
  QTest::mouseMove(Chart(), Px(-50, 50));  // on to the picture's left edge
  QTest::mouseRelease(Chart(), Qt::LeftButton, {}, Px(-50, 50));
  EXPECT_DOUBLE_EQ(FrameBox().left(), 0);
  // The right side onto the left one: no pixel is left, nothing to apply.
  Drag(Px(FrameBox().right(), 50), Px(-50, 50));
  EXPECT_DOUBLE_EQ(FrameBox().width(), 0);
  EXPECT_FALSE(dialog.BApply()->isEnabled());
  dialog.ApplyCrop();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CropArtDialogTest, ThePressedFrameMovesAndStopsAtTheEdges) {
  Drag(Px(0, 100), Px(50, 80));
  Drag(Px(200, 0), Px(150, 20));
  const QRectF before = FrameBox();
  Drag(Px(100, 50), Px(120, 40));
  EXPECT_NEAR(FrameBox().left() - before.left(), 20, 0.5);
  EXPECT_NEAR(FrameBox().top() - before.top(), -10, 0.5);
  EXPECT_NEAR(FrameBox().width(), before.width(), 1e-9);
  Drag(Px(120, 40), Px(400, -200));  // far beyond the bottom right
  EXPECT_DOUBLE_EQ(FrameBox().right(), 200);
  EXPECT_DOUBLE_EQ(FrameBox().bottom(), 0);
  EXPECT_NEAR(FrameBox().width(), before.width(), 1e-9);
  EXPECT_NEAR(FrameBox().height(), before.height(), 1e-9);

  // A press outside the frame and its handles does nothing.
  const QRectF kept = FrameBox();
  Drag(Px(10, 90), Px(30, 70));
  EXPECT_EQ(FrameBox(), kept);
}

TEST_F(CropArtDialogTest, RightClicksAndDoubleClicksDoNothingTheKeypadZooms) {
  const ChartAxes before = Chart()->Axes();
  const QRectF kept = FrameBox();
  QTest::mousePress(Chart(), Qt::RightButton, {}, Px(100, 50));
  QTest::mouseMove(Chart(), Px(150, 20));
  QTest::mouseRelease(Chart(), Qt::RightButton, {}, Px(150, 20));
  QTest::mouseDClick(Chart(), Qt::LeftButton, {}, Px(0, 100));
  EXPECT_EQ(FrameBox(), kept);
  EXPECT_FALSE(Chart()->Panning());
  EXPECT_DOUBLE_EQ(Chart()->Axes().Bottom.Minimum(), before.Bottom.Minimum());
  EXPECT_DOUBLE_EQ(Chart()->Axes().Left.Maximum(), before.Left.Maximum());

  const double span = before.Bottom.Maximum() - before.Bottom.Minimum();
  QTest::keyClick(&dialog, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_NEAR(Chart()->Axes().Bottom.Maximum() - Chart()->Axes().Bottom.Minimum(), span * 100 / 105, 1e-9);
  QTest::keyClick(&dialog, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_NEAR(Chart()->Axes().Bottom.Maximum() - Chart()->Axes().Bottom.Minimum(), span * 100 / 105 * 100 / 95, 1e-9);
  // The plus of the main keys is not the keypad's.
  QTest::keyClick(&dialog, Qt::Key_Plus);
  EXPECT_NEAR(Chart()->Axes().Bottom.Maximum() - Chart()->Axes().Bottom.Minimum(), span * 100 / 105 * 100 / 95, 1e-9);
}

TEST_F(CropArtDialogTest, TheVeilDarkensWhatTheCropCutsAway) {
  Drag(Px(0, 100), Px(50, 80));
  Drag(Px(200, 0), Px(150, 20));
  const QImage shown = Chart()->RenderToImage();
  const QString dir = qEnvironmentVariable("QUODREL_SCREENSHOT_DIR");
  if (!dir.isEmpty()) dialog.grab().save(QDir(dir).filePath(QStringLiteral("crop_art_dialog.png")));

  const int veiled = qRound(200 * (255 - 120) / 255.0);
  const struct {
    double x, y;
    int grey;
  } cases[] = {
      {100, 50, 200},     // inside the frame
      {25, 50, veiled},   // left of it
      {100, 90, veiled},  // above
      {175, 50, veiled},  // right
      {100, 10, veiled},  // below
      {25, 95, veiled},   // a corner of the picture
  };
  for (const auto& c : cases) {
    const QPoint p = Px(c.x, c.y);
    EXPECT_NEAR(qRed(shown.pixel(p)), c.grey, 2) << c.x << ", " << c.y;
  }
  // The handles are black squares.
  const QPoint corner = Px(FrameBox().left(), FrameBox().top());
  EXPECT_EQ(shown.pixel(corner + QPoint(2, 2)), qRgb(0, 0, 0));
  // Outside the picture the chart stays white, veiled.
  EXPECT_NEAR(qRed(shown.pixel(Px(-2, 50))), qRound(255 * (255 - 120) / 255.0), 2);
}

}  // namespace
}  // namespace quodrel
