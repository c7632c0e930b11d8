// Designs whose lengths fit no room, opened and imported through the main window:
// the building driver runs on them as on lengths typed, and the user is told what
// typing tells, once, after the file's own messages; corners it leaves unplaced are
// listed under the lines panel.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "built_room_fixture.h"
#include "ui/shell/status_bar.h"

namespace quodrel {
namespace {

constexpr char kNotClosed[] =
    "Размеры не сходятся: контур пересекает сам себя или не имеет площади!\n"
    "Проверьте введенные длины сторон и диагоналей.";

QString Design(const char* name) {
  return QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/shell/designs/") + QString::fromLatin1(name);
}

class LengthsFitNoRoomOpened : public test::BuiltRoomFixture {
 protected:
  static void Menu(TfmMain& w, const char* name) { w.Ribbon()->RequireAction(QString::fromLatin1(name)).trigger(); }
  // "Сохранить как" to path.
  void SaveAs(TfmMain& w, const QString& path) {
    prompter_.QueueFile(path);
    Menu(w, "dxBarLargeButton18");
    ASSERT_FALSE(w.Document().Modified);
  }
  // "Открыть" of path, the design shown not saved; what was said is left to look at.
  void Open(TfmMain& w, const QString& path) {
    prompter_.ClearRecords();
    if (w.Document().Modified) prompter_.QueueButton(PromptButton::No);
    prompter_.QueueFile(path);
    Menu(w, "dxBarLargeButton2");
    ASSERT_EQ(w.Document().FileName.toStdString(), path.toStdString());
  }
  // The messages said, without the question about the design shown before.
  std::vector<std::string> Told() const {
    std::vector<std::string> texts;
    for (const PromptMessage& m : prompter_.Messages())
      if (!m.text.startsWith("Сохранить текущие изменения")) texts.push_back(m.text.toStdString());
    return texts;
  }
  // Nothing is built: the perimeter shows 0 and the drawing's commands are off.
  static void ExpectUnbuilt(TfmMain& w) {
    EXPECT_FALSE(w.Document().IsBuilt);
    EXPECT_EQ(w.StatusBar().PanelText(1), "Периметр: 0 м");
    EXPECT_FALSE(w.findChild<QAction*>("dxBBShags")->isEnabled());
  }

  QTemporaryDir dir_;
};

// The rectangle with AB typed 1000 (told), saved and opened again: told once more,
// as it was typed, and still not built; it opened without a word.
TEST_F(LengthsFitNoRoomOpened, ASavedDesignIsToldAgainWhenOpened) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  prompter_.ClearRecords();
  TypeEnter(*w, p->ENameLine, "AB");
  TypeEnter(*w, p->ELenLine, "1000");
  ASSERT_EQ(Told(), std::vector<std::string>({kNotClosed}));
  const QString path = dir_.filePath("ab_1000.qdr");
  SaveAs(*w, path);

  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    Open(*w, path);
    ASSERT_EQ(Told(), std::vector<std::string>({kNotClosed}));
    EXPECT_EQ(prompter_.Messages().back().icon, PromptIcon::Warning);
    ExpectUnbuilt(*w);
    EXPECT_EQ(w->Document().Lines->FindByName("AB")->Length, 1000);
    EXPECT_FALSE(p->LUnKnowPoints->isVisibleTo(p));
    EXPECT_FALSE(w->Document().Modified);
  }
}

// The orders of two other programs whose lengths fit no room (DA longer than the
// other sides together): the film the order chose is told first, then that the
// lengths do not close.
TEST_F(LengthsFitNoRoomOpened, AnImportedOrderIsToldAfterItsOwnMessages) {
  for (const char* file : {"order_lengths_fit_no_room.sd2", "order_lengths_fit_no_room.sbp"}) {
    SCOPED_TRACE(file);
    auto w = Start();
    Open(*w, Design(file));
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 2u) << testing::PrintToString(told);
    EXPECT_EQ(told[0].rfind("Выбранная фактура: ", 0), 0u) << told[0];
    EXPECT_EQ(told[1], kNotClosed);
    ExpectUnbuilt(*w);
    EXPECT_EQ(w->Document().Lines->GetCount(), 5);
  }
}

// Six corners whose diagonals all lie in ABCD: E and F are reached by one line each
// and cannot be placed. Typed, the corners left unplaced are listed; so they are
// when the saved design is opened (the label was hidden).
TEST_F(LengthsFitNoRoomOpened, CornersLeftUnplacedAreListedWhenOpened) {
  auto w = StartRoom("F");
  MeasureLinesPanel* p = LinesPanel(*w);
  for (const char* length : {"300", "400", "300", "200", "200", "500"}) TypeEnter(*w, p->ELenLine, length);
  for (const auto& [name, length] : {std::pair{"AC", "500"}, {"AD", "400"}, {"BD", "500"}}) {
    TypeEnter(*w, p->ENameLine, name);
    TypeEnter(*w, p->ELenLine, length);
  }
  ASSERT_FALSE(w->Document().IsBuilt);
  ASSERT_TRUE(p->LUnKnowPoints->isVisibleTo(p));
  const QString label = p->LUnKnowPoints->text();
  const QString panel = w->StatusBar().PanelText(0);
  ASSERT_TRUE(label.startsWith("Не рассчитанные точки: ") && label.endsWith("E ")) << label.toStdString();
  ASSERT_EQ(panel, QString(label).remove(22, 1));
  const QString path = dir_.filePath("six.qdr");
  SaveAs(*w, path);

  Open(*w, path);
  EXPECT_TRUE(Told().empty());
  EXPECT_TRUE(p->LUnKnowPoints->isVisibleTo(p));
  EXPECT_EQ(p->LUnKnowPoints->text(), label);
  EXPECT_EQ(w->StatusBar().PanelText(0), panel);
  ExpectUnbuilt(*w);
}

}  // namespace
}  // namespace quodrel
