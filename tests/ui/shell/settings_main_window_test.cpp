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
#include "settings/factura_exchange.h"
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

TEST_F(SettingsMainWindowTest, TheCatalogueWindowOpensFromTheMenuAndTheTextureListsReload) {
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
  // The ribbon's texture holder too (which no bar shows): its blank item and the
  // textures left.
  EXPECT_EQ(w_->PageOf<OrderPage>().Factura().dxMaterial.Items.size(), static_cast<qsizetype>(textures));
}

// After an import in the catalogue window every texture and colour list of the main
// window shows the imported catalogue: the ribbon's holders, the order page's, the
// several-textures panel's and the user sheets'. A texture chosen on the order page
// is then the imported one. The document's texture, which the imported catalogue no
// longer holds (its width changed), is kept, and so is its colour.
TEST_F(SettingsMainWindowTest, AfterAnImportEveryTextureListShowsTheImportedCatalogue) {
  TDMFactura* db = w_->PageOf<OrderPage>().FacturaDatabase();
  ASSERT_NE(db, nullptr);
  const auto combo = [this](const char* name) {
    auto* box = w_->findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
  };
  const auto items = [](QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  };
  const auto pick = [](QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
  };
  // The several-textures panel and the user sheets are shown (the cutting page's
  // panel with its user-sheet page).
  w_->Editor().Run([](EditScope& s) {
    s.Doc.MultiFacturaMode = true;
    s.Doc.UserSeams = true;
    s.Touch(DocumentChange::LayoutChoices);
  });

  // The shipped catalogue: the document takes "Матовый" with "Слоновая кость", the
  // panels "Глянцевый" with "Красный" and "Сатиновый" with "Светло-серый".
  pick(combo("CBFactura"), "Матовый");
  pick(combo("CBColorFactura"), "Слоновая кость");
  pick(combo("CBFacturaMF"), "Глянцевый");
  pick(combo("CBColorFacturaMF"), "Красный");
  pick(combo("CBFacturaUserPol"), "Сатиновый (320, X=0.07, Y=0.07)");
  pick(combo("CBColorUserPol"), "Светло-серый");
  const CMaterial before = *w_->Document().CurrentMaterial;
  ASSERT_EQ(before.Name, "Матовый");

  // The imported catalogue: "Матовый" now 330 wide, "Сатиновый" gone, "Глянцевый"
  // without its red, a new "Тканевый".
  std::vector<ExchangeTexture> textures(3);
  textures[0] = {"1", "Матовый", 330, 0.07, 0.07, {{"Белый", 0xFFFFFF, true}, {"Слоновая кость", 15794175, true}}};
  textures[1] = {"3", "Глянцевый", 320, 0.08, 0.08, {{"Белый", 0xFFFFFF, true}, {"Чёрный", 0, false}}};
  textures[2] = {"9", "Тканевый", 510, 0, 0, {{"Белый", 0xFFFFFF, true}}};
  const QString file = catalogueDir.filePath("imported.fact");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(ExchangeFileBytes(textures));
  out.close();
  prompter_.QueueButton(PromptButton::Yes);
  prompter_.QueueFile(file);
  QTimer::singleShot(0, [] {
    auto* window = qobject_cast<TfmSPMaterials*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    window->findChild<QPushButton*>("cxBImport")->click();
    EXPECT_TRUE(window->Imported());
    window->findChild<QPushButton*>("BOk")->click();
  });
  Trigger("BBOpenListFactura");
  const auto rows = db->VisibleTextures();
  ASSERT_EQ(rows.size(), 3u);

  const QStringList names{"Матовый", "Глянцевый", "Тканевый"};
  const QStringList descriptions{"Матовый (330, X=0.07, Y=0.07)", "Глянцевый (320, X=0.08, Y=0.08)",
                                 "Тканевый (510, X=0, Y=0)"};
  const FacturaState& holders = w_->PageOf<OrderPage>().Factura();
  EXPECT_EQ(holders.dxMaterial.Items, QStringList{""} + descriptions);
  EXPECT_EQ(holders.dxMaterial.ItemIndex, 0);  // the document's texture is not listed
  EXPECT_EQ(holders.dxBEColorFactura.Items, QStringList{""});
  EXPECT_EQ(items(combo("CBFactura")), names);
  EXPECT_EQ(combo("CBFactura")->currentIndex(), -1);
  EXPECT_EQ(items(combo("CBColorFactura")), QStringList{});
  EXPECT_EQ(items(combo("CBFacturaMF")), names);
  EXPECT_EQ(combo("CBFacturaMF")->currentText(), "Глянцевый");
  EXPECT_EQ(items(combo("CBColorFacturaMF")), (QStringList{"Белый", "Чёрный"}));
  EXPECT_EQ(combo("CBColorFacturaMF")->currentIndex(), -1);  // its red is gone
  EXPECT_EQ(items(combo("CBFacturaUserPol")), descriptions);
  EXPECT_EQ(combo("CBFacturaUserPol")->currentIndex(), -1);  // "Сатиновый" is gone
  EXPECT_EQ(items(combo("CBColorUserPol")), QStringList{});

  // The document keeps its texture and colour.
  const CeilingDocument& doc = w_->Document();
  ASSERT_TRUE(doc.CurrentMaterial && doc.CurrentColor);
  EXPECT_EQ(doc.CurrentMaterial->ID, before.ID);
  EXPECT_EQ(doc.CurrentMaterial->Width, 320);
  EXPECT_EQ(doc.CurrentColor->Name, "Слоновая кость");

  // "Матовый" chosen on the order page is the imported texture.
  pick(combo("CBFactura"), names[0]);
  EXPECT_EQ(doc.CurrentMaterial->ID, rows[0].ID);
  EXPECT_EQ(doc.CurrentMaterial->Width, 330);
  EXPECT_EQ(items(combo("CBColorFactura")), (QStringList{"Белый", "Слоновая кость"}));
  EXPECT_EQ(holders.dxBEColorFactura.Items, (QStringList{"", "Белый", "Слоновая кость"}));
  EXPECT_EQ(holders.dxMaterial.ItemIndex, 1);
  // The panels' lists take their colours from the imported catalogue.
  pick(combo("CBFacturaUserPol"), descriptions[2]);
  EXPECT_EQ(items(combo("CBColorUserPol")), QStringList{"Белый"});
}

}  // namespace
}  // namespace quodrel
