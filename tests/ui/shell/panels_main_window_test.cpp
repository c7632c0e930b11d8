/*
 * Tests of ribbon commands, dialogs and page panels on a window built in SetUp, plus the arrow-key
 * filter on a plain list. SetUp makes the pages, counts every change that carries a new
 * measurement, then marks the document unmodified and names it "room.qdr", so that any later
 * change shows in Modified and in the "* " prefix. Commands that open a modal dialog are driven by
 * a zero-delay timer posted before the trigger; it fires inside the dialog's own event loop, finds
 * the dialog as the active modal widget and answers it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/folders.h"
#include "ui/shell/project_files.h"
#include "ui/widgets/ribbon_widget.h"
#include "platform/scripted_prompter.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "settings/user_settings.h"
#include "shapes/figure.h"
#include "ui/widgets/arrow_key_filter.h"
#include "platform/external_links.h"
#include "main_window_fixture.h"
#include "measure/line_entry.h"
#include "measure/measure_undo.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/page_rules.h"
#include "ui/dialogs/user_edit_point_dialog.h"

namespace quodrel {
namespace {

// Unlike the shared fixture, only the current settings file is removed; the recent-files list is
// left as it is.
class PanelsMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile::remove(CurrSettingsPath(PerUserDataDir()));
    TfmMainOptions options;
    options.PromptWith = &prompter_;
    options.SystemLocale = QLocale(QLocale::Russian, QLocale::Russia);
    w_ = std::make_unique<TfmMain>(options);
    // The pages are made here before the tests reach the panels.
    w_->MakePages();
    // Every new measurement of the quick builds is built from its lines.
    QObject::connect(&w_->Editor(), &DocumentEditor::Changed, [this](DocumentChanges c) {
      if (c & DocumentChange::NewMeasurement) ++builds_;
    });
    // Reset after construction, so that only changes made by a test count as modifications.
    doc().Modified = false;
    doc().DocumentName = "room.qdr";
  }

  CeilingDocument& doc() { return Doc(*w_); }
  RibbonWidget& ribbon() { return *w_->Ribbon(); }
  // Returns null when the named editor is not of type W.
  template <class W>
  W* Editor(const char* name) {
    return qobject_cast<W*>(ribbon().Editor(QString::fromLatin1(name)));
  }
  // The name must be a ribbon action; the returned pointer is used without a check.
  void Trigger(const char* name) { ribbon().Action(QString::fromLatin1(name))->trigger(); }

  // A built square room with one measured side, a shape and an undo record.
  void PlaceSquare() {
    // Clearing first lets the square be placed again on the same document.
    doc().Points->FreeAll();
    doc().Points->AddPoint("A", 0, 0);
    doc().Points->AddPoint("B", 0, 1);
    doc().Points->AddPoint("C", 1, 1);
    doc().Points->AddPoint("D", 1, 0);
    doc().Lines->AddLine("AB", 1, false);
    doc().IsBuilt = true;
    // The shape and the undo record let the tests see whether a build drops shapes and clears
    // undo.
    doc().DopForms->Add(new CFigure("A", 1, epIn, 10));
    w_->Editor().Run([](EditScope& s) { PushLineUndo(s.UndoStack(), s.RedoStack(), {"AB", 2, 1}); });
  }

  ScriptedPrompter prompter_;
  std::unique_ptr<TfmMain> w_;
  int builds_ = 0;
};

// Four ellipse points with radii 200 and 100 replace the square: one build, five lines with "AD"
// at index 3, no shapes, no undo, next point "D", count 4.
TEST_F(PanelsMainWindowTest, EllipseCommandBuildsFromTheRibbonEdits) {
  Editor<QSpinBox>("dxBCountPointByEllipse")->setValue(4);
  // The document was marked unmodified in SetUp, so the ellipse edit alone sets the flag.
  EXPECT_TRUE(doc().Modified);  // a change of an ellipse edit marks the document
  Editor<QLineEdit>("dxBR1ByEllipse")->setText("200");
  Editor<QLineEdit>("dxBR2ByEllipse")->setText("100");
  EXPECT_EQ(doc().EllipseR1Text, "200");
  PlaceSquare();

  Trigger("dxBBuildByCircle");
  EXPECT_EQ(builds_, 1);
  ASSERT_EQ(doc().Lines->Count(), 5);
  EXPECT_EQ((*doc().Lines)[3]->Name, "AD");
  EXPECT_EQ(doc().DopForms->Count(), 0);
  EXPECT_FALSE(w_->Editor().CanUndo());
  EXPECT_EQ(Editor<QLineEdit>("dxBEWord")->text(), "D");
  EXPECT_EQ(Editor<QSpinBox>("dxBECountPoints")->value(), 4);

  // A circle: the second radius takes the first, in the edit too.
  Editor<QLineEdit>("dxBR2ByEllipse")->setText("0");
  Trigger("dxBBuildByCircle");
  EXPECT_EQ(Editor<QLineEdit>("dxBR2ByEllipse")->text(), "200");

  // Both radii zero: the warning, and nothing changes.
  Editor<QLineEdit>("dxBR1ByEllipse")->setText("");
  Editor<QLineEdit>("dxBR2ByEllipse")->setText("0");
  PlaceSquare();
  Trigger("dxBBuildByCircle");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Радиус окружности не может быть равен нулю!");
  // The count of 2 comes from the circle build; the zero-radius attempt adds none, and the
  // re-placed shape and undo record stay.
  EXPECT_EQ(builds_, 2);
  EXPECT_EQ(doc().DopForms->Count(), 1);
  EXPECT_TRUE(w_->Editor().CanUndo());
}

// The manual editor opens with the four corners and line "AB"; setting its length to 300 and
// applying gives one build with five lines, the first 300 long.
TEST_F(PanelsMainWindowTest, ManualEditorOpensWithTheContourAndItsLinesReplaceTheDocument) {
  PlaceSquare();
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* editor = qobject_cast<TfmUserEditPoint*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    opened = true;
    EXPECT_EQ(editor->Model().DrawnPoints.Count(), 4);
    EXPECT_TRUE(editor->Model().HasBaseContour);
    EXPECT_EQ(editor->findChild<QLineEdit*>("dxBCNameLine")->text(), "AB");
    editor->findChild<QLineEdit*>("dxBELineLen")->setText("300");
    editor->ApplyDrawing();
  });
  Trigger("dxBLBUserEdit");
  ASSERT_TRUE(opened);
  EXPECT_EQ(builds_, 1);
  ASSERT_EQ(doc().Lines->Count(), 5);
  EXPECT_EQ((*doc().Lines)[0]->Length, 300);
  EXPECT_EQ(doc().PointCount, 4);
  EXPECT_EQ(Editor<QSpinBox>("dxBECountPoints")->value(), 4);
  // Four points and the corner count follow from the applied lines.
  EXPECT_TRUE(doc().IsBuilt);  // the driver constructed the corners from the lines
  EXPECT_TRUE(doc().Modified);
  EXPECT_EQ(ribbon().DocumentName(), "* room.qdr");
  EXPECT_FALSE(w_->Editor().CanUndo());

  // Cancelled: nothing changes.
  QTimer::singleShot(0, [&] { QApplication::activeModalWidget()->close(); });
  Trigger("dxBLBUserEdit");
  EXPECT_EQ(builds_, 1);
  EXPECT_EQ(doc().Lines->Count(), 5);
}

// The client sheet's extra lines are edited in a modal dialog: its Cancel button keeps the old
// line and writes no settings file, OK replaces the lines and writes it.
TEST_F(PanelsMainWindowTest, AdditionalInformationOfTheClientSheet) {
  CTempletPrint& client = w_->PageOf<OrderPage>().Templates().Client;
  // The template is assigned through its QStringList part.
  static_cast<QStringList&>(client) = {"Гарантия 10 лет"};
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfmOptionProiz*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Дополнительная информация для печатной формы");
    EXPECT_EQ(dialog->GBCaption()->title(), "Дополнительная иформация для клиента");
    EXPECT_EQ(dialog->BitBtn1()->text(), "Отмена");
    EXPECT_EQ(dialog->Lines(), QStringList{"Гарантия 10 лет"});
    dialog->SetLines({"changed"});
    dialog->BitBtn1()->click();
  });
  Trigger("dxBarLargeButton6");
  EXPECT_EQ(static_cast<QStringList&>(client), QStringList{"Гарантия 10 лет"});
  EXPECT_FALSE(QFile::exists(CurrSettingsPath(PerUserDataDir())));

  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfmOptionProiz*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->SetLines({"Монтаж", "бесплатно"});
    dialog->OkButton()->click();
  });
  Trigger("dxBarLargeButton6");
  EXPECT_EQ(static_cast<QStringList&>(client), (QStringList{"Монтаж", "бесплатно"}));
  EXPECT_TRUE(QFile::exists(CurrSettingsPath(PerUserDataDir())));
}

// The mail link goes through the replaceable URL opener with a "Subject" query; the opener is
// reset right after.
TEST_F(PanelsMainWindowTest, MailLinkAndSaveDialogName) {
  std::vector<QUrl> opened;
  SetUrlOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  Trigger("dxBarLargeButton14");
  SetUrlOpener(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].scheme(), "mailto");
  EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("Subject", QUrl::FullyDecoded), "Программа QuodrelStudio");

  int writes = 0;
  // The save attempt with a name made only of the extension reaches no writer.
  w_->Files().SetProjectWriter([&](const QString&) { return ++writes > 0; });
  prompter_.QueueFile(QString("/tmp/.qdr"));
  Trigger("dxBarLargeButton18");
  EXPECT_EQ(writes, 0);
  // The file request carries a check that refuses "/tmp/.qdr" and accepts "/tmp/room.qdr".
  ASSERT_TRUE(prompter_.Asked().back().file.canClose);
  EXPECT_FALSE(prompter_.Asked().back().file.canClose("/tmp/.qdr"));
  EXPECT_TRUE(prompter_.Asked().back().file.canClose("/tmp/room.qdr"));
}

// The offset variant decides which inputs are enabled, which picture is shown and which cut-mode
// buttons appear.
TEST_F(PanelsMainWindowTest, OffsetVariantsSwitchInputsAndModeButtons) {
  // The shape panel's inputs in the window.
  const auto enabled = [&](const char* name) { return w_->findChild<QWidget*>(name)->isEnabled(); };
  w_->show();
  OffsetVariantPanel* panel = w_->PageOf<ShapesPage>().VariantPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->objectName(), "GBTypeOtstup");
  panel->VariantChoice()->setCurrentIndex(kOffsetManualCut);  // hidden: the rule does not run
  EXPECT_TRUE(enabled("dxENamePoint"));
  // Back to one point before the page is shown, so the manual-cut switch below is a change the
  // rule sees.
  panel->VariantChoice()->setCurrentIndex(kOffsetFromOnePoint);

  w_->Ribbon()->SelectTab(kPageShapes);
  w_->Pages()->setCurrentIndex(kPageShapes);
  // The circle command makes the panel visible to the window.
  Trigger("dxBBCircle");
  EXPECT_TRUE(panel->isVisibleTo(w_.get()));
  for (const char* name : {"dxEL1", "dxEL3", "cxLP", "dxENamePoint"}) EXPECT_TRUE(enabled(name)) << name;
  // Manual cut disables the lengths, angle and point-name inputs but keeps the radius and
  // difference edits, shows no picture and shows all three mode buttons with Lock checked.
  panel->VariantChoice()->setCurrentIndex(kOffsetManualCut);
  for (const char* name : {"dxEL1", "dxEA", "cxLP", "dxENamePoint"}) EXPECT_FALSE(enabled(name)) << name;
  EXPECT_TRUE(enabled("dxEL3"));  // the radius
  EXPECT_TRUE(enabled("cxTEL1Raznost"));
  EXPECT_EQ(panel->PictureIndex(), -1);
  for (CutMode mode : {CutMode::Lock, CutMode::Move, CutMode::Rotate})
    EXPECT_FALSE(panel->ModeButton(mode)->isHidden());
  EXPECT_TRUE(panel->ModeButton(CutMode::Lock)->isChecked());

  // Clicking Rotate makes it the down mode; the glyph indexes read back are 5 for Rotate and 0 for
  // Lock.
  QTest::mouseClick(panel->ModeButton(CutMode::Rotate), Qt::LeftButton);
  EXPECT_EQ(w_->PageOf<ShapesPage>().CutButtons().Down(), CutMode::Rotate);
  EXPECT_EQ(panel->GlyphOf(CutMode::Rotate), 5);
  EXPECT_EQ(panel->GlyphOf(CutMode::Lock), 0);

  // One-point offset shows picture 8, hides Lock yet keeps it checked and down, and Rotate's glyph
  // becomes 4.
  panel->VariantChoice()->setCurrentIndex(kOffsetFromOnePoint);
  EXPECT_EQ(panel->PictureIndex(), 8);
  EXPECT_TRUE(panel->ModeButton(CutMode::Lock)->isHidden());
  EXPECT_EQ(w_->PageOf<ShapesPage>().CutButtons().Down(), CutMode::Lock);
  EXPECT_EQ(panel->GlyphOf(CutMode::Rotate), 4);
  EXPECT_TRUE(panel->ModeButton(CutMode::Lock)->isChecked());
}

// A manual cut-out is a 10 by 10 square; point (5, 5) inside finds index 0 and sets the anchor to
// it, point (50, 5) outside gives -1 for both.
TEST_F(PanelsMainWindowTest, ManualCutOutsDealerLogoAndComment) {
  auto* square = new CFigure("A", 2, epCut, 0);
  square->TypeOtstup = 2;
  square->Points = std::make_unique<CPointArray>();
  for (auto [name, x, y] : {std::tuple{"A", 0, 0}, {"B", 0, 10}, {"C", 10, 10}, {"D", 10, 0}})
    square->Points->AddPoint(name, x, y);
  doc().DopForms->Add(square);
  EXPECT_EQ(w_->PageOf<ShapesPage>().FindManualCutAtPoint(5, 5), 0);
  EXPECT_EQ(w_->PageOf<ShapesPage>().AnchorIndex(), 0);
  EXPECT_EQ(w_->PageOf<ShapesPage>().FindManualCutAtPoint(50, 5), -1);
  EXPECT_EQ(w_->PageOf<ShapesPage>().AnchorIndex(), -1);

  // The dealer group's controls, as the order page has them.
  QWidget* host = OrderPageHost(*w_);
  // ToggleDealerLogo finds these controls by name under the order page host.
  auto* box = new QCheckBox(host);
  box->setObjectName("CBLogoDialer");
  auto* edit = new QLineEdit("logo.png", host);
  edit->setObjectName("cxBELogoDialer");
  auto* picture = new QLabel(host);
  picture->setObjectName("cxILogoDialer");
  // Unchecked: the edit is disabled with "Логотип не задан" and the picture hidden; checked: the
  // edit is enabled and empty and the picture shown.
  box->setChecked(false);
  w_->PageOf<OrderPage>().ToggleDealerLogo();
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_EQ(edit->text(), "Логотип не задан");
  EXPECT_TRUE(picture->isHidden());
  box->setChecked(true);
  w_->PageOf<OrderPage>().ToggleDealerLogo();
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_FALSE(picture->isHidden());
  box->setEnabled(false);
  box->setChecked(false);
  w_->PageOf<OrderPage>().ToggleDealerLogo();  // disabled: nothing
  EXPECT_TRUE(edit->isEnabled());

  // The production comment goes into the order data and marks the document modified.
  w_->PageOf<OrderPage>().EditProductionComment("Срочно");
  EXPECT_EQ(doc().Order.Ribbon.Comment, "Срочно");
  EXPECT_EQ(ribbon().DocumentName(), "* room.qdr");
}

// With the filter, the arrow keys leave the current row at 1, while End still moves it to the last
// row, 2.
TEST(ArrowKeyFilter, TheListKeepsItsSelection) {
  QListWidget list;
  list.addItems({"1", "2", "3"});
  list.setCurrentRow(1);
  ArrowKeyFilter::InstallOn(&list);
  list.show();
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) QTest::keyClick(&list, key);
  EXPECT_EQ(list.currentRow(), 1);
  QTest::keyClick(&list, Qt::Key_End);
  EXPECT_EQ(list.currentRow(), 2);
}

}  // namespace
}  // namespace quodrel
