// Open, Save and Save As through the main window: the opened design replaces the
// current one only when the file was read, failures change nothing (on screen or on
// disk), the recent files follow every open and save, and the command line opens
// its file at start-up.

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <ctime>
#include <unistd.h>

#include "art_fixture.h"
#include "built_room_fixture.h"
#include "cut_files.h"
#include "large_design.h"
#include "files/project_file.h"
#include "platform/folders.h"
#include "project_samples.h"
#include "settings/recent_files.h"
#include "settings/user_settings.h"
#include "time_limit.h"
#include "ui/pages/art_page.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "ui/pages/order_page.h"
#include "ui/shell/project_files.h"
#include "ui/views/art_view.h"
#include "ui/views/shapes_view.h"

namespace quodrel {
namespace {

QByteArray Content(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
}

// The lines of a written project (UTF-16, the trailing byte dropped).
QStringList Lines(const QByteArray& bytes) {
  const QByteArray even = bytes.left(bytes.size() - bytes.size() % 2);
  QStringList lines =
      QString::fromUtf16(reinterpret_cast<const char16_t*>(even.constData()), even.size() / 2).split(u'\n');
  lines.removeLast();
  return lines;
}

QByteArray Utf16(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    const QString text = line + u'\n';
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  }
  return bytes + '\n';
}

class ProjectCommands : public test::BuiltRoomFixture {
 protected:
  // A command of the application menu, as the user picks it.
  static void Menu(TfmMain& w, const char* name) { w.Ribbon()->RequireAction(QString::fromLatin1(name)).trigger(); }
  // "Открыть" with path chosen in its dialog.
  void OpenFromMenu(TfmMain& w, const QString& path) {
    prompter_.QueueFile(path);
    Menu(w, "dxBarLargeButton2");
  }

  // The rectangle saved as dir/name through "Сохранить как..."; the window keeps it open.
  std::unique_ptr<TfmMain> SavedRectangle(const QString& path) {
    auto w = StartRectangle();
    prompter_.ClearRecords();
    prompter_.QueueFile(path);
    Menu(*w, "dxBarLargeButton18");
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(prompter_.Messages().empty());
    return w;
  }

  // An entry of the recent files in the application menu, clicked.
  static void ClickRecentFile(TfmMain& w, int index) {
    QAction* entry = w.Ribbon()->findChild<QAction*>(QStringLiteral("RecentFile%1").arg(index));
    ASSERT_NE(entry, nullptr) << index;
    entry->trigger();
    QApplication::processEvents();  // the entry opens its file once the menu has gone
  }

  static int FilesAsked(const ScriptedPrompter& p) {
    int n = 0;
    for (const auto& r : p.Asked()) n += r.kind == ScriptedPrompter::Record::Kind::File;
    return n;
  }

  QTemporaryDir dir_;
};

TEST_F(ProjectCommands, OpenAndSaveAsGiveIdenticalBytesAndSaveThenWritesWithoutAsking) {
  const QString a = dir_.filePath("a.qdr");
  auto w = SavedRectangle(a);
  const QByteArray saved = Content(a);
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_FALSE(Doc(*w).Modified);
  EXPECT_EQ(w->Ribbon()->DocumentName(), a);
  EXPECT_EQ(w->Ribbon()->RecentFiles(), QStringList{a});

  prompter_.ClearRecords();
  Menu(*w, "dxBarLargeButton1");  // not modified: nothing is asked
  ASSERT_EQ(Doc(*w).Points->GetCount(), 0);
  EXPECT_TRUE(prompter_.Asked().empty());
  w->Ribbon()->SelectTab(kPageShapes);

  prompter_.QueueButton(PromptButton::No);  // the new design counts as modified
  OpenFromMenu(*w, a);
  EXPECT_EQ(prompter_.Asked().size(), 2u);  // the file, then the save question
  EXPECT_TRUE(prompter_.AllAnswersUsed());
  const CeilingDocument& doc = w->Document();
  EXPECT_EQ(doc.Points->GetCount(), 4);
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_TRUE(doc.WasBuilt);
  EXPECT_NE(doc.ResultContour, nullptr);
  EXPECT_FALSE(doc.Modified);
  EXPECT_TRUE(doc.HasFileName);
  EXPECT_EQ(doc.FileName, a);
  EXPECT_FALSE(w->Editor().CanUndo());
  EXPECT_EQ(w->Ribbon()->DocumentName(), a);
  EXPECT_EQ(w->windowTitle(), "Quodrel Studio - a.qdr");
  EXPECT_EQ(w->Ribbon()->ActiveTab(), kPageOrder);
  EXPECT_EQ(w->Pages()->currentIndex(), kPageOrder);
  QTableWidget* grid = LinesPanel(*w)->SGLines;  // the measured lines are listed
  ASSERT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(grid->item(4, 1)->text(), "AC");
  EXPECT_EQ(grid->item(4, 2)->text(), "500");
  EXPECT_GT(LinesPanel(*w)->TVSLine->topLevelItemCount(), 0);
  for (const char* name : {"dxBBShags", "dxBBInvert", "dxBBRotate"})
    EXPECT_TRUE(w->Ribbon()->Action(name)->isEnabled()) << name;
  w->resize(w->width() + 10, w->height());
  EXPECT_EQ(w->windowTitle(), "Quodrel Studio - a.qdr");  // the resize keeps the file's name

  // Save As under a name without extension: the file gets ".qdr" and the title
  // names it.
  const QString b = dir_.filePath("b.qdr");
  prompter_.QueueFile(dir_.filePath("b"));
  Menu(*w, "dxBarLargeButton18");
  EXPECT_EQ(Content(b), saved);
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("b")));
  EXPECT_EQ(w->Document().FileName, b);
  EXPECT_EQ(w->windowTitle(), "Quodrel Studio - b.qdr");
  EXPECT_EQ(w->Ribbon()->RecentFiles(), (QStringList{b, a}));

  prompter_.ClearRecords();
  QFile::remove(b);
  Menu(*w, "dxBarLargeButton3");
  EXPECT_EQ(FilesAsked(prompter_), 0);
  EXPECT_EQ(Content(b), saved);
}

