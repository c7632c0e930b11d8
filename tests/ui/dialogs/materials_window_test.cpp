/*
 * Drives the materials window offscreen against a test catalogue: adding, editing, moving and
 * deleting textures and colours, which buttons are enabled, the rules by which the editor refuses
 * a name, and export and import of the exchange file. The fixture opens the window with a scripted
 * prompter whose queued answers play the user's replies to questions and file dialogs. It also
 * replaces the modal editor with a runner that records what the editor opened with, fills it
 * through fillEditor, saves the shown page and reports whether it was accepted. Tests then check
 * the list rows, the prompter's recorded messages and the fixture's Dump() of the database before
 * and after.
 */
#include "ui/dialogs/materials_window.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

#include "catalogue_fixture.h"
#include "platform/byte_stream.h"
#include "platform/progress.h"
#include "platform/scripted_prompter.h"
#include "settings/factura_catalogue.h"
#include "settings/factura_exchange.h"
#include "settings/language_dispatcher.h"
#include "ui/dialogs/edit_factura_dialog.h"

namespace quodrel {
namespace {

class MaterialsWindowTest : public test::CatalogueFixture {
 protected:
  // Builds the window on the fixture's database with the Russian texts of the window and of its
  // editor. Each call returns a new window, so a test sees rows stored before it opens.
  std::unique_ptr<TfmSPMaterials> Open() {
    CatalogueWindowEnv env{*db,
                           prompter,
                           ProgressSink::Null(),
                           Texts("fmSPMaterials"),
                           Texts("fmEditFactura"),
                           "Коэффициент растяжения по",
                           "Подождите"};
    auto w = std::make_unique<TfmSPMaterials>(env);
    // Stands in for showing the editor modally. It counts the calls, then copies the caption and
    // the texture and colour fields before fillEditor runs, so a test can check what the editor
    // opened with.
    w->SetEditorRunner([this](TfmEditFactura& editor) {
      ++editorsShown;
      lastEditorCaption = editor.windowTitle();
      lastTexture = editor.Texture();
      lastColor = editor.Color();
      // With no fill set, the editor counts as cancelled and nothing is stored.
      if (!fillEditor) return false;
      fillEditor(editor);
      // Saving through the shown page runs the editor's own checks. A refused save leaves the
      // result unaccepted, so the window stores nothing.
      if (editor.ShownPage() == TfmEditFactura::kTexturePage)
        editor.SaveTexture();
      else
        editor.SaveColour();
      return editor.result() == QDialog::Accepted;
    });
    return w;
  }
  // The texts as the main window hands them to its windows, line breaks made.
  std::function<QString(const QString&)> Texts(const char* scope) {
    return [this, scope](const QString& key) {
      // The texts hold a backslash followed by n where a line break belongs. It is replaced with a
      // real newline, so the expected messages below compare with real breaks.
      return language.GetTextOrDefault(QString::fromLatin1(scope), key).replace("\\n", "\n");
    };
  }
  static QPushButton* Button(TfmSPMaterials& w, const char* name) {
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static QListWidget* List(TfmSPMaterials& w, const char* name) {
    return w.findChild<QListWidget*>(QString::fromLatin1(name));
  }
  static QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }
  static void Click(TfmSPMaterials& w, const char* list, int row) {
    List(w, list)->setCurrentRow(row);  // a keyboard move runs the click
  }
  // Sorted by object name, so the comparison does not depend on the order of the children.
  QStringList EnabledButtons(TfmSPMaterials& w) {
    QStringList names;
    for (QPushButton* b : w.findChildren<QPushButton*>())
      if (b->isEnabled()) names << b->objectName();
    names.sort();
    return names;
  }

