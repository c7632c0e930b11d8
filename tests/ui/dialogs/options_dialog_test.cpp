/*
 * Drives the options dialog end to end through RunOptionsDialog and checks what each path leaves
 * behind in the settings file, the print templates, the registry file, the SettingsSet and the
 * prompter's messages. The fixture builds a temporary program folder, a settings folder with an
 * enciphered Settings.ini and a catalogue folder, then loads and saves the print templates and
 * loads the program settings before it constructs TfmOptions. Each test hands Run a runner that
 * works the dialog (choosing folders, editing fields, switching language, pressing OK or Cancel)
 * and returns whether it was accepted. Folder prompts are answered in queue order by the
 * ScriptedPrompter.
 */
#include "ui/dialogs/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings_cipher_test_util.h"
#include "platform/registry.h"
#include "platform/scripted_prompter.h"
#include "print/print_template.h"
#include "settings/factura_database.h"
#include "settings/language_dispatcher.h"
#include "settings/settings_cipher_store.h"
#include "settings/startup_steps.h"
#include "test_support.h"
#include "ui/dialogs/options_command.h"

namespace quodrel {
namespace {

using test::ReadAllBytes;
using test::ReadEnciphered;
using test::WriteEnciphered;

// A program folder with its templates, a settings folder with a Settings.ini, a
// registry file, the shipped texts and the dialog.
class OptionsDialogTest : public ::testing::Test {
 protected:
  // The folders must exist before the enciphered file and the templates are written, and
  // Settings.ini must be written before LoadProgramSettings so that set.Program starts with
  // Max=4.5, Type=1 and MinWidthPol=7.25, the values the tests read back.
  void SetUp() override {
    for (const QString& d : {exeDir, settingsDir, facturaDir}) QDir().mkpath(d);
    WriteEnciphered(
        settingsDir + "/Settings.ini",
        "[Error]\r\nMax=4.5\r\nType=1\r\n[Dialer]\r\nFullName=Dealer Ltd\r\n[PrintProizv]\r\nMinWidthPol=7.25\r\n");
    LoadPrintTemplates(settingsDir, exeDir, templates);
    templates.Client.Title = "Договор";
    // The cast replaces the template's lines in place; the empty and indented lines show whether a
    // save and reload keeps every line exactly.
    static_cast<QStringList&>(templates.Client) = {"Первая строка", "", "  с отступом", ""};
    templates.ProizvImage.Title = "Рисунок";
    // Saving every template here fixes the baseline bytes that TemplateBytes compares after each
    // run.
    for (CTempletPrint* t : templates.All()) ASSERT_TRUE(t->Save());
    set.ExeDir = exeDir;
    set.SettingsDir = settingsDir;
    set.FacturaDir = facturaDir;
    set.CalcPriceProizv.AddDefaultPrices("Гарпун");
    SettingsIniStore store(settingsDir, exeDir);
    LoadProgramSettings(store, set);
    // One dialog is built per test and reused by every Run call, so a test that presses OK twice
    // works on the same widgets.
    dialog = std::make_unique<TfmOptions>(prompter, TextsOf(), language.LanguageNames());
  }

  // Returns a factory that, given a language number n, builds a TextOf looking up "fmOptions" keys
  // in language n, so the dialog can show another language's texts without changing the active
  // one.
  TfmOptions::TextsOfLanguage TextsOf() {
    return [this](int n) {
      return TfmOptions::TextOf(
          [this, n](const QString& key) { return language.Texts().GetTextOrDefault("fmOptions", key, n); });
    };
  }
  // The environment holds references to the fixture's members, so the dialog's changes land
  // directly in set, templates, language and registry.
  OptionsCommandResult Run(const OptionsDialogRunner& run) {
    OptionsCommandEnv env{set, templates, language, registry, prompter};
    return RunOptionsDialog(*dialog, env, run);
  }
  QByteArray TemplateBytes() {
    QByteArray all;
    // Each file's raw bytes are followed by "|", so a change to any template file, or to the order
    // of All(), changes the result.
    for (CTempletPrint* t : templates.All()) all += ReadAllBytes(t->FileName) + "|";
    return all;
  }
  template <class W>
  W* Find(const char* name) {
    auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
    // A missing object name is recorded as a failure labelled with that name, and a null pointer
    // is returned.
    EXPECT_TRUE(w) << name;
    return w;
  }
  // When AcceptOptions refuses the input, the result stays unset and the dialog remains open, so
  // refusal tests must still close it with CancelOptions.
  static bool PressOk(TfmOptions& d) {
    d.AcceptOptions();
    return d.result() == QDialog::Accepted;
  }

