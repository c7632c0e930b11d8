// The art page's crop command: the crop window's answer becomes one command that
// crops the selected image and marks the document modified; a cancel, or a frame
// that covers no pixel, changes nothing.

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "art_fixture.h"
#include "art/image_edit.h"
#include "main_window_fixture.h"
#include "ui/dialogs/crop_art_dialog.h"
#include "ui/pages/art_page.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {
namespace {

class ArtCropCommandTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    w = Start();
    CeilingDocument& doc = Doc(*w);
    doc.ResultContour = test::RectangleRoom();
    doc.Cutting.RaskroyUpVector = test::UpVector();
    if (!doc.Images) doc.Images = std::make_unique<CImageArray>();
    auto placed = test::PlacedImage(200, 150, 200, 100, test::Picture(2000, 1000));
    image = placed.get();
    doc.Images->Add(std::move(placed));
    doc.Modified = false;
    Page().SelectImage(image);
    Page().RefreshArtControls();
  }
  ArtPage& Page() { return w->PageOf<ArtPage>(); }

  // The crop window shown; the drag given, then closed with OK (or not).
  static std::function<bool(TfmCropArt&)> Answer(QPoint (*drag)(TfmCropArt&), bool ok = true) {
    return [drag, ok](TfmCropArt& dialog) {
      dialog.show();
      ChartWidget* chart = dialog.ChartArt();
      const ChartAxes& axes = chart->Axes();
      const QPoint from = axes.ToPixel(dialog.Frame().Points[5].X, dialog.Frame().Points[5].Y);
      const QPoint to = drag(dialog);
      QTest::mousePress(chart, Qt::LeftButton, {}, from);
      QTest::mouseMove(chart, to);
      QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
      return ok;
    };
  }

  // "Обрезать" on the ribbon: the window it opens gets the drag, then the button.
  void FromTheRibbon(QPoint (*drag)(TfmCropArt&), const char* button) {
    QTimer::singleShot(0, [drag, button] {
      auto* dialog = qobject_cast<TfmCropArt*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      Answer(drag)(*dialog);
      QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
    w->Ribbon()->Action(QStringLiteral("BLBArtCrop"))->trigger();
  }

  std::unique_ptr<TfmMain> w;
  CImageEdit* image = nullptr;
};

// The right side dragged to the middle of the picture.
QPoint ToTheMiddle(TfmCropArt& dialog) { return dialog.ChartArt()->Axes().ToPixel(100, 50); }
// The right side dragged beyond the left edge: a frame without width.
QPoint BeyondTheLeftEdge(TfmCropArt& dialog) { return dialog.ChartArt()->Axes().ToPixel(-50, 50); }

TEST_F(ArtCropCommandTest, OkCropsTheSelectedImageInOneCommandAndMarksTheDocument) {
  QSignalSpy changed(&w->Editor(), &DocumentEditor::Changed);
  FromTheRibbon(ToTheMiddle, "BApply");
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(w->Document().Modified);
  EXPECT_NEAR(image->Image.width(), 1000, 5);
  EXPECT_EQ(image->Image.height(), 1000);
  EXPECT_NEAR(image->GetSize().X, 100, 1);
  EXPECT_DOUBLE_EQ(image->GetSize().Y, 100);
  EXPECT_EQ(Page().SelectedImage(), image);
}

TEST_F(ArtCropCommandTest, CancelOrAFrameWithoutPixelsChangesNothing) {
  const qint64 picture = image->Image.cacheKey();
  Page().CropSelectedImage(Answer(ToTheMiddle, false));
  Page().CropSelectedImage(Answer(BeyondTheLeftEdge));
  EXPECT_EQ(image->Image.cacheKey(), picture);
  EXPECT_DOUBLE_EQ(image->GetSize().X, 200);
  EXPECT_FALSE(w->Document().Modified);

  // Without a selected image no window opens.
  Page().SelectImage(nullptr);
  bool asked = false;
  Page().CropSelectedImage([&asked](TfmCropArt&) { return asked = true; });
  EXPECT_FALSE(asked);
}

TEST_F(ArtCropCommandTest, TheRibbonButtonOpensTheWindowModally) {
  const char* answers[] = {"BCancel", "BApply"};
  for (const char* answer : answers) {
    QTimer::singleShot(0, [answer] {
      auto* dialog = qobject_cast<TfmCropArt*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(answer)), Qt::LeftButton);
    });
    w->Ribbon()->Action(QStringLiteral("BLBArtCrop"))->trigger();
  }
  // Applied round the whole picture: the same picture, size and place.
  EXPECT_TRUE(w->Document().Modified);
  EXPECT_EQ(image->Image.size(), QSize(2000, 1000));
  EXPECT_DOUBLE_EQ(image->GetSize().X, 200);
  EXPECT_DOUBLE_EQ(image->GetSize().Y, 100);
}

}  // namespace
}  // namespace quodrel
