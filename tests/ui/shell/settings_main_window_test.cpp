#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "built_room_fixture.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "settings_cipher_test_util.h"
#include "print/print_template.h"
#include "settings/factura_database.h"
#include "settings/factura_exchange.h"
#include "settings/language_dispatcher.h"
#include "ui/dialogs/edit_factura_dialog.h"
#include "ui/dialogs/materials_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {
namespace {

class SettingsMainWindowTest : public test::BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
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
  // English picked in the combo speaks at once in the dialog; Cancel keeps the language.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* languages = dialog->findChild<QComboBox*>("siLangCombo1");
    languages->setCurrentIndex(1);
    emit languages->activated(1);
    EXPECT_EQ(dialog->windowTitle(), "Settings");
    dialog->findChild<QPushButton*>("cxBCancel")->click();
  });
  Trigger("dxBarButton8");
  EXPECT_EQ(w_->Language().ActiveLanguage(), 1);
  EXPECT_EQ(w_->Tables().Captions.GetText(4), "Ошибка");
  EXPECT_FALSE(QFile::exists(settingsDir.filePath("Settings.ini")));

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Настройки");
    auto* languages = dialog->findChild<QComboBox*>("siLangCombo1");
    languages->setCurrentIndex(1);
    emit languages->activated(1);
    dialog->findChild<QPushButton*>("cxBOk")->click();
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
  QTimer::singleShot(0, [] {
    qobject_cast<TfmOptions*>(QApplication::activeModalWidget())->findChild<QPushButton*>("cxBOk")->click();
  });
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

// What Settings.ini holds shows on the window from the start: the maker's site in
// the help menu when it names one, and the seam offsets named left and right when
// the seams run vertically.
TEST_F(SettingsMainWindowTest, TheSettingsFileShowsTheMakersSiteAndTheSeamOffsetsWords) {
  const auto caption = [this](const char* edit) {
    auto* label = w_->Ribbon()->RequireEditor(QString::fromLatin1(edit)).parentWidget()->findChild<QLabel*>();
    return label ? label->text() : QString();
  };
  EXPECT_FALSE(w_->Ribbon()->IsItemVisible("dxBLBSite"));
  EXPECT_EQ(caption("dxBEOtstupUp"), "Отступить вверх");
  EXPECT_EQ(caption("dxBEOtstupDown"), "Отступить вниз");

  w_.reset();
  test::WriteEnciphered(settingsDir.filePath("Settings.ini"),
                        "[Site]\r\nURL=www.maker.example\r\n[CalcPlochadPerim]\r\nTypeLineVector=1\r\n");
  w_ = Start();
  EXPECT_TRUE(w_->Ribbon()->IsItemVisible("dxBLBSite"));
  EXPECT_EQ(caption("dxBEOtstupUp"), "Отступить влево");
  EXPECT_EQ(caption("dxBEOtstupDown"), "Отступить вправо");
}

// The logos of Settings.ini at the start: decoded from their chunks the first time,
// then kept as a picture file in the user's folder with its fingerprint written into
// the settings file, and taken from that file at the next start while the file is
// unchanged; a changed file is decoded again from the chunks.
TEST_F(SettingsMainWindowTest, TheStartKeepsTheSettingsLogosInTheUsersFolder) {
  const auto bmpHex = [](QColor colour) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes.toHex().toUpper();
  };
  const QString ini = settingsDir.filePath("Settings.ini");
  const auto writeSettings = [&](QColor colour, const QByteArray& hash) {
    test::WriteEnciphered(ini, "[HashLogo]\r\nDialerHash=" + hash +
                                   "\r\n[Dialer]\r\nFullName=Дилер\r\nEmtyLogo=1\r\n[DialerLogo]\r\nCount=1\r\nPic0=" +
                                   bmpHex(colour) + "\r\n");
  };
  const QString cache = JoinPath(PerUserDataDir(), "ImgDia.bmp");
  const auto startColour = [this] {
    w_.reset();
    w_ = Start();
    const QImage& logo = w_->Settings().Identity.DialerLogo;
    return logo.isNull() ? QColor() : logo.pixelColor(0, 0);
  };
  QFile::remove(cache);
  writeSettings(Qt::red, "");
  EXPECT_EQ(startColour(), QColor(Qt::red));
  ASSERT_TRUE(QFile::exists(cache));
  const std::string hash = test::ReadEnciphered(ini).ReadString("HashLogo", "DialerHash", "").toStdString();
  EXPECT_EQ(hash, FileSha1Hex(cache).value_or(""));

  // The chunks now hold another picture; the unchanged file is taken.
  writeSettings(Qt::blue, QByteArray::fromStdString(hash));
  EXPECT_EQ(startColour(), QColor(Qt::red));
  // One byte of the file changed: the chunks are decoded again.
  QFile file(cache);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x01);
  file.seek(0);
  file.write(bytes);
  file.close();
  EXPECT_EQ(startColour(), QColor(Qt::blue));
  QFile::remove(cache);
}

