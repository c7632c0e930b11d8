/*
 * Exercises three dialogs as real shown widgets: the manual drawing editor TfmUserEditPoint, the
 * ceiling variant chooser TfmSelectRaznostPotolok and TfmOptionProiz. For the editor the tests
 * trigger ribbon actions and click chart coordinates converted to pixels, then check the model's
 * corners, the name combo, the key filters, the scaling on apply and a loaded picture. For the
 * chooser they check the previewed variant, the axis margins, and that only the select button
 * closes it. Modal dialogs are driven by QTimer::singleShot(0) lambdas, which run once exec's
 * event loop has started. Texts come from the shipped texts folder through TDMLanguage.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "geometry/float_point_array.h"
#include "ui/widgets/ribbon_widget.h"
#include "platform/scripted_prompter.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "test_support.h"
#include "ui/dialogs/select_raznost_dialog.h"
#include "ui/dialogs/user_edit_point_dialog.h"

namespace quodrel {
namespace {

// The returned function captures dm by reference and keeps the scope pointer, so it must not
// outlive dm and needs a scope string that lasts, such as a literal.
std::function<QString(const QString&)> TextsOf(const TDMLanguage& dm, const char* scope) {
  return [&dm, scope](const QString& key) { return dm.GetTextOrDefault(QString::fromLatin1(scope), key); };
}

// Saves a picture of a window when QUODREL_SCREENSHOT_DIR names a folder.
void Keep(QWidget& window, const char* name) {
  const QString dir = qEnvironmentVariable("QUODREL_SCREENSHOT_DIR");
  // Nothing is written when the variable is unset or empty.
  if (!dir.isEmpty()) window.grab().save(dir + "/" + name + ".png");
}

class UserEditPointTest : public ::testing::Test {
 protected:
  // Tables from the main window scope go to the constructor, and ApplyLanguage then sets the
  // editor's own texts from the "fmUserEditPoint" scope.
  void SetUp() override {
    tables_ = LoadLanguageTexts(LanguageScope(dm_, kMainWindowScope));
    editor_ = std::make_unique<TfmUserEditPoint>(prompter_, tables_);
    editor_->ApplyLanguage(TextsOf(dm_, "fmUserEditPoint"));
  }

  void Show() {
    editor_->show();
    // Waiting for exposure gives the chart its real size, so ToPixel matches the pixels the clicks
    // land on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_.get()));
  }
  QAction* Action(const char* name) { return editor_->Ribbon()->Action(QString::fromLatin1(name)); }
  template <class W>
  W* Child(const char* name) {
    return editor_->findChild<W*>(QString::fromLatin1(name));
  }
  // The conversion uses the axes as they are at the time of the click, so any change of view range
  // between clicks moves where later clicks land.
  void ClickAt(double x, double y) {
    const QPoint p = editor_->Chart1()->Axes().ToPixel(x, y);
    QTest::mouseClick(editor_->Chart1(), Qt::LeftButton, Qt::NoModifier, p);
  }

  TDMLanguage dm_{test::SourceDataDir() + "/texts"};
  LanguageTables tables_;
  ScriptedPrompter prompter_;
  std::unique_ptr<TfmUserEditPoint> editor_;
};

TEST_F(UserEditPointTest, OpensEmptyAndDrawsCornersByClicks) {
  Show();
  EXPECT_EQ(editor_->windowTitle(), "Ручное создание чертежа");
  EXPECT_GE(editor_->width(), 800);
  EXPECT_EQ(Action("dxBLBApply")->text(), "Применить построение");
  const ChartAxes& axes = editor_->Chart1()->Axes();
  // No corners: the view keeps its start range (widened on one axis to equal scales).
  EXPECT_LE(axes.Bottom.Minimum(), -100);
  EXPECT_LE(axes.Left.Minimum(), -100);
  // Minimum plus maximum being zero means the start range is centred on 0.
  EXPECT_DOUBLE_EQ(axes.Bottom.Minimum() + axes.Bottom.Maximum(), 0);

  auto* combo = Child<QComboBox>("dxBENamePointAfterInsert");
  ASSERT_NE(combo, nullptr);
  // The combo shows "W" with no corners; each added corner advances it, to "A" after the first and
  // "B" after the second.
  EXPECT_EQ(combo->currentText(), "W");
  Action("dxBBAddPoint")->trigger();
  EXPECT_TRUE(Action("dxBBAddPoint")->isChecked());
  ClickAt(-50, -50);
  EXPECT_EQ(combo->currentText(), "A");
  ClickAt(50, -50);
  EXPECT_EQ(combo->currentText(), "B");
  ClickAt(50, 50);
  ClickAt(-50, 50);
  EXPECT_EQ(editor_->Model().DrawnPoints.Count(), 4);
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(Child<QLineEdit>("dxBCNameLine")->text().size(), 2);

  // The mode buttons release each other.
  Action("dxBBDelPoint")->trigger();
  EXPECT_FALSE(Action("dxBBAddPoint")->isChecked());
  EXPECT_TRUE(Action("dxBBDelPoint")->isChecked());
  // In delete mode, a click on the corner at (50, 50) removes it, leaving three, and the combo
  // keeps "B".
  ClickAt(50, 50);
  EXPECT_EQ(editor_->Model().DrawnPoints.Count(), 3);
  EXPECT_EQ(combo->currentText(), "B");
  Action("dxBBDelPoint")->trigger();
  EXPECT_FALSE(Action("dxBBDelPoint")->isChecked());
}

TEST_F(UserEditPointTest, KeyFiltersOfTheLengthAndTheNameCombo) {
  Show();
  auto* length = Child<QLineEdit>("dxBELineLen");
  length->setFocus();
  // The typed ".12,5.x-3" ends as "12.53": the leading dot, the letter and the minus are dropped,
  // and only one decimal point survives from the comma and the later dot.
  QTest::keyClicks(length, ".12,5.x-3");
  EXPECT_EQ(length->text(), "12.53");
  QTest::keyClick(length, Qt::Key_Backspace);
  EXPECT_EQ(editor_->Model().LengthText, "12.5");
  auto* combo = Child<QComboBox>("dxBENamePointAfterInsert");
  combo->lineEdit()->clear();
  QTest::keyClicks(combo->lineEdit(), "c1");
  // A lowercase name is shown and stored upper case.
  EXPECT_EQ(combo->currentText(), "C1");
  EXPECT_EQ(editor_->Model().InsertAfterName, "C1");

  const double span = editor_->Chart1()->Axes().Bottom.Maximum() - editor_->Chart1()->Axes().Bottom.Minimum();
  // Keypad plus zooms the chart in and is not typed into the focused length edit.
  QTest::keyClick(length, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_LT(editor_->Chart1()->Axes().Bottom.Maximum() - editor_->Chart1()->Axes().Bottom.Minimum(), span);
  EXPECT_EQ(length->text(), "12.5");
}

TEST_F(UserEditPointTest, OpensWithTheBuiltContourAndAppliesTheScale) {
  CPointArray built;
  built.AddPoint("A", 0, 0);
  built.AddPoint("B", 0, 1);
  built.AddPoint("C", 1, 1);
  built.AddPoint("D", 1, 0);
  // The contour is a unit square A(0,0), B(0,1), C(1,1), D(1,0).
  editor_->TakeContour(built, true);
  editor_->SetHasBaseContour(true);
  Show();
  // The first side, AB, is preselected, and no length is filled in.
  EXPECT_EQ(Child<QLineEdit>("dxBCNameLine")->text(), "AB");
  EXPECT_TRUE(Child<QLineEdit>("dxBELineLen")->text().isEmpty());
  EXPECT_LT(editor_->Chart1()->Axes().Bottom.Maximum(), 2);  // fitted to the corners

  Action("dxBLBApply")->trigger();  // no length yet
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Необходимо указать сторону и ее длину для масштабирования чертежа!");
  // Without a length, Apply only warns and the editor stays open.
  EXPECT_TRUE(editor_->isVisible());

  Child<QLineEdit>("dxBELineLen")->setText("300");
  Action("dxBLBApply")->trigger();
  EXPECT_EQ(editor_->result(), QDialog::Accepted);
  const auto lines = editor_->TakeResultLines();
  ASSERT_EQ(lines->Count(), 5);
  // With AB scaled to 300, the fifth line is 424.26, which matches 300·√2 rounded to two decimals,
  // the square's diagonal.
  EXPECT_EQ((*lines)[4]->Length, 424.26);
}

TEST_F(UserEditPointTest, RendersThePictureAndTheDrawing) {
  QTemporaryDir dir;
  QImage plan(480, 320, QImage::Format_RGB32);
  plan.fill(QColor(245, 240, 225));
  {
    QPainter p(&plan);
    p.setPen(QPen(QColor(90, 90, 90), 6));
    p.drawPolyline(QPolygon({{40, 40}, {440, 40}, {440, 180}, {280, 180}, {280, 280}, {40, 280}, {40, 40}}));
  }
  const QString file = dir.filePath("plan.png");
  ASSERT_TRUE(plan.save(file));
  editor_->SetPixelsPerInch(96);
  Show();
  prompter_.QueueFile(file);
  Action("dxBLBLoadImage")->trigger();
  ASSERT_FALSE(editor_->Picture().isNull());
  // The 480×320 picture is held as 480×480, square on its longer side.
  EXPECT_EQ(editor_->Picture().size(), QSize(480, 480));
  // 480 pixels at 96 per inch is 5 inches, or 12.7 cm.
  const double side = 480 / 96.0 * 2.54;
  EXPECT_DOUBLE_EQ(editor_->Model().ImageWidth, side);
  // The left axis starts a margin of 1.5 % of the picture side below zero.
  EXPECT_NEAR(editor_->Chart1()->Axes().Left.Minimum(), -0.015 * side, 1e-9);

  // Corners over the picture's room (picture pixels to centimetres, y up).
  Action("dxBBAddPoint")->trigger();
  // Maps picture pixels to centimetres with y flipped: (40, 40) gives x = 40/96·2.54 ≈ 1.058 and y
  // = 360/96·2.54 = 9.525.
  const auto cm = [&](int px, int py) { return QPointF(px / 96.0 * 2.54, (400 - py) / 96.0 * 2.54); };
  for (const QPoint& p :
       {QPoint(40, 40), QPoint(440, 40), QPoint(440, 180), QPoint(280, 180), QPoint(280, 280), QPoint(40, 280)})
    ClickAt(cm(p.x(), p.y()).x(), cm(p.x(), p.y()).y());
  ASSERT_EQ(editor_->Model().DrawnPoints.Count(), 6);
  EXPECT_EQ(Child<QLineEdit>("dxBCNameLine")->text(), "AB");

  const QImage shot = editor_->Chart1()->RenderToImage();
  const QPoint corner = editor_->Chart1()->Axes().ToPixel(cm(440, 40).x(), cm(440, 40).y());
  // Each corner is drawn as a white square with a black edge, found 3 pixels up and left of its
  // centre.
  EXPECT_EQ(shot.pixelColor(corner), QColor(Qt::white));  // the corner's white square
  EXPECT_EQ(shot.pixelColor(corner + QPoint(-3, -3)), QColor(Qt::black));
  Keep(*editor_, "manual_drawing_editor");
}

TEST(SelectRaznostPotolok, PreviewsTheSelectedVariantAndClosesOnlyBySelect) {
  TDMLanguage dm(test::SourceDataDir() + "/texts");
  CFloatPointArrayArray variants;
  auto* wide = new CFloatPointArray;
  for (auto [x, y, n] : {std::tuple{0.0, 0.0, "A"}, {600, 0, "B"}, {600, 100, "C"}, {0, 100, "D"}})
    wide->AddPoint(x, y, n, false);
  auto* triangle = new CFloatPointArray;
  for (auto [x, y, n] : {std::tuple{0.0, 0.0, "E"}, {200, 0, "F"}, {100, 300, "G"}}) triangle->AddPoint(x, y, n, false);
  variants.Add(wide);
  variants.Add(triangle);

  TfmSelectRaznostPotolok window;
  window.SetTexts(TextsOf(dm, "fmSelectRaznostPotolok"));
  window.cxLBPolygon()->addItems({"Потолок 1", "Потолок 2"});
  window.Variants = &variants;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Выбор варианта потолка");
  EXPECT_EQ(window.cxLBPolygon()->item(1)->text(), "Потолок 2");
  // The first item is selected and its variant previewed on show.
  EXPECT_EQ(window.ItemIndex(), 0);
  EXPECT_EQ(window.CurrentVariant, wide);
  const ChartAxes& axes = window.Chart2()->Axes();
  // The margin is 1.5 % of the 600 width on each side, giving -9 and 609.
  EXPECT_DOUBLE_EQ(axes.Bottom.Minimum(), -9);  // 1.5 % of 600
  EXPECT_DOUBLE_EQ(axes.Bottom.Maximum(), 609);
  // Undistorted: one unit is as many pixels across as up.
  const QPoint origin = axes.ToPixel(0, 0);
  const QPoint unit = axes.ToPixel(100, 100);
  // The tolerance of one pixel allows for rounding in ToPixel.
  EXPECT_NEAR(unit.x() - origin.x(), origin.y() - unit.y(), 1);
  Keep(window, "ceiling_variant_chooser");

  window.cxLBPolygon()->setCurrentRow(1);
  EXPECT_EQ(window.CurrentVariant, triangle);
  // The triangle is 300 high, so the margin below is 1.5 % of 300, or 4.5.
  EXPECT_DOUBLE_EQ(axes.Left.Minimum(), -4.5);

  // Neither Escape nor close hides the window or sets Chosen; only the select button accepts it.
  QTest::keyClick(&window, Qt::Key_Escape);
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.Chosen);
  window.findChild<QPushButton*>("cxBSelect")->click();
  EXPECT_TRUE(window.Chosen);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(window.ItemIndex(), 1);

  // As the subtraction shape asks: the English items, the second one chosen.
  dm.SetActiveLanguage(kLangEnglish);
  QStringList shown;
  QTimer::singleShot(0, [&] {
    auto* modal = qobject_cast<TfmSelectRaznostPotolok*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    for (int i = 0; i < modal->cxLBPolygon()->count(); ++i) shown << modal->cxLBPolygon()->item(i)->text();
    modal->cxLBPolygon()->setCurrentRow(1);
    modal->SelectPiece();
  });
  EXPECT_EQ(ChooseCeilingVariant(variants, TextsOf(dm, "fmSelectRaznostPotolok"), nullptr), 1);
  EXPECT_EQ(shown, (QStringList{"Ceiling 1", "Ceiling 2"}));
}

TEST(OptionProiz, MemoLinesAndTexts) {
  TfmOptionProiz dialog;
  EXPECT_TRUE(dialog.Lines().isEmpty());
  dialog.SetLines({"Гарантия 10 лет", "", "Монтаж бесплатно"});
  EXPECT_EQ(dialog.Lines(), (QStringList{"Гарантия 10 лет", "", "Монтаж бесплатно"}));
  EXPECT_EQ(dialog.MOptionInfa()->objectName(), "MOptionInfa");
  EXPECT_EQ(dialog.BitBtn1()->objectName(), "BitBtn1");
  EXPECT_EQ(dialog.GBCaption()->objectName(), "GBCaption");
  EXPECT_EQ(dialog.OkButton()->objectName(), "BBOk");
  EXPECT_EQ(dialog.OkButton()->text(), "Ok");
  // BitBtn1 closes the dialog as rejected and the OK button closes it as accepted.
  QTimer::singleShot(0, [&] { dialog.BitBtn1()->click(); });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  QTimer::singleShot(0, [&] { dialog.OkButton()->click(); });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace quodrel