  // root is declared first because the path members below are initialised from it, in declaration
  // order.
  QTemporaryDir root;
  QString exeDir = root.filePath("program");
  QString settingsDir = root.filePath("settings");
  QString facturaDir = root.filePath("catalogue");
  TDMLanguage language{test::SourceDataDir() + "/texts"};
  Registry registry{root.filePath("registry.ini")};
  ScriptedPrompter prompter;
  PrintTemplates templates;
  SettingsSet set;
  std::unique_ptr<TfmOptions> dialog;
};

TEST_F(OptionsDialogTest, OkWithoutChangesRewritesTheSameValuesAndTemplates) {
  const QByteArray templatesBefore = TemplateBytes();
  const ProgramSettings before = set.Program;
  ASSERT_TRUE(Run(PressOk).Accepted);
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_EQ(TemplateBytes(), templatesBefore);
  const IniFile written = ReadEnciphered(settingsDir + "/Settings.ini");
  ProgramSettings reread;
  reread.ReadFrom(written);
  EXPECT_DOUBLE_EQ(reread.ErrorMax, 4.5);
  EXPECT_EQ(reread.ErrorType, 1);
  EXPECT_DOUBLE_EQ(reread.MinWidthPol, 7.25);
  EXPECT_EQ(reread.DialogSaveLines, before.DialogSaveLines);
  EXPECT_EQ(written.ReadString("Dialer", "FullName", ""), "Dealer Ltd");
  // "1" is the language already active at start, written back unchanged.
  EXPECT_EQ(registry.ReadString("CurLanguage"), "1");
  // With the folders left as they were, no path entries are written to the registry.
  EXPECT_FALSE(registry.ValueExists("PathSettings"));
  EXPECT_FALSE(registry.ValueExists("PathFactura"));

  // A second OK gives the same file byte for byte.
  const QByteArray first = ReadAllBytes(settingsDir + "/Settings.ini");
  ASSERT_TRUE(Run(PressOk).Accepted);
  EXPECT_EQ(ReadAllBytes(settingsDir + "/Settings.ini"), first);
  EXPECT_EQ(TemplateBytes(), templatesBefore);
}

TEST_F(OptionsDialogTest, CancelAfterChoosingFoldersAndALanguageWritesNothing) {
  const QString otherSettings = root.filePath("other-settings"), otherCatalogue = root.filePath("other-catalogue");
  QDir().mkpath(otherSettings);
  QDir().mkpath(otherCatalogue);
  const QByteArray settingsBefore = ReadAllBytes(settingsDir + "/Settings.ini");
  const QByteArray templatesBefore = TemplateBytes();
  // Queued answers are consumed in order: the first by ChooseSettingsFolder, the second by
  // ChooseTexturesFolder.
  prompter.QueueFile(otherSettings);
  prompter.QueueFile(otherCatalogue);
  const OptionsCommandResult r = Run([&](TfmOptions& d) {
    d.ChooseSettingsFolder();
    d.ChooseTexturesFolder();
    EXPECT_EQ(Find<QLineEdit>("cxBEPathSettings")->text(), otherSettings);
    EXPECT_EQ(Find<QLineEdit>("cxBEPathFactura")->text(), otherCatalogue);
    Find<QComboBox>("siLangCombo1")->setCurrentIndex(1);
    // The preview relabels the dialog in the chosen language, shown by the title "Settings" below,
    // without changing the active language.
    d.ShowChosenLanguage();
    EXPECT_EQ(d.windowTitle(), "Settings");
    d.CancelOptions();
    return false;
  });
  EXPECT_FALSE(r.Accepted);
  // After Cancel the registry file is never created, so nothing at all was saved.
  EXPECT_FALSE(QFile::exists(registry.FileName()));
  EXPECT_EQ(ReadAllBytes(settingsDir + "/Settings.ini"), settingsBefore);
  EXPECT_FALSE(QFile::exists(otherSettings + "/Settings.ini"));
  EXPECT_TRUE(QDir(otherCatalogue).isEmpty());
  EXPECT_EQ(TemplateBytes(), templatesBefore);
  EXPECT_EQ(set.SettingsDir, settingsDir);
  EXPECT_EQ(set.FacturaDir, facturaDir);
  EXPECT_EQ(language.ActiveLanguage(), 1);
  // Cancelling restores the texts of the active language.
  EXPECT_EQ(dialog->windowTitle(), "Настройки");  // the texts of the language in force
  EXPECT_EQ(Find<QTabWidget>("cxPageControl1")->tabText(0), "Базовые настройки");
}

TEST_F(OptionsDialogTest, OkTakesTheFoldersAndTheLanguage) {
  const QString otherSettings = root.filePath("other-settings"), otherCatalogue = root.filePath("other-catalogue");
  QDir().mkpath(otherSettings);
  prompter.QueueFile(otherSettings);
  // otherCatalogue is not created beforehand, so accepting must create it and its DataBase.db,
  // which is reported through NewCatalogue.
  prompter.QueueFile(otherCatalogue);
  const OptionsCommandResult r = Run([this](TfmOptions& d) {
    d.ChooseSettingsFolder();
    d.ChooseTexturesFolder();
    Find<QComboBox>("siLangCombo1")->setCurrentIndex(1);
    d.ShowChosenLanguage();
    return PressOk(d);
  });
  ASSERT_TRUE(r.Accepted);
  ASSERT_TRUE(r.NewCatalogue);
  EXPECT_TRUE(QFile::exists(otherCatalogue + "/DataBase.db"));
  EXPECT_EQ(set.FacturaDir, otherCatalogue);
  EXPECT_EQ(set.SettingsDir, otherSettings);
  EXPECT_EQ(registry.ReadString("PathSettings"), otherSettings);
  EXPECT_EQ(registry.ReadString("PathFactura"), otherCatalogue);
  // Combo index 1 is stored as language "2", one more than the index.
  EXPECT_EQ(registry.ReadString("CurLanguage"), "2");
  EXPECT_EQ(language.ActiveLanguage(), 2);
  // The new folder's file carries the sections the dialog does not write.
  EXPECT_EQ(ReadEnciphered(otherSettings + "/Settings.ini").ReadString("Dialer", "FullName", ""), "Dealer Ltd");
}

TEST_F(OptionsDialogTest, LettersInAShownNumberAreRefusedByName) {
  struct Case {
    const char* edit;
    const char* text;
    const char* field;
  } cases[] = {{"cxTEMaxError", "abc", "Максимальная погрешность"}, {"cxTELenProfil", "2.5m", "Длина багета"}};
  for (const Case& c : cases) {
    // The prompter's records are cleared per case so the count of one message covers only this
    // case.
    prompter.ClearRecords();
    const OptionsCommandResult r = Run([&](TfmOptions& d) {
      Find<QLineEdit>(c.edit)->setText(c.text);
      EXPECT_FALSE(PressOk(d));
      d.CancelOptions();
      return false;
    });
    EXPECT_FALSE(r.Accepted);
    ASSERT_EQ(prompter.Messages().size(), 1u) << c.edit;
    EXPECT_TRUE(prompter.Messages()[0].text.contains(QString::fromUtf8(c.field))) << c.edit;
    EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Warning);
  }
  ASSERT_TRUE(Run([this](TfmOptions& d) {
                // A comma as the decimal separator is accepted and read as 3.5.
                Find<QLineEdit>("cxTEMaxError")->setText("3,5");
                return PressOk(d);
              }).Accepted);
  EXPECT_DOUBLE_EQ(set.Program.ErrorMax, 3.5);
  EXPECT_DOUBLE_EQ(ReadEnciphered(settingsDir + "/Settings.ini").ReadFloat("Error", "Max", 0), 3.5);
}

TEST_F(OptionsDialogTest, AnUnusableCatalogueFolderIsRefused) {
  QFile blocker(root.filePath("a-file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const OptionsCommandResult r = Run([&](TfmOptions& d) {
    // The path runs under a plain file, so the catalogue folder cannot be made there; OK gives one
    // Error message and FacturaDir stays as it was.
    Find<QLineEdit>("cxBEPathFactura")->setText(root.filePath("a-file/catalogue"));
    EXPECT_FALSE(PressOk(d));
    d.CancelOptions();
    return false;
  });
  EXPECT_FALSE(r.Accepted);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Error);
  EXPECT_EQ(set.FacturaDir, facturaDir);
}

