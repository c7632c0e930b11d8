// The manufacturer's drawing sheet in the print page: its pages turned with the
// page buttons, the layout made once per change, and the hidden command that saves
// the sheet as pictures.
#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "art/image_edit.h"
#include "built_room_fixture.h"
#include "settings/materials.h"
#include "ui/pages/print_page.h"

namespace quodrel::test {
namespace {

// Fixture on a rectangle room given film, counting the editor's Changed signals that carry a
// layout change in layouts_.
class ProductionPaging : public BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
    w_ = StartRectangle();
    GiveFilm(*w_);
    // Every Changed whose flags include DocumentChange::Layout adds one; tests zero layouts_ right
    // before the steps they measure, so layouts made earlier are not counted.
    QObject::connect(&w_->Editor(), &DocumentEditor::Changed, [this](DocumentChanges c) {
      if (c & DocumentChange::Layout) ++layouts_;
    });
  }
  PrintPage& Print() { return w_->PageOf<PrintPage>(); }
  QAction& Action(const char* name) { return w_->Ribbon()->RequireAction(QString::fromLatin1(name)); }
  // Label, Next and Prev read the page label and whether the page buttons can be pressed.
  QString Label() { return Print().Form().PageLabel->text(); }
  bool Next() { return Print().Form().NextPage->isEnabled(); }
  bool Prev() { return Print().Form().PreviousPage->isEnabled(); }
  // Forty pictures on the ceiling: the drawing goes to a second page.
  void ManyImages() {
    // Each image gets its own name, picture1 to picture40, and goes into the document's image
    // list.
    for (int i = 0; i < 40; ++i) {
      auto image = std::make_unique<CImageEdit>();
      image->FileName = QStringLiteral("picture%1").arg(i + 1);
      Doc(*w_).Images->Add(std::move(image));
    }
  }

  std::unique_ptr<TfmMain> w_;
  int layouts_ = 0;
};

TEST_F(ProductionPaging, TheDrawingSheetOfTwoPages) {
  ManyImages();
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  Action("dxBBPrintZakazProizv").trigger();
  // Showing the drawing sheet switches the preview stack to its second page, index 1.
  EXPECT_EQ(Print().Form().Previews->currentIndex(), 1);
  // The label counts pages from one ("1/2"), while PageIndexProizv counts from zero, so label 2/2
  // goes with index 1.
  EXPECT_EQ(Label(), "Количество листов: 1/2");
  EXPECT_TRUE(Next());
  EXPECT_FALSE(Prev());
  EXPECT_EQ(Print().PageCountProizv(), 2);
  test::SaveShot(Print().Form().Production.Picture, "preview-drawing-1of2");

  Print().Form().NextPage->click();
  EXPECT_EQ(Label(), "Количество листов: 2/2");
  EXPECT_EQ(Print().PageIndexProizv(), 1);
  EXPECT_FALSE(Next());
  EXPECT_TRUE(Prev());
  test::SaveShot(Print().Form().Production.Picture, "preview-drawing-2of2");

  Print().Form().PreviousPage->click();
  EXPECT_EQ(Label(), "Количество листов: 1/2");
  EXPECT_EQ(Print().PageIndexProizv(), 0);
  EXPECT_TRUE(Next());
  EXPECT_FALSE(Prev());
}

TEST_F(ProductionPaging, TheLayoutIsMadeOncePerChangeNotPerPage) {
  ManyImages();
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  layouts_ = 0;
  Action("dxBBPrintZakazProizv").trigger();
  // Turning pages forward and back redraws from the layout already made, so the count stays at 1;
  // only an option or a document change raises it.
  EXPECT_EQ(layouts_, 1);
  Print().Form().NextPage->click();
  Print().Form().PreviousPage->click();
  EXPECT_EQ(layouts_, 1);
  Action("dxBWritePoint").trigger();  // an option
  EXPECT_EQ(layouts_, 2);
  // A change of the document: the next drawing lays the film out again.
  w_->Editor().Run([](EditScope& s) { s.Touch(DocumentChange::LayoutChoices); });
  // The touch alone does not lay out: the count rises to 3 when the next page is drawn, and the
  // label then shows the turned page of the new layout.
  Print().Form().NextPage->click();
  EXPECT_EQ(layouts_, 3);
  EXPECT_EQ(Label(), "Количество листов: 2/2");
}

