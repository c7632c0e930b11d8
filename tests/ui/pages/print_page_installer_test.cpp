// The installers' and the art sheets on the print page: their options, the zero
// corner combo and the redraws they cause, with the real sheets.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "drawing_test_rooms.h"
#include "print_fixture.h"
#include "main_window_fixture.h"
#include "ui/pages/print_page.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

// Starts the main window on a 400 x 300 room with corners A to D, so the zero corner combo has
// four entries and both tests draw with the real sheets.
class PrintPageInstallerTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    w_ = Start();
    CeilingDocument& doc = Doc(*w_);
    PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 300}, {"C", 400, 300}, {"D", 400, 0}});
    // The sheets read the result contour, so it is built from the placed points.
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
  }
  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  // The installers' sheet and the art sheet are both read from the client preview, and the tests
  // compare these pictures by value.
  QImage Preview() { return Print().Form().Client.Picture; }

  std::unique_ptr<TfmMain> w_;
};

TEST_F(PrintPageInstallerTest, OptionsRedrawTheInstallersSheet) {
  // Refilling loads the zero corner combo from the four corners, with the first one, A, selected.
  w_->PageOf<ShapesPage>().RefillCornerCombos();
  auto* zero = w_->findChild<QComboBox*>(QStringLiteral("cxCBNullPointMontage"));
  ASSERT_NE(zero, nullptr);
  ASSERT_EQ(zero->count(), 4);
  EXPECT_EQ(zero->currentText(), QStringLiteral("A"));

  w_->Ribbon()->RequireAction(QStringLiteral("dxBPrintImageMontage")).trigger();
  EXPECT_EQ(Print().Form().SheetOptions->currentIndex(), 1);
  EXPECT_EQ(Print().PrintPreviewType(), kPrintMontage);
  EXPECT_EQ(Print().Form().PageLabel->text(), QStringLiteral("Количество листов: 1/1"));
  const QImage fromA = Preview();
  SaveShot(fromA, QStringLiteral("print_page_installer"));

  // Moving the zero corner from A to C redraws the installers' sheet with a different picture.
  zero->setCurrentIndex(zero->findText(QStringLiteral("C")));
  const QImage fromC = Preview();
  EXPECT_NE(fromC, fromA);
  auto* coordinates = w_->findChild<QCheckBox*>(QStringLiteral("cxCBPrintXYPointLamp"));
  ASSERT_NE(coordinates, nullptr);
  coordinates->click();
  EXPECT_NE(Preview(), fromC);
  // The second click restores the option, and the picture equals the one from corner C again, so
  // the redraw depends only on the options.
  coordinates->click();
  EXPECT_EQ(Preview(), fromC);
  // The list form instead of the table.
  w_->Ribbon()->RequireAction(QStringLiteral("dxBBPrintXYVar2")).trigger();
  EXPECT_NE(Preview(), fromC);
  // The document keeps its corners whatever the sheet showed.
  EXPECT_EQ(Doc(*w_).ResultContour->FindByName("C")->X, 400);
}

TEST_F(PrintPageInstallerTest, ArtSheetShowsOnePage) {
  // The art sheet needs an image in the document before its button shows it, so one is added
  // first.
  auto image = std::make_unique<CImageEdit>();
  image->FileName = QStringLiteral("sky");
  Doc(*w_).Images->Add(std::move(image));
  w_->Ribbon()->RequireAction(QStringLiteral("dxBPrinterArt")).trigger();
  EXPECT_EQ(Print().PrintPreviewType(), kPrintArt);
  EXPECT_EQ(Print().Form().PageLabel->text(), QStringLiteral("Количество листов: 1/1"));
  EXPECT_FALSE(Print().Form().NextPage->isEnabled());
  EXPECT_FALSE(Preview().isNull());
}

}  // namespace
}  // namespace quodrel::test
