// What the window keeps in order around the pages: rulers that follow their
// corners, the state a new document resets, labels that keep their place, the
// status bar, the stored placement, failing handlers, Qt's own texts and the
// smallest window.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <utility>

#include "built_room_fixture.h"
#include "drawing/view_rulers.h"
#include "geometry/shared_functions.h"
#include "platform/folders.h"
#include "settings/user_settings.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/shell/status_bar.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {
namespace {

// Tests on a room the fixture builds. Both helpers look a corner up by name among the document's
// points, so the corner must exist in the current design.
class WindowUpkeep : public test::BuiltRoomFixture {
 protected:
  // A press and a release of the left button at a corner of the base view.
  static void ClickCorner(TfmMain& w, const char* corner) {
    BaseDrawingView& view = *Chart1(w);
    const CPoint* p = Doc(w).Points->FindByName(corner);
    // Converts the corner's document coordinates to pixels with the view's axes, then sends a left
    // press and release to its mouse tools, as a click there would.
    const QPoint at = view.Axes().ToPixel(p->X, p->Y);
    for (ChartMessage code : {ChartMessage::LeftDown, ChartMessage::LeftUp}) {
      ChartButtonMessage message{code, at.x(), at.y()};
      view.MouseTools().ButtonMessage(view.Axes(), message);
    }
  }
  // A corner's coordinates as a float point, to compare with the ruler ends.
  static CFloatPoint At(TfmMain& w, const char* corner) {
    const CPoint* p = Doc(w).Points->FindByName(corner);
    return CFloatPoint(p->X, p->Y);
  }
};

TEST_F(WindowUpkeep, ABaseRulerJoinsItsCornersAfterTheTurnAndANewDocumentDropsIt) {
  auto w = StartRectangle();
  // With the base ruler tool on, the clicks at A and C make one ruler between them.
  w->Ribbon()->RequireAction(QStringLiteral("dxBRuler")).trigger();
  ClickCorner(*w, "A");
  ClickCorner(*w, "C");
  ASSERT_EQ(Doc(*w).Chart1Rulers->Count(), 1);

  w->Ribbon()->RequireAction(QStringLiteral("dxBBRotate")).trigger();
  // The ends are resolved from the corners again after the turn, so they equal the turned A and C,
  // and the ruler is still 500 long.
  std::vector<RulerEnds> ends = ResolveRulers(*Doc(*w).Chart1Rulers, *Doc(*w).Points);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].A.X, At(*w, "A").X);
  EXPECT_EQ(ends[0].A.Y, At(*w, "A").Y);
  EXPECT_EQ(ends[0].B.X, At(*w, "C").X);
  EXPECT_EQ(ends[0].B.Y, At(*w, "C").Y);
  EXPECT_NEAR(SegmentLength(ends[0].A, ends[0].B), 500, 1e-6);

  // A triangle: the ruler A-C is drawn on it again, B-D has lost its corner D.
  ClickCorner(*w, "B");
  ClickCorner(*w, "D");
  // The queued answers feed the build's questions in order: the corner count first, then No to the
  // message that follows.
  prompter_.QueueCornerCount(QStringLiteral("C"));
  prompter_.QueueButton(PromptButton::No);
  w->findChild<QAction*>("dxBBBuild")->trigger();
  EXPECT_EQ(Doc(*w).Chart1Rulers->Count(), 2);
  EXPECT_TRUE(ResolveRulers(*Doc(*w).Chart1Rulers, *Doc(*w).Points).empty());  // no corner is placed yet
  // The three lengths typed make the triangle's sides; only then are its corners placed, and the
  // ruler A-C resolves, 450 long.
  for (const char* length : {"300", "400", "450"}) TypeEnter(*w, LinesPanel(*w)->ELenLine, length);
  ASSERT_TRUE(Doc(*w).IsBuilt);
  ends = ResolveRulers(*Doc(*w).Chart1Rulers, *Doc(*w).Points);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(SegmentLength(ends[0].A, ends[0].B), 450, 1e-6);

  // A new document clears the rulers of both views.
  w->ResetDocument();
  EXPECT_TRUE(Doc(*w).Chart1Rulers->IsEmpty());
  EXPECT_TRUE(Doc(*w).Chart3Rulers->IsEmpty());
}