  TDMLanguage language{test::SourceDataDir() + "/texts"};
  ScriptedPrompter prompter;
  // Set by each test before it triggers an add or an edit. It stays in force for later editor runs
  // until it is replaced.
  std::function<void(TfmEditFactura&)> fillEditor;
  int editorsShown = 0;
  QString lastEditorCaption;
  TextureFields lastTexture;
  ColorFields lastColor;
};

// On an empty catalogue exactly these four buttons are enabled; editing, deleting, moving and the
// colour buttons wait for a texture.
TEST_F(MaterialsWindowTest, AnEmptyCatalogueOffersOnlyAddImportExportAndOk) {
  auto w = Open();
  EXPECT_EQ(List(*w, "LBFactura")->count(), 0);
  EXPECT_EQ(EnabledButtons(*w), (QStringList{"BAddFactura", "BOk", "cxBExport", "cxBImport"}));
}

TEST_F(MaterialsWindowTest, AddedAndEditedRowsShowWhatIsStored) {
  auto w = Open();
  w->show();  // a double click acts through a visible button
  fillEditor = [](TfmEditFactura& e) { e.SetTexture({"Satin", 320, 0.07, 0.07}); };
  w->AddTexture();
  EXPECT_EQ(lastEditorCaption, "Добавление новой фактуры");
  // lastTexture is copied before the fill, so these are the values a new texture's editor starts
  // with, not the ones saved.
  EXPECT_EQ(lastTexture.Width, 130);  // the editor's first content
  EXPECT_DOUBLE_EQ(lastTexture.KoefX, 0.08);
  // A texture row reads as its name followed by its width in parentheses, e.g. Satin with width
  // 320 gives "Satin (320)".
  EXPECT_EQ(Rows(List(*w, "LBFactura")), QStringList{"Satin (320)"});
  ASSERT_TRUE(w->CurrentMaterial());
  EXPECT_EQ(w->CurrentMaterial()->Name, "Satin");

  // Two edits in a row: the second starts from what the first stored.
  fillEditor = [](TfmEditFactura& e) { e.SetTexture({"Satin", 330, 0.07, 0.07}); };
  w->EditTexture();
  fillEditor = [](TfmEditFactura& e) { e.SetTexture({"Satin matt", e.Texture().Width, 0.07, 0.07}); };
  // This fill reads the width the editor opened with. Because the first edit stored 330, the
  // rename keeps 330, and lastTexture.Width confirms that the editor opened with it.
  w->EditChosenTexture();
  EXPECT_EQ(lastTexture.Width, 330);
  EXPECT_EQ(Rows(List(*w, "LBFactura")), QStringList{"Satin matt (330)"});
  EXPECT_EQ(w->findChild<QLineEdit*>("EWidth")->text(), "330");
  EXPECT_EQ(w->findChild<QLineEdit*>("TName")->text(), "Satin matt");

  // Colours: add, then edit with the stored values.
  fillEditor = [](TfmEditFactura& e) { e.SetColor({"Red", 255, true}); };
  w->AddColour();
  // A new colour's editor opens with white (0xFFFFFF).
  EXPECT_EQ(lastColor.Color, 0xFFFFFF);  // white at first
  // The Art flag is taken from what the editor opened with, true from the colour just added. The
  // stored colour 0x0000FE must then read back as 0xFE with Art still set.
  fillEditor = [](TfmEditFactura& e) { e.SetColor({"Red", 0x0000FE, e.Color().Art}); };
  w->EditChosenColour();
  EXPECT_TRUE(lastColor.Art);
  const auto colours = db->VisibleColors(w->CurrentMaterial()->ID);
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_EQ(colours[0].Color.toInt(), 0xFE);
  EXPECT_TRUE(colours[0].Art);
}

// Each case tries to add a texture the editor must refuse. Each case must produce one warning, and
// the list must still be empty after both.
TEST_F(MaterialsWindowTest, TheEditorRefusesWhatItMustNotStore) {
  auto w = Open();
  struct Case {
    std::function<void(TfmEditFactura&)> fill;
    bool texture;
    const char* warning;
  } cases[] = {
      {[](TfmEditFactura& e) {
         e.SetTexture({"", 320, 0.07, 0.07});
       },
       true, "Поле \"Фактура\" обязательно для заполнения!"},
      {[](TfmEditFactura& e) {
         e.SetTexture({"Satin", 0, 0.07, 0.07});
       },
       true, "Поле \"Ширина полотна\" должно быть больше \"0\"!"},
  };
  for (const Case& c : cases) {
    // Cleared on each pass so that the size check counts only this case's messages.
    prompter.ClearRecords();
    fillEditor = c.fill;
    w->AddTexture();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, QString::fromUtf8(c.warning));
    EXPECT_EQ(prompter.Messages()[0].caption, "Внимание");
  }
  EXPECT_EQ(List(*w, "LBFactura")->count(), 0);