// The stored designs (every block a file holds: logos, the order card, shapes of
// every kind with lamps, several textures, user sheets, art images, unbuilt and
// 8-bit designs), opened with "Открыть" and saved with "Сохранить как...": what
// the program wrote, it reads back and writes again byte for byte.
TEST_F(ProjectCommands, EveryStoredDesignComesBackThroughTheMenuAsItWasSaved) {
  auto w = Start();
  const QString source = QStringLiteral(QUODREL_SOURCE_DIR "/tests/");
  QStringList designs;
  for (const char* folder : {"files/designs", "files/sheet_designs", "files/user_sheet_designs", "files/turned_designs",
                             "production/designs", "ui/pages/designs"})
    for (const QString& name : QDir(source + folder).entryList({"*.qdr"}, QDir::Files, QDir::Name))
      designs << source + folder + "/" + name;
  ASSERT_GE(designs.size(), 25);
  const QString first = dir_.filePath("first.qdr"), second = dir_.filePath("second.qdr");
  const auto openAndSave = [&](const QString& from, const QString& to) {
    if (w->Document().Modified) prompter_.QueueButton(PromptButton::No);
    OpenFromMenu(*w, from);
    ASSERT_EQ(w->Document().FileName, from);
    prompter_.QueueFile(to);
    Menu(*w, "dxBarLargeButton18");
  };
  for (const QString& design : designs) {
    SCOPED_TRACE(design.toStdString());
    QFile::remove(first);
    QFile::remove(second);
    openAndSave(design, first);
    openAndSave(first, second);
    const QByteArray saved = Content(first);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(test::FirstDifference(Content(second), saved), "");
  }
}

// A design with art, made on the art tab (a picture loaded, the client's comment
// typed in its window) and with a ruler on the art view, saved with the menu and
// opened again: the images, the comment and the ruler are back, and the next save
// writes the same bytes.
TEST_F(ProjectCommands, AnArtDesignComesBackThroughTheMenu) {
  auto w = StartRectangle();
  const auto pick = [&w](const char* name, int i) {
    auto* combo = w->findChild<QComboBox*>(QString::fromLatin1(name));
    ASSERT_NE(combo, nullptr) << name;
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  };
  pick("CBFactura", 0);
  pick("CBColorFactura", 0);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageArt));
  test::PictureFiles pictures;
  QImage picture(80, 60, QImage::Format_RGB888);
  picture.fill(Qt::darkGreen);
  prompter_.QueueFile(pictures.Write("photo.bmp", picture));
  Menu(*w, "BLBLoadImage");
  QTimer::singleShot(0, [] {
    auto* comments = qobject_cast<TfmOptionProiz*>(QApplication::activeModalWidget());
    ASSERT_NE(comments, nullptr);
    comments->MOptionInfa()->setPlainText("Рисунок по центру\nБез рамки");
    auto* ok = comments->findChild<QPushButton*>("BBOk");
    if (!ok) {
      ADD_FAILURE() << "the comments window has no button BBOk";
      comments->reject();
      return;
    }
    ok->click();
  });
  Menu(*w, "BLBCommentArtClinet");
  Doc(*w).Rulers->Add(new CRuler(0, 0, 250, 0));
  ASSERT_EQ(w->Document().Images->Count(), 1);
  ASSERT_EQ(w->Document().CommentClient, QStringList({"Рисунок по центру", "Без рамки"}));

  const QString a = dir_.filePath("art.qdr"), b = dir_.filePath("art_again.qdr");
  prompter_.ClearRecords();
  prompter_.QueueFile(a);
  Menu(*w, "dxBarLargeButton18");
  Menu(*w, "dxBarLargeButton1");
  ASSERT_EQ(w->Document().Images->Count(), 0);
  prompter_.QueueButton(PromptButton::No);
  OpenFromMenu(*w, a);
  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.Images->Count(), 1);
  EXPECT_EQ(doc.CommentClient, QStringList({"Рисунок по центру", "Без рамки"}));
  ASSERT_EQ(doc.Rulers->GetCount(), 1);
  EXPECT_EQ(doc.Rulers->GetItem(0)->X2, 250);
  prompter_.QueueFile(b);
  Menu(*w, "dxBarLargeButton18");
  EXPECT_EQ(test::FirstDifference(Content(b), Content(a)), "");
  EXPECT_EQ(prompter_.Messages().size(), 1u);  // only the new design's save question before "Открыть"
}

