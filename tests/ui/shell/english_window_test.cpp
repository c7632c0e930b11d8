// The window in English: English chosen in the settings dialog reaches every text
// of the program's own that a user reads, on the main window, its pages and the
// dialogs its commands open.

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "built_room_fixture.h"
#include "geometry/lamp.h"
#include "sheet_texts.h"
#include "platform/registry.h"
#include "settings/language_dispatcher.h"
#include "settings/language_texts.h"
#include "settings/materials.h"
#include "test_support.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/shell/status_bar.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {
namespace {

// The names of the shipped catalogue's textures and colours: data, not the
// program's own texts.
QStringList CatalogueNames() {
  QFile file(test::SourceDataDir() + "/catalogue/default_catalogue.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList names;
  for (const QJsonValue& texture : QJsonDocument::fromJson(file.readAll()).object().value("textures").toArray()) {
    names << texture.toObject().value("name").toString();
    for (const QJsonValue& colour : texture.toObject().value("colours").toArray())
      names << colour.toObject().value("name").toString();
  }
  // The longest first, so that a name inside another is not taken out first.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return names;
}

// The one text the program shows in two languages at once.
const QString kBilingualGroup = QStringLiteral("Изменить язык/Change the language");

bool IsRussian(const QString& text) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(cyrillic);
}

// Every text a user can read on the objects of a window: captions, hints, group
// titles, tab captions, column headers and the items of lists, each with where it
// stands.
class TextWalk {
 public:
  explicit TextWalk(QStringList dataNames) : dataNames_(std::move(dataNames)) {}

  void Walk(QObject* root) {
    for (QObject* object : ObjectsOfWindow(root)) Take(object);
  }

  // The texts found in Russian, with their places.
  const QStringList& Russian() const { return russian_; }

 private:
  void Note(const QObject* object, const QString& what, const QString& text) {
    QString bare = text;
    bare.remove(kBilingualGroup);
    for (const QString& name : dataNames_) bare.remove(name);
    const QString found = QStringLiteral("%1 [%2]: %3").arg(object->objectName(), what, text);
    if (IsRussian(bare) && !russian_.contains(found)) russian_ << found;
  }
  void Take(QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
      Note(object, "action", action->text());
      Note(object, "hint", action->toolTip());
      return;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return;
    Note(widget, "hint", widget->toolTip());
    if (widget->isWindow()) Note(widget, "title", widget->windowTitle());
    if (auto* menu = qobject_cast<QMenu*>(widget)) Note(widget, "menu", menu->title());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) Note(widget, "button", button->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) Note(widget, "label", label->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget)) Note(widget, "group", box->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) Note(widget, "placeholder", edit->placeholderText());
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < tabs->count(); ++i) Note(widget, "tab", tabs->tabText(i));
    if (auto* combo = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i) Note(widget, "item", combo->itemText(i));
    if (auto* list = qobject_cast<QListWidget*>(widget))
      for (int i = 0; i < list->count(); ++i) Note(widget, "item", list->item(i)->text());
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      for (int c = 0; c < table->columnCount(); ++c)
        if (QTableWidgetItem* header = table->horizontalHeaderItem(c)) Note(widget, "column", header->text());
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
      if (QTreeWidgetItem* header = tree->headerItem())
        for (int c = 0; c < header->columnCount(); ++c) Note(widget, "column", header->text(c));
      for (QTreeWidgetItemIterator it(tree); *it; ++it)
        for (int c = 0; c < (*it)->columnCount(); ++c) Note(widget, "item", (*it)->text(c));
    }
  }

  QStringList dataNames_;
  QStringList russian_;
};

// The dialogs the window's commands open, by the command that opens them.
constexpr const char* kDialogCommands[] = {
    "dxBarButton8",         // "Настройки..."
    "BBOpenListFactura",    // the textures catalogue
    "dxBLBExport",          // "Экспорт данных": the file dialog of the summary
    "BLBExportInSVG",       // "Экспорт в SVG файл..."
    "dxBarLargeButton12",   // "О программе..."
    "dxBLBUserEdit",        // "Ручное построение"
    "dxBBBuild",            // the corner count of a new measurement
    "dxBarLargeButton6",    // the client sheet's additional lines
    "BLBCommentArtClinet",  // the art sheet's comment for the customer
};