// The settings dialog as the menu opens it: its check boxes switch what depends on
// them, and OK puts the new error rule on the accuracy label and the diagonals
// rule on the lines tree of the window at once, and writes them to Settings.ini.
TEST_F(SettingsMainWindowTest, TheDialogsSwitchesActAndOkShowsTheNewRulesOnTheWindow) {
  w_.reset();
  w_ = StartRectangle();
  MeasureLinesPanel* lines = LinesPanel(*w_);
  TypeEnter(*w_, lines->ENameLine, "BD");
  TypeEnter(*w_, lines->ELenLine, "510");  // the two diagonals disagree
  const QString accuracyBefore = lines->LCalcError->text();
  ASSERT_FALSE(accuracyBefore.isEmpty());
  EXPECT_NE(lines->LCalcError->palette().color(QPalette::WindowText), Qt::red);
  const auto treeNodes = [lines] {
    lines->TVSLine->expandAll();
    int n = 0;
    for (QTreeWidgetItemIterator it(lines->TVSLine); *it; ++it) ++n;
    return n;
  };
  const int nodesBefore = treeNodes();

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const auto find = [dialog](const char* name) {
      auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(name));
      EXPECT_NE(widget, nullptr) << name;
      return widget;
    };
    const auto click = [&find](const char* name) { qobject_cast<QAbstractButton*>(find(name))->click(); };
    EXPECT_EQ(dialog->findChild<QTabWidget*>("cxPageControl1")->currentIndex(), 0);
    const bool rounding = qobject_cast<QCheckBox*>(find("CBRoundPerim"))->isChecked();
    EXPECT_EQ(find("cxTELenProfil")->isEnabled(), rounding);
    click("CBRoundPerim");
    EXPECT_EQ(find("cxTELenProfil")->isEnabled(), !rounding);
    EXPECT_EQ(find("CBVisibleRealPerim")->isEnabled(), !rounding);
    EXPECT_TRUE(find("dxSECountPrintClient")->isEnabled());
    click("cxCBViewDialogSelectPrinter");
    for (const char* name : {"Label3", "dxSECountPrintClient", "Label4", "dxSECountPrintProizv"})
      EXPECT_FALSE(find(name)->isEnabled()) << name;
    click("RGTypeErrorItem2");
    qobject_cast<QLineEdit*>(find("cxTEMaxError"))->setText("0.1");
    click("CBAllLineInTreView");
    click("cxBOk");
  });
  Trigger("dxBarButton8");
  EXPECT_TRUE(prompter_.Messages().empty());
  // The label is drawn again (a new error limit alone would wait for the next build).
  EXPECT_EQ(lines->LCalcError->text(), accuracyBefore);  // one line is wrong: its error is the largest too
  EXPECT_EQ(lines->LCalcError->palette().color(QPalette::WindowText), Qt::red);
  EXPECT_NE(treeNodes(), nodesBefore);
  const IniFile written = test::ReadEnciphered(settingsDir.filePath("Settings.ini"));
  EXPECT_EQ(written.ReadInteger("Error", "Type", 0), 2);
  EXPECT_DOUBLE_EQ(written.ReadFloat("Error", "Max", 0), 0.1);
  EXPECT_TRUE(written.ReadBool("Print", "Dialog", false));
  EXPECT_FALSE(w_->Settings().User.AllLineInTreView);
}

