// The cutting layout in the main window: entering the area-calculation tab, the
// placement buttons, the side combo and the offset edits with their typing rules.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

#include "ui/shell/status_bar.h"

#include "cutting_fixture.h"
#include "main_window_fixture.h"
#include "ui/views/cutting_view.h"
#include "model/measure_commands.h"
#include "ui/shell/keyboard_router.h"
#include "platform/folders.h"
#include "ui/widgets/ribbon_widget.h"
#include "settings/recent_files.h"
#include "settings/user_settings.h"
#include "ui/shell/main_window.h"
#include "ui/pages/page_rules.h"

namespace quodrel::test {
namespace {

// Each test gets a main window with a Russian locale and a document already built from a rectangle
// contour, with a material of width 300 and a colour set, so entering the cutting tab has
// something to lay out.
class CuttingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved settings and recent files are removed first, so that files left by earlier runs cannot
    // change the window's start-up state.
    for (const char* name : {kCurrSettingsFileName, kRecentFilesFileName})
      QFile::remove(JoinPath(PerUserDataDir(), QString::fromLatin1(name)));
    TfmMainOptions options;
    // Prompts go to prompter_ instead of real dialogs; the tests count and read its Messages().
    options.PromptWith = &prompter_;
    options.SystemLocale = QLocale(QLocale::Russian, QLocale::Russia);
    w_ = std::make_unique<TfmMain>(options);
    w_->MakePages();
    CeilingDocument& doc = test::Doc(*w_);
    doc.DopFormsContour = MakeContour(kRectangle);
    doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
    // Marking the document as built is what lets entering the cutting tab lay it out.
    doc.IsBuilt = doc.WasBuilt = true;
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Width = 300;
    doc.CurrentColor = std::make_unique<CColorFactura>();
    doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
    doc.TotalArea = 120000;
  }

  CeilingDocument& Doc() { return test::Doc(*w_); }
  QLineEdit* Edit(const char* name) {
    return qobject_cast<QLineEdit*>(w_->Ribbon()->Editor(QString::fromLatin1(name)));
  }
  QAction* Action(const char* name) { return w_->Ribbon()->Action(QString::fromLatin1(name)); }
  // The label is found by its ribbon text key; an empty string means there is no such label.
  QString Caption(const char* key) {
    for (QLabel* label : w_->findChildren<QLabel*>())
      if (TextKey(label) == QString::fromLatin1(key)) return label->text();
    return {};
  }
  // Types into an edit through its key filter, then leaves it.
  void TypeAndLeave(const char* name, const QString& keys) {
    QLineEdit* edit = Edit(name);
    edit->clear();
    QTest::keyClicks(edit, keys);
    emit edit->editingFinished();
  }
  // Gives the y of the first point of each layout run, i.e. the height at which each strip starts.
  std::vector<double> Heights() {
    std::vector<double> heights;
    for (const CFloatPointArray* run : *Doc().ShovLines) heights.push_back(run->First()->Y);
    return heights;
  }

  ScriptedPrompter prompter_;
  std::unique_ptr<TfmMain> w_;
};

TEST_F(CuttingWindowTest, EnteringTheAreaTabLaysOutAndShowsThePayArea) {
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  EXPECT_TRUE(Doc().Cutting.IsRaskroyDone);
  // With no offsets the rectangle lays out as two runs starting at 0 and -321; later tests compare
  // shifted layouts against these heights.
  EXPECT_EQ(Heights(), (std::vector<double>{0, -321}));
  EXPECT_TRUE(w_->StatusBar().PanelText(0).startsWith(QStringLiteral("Площадь к оплате")));
  EXPECT_TRUE(w_->StatusBar().PanelText(0).endsWith(QStringLiteral("кв. м")));
  // The view is fitted to the turned contour.
  EXPECT_LE(Chart3(*w_)->Axes().Left.Minimum(), -400);
  EXPECT_GE(Chart3(*w_)->Axes().Left.Maximum(), 0);
}