  // The coefficients cannot leave 0.01 .. 0.5.
  TfmEditFactura editor(prompter, Texts("fmEditFactura"), "K");
  // Out-of-range coefficients are clamped on entry: 0.9 becomes 0.5 and 0.001 becomes 0.01, while
  // the name is taken as given.
  editor.SetTexture({"A", 100, 0.9, 0.001});
  EXPECT_DOUBLE_EQ(editor.Texture().KoefX, 0.5);
  EXPECT_DOUBLE_EQ(editor.Texture().KoefY, 0.01);
  EXPECT_EQ(editor.findChild<QLineEdit*>("TName")->text(), "A");
}

// Names from the pages are names the import and the export take: no control
// character, no U+FEFF, U+FFFE, U+FFFF or half of a surrogate pair, and they fit a
// line of the exchange file; a name of the longest length passes on both pages.
TEST_F(MaterialsWindowTest, ThePagesRefuseWhatTheImportAndTheExportRefuse) {
  // A name of exactly kExchangeLineLimit characters must pass, and one character more must be
  // refused as too long.
  const QString longest(kExchangeLineLimit, u'n');
  const QString tooLong = "Название не должно быть длиннее 510 знаков!";
  const QString control = "Название не должно содержать управляющих знаков (перевод строки, табуляцию и т. п.)!";
  const QString notKept =
      "Название не должно содержать служебных знаков, которые справочник не может сохранить (например, невидимую "
      "метку U+FEFF)!";
  // An empty warning means the save must succeed. U+00A0 and U+2028 pass, and so does a whole
  // surrogate pair (the emoji), while a lone half of a pair is refused.
  const struct {
    TfmEditFactura::Page page;
    QString name;
    QString warning;  // none: saved
  } cases[] = {
      {TfmEditFactura::kTexturePage, "Сатин\nматовый", control},
      {TfmEditFactura::kTexturePage, "Сатин\t", control},
      {TfmEditFactura::kTexturePage, longest + u'n', tooLong},
      {TfmEditFactura::kTexturePage, longest, {}},
      {TfmEditFactura::kColorPage, QString("Red") + QChar(0x7F), control},
      {TfmEditFactura::kColorPage, QString(QChar(0)) + "Red", control},
      {TfmEditFactura::kColorPage, longest + u'n', tooLong},
      {TfmEditFactura::kColorPage, longest, {}},
      {TfmEditFactura::kColorPage, QString::fromUtf16(u"Слоновая кость\u00A0\u2028"), {}},
      {TfmEditFactura::kTexturePage, QString::fromUtf16(u"Мат\tовый"), control},
      {TfmEditFactura::kColorPage, QString::fromUtf16(u"Слоновая\rкость"), control},
      {TfmEditFactura::kTexturePage, QChar(0xFEFF) + QString("Матовый"), notKept},
      {TfmEditFactura::kColorPage, QString::fromUtf16(u"Бел\uFEFFый"), notKept},
      {TfmEditFactura::kTexturePage, QString::fromUtf16(u"Матовый\uFFFE"), notKept},
      {TfmEditFactura::kColorPage, QString::fromUtf16(u"\uFFFFБелый"), notKept},
      {TfmEditFactura::kTexturePage, QString("Red") + QChar(0xD83D), notKept},
      {TfmEditFactura::kColorPage, QChar(0xDE00) + QString("Red"), notKept},
      {TfmEditFactura::kTexturePage, QString::fromUtf16(u"Матовый \U0001F600"), {}},
  };
  for (const auto& c : cases) {
    // Only the first 20 characters label a failing case, so the long names do not flood the
    // output.
    SCOPED_TRACE(c.name.left(20).toStdString());
    prompter.ClearRecords();
    // A fresh editor for each case, so no earlier result or page carries over.
    TfmEditFactura editor(prompter, Texts("fmEditFactura"), "K");
    editor.ShowPage(c.page);
    if (c.page == TfmEditFactura::kTexturePage) {
      editor.SetTexture({c.name, 320, 0.07, 0.07});
      editor.SaveTexture();
    } else {
      editor.SetColor({c.name, 255, false});
      editor.SaveColour();
    }
    if (c.warning.isEmpty()) {
      EXPECT_EQ(editor.result(), QDialog::Accepted);
      EXPECT_TRUE(prompter.Messages().empty());
      continue;
    }
    // A refused save must leave the editor unaccepted, with exactly one warning carrying the
    // warning icon.
    EXPECT_NE(editor.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, c.warning);
    EXPECT_EQ(prompter.Messages()[0].caption, "Внимание");
    EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Warning);
  }
}

