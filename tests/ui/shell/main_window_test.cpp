/*
 * Tests of the main window as the fixture starts it, with no per-user settings or recent files and
 * every question answered by the scripted prompter. Some tests write the per-user settings or the
 * recent-files list before starting, to see how a start reads them; others close the window and
 * read back what closing wrote. The prompter hands out queued buttons and files in the order the
 * window asks, so each queue is filled before the action that asks, and its records are cleared
 * between steps so that message counts start again from zero.
 */
#include "ui/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "ui/shell/project_files.h"
#include "ui/shell/status_bar.h"

#include "platform/folders.h"
#include "ui/widgets/ribbon_widget.h"
#include "platform/scripted_prompter.h"
#include "platform/text_codec.h"
#include "settings/language_dispatcher.h"
#include "settings/recent_files.h"
#include "settings/user_settings.h"
#include "ui/pages/page_rules.h"
#include "main_window_fixture.h"
#include "ui/pages/print_page.h"

namespace quodrel {
namespace {

// Adds helpers that write a stored language before a start and read a ribbon tab's caption.
class MainWindowTest : public test::MainWindowFixture {
 protected:
  // Writes per-user settings with only the language set, so the next Start reads it; a failed save
  // ends this helper through the assertion, not the calling test.
  static void StoreLanguage(const QString& language) {
    UserSettings user;
    user.CurrLanguage = language;
    ASSERT_TRUE(SaveCurrSettings(user, PerUserDataDir()));
  }

  // The caption is the tab button's text, so it follows the active language.
  static QString TabCaption(TfmMain& w, int tab) { return w.Ribbon()->TabButton(tab)->text(); }
};

// The time from construction to the first exposed window is only reported, as a test property and
// on stdout; no check depends on it.
TEST_F(MainWindowTest, StartsWithTitleSixTabsAndTheStatusBar) {
  QElapsedTimer clock;
  clock.start();
  auto w = Start();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  const qint64 startMs = clock.elapsed();
  RecordProperty("StartToShownMs", static_cast<int>(startMs));
  std::printf("[ start-up to the first shown window: %lld ms ]\n", static_cast<long long>(startMs));

  EXPECT_EQ(w->windowTitle(), "Quodrel Studio");
  RibbonWidget* r = w->Ribbon();
  ASSERT_EQ(r->TabCount(), 6);
  // The arrays are in the order the tabs are shown: the fifth tab is the art tab, named Tab6 with
  // sheet cxTabSheet24, and the print tab Tab5 comes last.
  const char* tabs[] = {"dxRibbon1Tab1", "dxRibbon1Tab2", "dxRibbon1Tab3",
                        "dxRibbon1Tab4", "dxRibbon1Tab6", "dxRibbon1Tab5"};
  const char* captions[] = {"Информация о заказе", "Базовый чертеж", "Дополнительные формы",
                            "Расчет площади",      "Арт-печать",     "Печать"};
  const char* pages[] = {"cxTabSheet1", "cxTabSheet2", "cxTabSheet3", "cxTabSheet4", "cxTabSheet24", "cxTabSheet5"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r->TabButton(i)->objectName(), tabs[i]);
    EXPECT_EQ(r->TabButton(i)->text(), captions[i]);
    EXPECT_TRUE(r->IsTabVisible(i)) << i;  // the art tab appears at the first show
    EXPECT_EQ(w->Pages()->widget(i)->objectName(), pages[i]);
  }
  EXPECT_EQ(r->ActiveTab(), 0);
  EXPECT_EQ(w->Pages()->currentIndex(), 0);