TEST_F(ProductionPaging, WithNoSheetDownOnlyTheLabelResets) {
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  Action("dxBBPrintZakazProizv").trigger();
  const qint64 shown = Print().Form().Production.Picture.cacheKey();
  // With the sheet taken down, NextPage only empties the label's count: the index stays 0 and the
  // shown picture keeps its cache key.
  Print().ResetPrintButtons();
  Print().NextPage();
  EXPECT_EQ(Label(), "Количество листов: ");
  EXPECT_EQ(Print().PageIndexProizv(), 0);
  EXPECT_EQ(Print().Form().Production.Picture.cacheKey(), shown);
  Print().PreviousPage();
  EXPECT_EQ(Print().PageIndexProizv(), 0);
}

TEST_F(ProductionPaging, TheProductionPreviewIsCentredInItsBox) {
  w_->resize(1280, 720);
  w_->show();
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPagePrint));
  Action("dxBBPrintZakazProizv").trigger();
  const PrintPreviewBox& box = Print().Form().Production;
  // The preview image keeps 793 x 1122 pixels whatever the window's width.
  EXPECT_EQ(box.Image->size(), QSize(793, 1122));
  // The window made narrower and wider again: the picture follows its box.
  for (const int width : {1100, 1280}) {
    w_->resize(width, 720);
    // The short wait lets the layouts queued by the resize run before positions are read.
    QTest::qWait(20);  // the layouts follow the new size
    EXPECT_EQ(box.Image->x(), PreviewImageLeft(box.Box->viewport()->width(), 793)) << width;
    EXPECT_GT(box.Image->x(), 0) << width;
    EXPECT_EQ(box.Image->y(), 0);
  }
  // At 800 wide the 7 spare pixels give a left of 3; at 700, narrower than the image, the left is
  // 0, not negative.
  EXPECT_EQ(PreviewImageLeft(800, 793), 3);
  EXPECT_EQ(PreviewImageLeft(700, 793), 0);
}

TEST_F(ProductionPaging, SaveDrawingWritesEveryPageThePictureNeeds) {
  QTemporaryDir dir;
  // No file answered: the save is given up and the folder stays empty, but the request already
  // shows the offered name and suffix.
  prompter_.QueueFile(std::nullopt);
  Action("dxBarLargeButton4").trigger();
  ASSERT_FALSE(prompter_.Asked().empty());
  const FileRequest& request = prompter_.Asked().back().file;
  EXPECT_EQ(request.mode, FileRequest::Mode::Save);
  EXPECT_EQ(request.fileName, "Image");
  EXPECT_EQ(request.defaultSuffix, "jpg");
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  prompter_.QueueFile(dir.filePath("room.jpg"));
  Action("dxBarLargeButton4").trigger();
  // A drawing of one page is written under the chosen name alone.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"room.jpg"});

  ManyImages();
  prompter_.QueueFile(dir.filePath("name.jpg"));
  Action("dxBarLargeButton4").trigger();
  // The dialog offers the name chosen last.
  EXPECT_EQ(prompter_.Asked().back().file.fileName, dir.filePath("room.jpg"));
  // A drawing of two pages writes one file per page, numbered page_total before the suffix; the
  // earlier room.jpg stays.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"name1_2.jpg", "name2_2.jpg", "room.jpg"}));
  EXPECT_EQ(QImageReader(dir.filePath("name2_2.jpg")).size(), QSize(793, 1122));
}

}  // namespace
}  // namespace quodrel::test