// Three textures A, B and C. Selecting C and moving it up gives A C B with the selection following
// to row 1; a second move gives C A B and disables the up button.
TEST_F(MaterialsWindowTest, MovesDeletesAndTheirButtons) {
  FacturaCatalogue cat(*db);
  for (const char* name : {"A", "B", "C"}) cat.AddTexture({name, 100, 0.1, 0.1});
  auto w = Open();
  EXPECT_EQ(w->CurrentMaterial()->Name, "A");  // the first row is selected on opening
  EXPECT_FALSE(Button(*w, "cxBFactlUp")->isEnabled());
  EXPECT_TRUE(Button(*w, "cxBFactDown")->isEnabled());
  Click(*w, "LBFactura", 2);
  w->MoveTextureUp();
  EXPECT_EQ(Rows(List(*w, "LBFactura")), (QStringList{"A (100)", "C (100)", "B (100)"}));
  EXPECT_EQ(List(*w, "LBFactura")->currentRow(), 1);
  EXPECT_TRUE(Button(*w, "cxBFactDown")->isEnabled());
  w->MoveTextureUp();
  EXPECT_FALSE(Button(*w, "cxBFactlUp")->isEnabled());
  // At row 0 the move is a no-op, so the order stays C A B.
  w->MoveTextureUp();  // the first row does not move
  EXPECT_EQ(Rows(List(*w, "LBFactura")), (QStringList{"C (100)", "A (100)", "B (100)"}));

  // Deleting the selected first row C leaves A B. Row 0 is current, yet editing and adding a
  // colour are disabled, which suggests the delete leaves no chosen texture.
  w->DeleteTexture();
  EXPECT_EQ(Rows(List(*w, "LBFactura")), (QStringList{"A (100)", "B (100)"}));
  EXPECT_EQ(List(*w, "LBFactura")->currentRow(), 0);
  EXPECT_FALSE(Button(*w, "BEditFactura")->isEnabled());
  EXPECT_FALSE(Button(*w, "BAddColor")->isEnabled());
  // With the edit button disabled, the call opens no editor, so the runner is never reached and
  // editorsShown stays 0.
  w->EditChosenTexture();  // edit is disabled: no editor
  EXPECT_EQ(editorsShown, 0);
}