TEST_F(CuttingWindowTest, PlacementButtonsAndTheSideCombo) {
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  // Modified is cleared so that the trigger is shown to set it.
  Doc().Modified = false;
  Action("dxBTypeRaskroy2")->trigger();
  EXPECT_EQ(Doc().PlacementType, 2);
  EXPECT_TRUE(Action("dxBTypeRaskroy2")->isChecked());
  EXPECT_FALSE(Action("dxBTypeRaskroy1")->isChecked());
  // Placement type 2 puts corner C at x = -400.
  EXPECT_EQ(Doc().ResultContour->FindByName("C")->X, -400);
  EXPECT_TRUE(Doc().Modified);
  // A checked placement button stays checked when triggered again, like a radio button.
  Action("dxBTypeRaskroy2")->trigger();  // already down: stays down
  EXPECT_TRUE(Action("dxBTypeRaskroy2")->isChecked());

  auto* side = qobject_cast<QComboBox*>(w_->Ribbon()->Editor(QStringLiteral("dxBCLineRaskr")));
  side->setEditText(QStringLiteral("CD"));
  // The side combo commits on its line edit's editingFinished, not while the text is being
  // changed.
  emit side->lineEdit()->editingFinished();
  EXPECT_EQ(Doc().LineRaskroy, "CD");
  // The offset captions name the two points of the chosen side, C and D for CD.
  EXPECT_EQ(Caption("dxBEOtstupP1"), QStringLiteral("Отступ от точки C"));
  EXPECT_EQ(Caption("dxBEOtstupP2"), QStringLiteral("Отступ от точки D"));
}

TEST_F(CuttingWindowTest, MissingSideIsReplacedByAB) {
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  auto* side = qobject_cast<QComboBox*>(w_->Ribbon()->Editor(QStringLiteral("dxBCLineRaskr")));
  side->setEditText(QStringLiteral("XY"));  // typed, then the combo is left
  emit side->lineEdit()->editingFinished();
  // An unknown side such as XY gives exactly one message, and the combo and the document fall back
  // to AB with the default layout.
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(side->currentText(), QStringLiteral("AB"));
  EXPECT_EQ(Doc().LineRaskroy, "AB");
  EXPECT_EQ(Heights(), (std::vector<double>{0, -321}));
}

TEST_F(CuttingWindowTest, OffsetEditsFilterKeysAndCommitOnLeaving) {
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  QLineEdit* p1 = Edit("dxBEOtstupP1");
  p1->clear();
  // The key filter turns a typed comma into a dot.
  QTest::keyClicks(p1, QStringLiteral("12,5"));
  EXPECT_EQ(p1->text(), QStringLiteral("12.5"));
  // The document keeps "0" until the edit is left.
  EXPECT_EQ(Doc().OtstupP1Text, QStringLiteral("0"));  // not yet: typing stays in the edit
  p1->clear();
  // Traced key by key: the leading dot, the minus and the letter are dropped, the first dot after
  // 1 is kept and the third dot is dropped, which gives 1.25.
  QTest::keyClicks(p1, QStringLiteral(".-1a.2.5"));
  EXPECT_EQ(p1->text(), QStringLiteral("1.25"));
  emit p1->editingFinished();
  EXPECT_EQ(Doc().OtstupP1Text, QStringLiteral("1.25"));
  // Committing a point offset checks the offset-from-point button.
  EXPECT_TRUE(Action("dxBLBOtstupPoint")->isChecked());

  TypeAndLeave("dxBEOtstupDown", QStringLiteral("40"));
  // A down offset of 40 lowers both runs by 40: 0 becomes -40 and -321 becomes -361.
  EXPECT_EQ(Heights(), (std::vector<double>{-40, -361}));
  TypeAndLeave("dxBEOtstupUp", QStringLiteral("100"));
  // Up and down offsets exclude each other: setting up to 100 resets down to 0 and leaves a single
  // run at 100 - 321 = -221.
  EXPECT_EQ(Edit("dxBEOtstupDown")->text(), QStringLiteral("0"));
  EXPECT_EQ(Doc().OtstupDownText, QStringLiteral("0"));
  EXPECT_TRUE(Action("dxBTypeOtstup")->isChecked());
  EXPECT_EQ(Heights(), (std::vector<double>{100 - 321}));
  // Emptying an offset edit sets both offsets to 0, unchecks the offset button and restores the
  // default heights.
  TypeAndLeave("dxBEOtstupDown", QString());  // emptied: both shifts 0
  EXPECT_EQ(Edit("dxBEOtstupUp")->text(), QStringLiteral("0"));
  EXPECT_EQ(Edit("dxBEOtstupDown")->text(), QStringLiteral("0"));
  EXPECT_FALSE(Action("dxBTypeOtstup")->isChecked());
  EXPECT_EQ(Heights(), (std::vector<double>{0, -321}));

  // Enter commits what was typed.
  QLineEdit* up = Edit("dxBEOtstupUp");
  up->clear();
  QTest::keyClicks(up, QStringLiteral("30"));
  // Return commits without the edit being left.
  QTest::keyClick(up, Qt::Key_Return);
  EXPECT_EQ(Doc().OtstupUpText, QStringLiteral("30"));
  EXPECT_EQ(Heights(), (std::vector<double>{30 - 321}));
}