TEST_F(ProjectCommands, AnImportedDesignAsksForANameOnSave) {
  const QString a = dir_.filePath("a.qdr");
  auto w = SavedRectangle(a);
  const QString foreign = dir_.filePath("room.sbp");
  Put(foreign, "anything");
  ForeignImporters importers;
  importers.SBPotolok = [](const QString&, const QByteArray&) {
    ProjectReadResult read;
    read.Document = std::make_unique<CeilingDocument>();
    return read;
  };
  w->Files().SetImporters(importers);
  ASSERT_TRUE(w->Files().OpenProjectFile(foreign));
  EXPECT_FALSE(w->Document().HasFileName);
  EXPECT_EQ(w->Document().FileName, foreign);
  EXPECT_EQ(w->Ribbon()->RecentFiles(), (QStringList{foreign, a}));
  prompter_.ClearRecords();
  prompter_.QueueFile(std::nullopt);
  EXPECT_FALSE(w->Files().SaveProject());
  EXPECT_EQ(FilesAsked(prompter_), 1);
  EXPECT_EQ(Content(foreign), "anything");

  // Without an importer a foreign file is left alone: nothing read, nothing said.
  w->Files().SetImporters({});
  prompter_.ClearRecords();
  EXPECT_FALSE(w->Files().OpenProjectFile(foreign));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ProjectCommands, DamagedFilesAreReportedOnceAndChangeNothing) {
  const QString a = dir_.filePath("a.qdr");
  auto w = SavedRectangle(a);
  const QByteArray whole = Content(a);
  QStringList lines = Lines(whole);
  const qsizetype count = lines.indexOf("<DopForms>") - 12;  // the corner count, before five two-line records
  ASSERT_EQ(lines[count], "4");
  lines[count] = "x";
  // The design with an executor logo whose header states 67,108,866 rows.
  QByteArray logo;
  {
    QBuffer buffer(&logo);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImage(3, 2, QImage::Format_RGB32).save(&buffer, "bmp"));
  }
  logo[22] = 0x02;
  logo[25] = 0x04;
  const PartyIdentity executor = Doc(*w).Executor;
  Doc(*w).Executor.HasLogo = Doc(*w).Executor.StoreLogo = true;
  Doc(*w).Executor.LogoBmp = logo;
  const QByteArray hugeLogo = WriteProjectFile(Doc(*w));
  Doc(*w).Executor = executor;
  const std::vector<QByteArray> damaged = {Utf16(lines), whole.left(whole.size() / 2), whole.left(41), hugeLogo};
  Doc(*w).Modified = true;  // a change to keep
  const QString nameBefore = w->Ribbon()->DocumentName();
  const QString titleBefore = w->windowTitle();
  // The last two are no damaged files: a name that does not exist and a folder.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.qdr"));
  for (size_t i = 0; i < damaged.size() + 2; ++i) {
    SCOPED_TRACE(i);
    const QString path =
        i <= damaged.size() ? dir_.filePath(QString("damaged%1.qdr").arg(i)) : dir_.filePath("folder.qdr");
    if (i < damaged.size()) Put(path, damaged[i]);
    const QDateTime time = QFileInfo(path).lastModified();
    prompter_.ClearRecords();
    prompter_.QueueButton(PromptButton::No);
    OpenFromMenu(*w, path);
    ASSERT_EQ(prompter_.Messages().size(), 2u);
    EXPECT_EQ(prompter_.Messages()[1].text,
              i < damaged.size()    ? QString("Файл поврежден! Открыть не возможно!")
              : i == damaged.size() ? "Не удается прочитать файл " + path + ": его нет или нет прав на его чтение."
                                    : path + " - это папка, а не файл. Открыть можно только файл.");
    EXPECT_EQ(prompter_.Messages()[1].caption, "Ошибка");
    EXPECT_EQ(prompter_.Messages()[1].icon, PromptIcon::Error);
    EXPECT_EQ(w->Document().Points->GetCount(), 4);
    EXPECT_TRUE(w->Document().Modified);
    EXPECT_EQ(w->Document().FileName, a);
    EXPECT_EQ(w->Ribbon()->DocumentName(), nameBefore);
    EXPECT_EQ(w->windowTitle(), titleBefore);
    EXPECT_EQ(w->Ribbon()->RecentFiles(), QStringList{a});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    if (i < damaged.size()) {
      EXPECT_EQ(Content(path), damaged[i]);
      EXPECT_EQ(QFileInfo(path).lastModified(), time);
    }
  }
}

