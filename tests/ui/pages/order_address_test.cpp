// The client's address and telephones typed on the order page: they reach the art
// sheet and the project file's order block, the same before and after a reopen; an
// imported address stays until its parts are edited.
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "art_fixture.h"
#include "import_samples.h"
#include "built_room_fixture.h"
#include "print/recording_canvas.h"
#include "ui/shell/project_files.h"
#include "ui/pages/print_page.h"

namespace quodrel::test {
namespace {

QByteArray Content(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class OrderAddress : public BuiltRoomFixture {
 protected:
  // Types into an edit of the order page, replacing its text.
  void TypeInto(TfmMain& w, const char* name, const char* text) {
    auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : QString::fromUtf8(text)) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(edit, &key);
    }
  }
  // The texts of the art sheet as the print page draws it.
  QStringList ArtSheetTexts(TfmMain& w) {
    PrintPage& print = w.PageOf<PrintPage>();
    const SheetRenderer* sheet = print.Renderers().Find(kPrintArt);
    RecordingCanvas canvas;
    (*sheet)(print.Context(), canvas, SheetRenderArgs{});
    QStringList texts;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text)) texts << op.Text;
    return texts;
  }

  QTemporaryDir dir_;
};

TEST_F(OrderAddress, TypedAddressReachesTheArtSheetAndSurvivesAReopen) {
  auto w = StartRectangle();
  TypeInto(*w, "TEClientStreet", "Ленина");
  TypeInto(*w, "TEClientNumDom", "5");
  TypeInto(*w, "TEClientNumKv", "12");
  TypeInto(*w, "TEClientTel", "555-12");
  TypeInto(*w, "TEClientMobile", "+372 5");
  TypeInto(*w, "TEClientFax", "777");
  const OrderHeader::Holders& holders = w->Document().Order.Ribbon;
  EXPECT_EQ(holders.Adress, "Ленина, 5, 12");
  EXPECT_EQ(holders.TelClient, "555-12, +372 5");

  // Saved, opened and saved again: the same file.
  const QString first = dir_.filePath("first.qdr");
  prompter_.QueueFile(first);
  ASSERT_TRUE(w->Files().SaveProjectAs());
  ASSERT_TRUE(w->Files().OpenProjectFile(first));
  EXPECT_EQ(w->Document().Order.Ribbon.Adress, "Ленина, 5, 12");
  const QString second = dir_.filePath("second.qdr");
  prompter_.QueueFile(second);
  ASSERT_TRUE(w->Files().SaveProjectAs());
  EXPECT_EQ(Content(second), Content(first));

  Doc(*w).Images->Add(PlacedImage(150, 200, 100, 50, Picture(40, 20)));
  const QStringList texts = ArtSheetTexts(*w);
  EXPECT_TRUE(texts.contains("Ленина, 5, 12")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("555-12, +372 5"));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(OrderAddress, AnImportedAddressStaysUntilItsPartsAreEdited) {
  auto w = Start();
  const QString file = dir_.filePath("room.new");
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(NewMatSample().Bytes());
  }
  prompter_.QueueButton(PromptButton::No);  // the new design is not saved
  ASSERT_TRUE(w->Files().OpenProjectFile(file));
  const OrderHeader::Holders& holders = w->Document().Order.Ribbon;
  ASSERT_EQ(holders.Adress, "Тарту, Ленина 5, кв. 7");
  ASSERT_EQ(holders.TelClient, "555-12");
  TypeInto(*w, "TEClientFax", "777");
  TypeInto(*w, "TEClientFIO", "Петров");
  EXPECT_EQ(w->Document().Order.ClientFax, "777");
  EXPECT_EQ(holders.Adress, "Тарту, Ленина 5, кв. 7");
  EXPECT_EQ(holders.TelClient, "555-12");
  TypeInto(*w, "TEClientMobile", "9");
  EXPECT_EQ(holders.Adress, "Тарту, Ленина 5, кв. 7");
  EXPECT_EQ(holders.TelClient, ", 9");
  TypeInto(*w, "TEClientStreet", "Рийа");
  EXPECT_EQ(holders.Adress, "Рийа, , ");
}

}  // namespace
}  // namespace quodrel::test