// One texture with one colour, exported through the save dialog, then attempts to import files
// that must be refused, then a good import.
TEST_F(MaterialsWindowTest, ImportAndExportThroughTheWindow) {
  FacturaCatalogue cat(*db);
  const QString id = cat.AddTexture({"Satin", 320, 0.07, 0.07});
  cat.AddColor(id, {"Red", 255, false});
  auto w = Open();

  // Export.
  const QString file = dir_.path() + "/out.fact";
  // The queued file answers the save dialog; Asked() keeps the name the dialog proposed.
  prompter.QueueFile(file);
  w->ExportCatalogue();
  EXPECT_EQ(prompter.Asked().back().file.fileName, "Factura.fact");
  QFile exported(file);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QByteArray bytes = exported.readAll();
  // The written file must equal the exchange bytes built from the visible catalogue.
  EXPECT_EQ(bytes, ExchangeFileBytes(ReadVisibleCatalogue(*db)));

  // A folder under the chosen name is refused and named; a missing folder is named
  // without the system's reason.
  for (const QString& target : {dir_.path(), dir_.path() + "/missing/out.fact"}) {
    // For each target, a folder and a path under a missing folder, the export must report exactly
    // one message.
    prompter.ClearRecords();
    prompter.QueueFile(target);
    w->ExportCatalogue();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text,
              target == dir_.path()
                  ? "Справочник фактур не сохранен: " + target + " - это папка или устройство, а не обычный файл."
                  : "Справочник фактур не сохранен в файл " + target + ".");
  }
  // The folder that was offered as the file name is still a folder, so the refused export did not
  // replace it.
  EXPECT_TRUE(QFileInfo(dir_.path()).isDir());

  // A refused file changes nothing and says why: a cut file, and a colour name the
  // catalogue could not keep as it is (U+FFFF), named with its texture and line.
  const QString before = Dump();
  QByteArray unkept = bytes;
  // The name Red is in the file as 16-bit little-endian units. Its last unit is overwritten with
  // 0xFFFF, giving a colour name that the catalogue cannot keep.
  ASSERT_TRUE(unkept.contains(QByteArray("R\0e\0d\0", 6)));
  unkept.replace(QByteArray("R\0e\0d\0", 6), QByteArray("R\0e\0\xFF\xFF", 6));
  const struct {
    QByteArray content;
    QString message;  // its beginning
  } refusals[] = {
      {bytes.left(bytes.size() - 8), "Файл не является справочником фактур; справочник не изменен.\n"},
      {unkept,
       "Справочник фактур не изменен: цвет «Re » фактуры «Satin» в строке 8 файла нельзя импортировать.\n"
       "Название содержит служебный знак, который справочник не может сохранить (например, невидимую метку U+FEFF)."},
  };
  // Each import first asks a yes/no question and then opens a file dialog, so a button and then a
  // file are queued in that order.
  for (const auto& refusal : refusals) {
    const QString bad = dir_.path() + "/bad.fact";
    ASSERT_TRUE(SaveFileAtomically(bad, refusal.content));
    prompter.ClearRecords();
    prompter.QueueButton(PromptButton::Yes);
    prompter.QueueFile(bad);
    w->ImportCatalogue();
    EXPECT_EQ(Dump(), before);
    // Two messages: the question before the import and the error that refuses the file.
    ASSERT_EQ(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[0].caption, "Внимание");
    EXPECT_TRUE(prompter.Messages()[0].text.contains("Продолжить импорт справочника фактур?"));
    EXPECT_EQ(prompter.Messages()[1].icon, PromptIcon::Error);
    EXPECT_TRUE(prompter.Messages()[1].text.startsWith(refusal.message)) << prompter.Messages()[1].text.toStdString();
    // A refused file leaves Imported false and the database equal to the snapshot.
    EXPECT_FALSE(w->Imported());
  }

  // No stops before anything is read.
  prompter.ClearRecords();
  // Answering No ends the import at the question: only one thing is asked and no file dialog
  // opens.
  prompter.QueueButton(PromptButton::No);
  w->ImportCatalogue();
  EXPECT_EQ(prompter.Asked().size(), 1u);

  // A good file replaces the catalogue; nothing is selected afterwards.
  prompter.ClearRecords();
  prompter.QueueButton(PromptButton::Yes);
  prompter.QueueFile(file);
  // The exported file from the start of the test is imported back.
  w->ImportCatalogue();
  EXPECT_TRUE(w->Imported());
  EXPECT_EQ(prompter.Messages().back().text, "Импорт справочника фактур выполнен успешно!");
  EXPECT_EQ(prompter.Messages().back().caption, "Информация");
  EXPECT_EQ(Rows(List(*w, "LBFactura")), QStringList{"Satin (320)"});
  EXPECT_EQ(List(*w, "LBFactura")->currentRow(), -1);
  EXPECT_EQ(List(*w, "LBColor")->count(), 0);
  // The import writes new rows with new ids, so the texture no longer has the id it was added
  // with.
  EXPECT_NE(db->VisibleTextures()[0].ID, id);
}

