// The cutting and strip sheets in the production preview: the one-page box as the
// cutting sheet finds it and the user's choice kept, the three table layouts, and
// the strip sheet's tick list turning a film sheet.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "built_room_fixture.h"
#include "model/ceiling_document.h"
#include "ui/pages/print_page.h"

namespace quodrel::test {
namespace {

class CutSheetPreview : public BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
    w_ = StartRectangle();
    GiveFilm(*w_);
  }
  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  void ShowSheet(const char* button) {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
    Print().Form().Previews->setCurrentIndex(1);
    Trigger(button);
    // The button is on no bar: an option of the bar, pressed twice so that it stays
    // as it was, has the preview redraw the pressed sheet.
    for (int press = 0; press < 2; ++press) Trigger("dxBWritePoint");
  }
  QCheckBox& Box() { return *Named<QCheckBox>("CBOnePage"); }
  void Trigger(const char* name) { w_->Ribbon()->RequireAction(QString::fromLatin1(name)).trigger(); }
  // A widget of the print page, found by its name in the window.
  template <class W>
  W* Named(const char* name) {
    W* widget = w_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  std::unique_ptr<TfmMain> w_;
};

TEST_F(CutSheetPreview, TheOnePageBoxAndTheTableLayouts) {
  ShowSheet("dxBPrinterIspoln");
  Trigger("dxBBPrintXYVar3");
  EXPECT_EQ(Print().PageCountProizv(), 1);
  EXPECT_FALSE(Box().isEnabled());
  EXPECT_FALSE(Box().isChecked());
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 1/1");
  EXPECT_FALSE(Print().Form().NextPage->isEnabled());  // the layout without a table redraws too

  Trigger("dxBBPrintXYVar1");
  EXPECT_TRUE(Box().isEnabled());
  EXPECT_TRUE(Box().isChecked());  // the user's choice at start
  EXPECT_EQ(Print().PageCountProizv(), 1);
  test::SaveShot(Print().Form().Production.Picture, "preview-cut-one-page");

  Box().setChecked(false);
  EXPECT_FALSE(Print().OnePageChecked());
  EXPECT_EQ(Print().PageCountProizv(), 2);
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 1/2");
  EXPECT_TRUE(Print().Form().NextPage->isEnabled());
  Named<QPushButton>("cxBNext")->click();
  EXPECT_EQ(Print().PageIndexProizv(), 1);
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 2/2");

  // No table: the box turns off, the choice is kept for later.
  Trigger("dxBBPrintXYVar3");
  EXPECT_FALSE(Box().isEnabled());
  EXPECT_FALSE(Print().OnePageChecked());
  EXPECT_EQ(w_->Settings().User.PrintXYVariant, 3);
}

TEST_F(CutSheetPreview, TickingAFilmSheetTurnsIt) {
  ShowSheet("dxBPrinterIspolnPolotna");
  ASSERT_TRUE(Doc(*w_).SheetByStrips);  // the layout turns ticked film sheets for this sheet only
  auto* list = Named<QListWidget>("cxCLBRotatePolotna");
  ASSERT_EQ(list->count(), Doc(*w_).Cutting.Polotna->GetCount());
  ASSERT_GE(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Полотно 1");
  EXPECT_TRUE(Print().Form().OptionPanel->isVisibleTo(Print().Form().OptionPanel->parentWidget()));
  const CFloatPoint before = *Doc(*w_).Cutting.Polotna->GetItem(0)->GetItem(0);
  list->item(0)->setCheckState(Qt::Checked);
  ASSERT_EQ(Doc(*w_).RotateStrips.size(), static_cast<size_t>(list->count()));
  EXPECT_TRUE(Doc(*w_).RotateStrips[0]);
  const CFloatPoint after = *Doc(*w_).Cutting.Polotna->GetItem(0)->GetItem(0);
  EXPECT_TRUE(before.X != after.X || before.Y != after.Y);
  test::SaveShot(Print().Form().Production.Picture, "preview-strips-turned");

  Named<QPushButton>("cxBClearPolotna")->click();
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  EXPECT_FALSE(Doc(*w_).RotateStrips[0]);
}

}  // namespace
}  // namespace quodrel::test
