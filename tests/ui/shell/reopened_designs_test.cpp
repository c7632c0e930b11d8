// Designs written by this program, and an older 8-bit one, opened through the main
// window: a reopened design is saved byte for byte as it was read, with the same
// client and the same name proposed; an 8-bit design whose closing line lacks its
// line feed opens whole; a design saved with a length its room does not fit opens
// with its shapes as they were chosen.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "built_room_fixture.h"
#include "shapes/figure.h"
#include "ui/shell/project_files.h"

namespace quodrel {
namespace {

QString Design(const char* name) {
  return QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/shell/designs/") + QString::fromLatin1(name);
}

QByteArray Content(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class ReopenedDesigns : public test::BuiltRoomFixture {
 protected:
  // The design at path opened as the user opens one (the new design is dropped):
  // nothing is said but the question about the new design.
  std::unique_ptr<TfmMain> Opened(const QString& path) {
    auto w = Start();
    prompter_.QueueButton(PromptButton::No);
    EXPECT_TRUE(w->Files().OpenProjectFile(path));
    for (const PromptMessage& m : prompter_.Messages())
      EXPECT_TRUE(m.text.startsWith("Сохранить текущие изменения")) << m.text.toStdString();
    prompter_.ClearRecords();
    return w;
  }
  // Saved through Save As: the name the dialog proposed.
  QString SaveAs(TfmMain& w, const QString& path) {
    prompter_.ClearRecords();
    prompter_.QueueFile(path);
    EXPECT_TRUE(w.Files().SaveProjectAs());
    for (const auto& record : prompter_.Asked())
      if (record.kind == ScriptedPrompter::Record::Kind::File) return record.file.fileName;
    return {};
  }

  QTemporaryDir dir_;
};

// A design saved for order 12 with the client's surname on the order page and no
// dealer firm ("client_name_first_save"), and the same design as an earlier reading
// saved it again with the surname in its client line ("client_name_after_reopen"):
// each comes back as it was, its client line, what the sheets print under
// "Клиент" and the name Save As proposes unchanged by the reopen.
TEST_F(ReopenedDesigns, AReopenedDesignKeepsItsClient) {
  struct Case {
    const char* file;
    const char* client;
    const char* proposal;
  };
  for (const Case& c : {Case{"client_name_first_save.qdr", " ", "N12.qdr"},
                        Case{"client_name_after_reopen.qdr", "Иванов", "N12 Иванов.qdr"}}) {
    SCOPED_TRACE(c.file);
    const QByteArray stored = Content(Design(c.file));
    ASSERT_FALSE(stored.isEmpty());
    auto w = Opened(Design(c.file));
    EXPECT_EQ(w->Document().Order.ClientFIO.toStdString(), "Иванов");
    EXPECT_EQ(w->Document().Order.ClientLineText().toStdString(), c.client);
    const QString again = dir_.filePath(QString::fromLatin1(c.file));
    EXPECT_EQ(SaveAs(*w, again).toStdString(), c.proposal);
    EXPECT_EQ(Content(again), stored);
    EXPECT_TRUE(prompter_.Messages().empty());
  }
}

// Every corner of the 8-bit design is there and the file ends in "</XY>" without
// its line feed: it opens with the corners where the file has them.
TEST_F(ReopenedDesigns, AnEightBitDesignWithoutItsLastLineFeedOpensWhole) {
  const QString path = Design("old_design_without_last_line_feed.qdr");
  ASSERT_TRUE(Content(path).endsWith("</XY>"));
  auto w = Opened(path);
  const CeilingDocument& doc = w->Document();
  EXPECT_EQ(doc.FileName.toStdString(), path.toStdString());
  EXPECT_FALSE(doc.Modified);
  ASSERT_TRUE(doc.IsBuilt);
  ASSERT_EQ(doc.Points->GetCount(), 4);
  const double corners[4][2] = {{0, 0}, {0, 300}, {400, 300}, {400, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(doc.Points->GetItem(i)->X, corners[i][0]) << i;
    EXPECT_EQ(doc.Points->GetItem(i)->Y, corners[i][1]) << i;
  }
  EXPECT_NEAR(doc.BaseArea, 120000, 1e-6);
}

// The room 300 x 400 less another ceiling, of whose two pieces the second was
// chosen ("minus_ceiling_with_a_cutout_variant_2"); AB typed 1016.46, which no room
// fits ("Размеры не сходятся"), saved and opened again, then AB typed 300 again: the
// design saved again is the file it was opened from, and the ceiling is the second
// piece, as before: an outline the lengths were refused with changes no choice.
TEST_F(ReopenedDesigns, AChosenPieceStaysChosenThroughALengthNoRoomFits) {
  auto w = Opened(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs/minus_ceiling_with_a_cutout_variant_2.qdr"));
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  const CeilingDocument& doc = w->Document();
  ASSERT_TRUE(doc.IsBuilt);
  ASSERT_EQ(doc.DopForms->GetCount(), 2);
  ASSERT_EQ((*doc.DopForms)[1]->VariantIndex, 1);
  const double area = doc.TotalArea;
  const auto outline = [&doc] {
    QString text;
    for (const CPoint* corner : *doc.ResultContour) text += QStringLiteral("(%1,%2)").arg(corner->X).arg(corner->Y);
    return text.toStdString();
  };
  const std::string ceiling = outline();
  const auto typeAB = [&](const char* length) {
    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
    TypeEnter(*w, LinesPanel(*w)->ENameLine, "AB");
    TypeEnter(*w, LinesPanel(*w)->ELenLine, length);
  };
  typeAB("1016.46");
  ASSERT_FALSE(doc.IsBuilt);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_TRUE(prompter_.Messages()[0].text.startsWith("Размеры не сходятся"))
      << prompter_.Messages()[0].text.toStdString();

  const QString file = dir_.filePath("refused.qdr");
  SaveAs(*w, file);
  const QByteArray saved = Content(file);
  ASSERT_FALSE(saved.isEmpty());
  ASSERT_TRUE(w->Files().OpenProjectFile(file));
  ASSERT_FALSE(doc.IsBuilt);
  EXPECT_EQ((*doc.DopForms)[1]->VariantIndex, 1);
  ASSERT_TRUE(w->Files().SaveProject());
  EXPECT_TRUE(Content(file) == saved) << "the design saved opens as another";
  typeAB("300");
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ((*doc.DopForms)[1]->VariantIndex, 1);
  EXPECT_EQ(outline(), ceiling);
  EXPECT_DOUBLE_EQ(doc.TotalArea, area);
}

// A mirrored design (sample_3) given a new corner count with "Построить", 10
// corners, its lengths kept: no room is built from them, and the mirror is let go,
// as the next length typed lets it go; saved ("NoInvert") it opens as it was left
// (it was saved "Invert" and opened "NoInvert").
TEST_F(ReopenedDesigns, ANewCornerCountLetsTheMirrorGo) {
  auto w = Opened(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs/sample_3.qdr"));
  ASSERT_TRUE(w->Document().Inverted);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  prompter_.QueueCornerCount(QStringLiteral("J"));
  w->findChild<QAction*>("dxBBBuild")->trigger();
  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.PointCount, 10);
  ASSERT_FALSE(doc.IsBuilt);
  EXPECT_FALSE(doc.Inverted);
  EXPECT_FALSE(w->findChild<QAction*>("dxBBInvert")->isChecked());
  const QString file = dir_.filePath(QStringLiteral("ten_corners.qdr"));
  SaveAs(*w, file);
  const QByteArray saved = Content(file);
  auto again = Opened(file);
  EXPECT_FALSE(again->Document().Inverted);
  ASSERT_TRUE(again->Files().SaveProject());
  EXPECT_TRUE(Content(file) == saved) << "the design saved opens as another";
}

}  // namespace
}  // namespace quodrel