// "Длина багета" on the calculations tab takes only a length above 0: -5 or 0 with
// OK is refused by name, as a maximum error that is no number is, and the dialog
// stays open on the box; a length above 0 is then taken.
TEST_F(SettingsMainWindowTest, TheBaguetteLengthTakesOnlyALengthAboveZero) {
  const double before = w_->Settings().Program.LenBaget;
  QStringList told;
  QTimer::singleShot(0, [this, &told] {
    auto* dialog = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* length = dialog->findChild<QLineEdit*>("cxTELenProfil");
    auto* tabs = dialog->findChild<QTabWidget*>("cxPageControl1");
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(length)) tabs->setCurrentIndex(i);
    auto* rounding = dialog->findChild<QCheckBox*>("CBRoundPerim");
    if (!rounding->isChecked()) rounding->click();
    ASSERT_TRUE(length->isEnabled());
    for (const char* refused : {"-5", "0", "abc"}) {
      length->setText(refused);
      prompter_.ClearRecords();
      dialog->findChild<QPushButton*>("cxBOk")->click();
      EXPECT_TRUE(dialog->isVisible()) << refused;
      ASSERT_EQ(prompter_.Messages().size(), 1u) << refused;
      told << prompter_.Messages()[0].text;
      EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Warning);
      EXPECT_EQ(dialog->focusWidget(), length) << refused;
    }
    length->setText("3,2");
    dialog->findChild<QPushButton*>("cxBOk")->click();
  });
  Trigger("dxBarButton8");
  EXPECT_EQ(told, QStringList({"Поле \"Длина багета\" должно содержать длину больше 0.",
                               "Поле \"Длина багета\" должно содержать длину больше 0.",
                               "Поле \"Длина багета\" должно содержать число."}));
  EXPECT_NE(before, 3.2);
  EXPECT_DOUBLE_EQ(w_->Settings().Program.LenBaget, 3.2);
}

// Folders chosen with the dialog's folder buttons take effect on OK: the settings
// are written into the new settings folder, the new textures folder's catalogue
// (made from the shipped one when the folder has none) fills every texture list of
// the window, and the registry names both folders for the next start.
TEST_F(SettingsMainWindowTest, FoldersChosenInTheDialogTakeEffectOnOk) {
  QTemporaryDir otherFolder;
  {
    TDMFactura other(otherFolder.path());
    other.AddTexture("Тканевый", 510, 0.02, 0.02, 99);
  }
  QTemporaryDir otherSettings;
  prompter_.QueueFile(otherSettings.path());
  prompter_.QueueFile(otherFolder.path());
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>("cxBEPathSettingsButton")->click();
    dialog->findChild<QPushButton*>("cxBEPathFacturaButton")->click();
    dialog->findChild<QPushButton*>("cxBOk")->click();
  });
  Trigger("dxBarButton8");
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(w_->Settings().SettingsDir, otherSettings.path());
  EXPECT_EQ(Registry().ReadString("PathSettings"), otherSettings.path());
  EXPECT_TRUE(QFile::exists(otherSettings.filePath("Settings.ini")));
  EXPECT_FALSE(QFile::exists(settingsDir.filePath("Settings.ini")));
  EXPECT_EQ(w_->Settings().FacturaDir, otherFolder.path());
  EXPECT_EQ(Registry().ReadString("PathFactura"), otherFolder.path());
  ASSERT_NE(w_->PageOf<OrderPage>().FacturaDatabase(), nullptr);
  EXPECT_TRUE(w_->PageOf<OrderPage>().FacturaDatabase()->FileName().startsWith(otherFolder.path()));
  // The order page lists names, the several-textures panel and the ribbon's texture
  // holder (which no bar shows) descriptions.
  for (const auto& [list, last] :
       {std::pair{"CBFactura", "Тканевый"}, {"CBFacturaMF", "Тканевый (510, X=0.02, Y=0.02)"}}) {
    auto* box = w_->findChild<QComboBox*>(QString::fromLatin1(list));
    ASSERT_NE(box, nullptr) << list;
    EXPECT_EQ(box->itemText(box->count() - 1), QString::fromUtf8(last)) << list;
  }
  EXPECT_EQ(w_->PageOf<OrderPage>().Factura().dxMaterial.Items.last(),
            QString::fromUtf8("Тканевый (510, X=0.02, Y=0.02)"));
}

