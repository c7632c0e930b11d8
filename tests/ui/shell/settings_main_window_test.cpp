#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "main_window_fixture.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "settings_cipher_test_util.h"
#include "print/print_template.h"
#include "settings/factura_database.h"
#include "settings/language_dispatcher.h"
#include "ui/dialogs/materials_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {
namespace {

class SettingsMainWindowTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The settings file and the catalogue of these tests lie in folders of their own.
    ASSERT_TRUE(Registry().WriteString("PathSettings", settingsDir.path()));
    ASSERT_TRUE(Registry().WriteString("PathFactura", catalogueDir.path()));
    w_ = Start();
    for (CTempletPrint* t : w_->PageOf<OrderPage>().Templates().All())
      if (!QFile::exists(t->FileName)) newTemplates_ << t->FileName;
  }
  void TearDown() override {
    w_.reset();
    for (const QString& file : newTemplates_) QFile::remove(file);  // OK saves the templates
    Registry().WriteString("PathSettings", QString());
    Registry().WriteString("PathFactura", QString());
    Registry().WriteString("CurLanguage", QString());
  }
  void Trigger(const char* name) { w_->Ribbon()->RequireAction(QString::fromLatin1(name)).trigger(); }

  QTemporaryDir settingsDir;
  QTemporaryDir catalogueDir;
  std::unique_ptr<TfmMain> w_;
  QStringList newTemplates_;
};

TEST_F(SettingsMainWindowTest, TheSettingsCommandSwitchesTheLanguageOfEveryWindow) {
  // Cancel keeps the language.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QComboBox*>("siLangCombo1")->setCurrentIndex(1);
    dialog->ShowChosenLanguage();
    dialog->CancelOptions();
  });
  Trigger("dxBarButton8");
  EXPECT_EQ(w_->Language().ActiveLanguage(), 1);
  EXPECT_EQ(w_->Tables().Captions.GetText(4), "Ошибка");
  EXPECT_FALSE(QFile::exists(settingsDir.filePath("Settings.ini")));

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Настройки");
    dialog->findChild<QComboBox*>("siLangCombo1")->setCurrentIndex(1);
    dialog->ShowChosenLanguage();
    dialog->AcceptOptions();
  });
  Trigger("dxBarButton8");
  EXPECT_EQ(w_->Language().ActiveLanguage(), 2);
  EXPECT_EQ(Registry().ReadString("CurLanguage"), "2");
  EXPECT_EQ(w_->Tables().Captions.GetText(4), "Error");  // the message tables are built again
  EXPECT_TRUE(QFile::exists(settingsDir.filePath("Settings.ini")));
  EXPECT_TRUE(prompter_.Messages().empty());
}

// Without a settings folder named, the shipped Settings.ini and templates beside the
// program are read while the user has none, and what OK saves goes to the user's
// configuration folder: nothing lands beside the program.
TEST_F(SettingsMainWindowTest, WithoutASettingsFolderOkSavesIntoTheUsersFolderOnly) {
  w_.reset();
  ASSERT_TRUE(Registry().WriteString("PathSettings", QString()));
  const QString shippedIni = JoinPath(ProgramDir(), "Settings.ini");
  const QString shippedTemplate = JoinPath(ProgramDir(), "Template/TempletClient.tec");
  test::WriteEnciphered(shippedIni, "[Dialer]\r\nFullName=Shipped Ltd\r\n[Error]\r\nMax=7\r\n");
  ASSERT_TRUE(QDir().mkpath(JoinPath(ProgramDir(), "Template")));
  CTempletPrint shipped;
  shipped.FileName = shippedTemplate;
  shipped.Title = "Фирма";
  shipped << "Строка";
  ASSERT_TRUE(shipped.Save());
  const QByteArray shippedIniBytes = test::ReadAllBytes(shippedIni);
  const QStringList programFiles = QDir(ProgramDir()).entryList(QDir::Files);

  w_ = Start();
  EXPECT_EQ(w_->Settings().SettingsDir, ConfigDir());
  EXPECT_DOUBLE_EQ(w_->Settings().Program.ErrorMax, 7);
  EXPECT_EQ(w_->PageOf<OrderPage>().Templates().Client.Title, "Фирма");
  QTimer::singleShot(0, [] { qobject_cast<TfmOptions*>(QApplication::activeModalWidget())->AcceptOptions(); });
  Trigger("dxBarButton8");
  EXPECT_TRUE(prompter_.Messages().empty());

  const IniFile own = test::ReadEnciphered(JoinPath(ConfigDir(), "Settings.ini"));
  EXPECT_EQ(own.ReadString("Dialer", "FullName", ""), "Shipped Ltd");
  EXPECT_DOUBLE_EQ(own.ReadFloat("Error", "Max", 0), 7);
  CTempletPrint saved;
  saved.FileName = JoinPath(ConfigDir(), "Template/TempletClient.tec");
  saved.Load();
  EXPECT_EQ(saved.Title, "Фирма");
  for (const char* name : kTemplateFileNames)
    EXPECT_TRUE(QFile::exists(JoinPath(ConfigDir(), QString("Template/") + name))) << name;
  EXPECT_EQ(test::ReadAllBytes(shippedIni), shippedIniBytes);
  EXPECT_EQ(QDir(ProgramDir()).entryList(QDir::Files), programFiles);
  EXPECT_EQ(QDir(JoinPath(ProgramDir(), "Template")).entryList(QDir::Files), QStringList{"TempletClient.tec"});
  EXPECT_FALSE(Registry().ValueExists("PathSettings") && !Registry().ReadString("PathSettings").isEmpty());

  w_.reset();
  QFile::remove(shippedIni);
  QDir(JoinPath(ProgramDir(), "Template")).removeRecursively();
  QFile::remove(JoinPath(ConfigDir(), "Settings.ini"));
}

TEST_F(SettingsMainWindowTest, TheCatalogueWindowOpensFromTheMenuAndTheOrderPageReloads) {
  TDMFactura* db = w_->PageOf<OrderPage>().FacturaDatabase();
  ASSERT_NE(db, nullptr);
  const size_t textures = db->VisibleTextures().size();
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfmSPMaterials*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QListWidget*>("LBFactura")->count(), static_cast<int>(textures));
    window->DeleteTexture();  // the first texture is selected on opening
    window->findChild<QPushButton*>("BOk")->click();
  });
  Trigger("BBOpenListFactura");
  EXPECT_EQ(w_->PageOf<OrderPage>().Factura().CBFactura.Items.size(), static_cast<qsizetype>(textures - 1));
}

}  // namespace
}  // namespace quodrel