// The view commands reach the cutting view: zoom by the buttons, the keypad and
// the wheel, the mirror, the ruler tool with its rulers, the grid step as typed.
TEST_F(CuttingWindowTest, TheViewCommandsWorkOnTheCuttingView) {
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  CuttingView& view = *Chart3(*w_);
  view.resize(800, 600);
  view.FitChart3();
  const auto span = [&] { return view.Axes().Bottom.Maximum() - view.Axes().Bottom.Minimum(); };
  const double fitted = span();
  // Runs one zoom and records the bottom-axis span it produced. It then zooms to all and checks
  // the fitted span is back, so each zoom below starts from the same view.
  const auto zoomed = [&](const std::function<void()>& zoom) {
    zoom();
    const double after = span();
    Action("dxBBZoomAll")->trigger();
    EXPECT_NEAR(span(), fitted, 1e-6);
    return after;
  };
  EXPECT_LT(zoomed([&] { Action("dxBBZoomIn")->trigger(); }), fitted);
  EXPECT_GT(zoomed([&] { Action("dxBBZoomOut")->trigger(); }), fitted);
  EXPECT_LT(
      zoomed([&] { w_->Keyboard().FormKeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, "+")); }),
      fitted);
  EXPECT_GT(
      zoomed([&] { w_->Keyboard().FormKeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, "-")); }),
      fitted);
  // Wheel events reach the router in window coordinates, so the view's centre is mapped into the
  // window.
  const QPoint middle = view.mapTo(w_.get(), view.rect().center());
  EXPECT_LT(zoomed([&] {
              // An angle delta of +120 is one notch up, which zooms in and narrows the span.
              w_->Keyboard().FormMouseWheel(QWheelEvent(middle, w_->mapToGlobal(middle), QPoint(), QPoint(0, 120),
                                                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
            }),
            fitted);
  // Over the several-textures panel the wheel scrolls the panel, not the view.
  Action("dxBLBMultiFactura")->trigger();
  QWidget* panel = w_->findChild<QWidget*>(QStringLiteral("cxGBMultiFactura"));
  ASSERT_TRUE(panel->isVisibleTo(w_.get()));
  const QPoint overPanel = panel->mapTo(w_.get(), panel->rect().center());
  // The pointer's x lies inside the panel's width, which is the test WheelCommandFor uses to leave
  // the view alone.
  ASSERT_LT(overPanel.x(), panel->width());
  view.FitChart3();
  const double before = span();
  w_->Keyboard().FormMouseWheel(QWheelEvent(overPanel, w_->mapToGlobal(overPanel), QPoint(), QPoint(0, 120),
                                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
  // The view's span is unchanged, so the wheel did not zoom.
  EXPECT_NEAR(span(), before, 1e-6);
  // Triggering the button again hides the panel before the view is fitted again.
  Action("dxBLBMultiFactura")->trigger();
  view.FitChart3();

  // The mirror inverts the bottom axis and turning it off restores it.
  SetMirror(w_->Editor(), true);
  EXPECT_TRUE(view.Axes().Bottom.Inverted());
  SetMirror(w_->Editor(), false);
  EXPECT_FALSE(view.Axes().Bottom.Inverted());

  // The ruler tool shows the rulers; one between two corners of the layout is drawn.
  const auto green = [&] {
    const QImage image = view.RenderToImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(0, 128, 0);
    return n;
  };
  auto ruler = std::make_unique<CLine>();
  ruler->P1 = "A";
  ruler->P2 = "C";
  Doc().Chart3Rulers->Add(std::move(ruler));
  // A ruler from A to C is in the document but draws nothing until the ruler tool is on.
  EXPECT_EQ(green(), 0);
  Action("dxBRuler")->trigger();
  EXPECT_TRUE(view.Options().RulerTool);
  EXPECT_GT(green(), 50);

  // A new grid step is what the view draws next.
  Edit("dxBEShagSetki")->setText(QStringLiteral("45"));
  EXPECT_EQ(view.Options().GridStep, QStringLiteral("45"));
}

}  // namespace
}  // namespace quodrel::test
