#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "main_window_fixture.h"
#include "platform/registry.h"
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
    for (const QString& file : newTemplates_) QFile::remove(file);  // OK saves the templates beside the program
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
    dialog->siLangCombo1Change();
    dialog->cxBCancelClick();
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
    dialog->siLangCombo1Change();
    dialog->cxBOkClick();
  });
  Trigger("dxBarButton8");
  EXPECT_EQ(w_->Language().ActiveLanguage(), 2);
  EXPECT_EQ(Registry().ReadString("CurLanguage"), "2");
  EXPECT_EQ(w_->Tables().Captions.GetText(4), "Error");  // the message tables are built again
  EXPECT_TRUE(QFile::exists(settingsDir.filePath("Settings.ini")));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(SettingsMainWindowTest, TheCatalogueWindowOpensFromTheMenuAndTheOrderPageReloads) {
  TDMFactura* db = w_->PageOf<OrderPage>().FacturaDatabase();
  ASSERT_NE(db, nullptr);
  const size_t textures = db->VisibleTextures().size();
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfmSPMaterials*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QListWidget*>("LBFactura")->count(), static_cast<int>(textures));
    window->BDelFacturaClick();  // the first texture is selected on opening
    window->findChild<QPushButton*>("BOk")->click();
  });
  Trigger("BBOpenListFactura");
  EXPECT_EQ(w_->PageOf<OrderPage>().Factura().CBFactura.Items.size(), static_cast<qsizetype>(textures - 1));
}

}  // namespace
}  // namespace quodrel