  // The status bar holds four text panels named Panel0 to Panel3 and the work-chart toolbar.
  QStatusBar* bar = w->findChild<QStatusBar*>("dxRibbonStatusBar1");
  ASSERT_NE(bar, nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_NE(bar->findChild<QLabel*>(QString("dxRibbonStatusBar1Panel%1").arg(i)), nullptr);
  EXPECT_NE(bar->findChild<QToolBar*>("dxBMWorkChart"), nullptr);
  EXPECT_EQ(w->StatusBar().PanelText(0), "Не рассчитанных точек нет");
  EXPECT_EQ(w->StatusBar().PanelText(1), "Периметр: 0 м");
  EXPECT_EQ(w->StatusBar().PanelText(2), "Периметр кривых: 0 м");
  EXPECT_EQ(w->StatusBar().PanelText(3), "Периметр вырезов: 0 м");

  // The edition's hidden commands, and those the first show brings.
  for (const char* name :
       {"dxBLBExport", "BLBSaveartInFile", "dxBPrinterIspoln", "dxBPrinterIspolnPolotna", "dxBPrinterIspolnKord",
        "dxBBOptimizeRaskroy", "dxBarSubItem12", "dxBPrintImageMontage", "dxBLBLamp", "dxBECountPoints", "dxBLBSite"})
    EXPECT_FALSE(r->IsItemVisible(name)) << name;
  // Commands shown in this edition, including those the first show makes visible.
  for (const char* name : {"dxBLBUserEdit", "dxBLBRazPotolok", "dxBPrinterArt", "dxBBBuild", "dxBEWord"})
    EXPECT_TRUE(r->IsItemVisible(name)) << name;
  // The point-name editor is shown but cannot be typed into.
  EXPECT_TRUE(qobject_cast<QLineEdit*>(r->Editor("dxBEWord"))->isReadOnly());
  EXPECT_FALSE(w->OpenedFromCommandLine());
  // Values of the built-in settings: a version text and three entries in CalcPriceProizv, the
  // third, at index 2, named "Гарпун".
  EXPECT_EQ(w->Settings().ProgVersionText, "3.1.27");
  EXPECT_EQ(w->Settings().CalcPriceProizv.GetCount(), 3);
  EXPECT_EQ(w->Settings().CalcPriceProizv.GetItem(2)->Name, "Гарпун");
  // Nothing at all was asked during the start.
  EXPECT_TRUE(prompter_.Asked().empty());
}

// Every command, list and edit is found under the name it carries, searched over the whole window.
TEST_F(MainWindowTest, ItemsCarryTheirComponentNames) {
  auto w = Start();
  for (const char* name :
       {"dxBBBuild",         "dxBBShags",    "dxBBInvert",         "dxBBRotate",         "dxBBuildByCircle",
        "dxBTriangleInOut",  "dxBOut",       "dxBCutPolygon",      "dxBPolygonFile",     "dxBLBMultiFactura",
        "dxBTypeRaskroy6",   "BLBLoadImage", "dxBPrinterClient",   "dxBPrint",           "dxBCopyInClipboard",
        "dxBarLargeButton1", "dxBExit",      "dxBarLargeButton11", "dxBarLargeButton12", "dxBRuler",
        "BBRulerVisible"})
    EXPECT_NE(w->findChild<QAction*>(name), nullptr) << name;
  for (const char* name : {"dxBCLineRaskr", "CBArtLine1"}) EXPECT_NE(w->findChild<QComboBox*>(name), nullptr) << name;
  for (const char* name :
       {"dxBEWord", "dxBR1ByEllipse", "dxBR2ByEllipse", "dxBEOtstupP1", "dxBEOtstupDown", "dxBEShagSetki"})
    EXPECT_NE(w->findChild<QLineEdit*>(name), nullptr) << name;
  // The build command's name is carried both by its action and by a tool button.
  EXPECT_NE(w->findChild<QToolButton*>("dxBBBuild"), nullptr);
  // The first cutting type is the one checked at start.
  EXPECT_TRUE(w->findChild<QAction*>("dxBTypeRaskroy1")->isChecked());
}

TEST_F(MainWindowTest, StoredLanguageChoosesTheTexts) {
  // A stored "2" selects English; the ribbon texts and the new document's name follow it.
  StoreLanguage("2");
  {
    auto w = Start();
    EXPECT_EQ(w->Language().ActiveLanguage(), kLangEnglish);
    EXPECT_EQ(TabCaption(*w, 0), "Order information");
    EXPECT_EQ(TabCaption(*w, 3), "Direction seams");  // the ribbon text set in code wins
    EXPECT_EQ(w->findChild<QAction*>("dxBBBuild")->text(), "Apply");
    EXPECT_EQ(w->Ribbon()->DocumentName(), "* New.qdr");
    EXPECT_EQ(w->StatusBar().PanelText(1), "Perimeter: 0 m");
  }
  // A stored "9" is no language: the system language decides.
  StoreLanguage("9");
  {
    // With an unknown stored language, an English system gives English and a Russian system
    // Russian.
    auto w = Start(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(w->Language().ActiveLanguage(), kLangEnglish);
    EXPECT_EQ(TabCaption(*w, 1), "Base drawing");
  }
  {
    auto w = Start(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(w->Language().ActiveLanguage(), kLangRussian);
    EXPECT_EQ(TabCaption(*w, 1), "Базовый чертеж");
    EXPECT_EQ(TabCaption(*w, 3), "Расчет площади");
  }
}

// No settings file at all, as after SetUp, gives Russian even on an English system, unlike the
// unknown stored value above.
TEST_F(MainWindowTest, FirstStartIsRussianWhateverTheSystemLanguage) {
  auto w = Start(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(w->Language().ActiveLanguage(), kLangRussian);
  EXPECT_EQ(TabCaption(*w, 0), "Информация о заказе");
  // SetUp removed the settings file, so this start counts as the first.
  EXPECT_TRUE(w->FirstStart());
}

// Thirteen paths are listed; the one at index 2 is never created. Dropping it leaves 12 in file
// order (0, 1, 3, ..., 12), and only the first ten, 0, 1 and 3 to 10, are expected on the ribbon.
TEST_F(MainWindowTest, RecentFilesListsTenExistingFilesInFileOrder) {
  QTemporaryDir dir;
  QStringList paths;
  for (int i = 0; i < 13; ++i) {
    const QString path = dir.filePath(QString("Потолок %1.qdr").arg(i));
    if (i != 2) {  // the third is a file that no longer exists
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    paths.append(path);
  }
  QByteArray bytes;
  // Each path and its newline are encoded with ToUtf16Le before being written to the recent-files
  // path.
  for (const QString& p : paths) bytes += ToUtf16Le(p + '\n');
  QFile recent(RecentFilesPath(PerUserDataDir()));
  ASSERT_TRUE(recent.open(QIODevice::WriteOnly));
  recent.write(bytes);
  recent.close();

  auto w = Start();
  QStringList expected = paths;
  expected.removeAt(2);
  expected = expected.mid(0, 10);
  EXPECT_EQ(w->Ribbon()->RecentFiles(), expected);
}

// After a start the document is empty and unbuilt but already marked modified, under the
// new-document name with the "* " prefix.
TEST_F(MainWindowTest, StartEndsWithTheEmptyDocumentMarkedModified) {
  auto w = Start();
  CeilingDocument& doc = Doc(*w);
  EXPECT_EQ(doc.Points->GetCount(), 0);
  EXPECT_EQ(doc.Lines->GetCount(), 0);
  EXPECT_EQ(doc.PointCount, 0);
  EXPECT_FALSE(doc.WasBuilt);
  EXPECT_FALSE(doc.IsBuilt);
  EXPECT_EQ(doc.ResultContour, nullptr);
  EXPECT_EQ(doc.CurrentMaterial, nullptr);
  EXPECT_EQ(doc.CurrentColor, nullptr);
  // The print page starts with preview type 0.
  EXPECT_EQ(w->PageOf<PrintPage>().PrintPreviewType(), 0);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(doc.DocumentName, "* Новый.qdr");
  EXPECT_EQ(w->Ribbon()->DocumentName(), "* Новый.qdr");

  // The ribbon shows the document's values.
  RibbonWidget* r = w->Ribbon();
  // The ribbon editors show the new document's values: next point name "C", 3 points, 30 ellipse
  // points, zero radii and offsets, cutting line "AB".
  EXPECT_EQ(qobject_cast<QLineEdit*>(r->Editor("dxBEWord"))->text(), "C");
  EXPECT_EQ(qobject_cast<QSpinBox*>(r->Editor("dxBECountPoints"))->value(), 3);
  EXPECT_EQ(qobject_cast<QSpinBox*>(r->Editor("dxBCountPointByEllipse"))->value(), 30);
  EXPECT_EQ(qobject_cast<QLineEdit*>(r->Editor("dxBR1ByEllipse"))->text(), "0");
  EXPECT_EQ(qobject_cast<QLineEdit*>(r->Editor("dxBR2ByEllipse"))->text(), "0");
  EXPECT_EQ(qobject_cast<QComboBox*>(r->Editor("dxBCLineRaskr"))->currentText(), "AB");
  for (const char* offset : {"dxBEOtstupP1", "dxBEOtstupP2", "dxBEOtstupUp", "dxBEOtstupDown"})
    EXPECT_EQ(qobject_cast<QLineEdit*>(r->Editor(offset))->text(), "0") << offset;
  // Shape commands stay disabled until something is built.
  for (const char* name : {"dxBBShags", "dxBBInvert", "dxBBRotate"}) EXPECT_FALSE(r->Action(name)->isEnabled());
  EXPECT_FALSE(r->Action("dxBBInvert")->isChecked());

  // With the document saved under a path, two marks in a row give one "* " prefix, not two.
  doc.Modified = false;
  doc.DocumentName = "/home/u/room.qdr";
  w->Editor().Run([](EditScope& s) { s.MarkModified(); });
  w->Editor().Run([](EditScope& s) { s.MarkModified(); });
  EXPECT_EQ(w->Ribbon()->DocumentName(), "* /home/u/room.qdr");
}

// Clicking the cutting tab without a chosen texture sends the window back to the order tab with
// one warning.
TEST_F(MainWindowTest, AreaCalculationWithoutTextureWarnsOnceAndReturnsToTheOrderTab) {
  auto w = StartActive();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  RibbonWidget* r = w->Ribbon();
  // Starting from the shapes page shows that the return goes to the order tab, not to the tab the
  // click came from.
  ASSERT_TRUE(r->SelectTab(kPageShapes));  // from any page
  EXPECT_EQ(w->Pages()->currentIndex(), kPageShapes);

  QTest::mouseClick(r->TabButton(kPageCutting), Qt::LeftButton);
  EXPECT_EQ(r->ActiveTab(), kPageOrder);
  EXPECT_EQ(w->Pages()->currentIndex(), kPageOrder);
  EXPECT_TRUE(r->TabButton(kPageOrder)->isChecked());
  EXPECT_FALSE(r->TabButton(kPageCutting)->isChecked());
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Фактура для расскроя не выбрана!");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Warning);
  // The film is chosen on the order page: its list takes the focus.
  EXPECT_EQ(QApplication::focusWidget(), w->findChild<QComboBox*>("CBFactura"));
  EXPECT_EQ(w->StatusBar().PanelText(0), "");  // the message panel is cleared on every change
}

// Each refusal to open the art page sends the window somewhere else: with a texture but no colour
// to the order page, with a colour not meant for art to the cutting page; SelectTab returns false
// both times.
TEST_F(MainWindowTest, TextureWithoutColourOrWithoutArtSendsBack) {
  auto w = StartActive();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  RibbonWidget* r = w->Ribbon();
  Doc(*w).CurrentMaterial = std::make_unique<CMaterial>();

  EXPECT_FALSE(r->SelectTab(kPageArt));
  EXPECT_EQ(r->ActiveTab(), kPageOrder);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Цвет фактуры не указан!\nПоле \"Цвет\" обязательно для заполнения.");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Внимание");
  EXPECT_EQ(QApplication::focusWidget(), w->findChild<QComboBox*>("CBColorFactura"));

  Doc(*w).CurrentColor = std::make_unique<CColorFactura>();
  // Clearing the records makes the next message count start from zero.
  prompter_.ClearRecords();
  EXPECT_FALSE(r->SelectTab(kPageArt));
  EXPECT_EQ(r->ActiveTab(), kPageCutting);
  EXPECT_EQ(w->Pages()->currentIndex(), kPageCutting);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Выбранный цвет фактуры не предназначен для фотопечати!");

  Doc(*w).CurrentColor->Art = true;
  // With an art colour and one ruler in the document, the art page opens with the rulers' switch
  // checked and no message.
  Doc(*w).Rulers->Add(new CRuler(0, 0, 10, 0));
  prompter_.ClearRecords();
  EXPECT_TRUE(r->SelectTab(kPageArt));
  EXPECT_EQ(w->Pages()->currentIndex(), kPageArt);
  EXPECT_TRUE(r->Action("BBRulerVisible")->isChecked());
  EXPECT_TRUE(prompter_.Messages().empty());
}

// For preview types 1 and 4 the print tab is entered again from the order tab, and both entries
// succeed without a message.
TEST_F(MainWindowTest, PrintAndBaseDrawingPagesOpen) {
  auto w = Start();
  RibbonWidget* r = w->Ribbon();
  for (int type : {1, 4}) {
    w->PageOf<PrintPage>().RenderPrintPreview(type);
    r->SelectTab(kPageOrder);
    EXPECT_TRUE(r->SelectTab(kPagePrint));
    EXPECT_EQ(w->Pages()->currentIndex(), kPagePrint);
  }
  EXPECT_TRUE(r->SelectTab(kPageBaseDrawing));
  EXPECT_EQ(w->Pages()->currentIndex(), kPageBaseDrawing);
  EXPECT_TRUE(prompter_.Messages().empty());
}

// Closing a modified document asks to save; Cancel keeps the window, the flag and the "* " name.
TEST_F(MainWindowTest, ClosingAModifiedDocumentAsks) {
  auto w = Start();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));

  prompter_.QueueButton(PromptButton::Cancel);
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Сохранить текущие изменения в файле Новый.qdr?");
  EXPECT_TRUE(Doc(*w).Modified);
  EXPECT_EQ(Doc(*w).DocumentName, "* Новый.qdr");

  // Yes, then the file dialog is cancelled: the changes stay, and so does the window.
  QStringList written;
  // The writer records each path it is given and reports success, so the test sees whether a save
  // reached it.
  w->Files().SetProjectWriter([&](const QString& path) {
    written.append(path);
    return true;
  });
  prompter_.ClearRecords();
  prompter_.QueueButton(PromptButton::Yes);
  // An empty file answer stands for a cancelled save dialog.
  prompter_.QueueFile(std::nullopt);
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  // Two requests were made: the save question, then a file request in save mode.
  ASSERT_EQ(prompter_.Asked().size(), 2u);
  EXPECT_EQ(prompter_.Asked()[1].kind, ScriptedPrompter::Record::Kind::File);
  EXPECT_EQ(prompter_.Asked()[1].file.mode, FileRequest::Mode::Save);
  // While the window stays open the per-user settings are not written.
  EXPECT_FALSE(QFile::exists(CurrSettingsPath(PerUserDataDir())));

  EXPECT_TRUE(written.isEmpty());

  // Yes with a written file closes, and closing writes the per-user files.
  prompter_.ClearRecords();
  prompter_.QueueButton(PromptButton::Yes);
  // Yes with a path closes the window after the writer got exactly that path; only the question
  // counts as a message, not the file request.
  prompter_.QueueFile(QString("/tmp/room.qdr"));
  EXPECT_TRUE(w->close());
  EXPECT_EQ(written, QStringList{"/tmp/room.qdr"});
  EXPECT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_TRUE(QFile::exists(CurrSettingsPath(PerUserDataDir())));
  // Closing after a Russian start stores the language as "1".
  EXPECT_EQ(LoadCurrSettings(PerUserDataDir()).CurrLanguage, "1");
}

// "Выход" of the application menu closes as the window's close box does: after the
// save question, whose Cancel keeps the window, and writing the user's choices.
TEST_F(MainWindowTest, ExitClosesAfterTheSaveQuestion) {
  // The first Exit meets Cancel and keeps the window without writing settings; the second meets No
  // and hides it after writing them.
  auto w = Start();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  prompter_.QueueButton(PromptButton::Cancel);
  w->Ribbon()->RequireAction("dxBExit").trigger();
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Сохранить текущие изменения в файле Новый.qdr?");
  EXPECT_FALSE(QFile::exists(CurrSettingsPath(PerUserDataDir())));

  prompter_.QueueButton(PromptButton::No);
  w->Ribbon()->RequireAction("dxBExit").trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(QFile::exists(CurrSettingsPath(PerUserDataDir())));
  // Both queued buttons were used, one per Exit.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

// With the writer removed, both save commands are disabled, and setting a writer again enables
// them.
TEST_F(MainWindowTest, WithoutAProjectWriterTheSaveCommandsAreNotOffered) {
  auto w = Start();
  EXPECT_TRUE(w->findChild<QAction*>("dxBarLargeButton3")->isEnabled());  // the window's own writer
  w->Files().SetProjectWriter(nullptr);
  EXPECT_FALSE(w->findChild<QAction*>("dxBarLargeButton3")->isEnabled());
  EXPECT_FALSE(w->findChild<QAction*>("dxBarLargeButton18")->isEnabled());
  // Yes in the save question asks for no file and keeps the window and the document.
  w->show();
  // Yes is answered, yet no file is asked for: only the question is recorded, and the close fails.
  prompter_.QueueButton(PromptButton::Yes);
  EXPECT_FALSE(w->close());
  EXPECT_EQ(prompter_.Asked().size(), 1u);
  EXPECT_TRUE(Doc(*w).Modified);
  w->Files().SetProjectWriter([](const QString&) { return true; });
  EXPECT_TRUE(w->findChild<QAction*>("dxBarLargeButton18")->isEnabled());
  prompter_.QueueButton(PromptButton::No);
}

// Switches and the grid step set in the window are written at close; NamePoint is stored true
// without being touched here.
TEST_F(MainWindowTest, ClosingWithNoWritesTheUserChoices) {
  auto w = Start();
  w->findChild<QAction*>("cxBETextLineLen")->setChecked(true);
  w->findChild<QAction*>("dxBBShowSetka")->setChecked(true);
  w->findChild<QLineEdit*>("dxBEShagSetki")->setText("50");
  prompter_.QueueButton(PromptButton::No);
  EXPECT_TRUE(w->close());
  const UserSettings user = LoadCurrSettings(PerUserDataDir());
  EXPECT_TRUE(user.LengthLine);
  EXPECT_TRUE(user.SetkaVisible);
  EXPECT_EQ(user.SetkaShag, "50");
  EXPECT_TRUE(user.NamePoint);

  // The next start shows them again.
  auto again = Start();
  EXPECT_TRUE(again->findChild<QAction*>("cxBETextLineLen")->isChecked());
  EXPECT_EQ(again->findChild<QLineEdit*>("dxBEShagSetki")->text(), "50");
}

// The print tab's label switches, clicked there, are kept at closing and shown so
// at the next start.
TEST_F(MainWindowTest, ClosingKeepsThePrintLabelSwitchesForTheNextStart) {
  // Each pair ties an action name to the settings field it is stored in, so one loop checks both
  // the file and the next start's ribbon.
  const std::array<std::pair<const char*, bool UserSettings::*>, 3> switches = {{
      {"dxBWritePoint", &UserSettings::PrintViewPoint},
      {"dxBViewDiagon", &UserSettings::PrintViewDiagon},
      {"dxBDrawLengthLinePrint", &UserSettings::PrintViewLengthLine},
  }};
  auto w = Start();
  for (const auto& [name, stored] : switches) {
    QAction* action = w->Ribbon()->Action(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_TRUE(action->isChecked()) << name;  // all three down at the first start
  }
  // Triggering toggles two of the three switches off, giving the expected true, false, false.
  w->Ribbon()->Action("dxBViewDiagon")->trigger();
  w->Ribbon()->Action("dxBDrawLengthLinePrint")->trigger();
  prompter_.QueueButton(PromptButton::No);
  EXPECT_TRUE(w->close());
  const UserSettings user = LoadCurrSettings(PerUserDataDir());
  const std::array<bool, 3> expected = {true, false, false};
  auto again = Start();
  for (size_t i = 0; i < switches.size(); ++i) {
    EXPECT_EQ(user.*switches[i].second, expected[i]) << switches[i].first;
    EXPECT_EQ(again->Ribbon()->Action(switches[i].first)->isChecked(), expected[i]) << switches[i].first;
  }
}

// New asks first: Cancel keeps the point and the shapes tab, Yes with a cancelled save keeps the
// point, No clears the document and returns to the order tab.
TEST_F(MainWindowTest, NewAsksAndResets) {
  auto w = Start();
  CeilingDocument& doc = Doc(*w);
  doc.Points->Add(new CPoint("A", 0, 0));
  doc.WasBuilt = true;
  w->Ribbon()->SelectTab(kPageShapes);

  prompter_.QueueButton(PromptButton::Cancel);
  w->findChild<QAction*>("dxBarLargeButton1")->trigger();
  EXPECT_EQ(doc.Points->GetCount(), 1);
  EXPECT_EQ(w->Ribbon()->ActiveTab(), kPageShapes);

  prompter_.QueueButton(PromptButton::Yes);
  prompter_.QueueFile(std::nullopt);  // Save As cancelled: nothing is dropped
  w->findChild<QAction*>("dxBarLargeButton1")->trigger();
  EXPECT_EQ(doc.Points->GetCount(), 1);

  prompter_.QueueButton(PromptButton::No);
  w->findChild<QAction*>("dxBarLargeButton1")->trigger();
  EXPECT_EQ(doc.Points->GetCount(), 0);
  EXPECT_FALSE(doc.WasBuilt);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(w->Ribbon()->DocumentName(), "* Новый.qdr");
  EXPECT_EQ(w->Ribbon()->ActiveTab(), kPageOrder);
  EXPECT_EQ(w->Pages()->currentIndex(), kPageOrder);
  // One save question for each of the three New commands.
  EXPECT_EQ(prompter_.Messages().size(), 3u);
}

// A path on the command line sets the flag even when the file does not exist.
TEST_F(MainWindowTest, CommandLineProjectMarksTheStart) {
  auto w = Start(QLocale(QLocale::Russian, QLocale::Russia), {"/nowhere/missing.qdr"});
  EXPECT_TRUE(w->OpenedFromCommandLine());
}

// SetOrderInfo puts the given page under the first tab sheet and hides its dealer-selection
// button.
TEST_F(MainWindowTest, OrderPageGoesIntoTheFirstPage) {
  auto w = Start();
  auto* page = new QWidget;
  page->setObjectName("OrderPage");
  auto* dealer = new QToolButton(page);
  dealer->setObjectName("cxBSelectDialer");
  w->PageOf<OrderPage>().SetOrderInfo(page);
  EXPECT_EQ(page->parentWidget(), OrderPageHost(*w));
  EXPECT_EQ(OrderPageHost(*w)->objectName(), "cxTabSheet1");
  EXPECT_TRUE(dealer->isHidden());
}

}  // namespace
}  // namespace quodrel