TEST_F(WindowUpkeep, NewEmptiesTheLineEditsAndShowsTheFirstLinesPage) {
  auto w = StartRectangle();
  MeasureLinesPanel& p = *LinesPanel(*w);
  p.ENameLine->setText(QStringLiteral("BD"));
  p.ELenLine->setText(QStringLiteral("500"));
  p.PCLines->setCurrentIndex(2);  // the corner angles
  // The reset must empty both edits and return the page control to the table page.
  w->ResetDocument();
  EXPECT_TRUE(p.ENameLine->text().isEmpty());
  EXPECT_TRUE(p.ELenLine->text().isEmpty());
  EXPECT_EQ(p.PCLines->currentIndex(), MeasureLinesPanel::kTablePage);
}

TEST_F(WindowUpkeep, TheAccuracyLabelKeepsItsPlace) {
  auto w = StartRectangle();
  MeasureLinesPanel& p = *LinesPanel(*w);
  // Measures after pending events are handled, so the layout reflects the last show or hide. The
  // pair holds the vertical positions of the value field and the page control within the panel.
  const auto below = [&] {
    QApplication::processEvents();
    return std::pair{p.cxBEditValueLine->mapTo(&p, QPoint()).y(), p.PCLines->mapTo(&p, QPoint()).y()};
  };
  p.LCalcError->setText(QStringLiteral("Точность: 0.5"));
  p.LCalcError->show();
  const auto shown = below();
  p.LCalcError->hide();
  // Hiding or showing the accuracy label must not move what lies below it.
  EXPECT_EQ(below(), shown);
  p.LCalcError->show();
  EXPECT_EQ(below(), shown);
}

TEST_F(WindowUpkeep, StatusBarPanelsShowTheirWholeTexts) {
  auto w = StartRectangle();
  // The figures are set directly and the bar refreshed; a CurvePerimeter of 1586 appears as 15.86
  // in panel 2.
  Doc(*w).Perimeter = 123456.78;
  Doc(*w).CurvePerimeter = 1586;
  Doc(*w).ExtraCurvePerimeter = 0;
  w->StatusBar().Refresh();
  ASSERT_EQ(w->StatusBar().PanelText(2), QStringLiteral("Периметр кривых: 15.86 м"));
  // At a wide and a narrower width, every visible panel with text except the message must be at
  // least as wide as its text in its own font.
  for (int width : {1280, 1100}) {
    w->resize(width, 720);
    QApplication::processEvents();
    for (QLabel* panel : w->StatusBar().findChildren<QLabel*>()) {
      if (panel->text().isEmpty() || !panel->isVisible()) continue;
      if (panel->objectName().endsWith(QStringLiteral("Panel0"))) continue;  // the message: cut short to fit
      const int needed = panel->fontMetrics().horizontalAdvance(panel->text());
      // However narrow the window, the panel is not cut.
      EXPECT_GE(panel->minimumWidth(), needed) << panel->text().toStdString();
      EXPECT_GE(panel->width(), needed) << panel->text().toStdString();
    }
  }
}