// A design in user film sheets cut inside the line that closes its texture list, or
// right after it, is refused: the design on screen stays, and Save writes it whole.
// So are designs cut inside their corner block: a turned one would otherwise come
// back unturned under its turned sheets, and one cut inside its last coordinate
// would take the digits left for the corner.
TEST_F(ProjectCommands, ADesignCutShortIsRefusedAndTheOpenDesignKeepsItsSheets) {
  const QString a = dir_.filePath("sheets.qdr");
  Put(a, test::UserSheetsFile());
  auto w = Start();
  if (w->Document().Modified) prompter_.QueueButton(PromptButton::No);
  ASSERT_TRUE(w->Files().OpenProjectFile(a));
  ASSERT_NE(w->Document().UserPolotna, nullptr);
  ASSERT_EQ(w->Document().UserPolotna->GetCount(), 2);
  ASSERT_TRUE(w->Files().SaveProject());
  const QByteArray saved = Content(a);
  const QString title = w->windowTitle();

  const test::LinePlace texturesEnd = test::FindLine(saved, "</AutoMultiFact>");
  ASSERT_GT(texturesEnd.Middle, 0);
  const QString damaged = QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/damaged_designs/");
  const QString cut = dir_.filePath("cut.qdr");
  struct Case {
    const char* what;
    QString path;
    QByteArray bytes;  // written to the path first when not empty
  } cases[] = {
      {"inside the texture list's closing line", cut, saved.left(texturesEnd.Middle)},
      {"after the texture list", cut, saved.left(texturesEnd.End)},
      {"inside the last coordinate", damaged + "cut_in_last_corner.qdr", {}},
      {"a turned design inside its corner block", damaged + "turned_cut_in_corner_block.qdr", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.bytes.isEmpty()) Put(c.path, c.bytes);
    prompter_.ClearRecords();
    EXPECT_FALSE(w->Files().OpenProjectFile(c.path));
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, "Файл поврежден! Открыть не возможно!");
    EXPECT_EQ(prompter_.Messages()[0].caption, "Ошибка");
    ASSERT_NE(w->Document().UserPolotna, nullptr);
    EXPECT_EQ(w->Document().UserPolotna->GetCount(), 2);
    EXPECT_EQ(w->Document().FileName, a);
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(w->Ribbon()->RecentFiles(), QStringList{a});
  }
  ASSERT_TRUE(w->Files().SaveProject());
  EXPECT_EQ(Content(a), saved);

  // The whole file the cut one was cut from opens with its last corner in place.
  prompter_.ClearRecords();
  ASSERT_TRUE(w->Files().OpenProjectFile(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/sheet_designs/"
                                                                           "cut_in_last_corner_whole.qdr")));
  EXPECT_TRUE(prompter_.Messages().empty());
  const CPoint* e = w->Document().Points->FindByName("E");
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(e->X, 0.0018, 1e-4);
  EXPECT_NEAR(e->Y, -400, 1e-4);
  EXPECT_NEAR(w->Document().Perimeter, 1469, 1);
}