// A film picked on the order page: one stretched above a half is warned about once
// and taken as it is; one without colours leaves the colour list empty and keeps
// the colour chosen before, until the catalogue window gives it a colour.
TEST_F(SettingsMainWindowTest, AFilmPickedOnTheOrderPageWarnsOfAStretchAboveAHalf) {
  w_->PageOf<OrderPage>().FacturaDatabase()->AddTexture("Глянец", 270, 0.6, 0.6, 99);
  w_.reset();
  w_ = Start();
  const auto pick = [this](const char* name, const QString& text) {
    auto* combo = w_->findChild<QComboBox*>(QString::fromLatin1(name));
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  };
  pick("CBFactura", "Матовый");
  pick("CBColorFactura", "Бежевый");
  EXPECT_TRUE(prompter_.Messages().empty());
  pick("CBFactura", "Глянец");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Задан слишком большой коэффициент растяжения!");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Предупреждение");
  const CeilingDocument& doc = w_->Document();
  EXPECT_EQ(doc.KoefRasX, 0.6);
  EXPECT_EQ(doc.KoefRasYText, "0.6");
  EXPECT_EQ(w_->findChild<QComboBox*>("CBColorFactura")->count(), 0);
  ASSERT_NE(doc.CurrentColor, nullptr);
  EXPECT_EQ(doc.CurrentColor->Name, "Бежевый");

  // A colour given to that film in the catalogue window becomes the design's colour
  // when the window closes, and marks the design.
  Doc(*w_).Modified = false;
  QTimer::singleShot(0, [] {
    auto* window = qobject_cast<TfmSPMaterials*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    auto* films = window->findChild<QListWidget*>("LBFactura");
    films->setCurrentRow(films->count() - 1);  // "Глянец", the last
    QTimer::singleShot(0, [] {
      auto* editor = qobject_cast<TfmEditFactura*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      editor->findChild<QLineEdit*>("TENameColor")->setText("Прозрачный");
      editor->findChild<QPushButton*>("cxButton2")->click();
    });
    window->findChild<QPushButton*>("BAddColor")->click();
    window->findChild<QPushButton*>("BOk")->click();
  });
  Trigger("BBOpenListFactura");
  ASSERT_NE(doc.CurrentColor, nullptr);
  EXPECT_EQ(doc.CurrentColor->Name, "Прозрачный");
  EXPECT_EQ(w_->findChild<QComboBox*>("CBColorFactura")->currentText(), "Прозрачный");
  EXPECT_TRUE(doc.Modified);
}

TEST_F(SettingsMainWindowTest, TheCatalogueWindowOpensFromTheMenuAndTheTextureListsReload) {
  TDMFactura* db = w_->PageOf<OrderPage>().FacturaDatabase();
  ASSERT_NE(db, nullptr);
  const size_t textures = db->VisibleTextures().size();
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfmSPMaterials*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QListWidget*>("LBFactura")->count(), static_cast<int>(textures));
    window->findChild<QPushButton*>("BDelFactura")->click();  // the first texture is selected on opening
    window->findChild<QPushButton*>("BOk")->click();
  });
  Trigger("BBOpenListFactura");
  EXPECT_EQ(w_->PageOf<OrderPage>().Factura().CBFactura.Items.size(), static_cast<qsizetype>(textures - 1));
  // The ribbon's texture holder too (which no bar shows): its blank item and the
  // textures left.
  EXPECT_EQ(w_->PageOf<OrderPage>().Factura().dxMaterial.Items.size(), static_cast<qsizetype>(textures));
}