// A file holding a name the pages refuse is refused whole, before any row is
// deleted: the catalogue stays exactly as it was, and the message names the first
// refused texture (or colour and texture) and its line. The refused names stand in
// the second texture, after one the import would take.
TEST_F(MaterialsWindowTest, TheImportRefusesAFileWithANameThePagesRefuse) {
  // One visible texture with a colour, plus a hidden texture. Only the visible one is listed, but
  // Dump() includes both, so an unchanged dump shows that no row of either kind was removed.
  FacturaCatalogue cat(*db);
  cat.AddColor(cat.AddTexture({"Матовый", 320, 0.07, 0.07}), {"Белый", 0xFFFFFF, true});
  cat.HideTexture(cat.AddTexture({"Скрытый", 100, 0.1, 0.1}));
  auto w = Open();
  const QString before = Dump();

  // Line 12 holds the second texture's name, line 17 its colour's.
  const auto file = [](const QString& texture, const QString& colour) {
    // The first texture is one the import accepts. The second carries the names under test, so a
    // refusal proves the import checks every row before it changes anything.
    std::vector<ExchangeTexture> textures(2);
    textures[0] = {"1", "Satin", 320, 0.07, 0.07, {{"Red", 255, false}}};
    textures[1] = {"2", texture, 270, 0.06, 0.06, {{colour, std::nullopt, true}}};
    return ExchangeFileBytes(textures);
  };
  // The message names the refused text with each refused character shown as a space, and a name
  // over the limit cut to 60 characters plus an ellipsis (U+2026).
  const QString control = "\nНазвание содержит управляющий знак (перевод строки, табуляцию и т. п.).";
  const QString notKept =
      "\nНазвание содержит служебный знак, который справочник не может сохранить (например, невидимую метку U+FEFF).";
  const struct {
    QByteArray content;
    QString message;
  } cases[] = {
      {file(QString::fromUtf16(u"Мат\tовый"), "Белый"),
       "Справочник фактур не изменен: фактуру «Мат овый» в строке 12 файла нельзя импортировать." + control},
      {file("Матовый", QString::fromUtf16(u"Слоновая\rкость")),
       "Справочник фактур не изменен: цвет «Слоновая кость» фактуры «Матовый» в строке 17 файла нельзя "
       "импортировать." +
           control},
      {file(QChar(0xFEFF) + QString("Матовый"), "Белый"),
       "Справочник фактур не изменен: фактуру « Матовый» в строке 12 файла нельзя импортировать." + notKept},
      {file("Матовый", QString::fromUtf16(u"Бел\uFEFFый")),
       "Справочник фактур не изменен: цвет «Бел ый» фактуры «Матовый» в строке 17 файла нельзя импортировать." +
           notKept},
      {file("Матовый", QString("Red") + QChar(0xD83D)),
       "Справочник фактур не изменен: цвет «Red » фактуры «Матовый» в строке 17 файла нельзя импортировать." + notKept},
      {file(QString(kExchangeLineLimit + 1, u'n'), "Белый"),
       "Справочник фактур не изменен: фактуру «" + QString(60, u'n') + QChar(0x2026) +
           "» в строке 12 файла нельзя импортировать.\nНазвание длиннее 510 знаков."},
      // The first refused name is the one named.
      {file(QString::fromUtf16(u"Мат\tовый"), QString::fromUtf16(u"Слоновая\rкость")),
       "Справочник фактур не изменен: фактуру «Мат овый» в строке 12 файла нельзя импортировать." + control},
      // A byte-order mark before the file: its first line holds no count.
      {QByteArray("\xFF\xFE", 2) + file("Матовый", "Белый"),
       QString("Файл не является справочником фактур; справочник не изменен.\nLine 1 (number of textures) is not "
               "valid: \"") +
           QChar(0xFEFF) + "2\"."},
  };
  const QString path = dir_.path() + "/names.fact";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // All cases reuse one path; each write replaces the previous case's file.
    ASSERT_TRUE(SaveFileAtomically(path, c.content));
    prompter.ClearRecords();
    prompter.QueueButton(PromptButton::Yes);
    prompter.QueueFile(path);
    w->ImportCatalogue();
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(w->Imported());
    // After each refusal only the visible texture is still listed.
    EXPECT_EQ(Rows(List(*w, "LBFactura")), QStringList{"Матовый (320)"});
    ASSERT_EQ(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[1].text, c.message);
    EXPECT_EQ(prompter.Messages()[1].caption, "Ошибка");
    EXPECT_EQ(prompter.Messages()[1].icon, PromptIcon::Error);
  }
}