class EnglishWindowTest : public test::BuiltRoomFixture {
 protected:
  void TearDown() override { Registry().WriteString("CurLanguage", QString()); }

  // The built rectangle with a film and its colour: the area tab lays it out.
  std::unique_ptr<TfmMain> StartLaidOut() {
    auto w = StartRectangle();
    GiveFilm(*w);
    test::Doc(*w).CurrentColor = std::make_unique<CColorFactura>();
    test::Doc(*w).CurrentColor->Name = QStringLiteral("Белый");
    EXPECT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
    return w;
  }

  // Opens the window of a command, walks it and closes it again; false when the
  // command opened none.
  static bool WalkDialogOf(TfmMain& w, const char* command, TextWalk& walk) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      seen = true;
      walk.Walk(dialog);
      if (auto* modal = qobject_cast<QDialog*>(dialog))
        modal->reject();
      else
        dialog->close();
    });
    w.Ribbon()->RequireAction(QString::fromLatin1(command)).trigger();
    return seen;
  }
};

// English chosen in the settings dialog: the main window, every page, the status bar
// and each dialog the window's commands open speak English; only the catalogue's
// names and the one bilingual group caption keep their Russian.
TEST_F(EnglishWindowTest, EnglishChosenInTheSettingsReachesEveryTextOfTheWindow) {
  auto w = StartLaidOut();
  // A shape in the list, named in the language in force.
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  w->Ribbon()->RequireAction("dxBLBNewPoint").trigger();
  w->findChild<QComboBox*>("dxENamePoint")->setEditText("A");
  w->findChild<QLineEdit*>("dxEL1")->setText("10");
  w->findChild<QPushButton*>("cxBAddFig")->click();
  ASSERT_EQ(w->findChild<QListWidget*>("cxListView1")->count(), 1);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
  ASSERT_FALSE(w->StatusBar().PanelText(0).isEmpty());  // the area to pay
  test::ChooseLanguageInSettings(*w, kLangEnglish);
  TextWalk walk(CatalogueNames());
  walk.Walk(w.get());
  w->show();
  const QString shots = qEnvironmentVariable("QUODREL_SHOTS");
  for (int page = 0; page < kPageCount; ++page) {
    // Each page as it is shown, with its ribbon tab (and its picture for a look).
    if (!w->Ribbon()->SelectTab(page)) continue;
    walk.Walk(w.get());
    if (!shots.isEmpty() && QDir().mkpath(shots))
      w->grab().save(shots + QStringLiteral("/english_page_%1.png").arg(page));
  }
  w->SetPrompter(nullptr);  // the window's own dialogs, the corner count's among them
  for (const char* command : kDialogCommands) EXPECT_TRUE(WalkDialogOf(*w, command, walk)) << command;
  w->SetPrompter(&prompter_);
  EXPECT_TRUE(walk.Russian().isEmpty()) << walk.Russian().size() << " Russian texts:\n"
                                        << walk.Russian().join('\n').toStdString();
}

// The texts the window puts on its widgets in code follow the language at once: the
// area to pay on the status bar, and the name of a new design.
TEST_F(EnglishWindowTest, TextsPlacedInCodeFollowTheLanguageAtOnce) {
  auto w = StartLaidOut();
  const QString area = w->StatusBar().PanelText(0);
  ASSERT_TRUE(area.startsWith("Площадь к оплате")) << area.toStdString();
  test::ChooseLanguageInSettings(*w, kLangEnglish);
  const QString charged = w->StatusBar().PanelText(0);
  EXPECT_TRUE(charged.startsWith("Charged area ")) << charged.toStdString();
  EXPECT_TRUE(charged.endsWith(" m2")) << charged.toStdString();
  EXPECT_EQ(charged.section(' ', -2, -2), area.section(' ', -3, -3));  // the same figure

  prompter_.QueueButton(PromptButton::No);  // the built room is not saved
  w->Ribbon()->RequireAction("dxBarLargeButton1").trigger();
  EXPECT_EQ(w->Document().DocumentName, "* New.qdr");
}