// 40 and 60 corners, none placed yet: the message panel names them all, yet the
// window still fits 1280 x 720 with every button of the bar "Работа с чертежом"
// shown; the panel shows the message cut short and whole as its hint.
TEST_F(WindowUpkeep, ManyUnplacedCornersLeaveTheWindowOnTheScreen) {
  // The room ending at N1 has 40 corners and the one ending at H2 has 60, as asserted next.
  for (const auto& [lastCorner, count] : {std::pair{"N1", 40}, std::pair{"H2", 60}}) {
    auto w = StartRoom(lastCorner);
    ASSERT_EQ(Doc(*w).Points->GetCount(), count);
    const QString message = w->StatusBar().PanelText(0);
    // The message lists the unplaced corners from A to the last, each followed by a space.
    ASSERT_TRUE(message.startsWith(QStringLiteral("Не рассчитанные точки:A B C"))) << message.toStdString();
    ASSERT_TRUE(message.endsWith(QStringLiteral(" ") + QString::fromLatin1(lastCorner) + QStringLiteral(" ")));
    w->resize(1280, 720);
    QApplication::processEvents();
    // The long message must not widen the window past 1280.
    EXPECT_EQ(w->size(), QSize(1280, 720)) << lastCorner;
    auto* panel = w->StatusBar().findChild<QLabel*>(QStringLiteral("dxRibbonStatusBar1Panel0"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), message);
    EXPECT_EQ(panel->toolTip(), message);
    // The label is narrower than its text, so the message shows cut short, while its text and
    // tooltip keep it whole.
    EXPECT_LT(panel->width(), panel->fontMetrics().horizontalAdvance(message));
    auto* bar = w->StatusBar().findChild<QToolBar*>(QStringLiteral("dxBMWorkChart"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    for (QAction* action : bar->actions()) {
      if (action->isSeparator()) continue;
      const QWidget* button = bar->widgetForAction(action);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->isVisible()) << lastCorner << " " << action->objectName().toStdString();
      // Each button must lie inside the bar, and the bar inside the status bar, so that none is
      // pushed out of sight.
      EXPECT_TRUE(bar->rect().contains(button->geometry())) << lastCorner << " " << action->objectName().toStdString();
    }
    EXPECT_TRUE(w->StatusBar().rect().contains(bar->geometry())) << lastCorner;
    const QString folder = qEnvironmentVariable("QUODREL_SHOTS");
    // With QUODREL_SHOTS set, a picture of each window is saved there for a look.
    if (!folder.isEmpty()) EXPECT_TRUE(w->grab().save(folder + "/unplaced_corners_" + lastCorner + ".png"));
  }
}

TEST_F(WindowUpkeep, AStoredSizeFarAboveTheScreenIsCutToTheScreen) {
  QFile file(JoinPath(PerUserDataDir(), QString::fromLatin1(kCurrSettingsFileName)));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The stored width, height and x are far beyond any screen. The window must still be no larger
  // than the screen, unless its minimum size hint is larger.
  file.write("[Settings]\nWinW=2000000000\nWinH=2000000000\nWinX=2000000000\nWinY=5\n");
  file.close();
  auto w = Start();
  const QRect screen = w->screen()->availableGeometry();
  EXPECT_LE(w->width(), std::max(screen.width(), w->minimumSizeHint().width()));
  EXPECT_LE(w->height(), std::max(screen.height(), w->minimumSizeHint().height()));
}

TEST_F(WindowUpkeep, AFailingHandlerIsShownAndTheDocumentStays) {
  auto w = StartRectangle();
  const double area = Doc(*w).BaseArea;
  RibbonWidget& ribbon = *w->Ribbon();
  // Replaces the zoom handler with one that throws bad_alloc. The trigger must end in exactly one
  // error message, with the design still built and its area unchanged.
  ribbon.Connect(w.get(), {{"dxBBZoomIn", [] { throw std::bad_alloc(); }}});
  // Clears the records so that only messages from the trigger are counted.
  prompter_.ClearRecords();
  ribbon.RequireAction(QStringLiteral("dxBBZoomIn")).trigger();
  const std::vector<PromptMessage> shown = prompter_.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].icon, PromptIcon::Error);
  EXPECT_EQ(shown[0].caption, QStringLiteral("Ошибка"));
  EXPECT_TRUE(Doc(*w).IsBuilt);
  EXPECT_EQ(Doc(*w).BaseArea, area);
  // The window goes on working.
  TypeEnter(*w, LinesPanel(*w)->ENameLine, "BD");
  TypeEnter(*w, LinesPanel(*w)->ELenLine, "500");
  EXPECT_TRUE(Doc(*w).IsBuilt);
}

TEST_F(WindowUpkeep, QtsOwnButtonsSpeakTheChosenLanguage) {
  auto w = Start();
  QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  // The button texts come from Qt's translations; the mnemonic & is removed before comparing.
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Да"));
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Отмена"));
}

TEST_F(WindowUpkeep, TheWindowFitsASmallScreen) {
  auto w = StartRectangle();
  // The minimum size hint must fit 1280 x 720, or the resize below could not give exactly that
  // size.
  EXPECT_LE(w->minimumSizeHint().width(), 1280);
  EXPECT_LE(w->minimumSizeHint().height(), 720);
  w->resize(1280, 720);
  QApplication::processEvents();
  EXPECT_EQ(w->size(), QSize(1280, 720));
  // Every tab's page keeps room for its drawing.
  for (int tab = 0; tab < w->Pages()->count(); ++tab) EXPECT_GE(w->Pages()->height(), 300);
  const QString folder = qEnvironmentVariable("QUODREL_SHOTS");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(w->grab().save(folder + "/window_1280x720.png"));
  }
}

}  // namespace
}  // namespace quodrel