TEST_F(OptionsDialogTest, HiddenControlsCarryTheirValuesAndTheEnablingRulesHold) {
  set.Program.IgnorPolMinWidth = false;
  set.Program.TypeSortXY = 2;
  set.Program.OregResolution = false;
  set.Program.Zahvat2cm = true;
  set.Program.CountPrintProizv = 3;
  set.Program.RoundPerimetr = false;
  // Values changed on set.Program after SetUp reach the dialog only through Fill with a fresh
  // record.
  dialog->Fill(OptionsRecordOf(set, templates, 1));
  // Either the edit or the widget holding it may be the hidden one.
  EXPECT_TRUE(Find<QLineEdit>("EMinWidthPol")->parentWidget()->isHidden() ||
              Find<QLineEdit>("EMinWidthPol")->isHidden());
  EXPECT_TRUE(Find<QWidget>("RGTypeSortXY")->isHidden());
  // Record must still return the values of hidden controls, as they were filled.
  const OptionsRecord r = dialog->Record();
  EXPECT_EQ(r.MinWidthPol, "7.25");
  EXPECT_FALSE(r.Program.IgnorPolMinWidth);
  EXPECT_EQ(r.Program.TypeSortXY, 2);
  EXPECT_FALSE(r.Program.OregResolution);
  EXPECT_TRUE(r.Program.Zahvat2cm);
  EXPECT_EQ(r.Program.CountPrintProizv, 3);
  EXPECT_EQ(r.Templates[0].Lines, templates.Client);

  // FormShow applies the enabling rules: with RoundPerimetr false the length edit and
  // CBVisibleRealPerim start disabled.
  dialog->FormShow();
  EXPECT_FALSE(Find<QLineEdit>("cxTELenProfil")->isEnabled());
  EXPECT_FALSE(Find<QCheckBox>("CBVisibleRealPerim")->isEnabled());
  Find<QCheckBox>("CBRoundPerim")->setChecked(true);
  dialog->FollowPerimeterRounding();
  EXPECT_TRUE(Find<QLineEdit>("cxTELenProfil")->isEnabled());

  // Showing the printer choice disables the client copy count, and clearing it enables the count
  // again.
  Find<QCheckBox>("cxCBViewDialogSelectPrinter")->setChecked(true);
  dialog->FollowPrinterChoice();
  EXPECT_FALSE(Find<QSpinBox>("dxSECountPrintClient")->isEnabled());
  Find<QCheckBox>("cxCBViewDialogSelectPrinter")->setChecked(false);
  dialog->FollowPrinterChoice();
  EXPECT_TRUE(Find<QSpinBox>("dxSECountPrintClient")->isEnabled());
}