// Three English texts that read wrong: the cancel button of the comment windows
// ("?ancel"), the second line of the message on diagonals without a common point
// (in Estonian) and the address label of the sheets ("Aadress").
TEST_F(EnglishWindowTest, TheCommentWindowsTheDiagonalsMessageAndTheAddressReadInEnglish) {
  auto w = StartLaidOut();
  test::ChooseLanguageInSettings(*w, kLangEnglish);
  // The art page's two comment windows and the print page's "Settings".
  for (const char* command : {"BLBCommentArtClinet", "BLBCommentArtProizv", "dxBarLargeButton6"}) {
    QString cancel;
    QTimer::singleShot(0, [&cancel] {
      auto* dialog = qobject_cast<TfmOptionProiz*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      cancel = dialog->BitBtn1()->text();
      dialog->BitBtn1()->click();
    });
    w->Ribbon()->RequireAction(command).trigger();
    EXPECT_EQ(cancel.toStdString(), "Cancel") << command;
  }

  // A rectangle cut-out placed from two corners, whose diagonals of 10 cm from A
  // and from B (300 cm apart) cannot meet.
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  w->Ribbon()->RequireAction("dxBCutRectPM").trigger();
  w->findChild<QComboBox*>("CBoxTypeOtstup")->setCurrentIndex(1);  // "От двух точек"
  w->findChild<QComboBox*>("dxENamePoint")->setEditText("A");
  w->findChild<QComboBox*>("dxENamePoint2")->setEditText("B");
  for (const auto& [editor, text] :
       {std::pair("dxEL1", "10"), {"dxEL2", "10"}, {"dxEL3", "0"}, {"dxEA", "50"}, {"dxEB", "50"}})
    w->findChild<QLineEdit*>(editor)->setText(text);
  prompter_.ClearRecords();
  w->findChild<QPushButton*>("cxBAddFig")->click();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text.toStdString(),
            "Diagonals L1 and L2 do not have a common cross point!\nCheck the values entered!");
  EXPECT_TRUE(w->Document().DopForms->IsEmpty());

  const QStringList texts = test::ShownSheetTexts(*w, "dxBPrintImageMontage", kPrintMontage);
  EXPECT_TRUE(texts.contains("Address:")) << texts.join('|').toStdString();
}

// The English client sheet named the area of the base film "Ceiling area", just
// above the ceiling's "Area", and a rounded corner "Folded angle".
TEST_F(EnglishWindowTest, TheClientSheetNamesTheBaseFilmAreaAndARoundedCornerInEnglish) {
  auto w = StartLaidOut();
  test::ChooseLanguageInSettings(*w, kLangEnglish);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  w->Ribbon()->RequireAction("dxBRoundAngleOut").trigger();
  w->findChild<QComboBox*>("dxENamePoint")->setEditText("A");
  w->findChild<QSpinBox*>("cxSECountPoint")->setValue(7);
  for (const auto& [editor, text] : {std::pair("dxEL1", "20"), {"dxEL2", "30"}})
    w->findChild<QLineEdit*>(editor)->setText(text);
  w->findChild<QPushButton*>("cxBAddFig")->click();
  ASSERT_EQ(w->Document().DopForms->GetCount(), 1);
  // A first strip of 100 cm of another film: the base film lays the rest.
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
  w->Ribbon()->RequireAction("dxBLBMultiFactura").trigger();
  auto* textures = w->findChild<QComboBox*>("CBFacturaMF");
  textures->setCurrentIndex(0);
  emit textures->activated(0);
  auto* width = w->findChild<QLineEdit*>("cxTEWidthFact");
  width->selectAll();
  QTest::keyClicks(width, "100");
  w->findChild<QToolButton*>("cxBAddMultFact")->click();
  ASSERT_EQ(w->Document().MultiFactura->GetCount(), 1);

  const QStringList texts = test::ShownSheetTexts(*w, "dxBPrinterClient", kPrintClient);
  const auto starting = [&texts](const char* start) {
    QStringList found;
    for (const QString& text : texts)
      if (text.startsWith(QLatin1String(start))) found << text;
    return found;
  };
  EXPECT_EQ(starting("Base film area: ").size(), 1) << texts.join('|').toStdString();
  EXPECT_EQ(starting("Rounded corner-A").size(), 1) << texts.join('|').toStdString();
  EXPECT_TRUE(starting("Ceiling area").isEmpty());
  EXPECT_TRUE(starting("Folded angle").isEmpty());
}