// The catalogue window as the settings menu opens it: a texture added through its
// editor, moved up, edited by a double click; a colour added with a colour chosen
// on the editor's panel, then deleted; the catalogue exported. When the window
// closes, the order page lists the catalogue as it now stands.
TEST_F(SettingsMainWindowTest, TheCatalogueWindowsCommandsWriteTheCatalogueTheOrderPageThenShows) {
  TDMFactura* db = w_->PageOf<OrderPage>().FacturaDatabase();
  ASSERT_NE(db, nullptr);
  const int textures = static_cast<int>(db->VisibleTextures().size());
  ASSERT_GE(textures, 2);
  const QString exported = catalogueDir.filePath("Factura.fact");
  prompter_.QueueFile(exported);
  // The editor window the next command opens: its fields filled, then "Сохранить"
  // (or "Отмена").
  const auto nextEditor = [](std::function<void(TfmEditFactura&)> fill, bool save = true) {
    QTimer::singleShot(0, [fill, save] {
      auto* editor = qobject_cast<TfmEditFactura*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      fill(*editor);
      const bool texture = editor->ShownPage() == TfmEditFactura::kTexturePage;
      const char* button = save ? (texture ? "BSaveFactura" : "cxButton2") : (texture ? "cxButton1" : "cxButton3");
      editor->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
  };
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfmSPMaterials*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    auto* texturesList = window->findChild<QListWidget*>("LBFactura");
    auto* colours = window->findChild<QListWidget*>("LBColor");
    const auto click = [window](const char* name) {
      window->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    };

    nextEditor([](TfmEditFactura& editor) {
      editor.findChild<QLineEdit*>("TName")->setText("Тканевый");
      editor.findChild<QDoubleSpinBox*>("EWidth")->setValue(510);
    });
    click("BAddFactura");
    ASSERT_EQ(texturesList->count(), textures + 1);
    EXPECT_EQ(texturesList->currentRow(), textures);
    EXPECT_EQ(texturesList->item(textures)->text(), "Тканевый (510)");

    texturesList->setCurrentRow(textures);  // the row clicked
    nextEditor([](TfmEditFactura& editor) {
      editor.findChild<QLineEdit*>("TENameColor")->setText("Синий");
      QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentColor(QColor(0, 0, 255));
        chooser->accept();
      });
      editor.findChild<QPushButton*>("PColor")->click();
      editor.findChild<QCheckBox*>("CBEnableARTColor")->setChecked(true);
    });
    click("BAddColor");
    ASSERT_EQ(colours->count(), 1);
    EXPECT_EQ(colours->item(0)->text(), "Синий");
    // The colour's editor opened from its button and cancelled changes nothing.
    colours->setCurrentRow(0);
    nextEditor(
        [](TfmEditFactura& editor) {
          EXPECT_EQ(editor.findChild<QLineEdit*>("TENameColor")->text(), "Синий");
          editor.findChild<QLineEdit*>("TENameColor")->setText("Голубой");
        },
        false);
    click("BEditColor");
    EXPECT_EQ(colours->item(0)->text(), "Синий");

    click("cxBFactlUp");
    click("cxBFactDown");
    EXPECT_EQ(texturesList->currentRow(), textures);
    click("cxBFactlUp");
    EXPECT_EQ(texturesList->currentRow(), textures - 1);
    EXPECT_EQ(texturesList->item(textures - 1)->text(), "Тканевый (510)");

    nextEditor([](TfmEditFactura& editor) {
      EXPECT_EQ(editor.findChild<QLineEdit*>("TName")->text(), "Тканевый");
      editor.findChild<QDoubleSpinBox*>("EWidth")->setValue(520);
    });
    QListWidgetItem* row = texturesList->item(textures - 1);
    const QPoint at = texturesList->visualItemRect(row).center();
    QTest::mouseClick(texturesList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(texturesList->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(texturesList->item(textures - 1)->text(), "Тканевый (520)");

    click("cxBExport");
    texturesList->setCurrentRow(textures - 1);
    colours->setCurrentRow(0);
    click("BDelColor");
    EXPECT_EQ(colours->count(), 0);
    click("BOk");
  });
  Trigger("BBOpenListFactura");
  EXPECT_TRUE(prompter_.Messages().empty());

  // The exported catalogue holds the colour as it was before it was deleted.
  QFile file(exported);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::optional<std::vector<ExchangeTexture>> read = ParseExchangeFile(file.readAll(), nullptr);
  ASSERT_TRUE(read);
  const std::vector<ExchangeTexture>& written = *read;
  ASSERT_EQ(written.size(), static_cast<size_t>(textures + 1));
  const ExchangeTexture& added = written[static_cast<size_t>(textures - 1)];
  EXPECT_EQ(added.Name, "Тканевый");
  EXPECT_EQ(added.Width, 520);
  ASSERT_EQ(added.Colors.size(), 1u);
  EXPECT_EQ(added.Colors[0].Name, "Синий");
  EXPECT_EQ(added.Colors[0].Color, 0xFF0000);  // blue in the high byte
  EXPECT_TRUE(added.Colors[0].Art);

  auto* panel = w_->findChild<QComboBox*>("CBFactura");
  ASSERT_EQ(panel->count(), textures + 1);
  EXPECT_EQ(panel->itemText(textures - 1), "Тканевый");
  panel->setCurrentIndex(textures - 1);
  emit panel->activated(textures - 1);
  EXPECT_EQ(w_->Document().CurrentMaterial->Width, 520);
  EXPECT_EQ(w_->findChild<QComboBox*>("CBColorFactura")->count(), 0);  // its colour was deleted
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