// A name the import would refuse (a line feed, a tab, a carriage return, a U+FEFF,
// from an old or foreign database) is refused by the export and named, and nothing
// is written: a file already there stays as it was. Names of the longest length go
// out and come back in.
TEST_F(MaterialsWindowTest, TheExportWritesNothingItsImportWouldRefuse) {
  // Satin with its colour Red, then Matt with White.
  const auto fill = [this](const QString& satin, const QString& red) {
    // Both tables are emptied first, so every case starts from just the two textures it adds.
    Query("DELETE FROM Factura;");
    Query("DELETE FROM FacturaColor;");
    FacturaCatalogue cat(*db);
    cat.AddColor(cat.AddTexture({satin, 320, 0.07, 0.07}), {red, 255, false});
    cat.AddColor(cat.AddTexture({"Matt", 270, 0.06, 0.06}), {"White", 0xFFFFFF, true});
  };
  auto w = Open();
  const QString file = dir_.path() + "/out.fact";
  // Records are cleared before each export, so each case counts only its own messages.
  const auto exportTo = [&] {
    prompter.ClearRecords();
    prompter.QueueFile(file);
    w->ExportCatalogue();
  };
  // A missing file reads as empty bytes.
  const auto written = [&] {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // A first export of good names leaves a file whose bytes each refused export must leave
  // untouched.
  fill("Satin", "Red");
  exportTo();
  ASSERT_TRUE(prompter.Messages().empty());
  const QByteArray good = written();
  ASSERT_FALSE(good.isEmpty());

  const struct {
    QString satin;
    QString red;
    QString message;
  } cases[] = {
      {"Satin\nmatt", "Red",
       "Справочник фактур не сохранен: фактуру «Satin matt» нельзя записать в файл.\n"
       "Название содержит управляющий знак (перевод строки, табуляцию и т. п.)."},
      {"Satin", "Red\n\nlight",
       "Справочник фактур не сохранен: цвет «Red  light» фактуры «Satin» нельзя записать в файл.\n"
       "Название содержит управляющий знак (перевод строки, табуляцию и т. п.)."},
      {QString::fromUtf16(u"Мат\tовый"), "Red",
       "Справочник фактур не сохранен: фактуру «Мат овый» нельзя записать в файл.\n"
       "Название содержит управляющий знак (перевод строки, табуляцию и т. п.)."},
      {"Satin", QString::fromUtf16(u"Слоновая\rкость"),
       "Справочник фактур не сохранен: цвет «Слоновая кость» фактуры «Satin» нельзя записать в файл.\n"
       "Название содержит управляющий знак (перевод строки, табуляцию и т. п.)."},
      {QString::fromUtf16(u"Мат\uFEFFовый"), "Red",
       "Справочник фактур не сохранен: фактуру «Мат овый» нельзя записать в файл.\n"
       "Название содержит служебный знак, который справочник не может сохранить (например, невидимую метку U+FEFF)."},
      {QString(kExchangeLineLimit + 1, u'x'), "Red",
       "Справочник фактур не сохранен: фактуру «" + QString(60, u'x') + QChar(0x2026) +
           "» нельзя записать в файл.\nНазвание длиннее 510 знаков."},
  };
  for (const auto& c : cases) {
    fill(c.satin, c.red);
    exportTo();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, c.message);
    EXPECT_EQ(prompter.Messages()[0].caption, "Ошибка");
    EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Error);
    // The refused export did not overwrite the earlier good file.
    EXPECT_EQ(written(), good);
  }

  const QString longest(kExchangeLineLimit, u'n');
  // Names at exactly the limit export without a message.
  fill(longest, longest);
  exportTo();
  EXPECT_TRUE(prompter.Messages().empty());
  // The catalogue is reset to short names, so the import below must bring the long names back from
  // the file.
  fill("Satin", "Red");
  prompter.ClearRecords();
  prompter.QueueButton(PromptButton::Yes);
  prompter.QueueFile(file);
  w->ImportCatalogue();
  ASSERT_TRUE(w->Imported());
  const auto textures = db->VisibleTextures();
  ASSERT_EQ(textures.size(), 2u);
  // The long texture comes first in the file, so it is the first visible texture after the import,
  // and its colour keeps the long name too.
  EXPECT_EQ(textures[0].Name, longest);
  EXPECT_EQ(db->VisibleColors(textures[0].ID)[0].Name, longest);
}

}  // namespace
}  // namespace quodrel