// The lamp group in the list of shapes reads "Light fittings group", and the
// question before a modified design is dropped "Save the changes to ...?".
TEST_F(EnglishWindowTest, TheLampGroupAndTheSaveQuestionReadInEnglish) {
  auto w = StartActive();
  test::ChooseLanguageInSettings(*w, kLangEnglish);
  if (w->Document().Modified) prompter_.QueueButton(PromptButton::No);
  const QString design = QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs/sample_3.qdr");
  prompter_.QueueFile(design);
  w->Ribbon()->RequireAction("dxBarLargeButton2").trigger();  // Open
  ASSERT_EQ(w->Document().LampGroups->CountLamps(), 2);
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  QStringList shapes;
  const auto* list = w->findChild<QListWidget*>("cxListView1");
  for (int i = 0; i < list->count(); ++i) shapes << list->item(i)->text();
  EXPECT_TRUE(shapes.contains("Light fittings group (2pcs.)")) << shapes.join('|').toStdString();

  test::Doc(*w).MarkModified();
  prompter_.ClearRecords();
  prompter_.QueueButton(PromptButton::Cancel);
  w->Ribbon()->RequireAction("dxBarLargeButton1").trigger();  // New
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Save the changes to " + design + "?");
}

// The five languages without texts of their own show the Russian ones.
TEST_F(EnglishWindowTest, ALanguageWithoutTextsShowsTheRussianOnes) {
  auto w = Start();
  const auto texts = [&w] {
    QStringList all;
    for (QObject* object : ObjectsOfWindow(w.get()))
      if (!ShownText(object).isEmpty()) all << object->objectName() + ": " + ShownText(object);
    return all;
  };
  const QStringList russian = texts();
  for (int language : {kLangGerman, kLangFrench, kLangEstonian, kLangPolish, kLangFinnish}) {
    test::ChooseLanguageInSettings(*w, language);
    const QStringList shown = texts();
    QStringList changed;
    for (const QString& text : shown)
      if (!russian.contains(text)) changed << text;
    EXPECT_TRUE(changed.isEmpty()) << LanguageName(language).toStdString() << ": " << changed.join('\n').toStdString();
  }
}

// The drawing sheet's placement line is the caption of the pressed placement button,
// in the language in force.
TEST_F(EnglishWindowTest, TheDrawingSheetNamesThePlacementInTheLanguageInForce) {
  auto w = StartLaidOut();
  w->Ribbon()->RequireAction("dxBTypeRaskroy2").trigger();  // "Полотна перпендикулярны отрезку"
  QStringList texts = test::ShownSheetTexts(*w, "dxBBPrintZakazProizv", kPrintDrawing);
  EXPECT_TRUE(texts.contains("Отрезок AB, Полотна перпендикулярны отрезку")) << texts.join('|').toStdString();

  test::ChooseLanguageInSettings(*w, kLangEnglish);
  texts = test::ShownSheetTexts(*w, "dxBBPrintZakazProizv", kPrintDrawing);
  EXPECT_TRUE(texts.contains("Segment AB, Strips perpendicular to side")) << texts.join('|').toStdString();
}

}  // namespace
}  // namespace quodrel