TEST_F(ProjectCommands, OpenOnAModifiedDesignAsksFirstAndCancelChangesNothing) {
  const QString a = dir_.filePath("a.qdr");
  SavedRectangle(a);
  auto w = Start();
  Doc(*w).Points->Add(new CPoint("A", 0, 0));
  prompter_.ClearRecords();
  prompter_.QueueButton(PromptButton::Cancel);
  OpenFromMenu(*w, a);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Сохранить текущие изменения в файле Новый.qdr?");
  EXPECT_EQ(w->Document().Points->GetCount(), 1);
  EXPECT_TRUE(w->Ribbon()->RecentFiles().isEmpty());

  prompter_.QueueButton(PromptButton::Yes);
  prompter_.QueueFile(a);
  prompter_.QueueFile(std::nullopt);  // the save dialog cancelled: the design stays
  Menu(*w, "dxBarLargeButton2");
  EXPECT_EQ(w->Document().Points->GetCount(), 1);

  prompter_.QueueButton(PromptButton::No);
  OpenFromMenu(*w, a);
  EXPECT_EQ(w->Document().Points->GetCount(), 4);
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

// The strip optimiser is the user's own switch: stored on, it is on for the new
// design of the start and for a design opened from a file, and closing stores it
// on again.
TEST_F(ProjectCommands, TheUsersStripOptimiserStaysOnForEveryDesign) {
  const QString a = dir_.filePath("a.qdr");
  SavedRectangle(a);
  UserSettings stored = LoadCurrSettings(PerUserDataDir());
  stored.OptimizeRaskroy = true;
  ASSERT_TRUE(SaveCurrSettings(stored, PerUserDataDir()));

  auto w = Start();
  QAction* optimiser = w->Ribbon()->Action("dxBBOptimizeRaskroy");
  EXPECT_TRUE(w->Document().Optimize);
  EXPECT_TRUE(optimiser->isChecked());
  prompter_.QueueButton(PromptButton::No);  // the new design counts as modified
  ASSERT_TRUE(w->Files().OpenProjectFile(a));
  EXPECT_TRUE(w->Document().Optimize);
  EXPECT_TRUE(optimiser->isChecked());
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(LoadCurrSettings(PerUserDataDir()).OptimizeRaskroy);
}

TEST_F(ProjectCommands, RecentFilesNewestFirstByExactTextAndAVanishedEntryGoesOnClick) {
  const QString a = dir_.filePath("a.qdr");
  auto w = SavedRectangle(a);
  const QString upper = dir_.filePath("A.qdr");
  const QString b = dir_.filePath("b.qdr");
  QFile::copy(a, upper);
  QFile::copy(a, b);
  for (const QString& path : {b, a}) ASSERT_TRUE(w->Files().OpenProjectFile(path));
  EXPECT_EQ(w->Ribbon()->RecentFiles(), (QStringList{a, b}));
  ASSERT_TRUE(w->Files().OpenProjectFile(upper));
  EXPECT_EQ(w->Ribbon()->RecentFiles(), (QStringList{upper, a, b}));

  // A click opens the entry's file and moves it to the top.
  ClickRecentFile(*w, 2);
  EXPECT_EQ(w->Document().FileName, b);
  EXPECT_EQ(w->Ribbon()->RecentFiles(), (QStringList{b, upper, a}));

  // The file of an entry went away: the click drops the entry and opens nothing.
  QFile::remove(upper);
  prompter_.ClearRecords();
  ClickRecentFile(*w, 1);
  EXPECT_EQ(w->Ribbon()->RecentFiles(), (QStringList{b, a}));
  EXPECT_EQ(w->Document().FileName, b);
  EXPECT_TRUE(prompter_.Asked().empty());

  // A failed open adds nothing; a name of no file is never added.
  const QString broken = dir_.filePath("broken.qdr");
  Put(broken, Content(a).left(41));
  EXPECT_FALSE(w->Files().OpenProjectFile(broken));
  w->Files().AddRecentFile(dir_.filePath("none.qdr"));
  EXPECT_EQ(w->Ribbon()->RecentFiles(), (QStringList{b, a}));

  prompter_.ClearRecords();
  ClickRecentFile(*w, 1);
  EXPECT_EQ(w->Document().FileName, a);

  // Closing writes the list for the next start, newest first.
  EXPECT_TRUE(w->close());
  EXPECT_EQ(ReadRecentFiles(RecentFilesPath(PerUserDataDir())), (QStringList{a, b}));
}

// Twelve saves under twelve names in one session: the application menu's pane
// lists the ten newest, newest first, and closing writes those ten for the next
// start.
TEST_F(ProjectCommands, TheRecentFilesPaneKeepsTheTenNewestWhileTheProgramRuns) {
  QStringList saved{dir_.filePath("design 0.qdr")};
  auto w = SavedRectangle(saved[0]);
  for (int i = 1; i < 12; ++i) {
    saved.prepend(dir_.filePath(QStringLiteral("design %1.qdr").arg(i)));
    prompter_.QueueFile(saved.front());
    Menu(*w, "dxBarLargeButton18");
    ASSERT_TRUE(QFileInfo(saved.front()).isFile());
  }
  EXPECT_EQ(w->Ribbon()->RecentFiles(), saved.mid(0, 10));
  EXPECT_EQ(w->Ribbon()->findChild<QAction*>("RecentFile10"), nullptr);

  EXPECT_TRUE(w->close());
  const QByteArray written = Content(RecentFilesPath(PerUserDataDir()));
  EXPECT_EQ(written.count(QByteArray("\n\0", 2)), 10);
  EXPECT_EQ(ReadRecentFiles(RecentFilesPath(PerUserDataDir())), saved.mid(0, 10));
}

TEST_F(ProjectCommands, SaveAsProposesNumberAndClientOrNothing) {
  auto w = Start();
  // A temporary folder of this test alone: other test programs use the shared one.
  const QByteArray tmpBefore = qgetenv("TMPDIR");
  qputenv("TMPDIR", dir_.path().toLocal8Bit());
  struct Case {
    const char* number;
    const char* client;
    const char* proposal;
  } cases[] = {{"12", "Иванов", "N12 Иванов.qdr"},
               {"", "Иванов", "Иванов.qdr"},
               {"12", "", "N12.qdr"},
               {"12", "a/b", ""},
               {"", "c:d", ""},
               {"", "..\\x", ""}};
  for (const Case& c : cases) {
    Doc(*w).Order.Ribbon.NumZakaz = QString::fromUtf8(c.number);
    Doc(*w).Order.Company = QString::fromUtf8(c.client);  // the client line names the dealer firm
    prompter_.ClearRecords();
    prompter_.QueueFile(std::nullopt);
    Menu(*w, "dxBarLargeButton18");
    ASSERT_EQ(prompter_.Asked().size(), 1u);
    const FileRequest& request = prompter_.Asked()[0].file;
    EXPECT_EQ(request.fileName, QString::fromUtf8(c.proposal)) << c.proposal;
    EXPECT_EQ(request.defaultSuffix, "qdr");
    EXPECT_TRUE(request.filter.contains("*.qdr")) << request.filter.toStdString();
    EXPECT_TRUE(request.filter.contains("*.QDR"));
  }
  EXPECT_EQ(QDir::tempPath(), dir_.path());
  EXPECT_TRUE(QDir::temp().isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  if (tmpBefore.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", tmpBefore);

  // The open dialog offers every kind the program reads, in both letter cases.
  prompter_.ClearRecords();
  prompter_.QueueFile(std::nullopt);
  w->Ribbon()->findChild<QAction*>("dxBarLargeButton2")->trigger();
  ASSERT_EQ(prompter_.Asked().size(), 1u);
  EXPECT_EQ(prompter_.Asked()[0].file.mode, FileRequest::Mode::Open);
  for (const char* pattern : {"*.qdr", "*.tvr", "*.new", "*.sbp", "*.sd2", "*.QDR", "*.TVR", "*.NEW", "*.SBP", "*.SD2"})
    EXPECT_TRUE(prompter_.Asked()[0].file.filter.contains(pattern)) << pattern;
}

TEST_F(ProjectCommands, AFailedWriteIsReportedAndKeepsTheDesignModifiedAndTheOldFile) {
  const QString a = dir_.filePath("a.qdr");
  auto w = SavedRectangle(a);
  const QByteArray old = Content(a);
  Doc(*w).Modified = true;
  Doc(*w).DocumentName = "* " + a;

  // The name is taken by a folder: it is refused, and said so.
  const QString folder = dir_.filePath("taken.qdr");
  ASSERT_TRUE(QDir().mkpath(folder));
  prompter_.ClearRecords();
  prompter_.QueueFile(folder);
  EXPECT_FALSE(w->Files().SaveProjectAs());
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Файл " + folder +
                                              " не сохранен: под этим именем находится папка или устройство, а не "
                                              "обычный файл.");
  EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Error);
  EXPECT_TRUE(w->Document().Modified);
  EXPECT_EQ(w->Document().FileName, a);
  EXPECT_TRUE(w->Document().HasFileName);
  EXPECT_EQ(w->Ribbon()->RecentFiles(), QStringList{a});
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(w->windowTitle(), "Quodrel Studio - a.qdr");

  // A folder that does not exist: the file is named, the system's reason is not.
  const QString nowhere = dir_.filePath("missing/b.qdr");
  prompter_.ClearRecords();
  prompter_.QueueFile(nowhere);
  EXPECT_FALSE(w->Files().SaveProjectAs());
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Не удалось сохранить файл " + nowhere + "!");

  // A folder that cannot be written: Save reports it and the old file stays.
  if (geteuid() != 0) {
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    prompter_.ClearRecords();
    EXPECT_FALSE(w->Files().SaveProject());
    EXPECT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_TRUE(w->Document().Modified);
    EXPECT_EQ(Content(a), old);

    // The save question's Yes with a failed write keeps the window.
    w->show();
    prompter_.ClearRecords();
    prompter_.QueueButton(PromptButton::Yes);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  prompter_.QueueButton(PromptButton::No);
}

TEST_F(ProjectCommands, AFolderOrAnUnreadableFileOnTheCommandLineIsNamedForWhatItIs) {
  const QString folder = dir_.filePath("folder.qdr");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Without read permission (root may read anything: then the name is missing).
  const QString locked = dir_.filePath("locked.qdr");
  Put(locked, "x");
  QFile::setPermissions(locked, QFileDevice::Permissions());
  const QString unreadable = geteuid() == 0 ? dir_.filePath("missing.qdr") : locked;
  struct Case {
    const char* language;  // the stored language
    QString file;
    QString expected;
  } cases[] = {
      {"1", folder, folder + " - это папка, а не файл. Открыть можно только файл."},
      {"1", unreadable, "Не удается прочитать файл " + unreadable + ": его нет или нет прав на его чтение."},
      {"2", folder, folder + " is a folder, not a file. Only a file can be opened."},
      {"2", unreadable, "The file " + unreadable + " cannot be read: it does not exist or you may not read it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    UserSettings user;
    user.CurrLanguage = c.language;
    ASSERT_TRUE(SaveCurrSettings(user, PerUserDataDir()));
    prompter_.ClearRecords();
    auto w = Start(QLocale(QLocale::Russian, QLocale::Russia), {c.file});
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, c.expected);
    EXPECT_EQ(w->Document().Points->GetCount(), 0);
  }
}

TEST_F(ProjectCommands, TheCommandLineOpensItsFileAtStartWithoutAsking) {
  const QString a = dir_.filePath("a.qdr");
  SavedRectangle(a);
  prompter_.ClearRecords();
  auto w = Start(QLocale(QLocale::Russian, QLocale::Russia), {a});
  EXPECT_TRUE(prompter_.Asked().empty());
  EXPECT_TRUE(w->OpenedFromCommandLine());
  EXPECT_EQ(w->Document().FileName, a);
  EXPECT_EQ(w->Document().Points->GetCount(), 4);
  EXPECT_FALSE(w->Document().Modified);
  EXPECT_EQ(w->Ribbon()->RecentFiles().value(0), a);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  EXPECT_EQ(w->windowTitle(), "Quodrel Studio - a.qdr");
  EXPECT_NE(w->Document().ResultContour, nullptr);
  if (const QString folder = qEnvironmentVariable("QUODREL_SHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + "/opened_from_command_line.png"));
    w->Ribbon()->SelectTab(kPageBaseDrawing);
    SaveShot(*w, "opened_base_drawing.png");
  }
}

// A mirrored design named on the command line is opened before the drawing pages
// are made: they show it mirrored all the same, exactly as when it is opened from
// the menu.
TEST_F(ProjectCommands, AMirroredDesignOpenedAtStartIsShownAsFromTheMenu) {
  const auto shown = [](TfmMain& w) {
    w.resize(1280, 720);
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.MakePages();  // as the first picture does
  };
  // The four drawing views: whether each is mirrored, and what the base drawing and
  // the shapes view show once their tabs are chosen (the cutting and art tabs want
  // a texture these designs do not find in the catalogue).
  const auto mirrored = [](TfmMain& w) {
    return std::vector<bool>{
        Chart1(w)->Axes().Bottom.Inverted(), w.PageOf<ShapesPage>().Chart2()->Axes().Bottom.Inverted(),
        Chart3(w)->Axes().Bottom.Inverted(), w.PageOf<ArtPage>().ChartArt()->Axes().Bottom.Inverted()};
  };
  const auto pictures = [](TfmMain& w) {
    std::vector<QImage> images;
    for (const int tab : {kPageBaseDrawing, kPageShapes}) {
      EXPECT_TRUE(w.Ribbon()->SelectTab(tab));
      QWidget* view = tab == kPageBaseDrawing ? static_cast<QWidget*>(Chart1(w)) : w.PageOf<ShapesPage>().Chart2();
      images.push_back(view->grab().toImage());
    }
    return images;
  };
  std::vector<bool> ofANewDesign;
  {
    auto fresh = Start();
    shown(*fresh);
    ofANewDesign = mirrored(*fresh);
  }
  EXPECT_EQ(std::vector<bool>(ofANewDesign.begin(), ofANewDesign.begin() + 3), std::vector<bool>(3, false));
  for (const char* name : {"sample_3.qdr", "sample_1.qdr"}) {
    SCOPED_TRACE(name);
    const QString path = QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs/") + QString::fromLatin1(name);
    auto fromMenu = Start();
    shown(*fromMenu);
    ASSERT_TRUE(fromMenu->Files().OpenProjectFile(path, false));
    ASSERT_TRUE(fromMenu->Document().Inverted);
    EXPECT_EQ(mirrored(*fromMenu), std::vector<bool>(4, true));
    const std::vector<QImage> expected = pictures(*fromMenu);
    fromMenu.reset();

    auto atStart = StartUnpainted(QLocale(QLocale::Russian, QLocale::Russia), {path});
    shown(*atStart);
    ASSERT_TRUE(atStart->Document().Inverted);
    EXPECT_FALSE(atStart->Document().Modified);
    EXPECT_EQ(mirrored(*atStart), std::vector<bool>(4, true));
    const std::vector<QImage> actual = pictures(*atStart);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(actual[i] == expected[i]) << "view " << i;
    if (const QString folder = qEnvironmentVariable("QUODREL_SHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(actual[i].save(QStringLiteral("%1/opened_at_start_%2_%3.png").arg(folder).arg(name).arg(i)));
    }

    // "Новый" shows the views as a new design has them, the mirror button released.
    atStart->Ribbon()->RequireAction("dxBarLargeButton1").trigger();
    EXPECT_FALSE(atStart->Document().Inverted);
    EXPECT_EQ(mirrored(*atStart), ofANewDesign);
    EXPECT_FALSE(atStart->Ribbon()->Action("dxBBInvert")->isChecked());
  }
}

// A design opened from a deep folder keeps the window on a 1280 pixel screen: its
// path is shown cut short, and whole in the name's hint.
TEST_F(ProjectCommands, ALongPathDoesNotWidenTheWindow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder =
      dir.filePath(QString(120, QLatin1Char('d')) + QStringLiteral("/") + QString(120, QLatin1Char('e')));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + QStringLiteral("/sample_3.qdr");
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs/sample_3.qdr"), path));
  auto w = StartUnpainted(QLocale(QLocale::Russian, QLocale::Russia), {path});
  w->resize(1280, 720);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  QApplication::processEvents();
  EXPECT_TRUE(w->Ribbon()->DocumentName().endsWith(path));
  EXPECT_LE(w->minimumSizeHint().width(), 1280);
  EXPECT_EQ(w->width(), 1280);
}

// A design of 100 corners and 40 shapes opens and shows whole. How long that takes
// is measured by BM_LargeDesignOpenedAndShown in bench/.
TEST_F(ProjectCommands, ALargeDesignOpensAndShowsWhole) {
  CeilingDocument big;
  test::FillLargeDesign(big);
  const QString path = dir_.filePath("big.qdr");
  Put(path, WriteProjectFile(big));

  auto w = Start();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  prompter_.QueueButton(PromptButton::No);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(w->Files().OpenProjectFile(path));
  QApplication::processEvents();
  w->repaint();
  EXPECT_LT(std::chrono::steady_clock::now() - start, test::HangBudget());
  EXPECT_EQ(w->Document().Points->GetCount(), 100);
  EXPECT_EQ(w->Document().DopForms->GetCount(), 40);
}

}  // namespace
}  // namespace quodrel

namespace quodrel {
namespace {

TEST_F(ProjectCommands, LogoButtonsTakeABitmapWithoutMarkingTheDesign) {
  const QString a = dir_.filePath("a.qdr");
  auto w = SavedRectangle(a);
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString bmp = dir_.filePath("logo.bmp");
  const QString png = dir_.filePath("logo.png");
  const QString text = dir_.filePath("logo.txt");
  ASSERT_TRUE(picture.save(bmp, "BMP"));
  ASSERT_TRUE(picture.save(png, "PNG"));
  Put(text, "not a picture");
  auto* button = new QLineEdit(w.get());
  button->setObjectName("cxBELogoDialer");
  OrderPage& page = w->PageOf<OrderPage>();

  prompter_.ClearRecords();
  prompter_.QueueFile(bmp);
  page.LoadDealerLogo();
  ASSERT_EQ(prompter_.Asked().size(), 1u);
  EXPECT_TRUE(prompter_.Asked()[0].file.filter.contains("*.bmp"));
  EXPECT_EQ(w->Document().Dealer.LogoBmp, Content(bmp));
  EXPECT_EQ(button->text(), bmp);
  EXPECT_FALSE(w->Document().Modified);
  EXPECT_EQ(w->Ribbon()->DocumentName(), a);

  // Cancelled: nothing changes. No picture, or one larger than a logo may be: the
  // picture cannot be read, and nothing changes.
  QByteArray huge = Content(bmp);
  huge[22] = 0x02;  // 67,108,866 rows
  huge[25] = 0x04;
  const QString tall = dir_.filePath("tall.bmp");
  Put(tall, huge);
  for (const std::optional<QString>& kept :
       {std::optional<QString>(), std::optional<QString>(text), std::optional<QString>(tall)}) {
    prompter_.ClearRecords();
    prompter_.QueueFile(kept);
    page.LoadDealerLogo();
    EXPECT_EQ(w->Document().Dealer.LogoBmp, Content(bmp));
    EXPECT_EQ(button->text(), bmp);
    if (!kept) {
      EXPECT_TRUE(prompter_.Messages().empty());
      continue;
    }
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, "Не удается прочитать рисунок \"" + *kept +
                                                "\": файл поврежден, не является рисунком или слишком велик.");
    EXPECT_EQ(prompter_.Messages()[0].caption, "Предупреждение");
  }

  // A picture of another format is kept as a bitmap, which the project file can hold.
  prompter_.QueueFile(png);
  page.LoadExecutorLogo();
  const QByteArray executor = w->Document().Executor.LogoBmp;
  EXPECT_TRUE(executor.startsWith("BM"));
  EXPECT_EQ(QImage::fromData(executor).size(), QSize(3, 2));
  EXPECT_FALSE(w->Document().Modified);
}

}  // namespace
}  // namespace quodrel

namespace quodrel {
namespace {

// The fastening without harpoon shows the stretch coefficients as "0" after opening,
// whatever the file stores.
TEST_F(ProjectCommands, TheHarpoonlessFasteningOpensWithCoefficientsZero) {
  const QString a = dir_.filePath("a.qdr");
  auto w = StartRectangle();
  for (int garpun : {kGarpunModern, kGarpunClassic}) {
    Doc(*w).Order.Garpun = garpun;
    Doc(*w).KoefRasX = Doc(*w).KoefRasY = 0.07;
    prompter_.QueueFile(a);
    ASSERT_TRUE(w->Files().SaveProjectAs());
    ASSERT_TRUE(w->Files().OpenProjectFile(a));
    const bool zero = garpun == kGarpunModern;
    EXPECT_EQ(w->Document().KoefRasXText, zero ? "0" : "0.07") << garpun;
    EXPECT_EQ(w->Document().KoefRasYText, zero ? "0" : "0.07") << garpun;
    EXPECT_EQ(w->Document().Order.Garpun, garpun);
  }
}

}  // namespace
}  // namespace quodrel
