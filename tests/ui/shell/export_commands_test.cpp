// The exports of the application menu and the imports of other programs' files,
// through the window.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "built_room_fixture.h"
#include "import_samples.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/shell/export_commands.h"
#include "ui/shell/project_files.h"

namespace quodrel {
namespace {

// A file that cannot be opened reads as an empty array, so a check on a file that was never
// written fails on its content instead of stopping the test.
QByteArray Content(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Each test writes its exports and imports into dir_, a temporary directory removed with the
// fixture.
class ExportCommands : public test::BuiltRoomFixture {
 protected:
  // Scans the prompter's records from the newest back and returns the latest file request; with
  // none it throws, so the test fails loudly instead of reading a record from an earlier step.
  const ScriptedPrompter::Record& LastFileRequest() const {
    for (auto it = prompter_.Asked().rbegin(); it != prompter_.Asked().rend(); ++it)
      if (it->kind == ScriptedPrompter::Record::Kind::File) return *it;
    throw std::logic_error("no file was asked for");
  }
  // "Экспорт в SVG файл..." of the application menu: the drawing is chosen in the
  // window "Экспорт чертежа" and the button named pressed there.
  static void ExportFromMenu(TfmMain& w, int drawing, const char* button = "cxButton1") {
    // The zero timer fires inside the modal dialog's own event loop, because trigger() below does
    // not return until the dialog closes; the radio button is found by index, e.g. drawing 2
    // clicks "RGTypePolygonItem2".
    QTimer::singleShot(0, [drawing, button] {
      auto* dialog = qobject_cast<TfmExport*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->ItemIndex(), 0);  // the base drawing is offered first
      dialog->findChild<QRadioButton*>(QStringLiteral("RGTypePolygonItem%1").arg(drawing))->click();
      dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
    w.Ribbon()->RequireAction("BLBExportInSVG").trigger();
  }
  QTemporaryDir dir_;
};

TEST_F(ExportCommands, SvgOfTheBaseDrawingIsWrittenToTheChosenFile) {
  auto w = StartRectangle();
  // Kept so the test can show that exporting leaves the document's modified flag as it was.
  const bool modified = Doc(*w).Modified;
  const QString path = dir_.filePath("room.svg");
  prompter_.QueueFile(path);
  ExportFromMenu(*w, 0);
  EXPECT_EQ(LastFileRequest().file.filter, "SVG (*.svg)");
  EXPECT_EQ(LastFileRequest().file.defaultSuffix, "svg");
  const QByteArray svg = Content(path);
  // The rectangle is 400 cm by 300 cm, so the SVG gives it as 4000 mm by 3000 mm.
  EXPECT_TRUE(svg.contains(R"(width="4000mm" height="3000mm")")) << svg.left(400).toStdString();
  EXPECT_TRUE(svg.endsWith("</svg>"));
  EXPECT_EQ(Doc(*w).Modified, modified);

  // "Отмена" in the window asks for no file.
  prompter_.ClearRecords();
  // cxButton2 closes the window without exporting, so no file request reaches the prompter.
  ExportFromMenu(*w, 1, "cxButton2");
  EXPECT_TRUE(prompter_.Asked().empty());
}

TEST_F(ExportCommands, CuttingDrawingWithoutALayoutIsRefusedWithoutAFile) {
  auto w = StartRectangle();
  // Without a seam layout both cutting drawings, 2 and 3, must be refused before any file is
  // written.
  ASSERT_FALSE(Doc(*w).ShovLines);
  const QString path = dir_.filePath("cut.svg");
  for (int drawing : {2, 3}) {
    prompter_.ClearRecords();
    prompter_.QueueFile(path);
    ExportFromMenu(*w, drawing);
    const std::vector<PromptMessage> messages = prompter_.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Необходимо указать расположение швов!");
    EXPECT_EQ(messages[0].caption, "Предупреждение");
    EXPECT_FALSE(QFile::exists(path));
  }
  // The project's own save dialog keeps its filter.
  prompter_.QueueFile(std::nullopt);
  w->Ribbon()->RequireAction("dxBarLargeButton18").trigger();
  EXPECT_EQ(LastFileRequest().file.defaultSuffix, "qdr");
}

TEST_F(ExportCommands, SummaryLineAndAFailedWriteIsReported) {
  auto w = StartRectangle();
  // The order number leads the summary line, as the startsWith check below shows.
  Doc(*w).Order.Ribbon.NumZakaz = QStringLiteral("125");
  const QString path = dir_.filePath("Export.txt");
  prompter_.QueueFile(path);
  ASSERT_TRUE(ExportSummary(*w));
  EXPECT_EQ(LastFileRequest().file.fileName, "Export");
  EXPECT_EQ(LastFileRequest().file.defaultSuffix, "txt");
  const QByteArray line = Content(path);
  EXPECT_TRUE(line.startsWith("125\t\t12\t0\t"));
  // Eleven tabs split the line into twelve fields.
  EXPECT_EQ(line.count('\t'), 11);

  prompter_.ClearRecords();
  // The "missing" folder does not exist in the temporary directory, so the write fails,
  // ExportSummary returns false and one error message is shown.
  prompter_.QueueFile(dir_.filePath("missing/Export.txt"));
  EXPECT_FALSE(ExportSummary(*w));
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Error);
}

// "Открыть" reads the files of the other programs and of the mobile application by
// their kind: each opens built, without a project name (Save asks for one), is
// listed first among the recent files and names the film it came with.
TEST_F(ExportCommands, TheOpenCommandImportsEveryOtherProgramsFile) {
  auto w = Start();
  const struct Case {
    const char* name;
    QByteArray bytes;
    // Only the start is compared, since the warning may go on after the film's name.
    const char* film;  // the start of the warning about the film
  } cases[] = {
      {"room.new", test::NewMatSample().Bytes(), "Выбранная фактура: Сатин, Белый"},
      {"room.sbp", test::SbpSample().Bytes(), "Выбранная фактура: Сатин"},
      {"room.sd2", test::Sd2Sample().Bytes(), "Выбранная фактура: Глянец Белый"},
      {"room.txt", test::MobileSample().Bytes(), "Выбранная фактура: Сатин (320)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir_.filePath(QString::fromLatin1(c.name));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.bytes);
    out.close();
    prompter_.ClearRecords();
    // An earlier import can leave the design modified; answering No to the save question lets the
    // open go ahead.
    if (w->Document().Modified) prompter_.QueueButton(PromptButton::No);
    prompter_.QueueFile(path);
    w->Ribbon()->RequireAction("dxBarLargeButton2").trigger();
    const CeilingDocument& doc = w->Document();
    EXPECT_EQ(doc.Points->GetCount(), 4);
    EXPECT_TRUE(doc.IsBuilt);
    EXPECT_FALSE(doc.HasFileName);
    // The path is kept as FileName while HasFileName stays false, which is why Save below asks for
    // a name.
    EXPECT_EQ(doc.FileName, path);
    EXPECT_EQ(w->Ribbon()->RecentFiles().value(0), path);
    EXPECT_EQ(w->windowTitle(), "Quodrel Studio - " + QString::fromLatin1(c.name));
    const std::vector<PromptMessage> messages = prompter_.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().text.startsWith(QString::fromUtf8(c.film))) << messages.back().text.toStdString();

    // The save request is cancelled, so the imported source file must come out byte for byte as it
    // was written.
    prompter_.QueueFile(std::nullopt);
    w->Ribbon()->RequireAction("dxBarLargeButton3").trigger();
    EXPECT_EQ(LastFileRequest().file.mode, FileRequest::Mode::Save);
    EXPECT_EQ(Content(path), c.bytes);
  }
}

TEST_F(ExportCommands, MobileExportOpensAsAnImportedDesign) {
  auto w = Start();
  const QString path = dir_.filePath("room.txt");
  // After the header lines, "3" gives the corner count; each corner then takes five lines: its
  // name, two empty lines and two coordinates.
  QStringList lines = {"Android", "Петров", "Тарту", "555", "Сатин", "", "x", "", "", "y", "3"};
  for (const char* corner : {"A;0;0", "B;0;300", "C;400;0"}) {
    const QStringList parts = QString::fromLatin1(corner).split(';');
    lines << parts[0] << ""
          << "" << parts[1] << parts[2];
  }
  // The 320 and the 5% of these trailing lines come back in the film warning checked at the end.
  lines << "0"
        << "A"
        << "B"
        << "320"
        << "5%"
        << "true";
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(lines.join('\n').toUtf8());
  out.close();
  ASSERT_TRUE(w->Files().OpenProjectFile(path, false));
  const CeilingDocument& doc = w->Document();
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.Points->GetCount(), 3);
  EXPECT_FALSE(doc.HasFileName);
  // The "x" and "y" lines of the header end up joined in the client comment.
  EXPECT_EQ(doc.Order.Ribbon.CommentClient, "Светильники=x, y");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Выбранная фактура: Сатин (320), Усадка 5%!");
}

}  // namespace
}  // namespace quodrel
