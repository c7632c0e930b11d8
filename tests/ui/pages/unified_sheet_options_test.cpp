// The unified cutting sheet's options on the print page: "Диагонали" shows the
// panel of diagonal choices and adds the diagonal list, the base diagonals or the
// ticked corners choose which, and "Координаты" adds the coordinate column; every
// change redraws the sheet from its first page.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "built_room_fixture.h"
#include "model/ceiling_document.h"
#include "print/recording_canvas.h"
#include "ui/pages/print_page.h"

namespace quodrel::test {
namespace {

class UnifiedSheetOptions : public BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
    w_ = StartRectangle();
    GiveFilm(*w_);
    CeilingDocument& doc = Doc(*w_);  // a film that stretches by 7 %
    doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
    doc.KoefRasX = doc.KoefRasY = 0.07;
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
    // The real sheet, also drawn on a recording canvas so that its texts can be read.
    const SheetRenderer* sheet = Print().Renderers().Find(kPrintUnified);
    ASSERT_NE(sheet, nullptr);
    Print().Renderers().Register(kPrintUnified, [this, real = *sheet](const SheetContext& context, SheetCanvas& canvas,
                                                                      const SheetRenderArgs& args) {
      RecordingCanvas recording(canvas.Target());
      real(context, recording, args);
      texts_.clear();
      for (const CanvasOp& op : recording.OpsOf(CanvasOpKind::Text)) texts_ << op.Text;
      pages_.push_back(args.Page);
      return real(context, canvas, args);
    });
    Print().Form().Previews->setCurrentIndex(1);
    // The sheet's button is on no bar: an option of the bar, pressed twice so that it
    // stays as it was, has the preview redraw the pressed sheet.
    w_->Ribbon()->RequireAction(QStringLiteral("dxBPrinterIspolnKord")).trigger();
    for (int press = 0; press < 2; ++press) w_->Ribbon()->RequireAction(QStringLiteral("dxBWritePoint")).trigger();
  }
  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  const PrintPageForm& Form() { return Print().Form(); }
  bool PanelShown() { return Form().OptionPanel->isVisibleTo(Form().OptionPanel->parentWidget()); }
  bool Shows(const char* text) const { return texts_.contains(QString::fromUtf8(text)); }
  std::vector<int> TakePages() { return std::exchange(pages_, {}); }

  std::unique_ptr<TfmMain> w_;
  QStringList texts_;
  std::vector<int> pages_;
};

TEST_F(UnifiedSheetOptions, TheDiagonalsAndTheCoordinateColumn) {
  ASSERT_FALSE(TakePages().empty());
  EXPECT_TRUE(Shows("AB=280.4;  BC=373.8;  CD=280.4;  DA=373.8; "));
  EXPECT_FALSE(Shows("AC=467.3; "));
  EXPECT_FALSE(PanelShown());
  // The list offers the corners of the ceiling.
  QListWidget& corners = *Form().DiagonalCorners;
  ASSERT_EQ(corners.count(), 4);
  EXPECT_EQ(corners.item(0)->text(), "A");
  EXPECT_EQ(corners.item(3)->text(), "D");

  // "Диагонали": the panel appears; the base diagonals list the measured one.
  Form().BaseDiagonals->click();
  TakePages();
  Form().UnifiedDiagonals->click();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(TakePages(), std::vector<int>{0});
  EXPECT_TRUE(Shows("AC=467.3; "));
  test::SaveShot(Form().Production.Picture, "preview-unified-diagonals");

  // The ticked corner instead: B gives BD, each tick redraws once.
  Form().BaseDiagonals->click();
  TakePages();
  corners.item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(TakePages().size(), 1u);
  EXPECT_TRUE(Shows("BD=467.3; "));
  EXPECT_FALSE(Shows("AC=467.3; "));

  // "Координаты": the column of corner coordinates at the right.
  EXPECT_FALSE(Shows("X"));
  Form().UnifiedCoordinates->click();
  EXPECT_EQ(TakePages(), std::vector<int>{0});
  for (const char* text : {"X", "Y", "A", "280.4", "373.8"}) EXPECT_TRUE(Shows(text)) << text;
  test::SaveShot(Form().Production.Picture, "preview-unified-coordinates");

  // Off again: no list, the panel hidden, the tick kept for later.
  Form().UnifiedDiagonals->click();
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(Shows("BD=467.3; "));
  EXPECT_EQ(corners.item(1)->checkState(), Qt::Checked);
}

}  // namespace
}  // namespace quodrel::test
