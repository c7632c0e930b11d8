// The coordinate-table sheet in the production preview: drawn while its button is
// down, with its page label and buttons, and a film for which no layout can be made.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "built_room_fixture.h"
#include "settings/materials.h"
#include "ui/pages/print_page.h"

namespace quodrel::test {
namespace {

class CoordTablePreview : public BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
    w_ = StartRectangle();
    GiveFilm(*w_);
  }
  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  // The sheet's button (on no bar) pressed; an option of the bar has the preview
  // redraw the pressed sheet (the table prints no corner labels).
  void ShowSheet() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
    w_->Ribbon()->RequireAction(QStringLiteral("dxBPrinterIspolnTableKoord")).trigger();
    w_->Ribbon()->RequireAction(QStringLiteral("dxBWritePoint")).trigger();
  }

  std::unique_ptr<TfmMain> w_;
};

TEST_F(CoordTablePreview, TheSheetOfOnePage) {
  ShowSheet();
  EXPECT_EQ(Print().Form().PageLabel->text(), "Количество листов: 1/1");
  EXPECT_EQ(Print().PageCountProizv(), 1);
  EXPECT_FALSE(Print().Form().NextPage->isEnabled());
  EXPECT_FALSE(Print().Form().PreviousPage->isEnabled());
  EXPECT_EQ(w_->Ribbon()->ActiveTab(), kPagePrint);
  test::SaveShot(Print().Form().Production.Picture, "preview-coord-table");
}

TEST_F(CoordTablePreview, NoLayoutForTheFilmOpensTheAreaTab) {
  Doc(*w_).CurrentMaterial->Width = 0;  // no layout can be laid on it
  Doc(*w_).CurrentColor = std::make_unique<CColorFactura>();
  Doc(*w_).CurrentColor->Name = "Белый";
  prompter_.ClearRecords();
  ShowSheet();
  const std::vector<PromptMessage> messages = prompter_.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Не возможно сформировать документ на печать")))
      << messages[0].text.toStdString();
  EXPECT_EQ(messages[0].caption, "Предупреждение");
  EXPECT_EQ(messages[0].icon, PromptIcon::Warning);
  EXPECT_EQ(w_->Ribbon()->ActiveTab(), kPageCutting);
}

}  // namespace
}  // namespace quodrel::test