// A file of another pass phrase is kept beside the new one, byte for byte, and the
// user is told where; the new file holds the new values.
TEST_F(OptionsDialogTest, ASettingsFileOfAnotherPassPhraseIsKeptBesideTheNewOne) {
  QFile f(settingsDir + "/Settings.ini");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Settings.ini is overwritten with content enciphered under a different phrase, which the dialog
  // cannot read as its own.
  f.write(EncryptRijndael(QByteArray("[Error]\r\nMax=4.5\r\n").repeated(20), "another phrase").value());
  f.close();
  const QByteArray before = ReadAllBytes(settingsDir + "/Settings.ini");
  ASSERT_TRUE(Run([this](TfmOptions& d) {
                Find<QLineEdit>("cxTEMaxError")->setText("6");
                return PressOk(d);
              }).Accepted);
  // The unreadable file is kept byte for byte as Settings.damaged.ini, while Settings.ini is
  // rewritten with the new value.
  EXPECT_EQ(ReadAllBytes(settingsDir + "/Settings.damaged.ini"), before);
  EXPECT_DOUBLE_EQ(ReadEnciphered(settingsDir + "/Settings.ini").ReadFloat("Error", "Max", 0), 6);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Information);
  EXPECT_TRUE(prompter.Messages()[0].text.contains(settingsDir + "/Settings.damaged.ini"));
  EXPECT_DOUBLE_EQ(set.Program.ErrorMax, 6);
}

}  // namespace
}  // namespace quodrel
