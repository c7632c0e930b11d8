// The base-drawing page as the user works it: the corner count, lengths typed into
// the lines panel, the grid and the tree following, undo and redo.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "ui/shell/status_bar.h"

#include "room_fixtures.h"
#include "built_room_fixture.h"
#include "platform/numbers.h"
#include "ui/widgets/ribbon_widget.h"
#include "ui/views/base_drawing_view.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/pages/page_rules.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/set_count_point_dialog.h"
#include "time_limit.h"

namespace quodrel {
namespace {

class BaseDrawingPage : public test::BuiltRoomFixture {
 protected:
  // Types text into an edit of the panel and presses Enter, as the user does.
  static void TypeEnter(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // The picture of the page for a look, when QUODREL_SHOTS names a folder.
  static void SaveShot(TfmMain& w, const char* name) {
    const QString folder = qEnvironmentVariable("QUODREL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    Chart1(w)->FitChart1();
    EXPECT_TRUE(w.Pages()->widget(kPageBaseDrawing)->grab().save(folder + "/" + name));
  }
  static QStringList Column(const QTableWidget* grid, int column) {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r) texts << (grid->item(r, column) ? grid->item(r, column)->text() : "");
    return texts;
  }
  static QStringList TopNodes(const QTreeWidget* tree) {
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) texts << tree->topLevelItem(i)->text(0);
    return texts;
  }
};

TEST_F(BaseDrawingPage, TheFirstVisitAsksForTheCornersAndListsTheSides) {
  auto w = StartRoom("D");
  MeasureLinesPanel* p = LinesPanel(*w);
  ASSERT_EQ(prompter_.Asked().size(), 1u);
  EXPECT_EQ(prompter_.Asked()[0].kind, ScriptedPrompter::Record::Kind::CornerCount);
  EXPECT_EQ(prompter_.Asked()[0].cornerCount.count, 3);
  EXPECT_EQ(prompter_.Asked()[0].cornerCount.name, "C");

  EXPECT_EQ(Doc(*w).PointCount, 4);
  EXPECT_EQ(w->findChild<QLineEdit*>("dxBEWord")->text(), "D");
  EXPECT_EQ(Column(p->SGLines, 1), QStringList({"AB", "BC", "CD", "AD"}));
  EXPECT_EQ(Column(p->SGLines, 0), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(p->SGLines->currentRow(), 0);
  EXPECT_EQ(p->ENameLine->text(), "AB");
  EXPECT_EQ(p->ELenLine->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), p->ELenLine);
  EXPECT_EQ(TopNodes(p->TVSLine), QStringList({"AB", "BC", "CD", "DA"}));
  EXPECT_EQ(w->StatusBar().PanelText(0), "Не рассчитанные точки:A B C D ");
  EXPECT_TRUE(p->LUnKnowPoints->isVisible());
  EXPECT_EQ(p->LUnKnowPoints->text(), "Не рассчитанные точки: A B C D ");

  // The next visit asks no more.
  w->Ribbon()->SelectTab(kPageOrder);
  w->Ribbon()->SelectTab(kPageBaseDrawing);
  EXPECT_EQ(prompter_.Asked().size(), 1u);
}

TEST_F(BaseDrawingPage, TypedLengthsBuildTheRoom) {
  auto w = StartRoom("D");
  MeasureLinesPanel* p = LinesPanel(*w);
  for (const char* length : {"300", "400", "300", "400"}) TypeEnter(p->ELenLine, length);
  EXPECT_FALSE(Doc(*w).IsBuilt);
  EXPECT_EQ(Column(p->SGLines, 2), QStringList({"300", "400", "300", "400"}));
  // After the last row the edits are empty and the name is asked for.
  EXPECT_EQ(p->ENameLine->text(), "");
  EXPECT_EQ(p->ELenLine->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), p->ENameLine);

  TypeEnter(p->ENameLine, "AC");
  EXPECT_EQ(QApplication::focusWidget(), p->ELenLine);
  TypeEnter(p->ELenLine, "500");
  CeilingDocument& doc = Doc(*w);
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ(Column(p->SGLines, 1), QStringList({"AB", "BC", "CD", "AD", "AC"}));
  EXPECT_EQ(doc.Points->GetItem(1)->Y, 300);
  EXPECT_EQ(w->StatusBar().PanelText(0), "");
  EXPECT_EQ(w->StatusBar().PanelText(1), "Периметр: 14 м");
  EXPECT_FALSE(p->LUnKnowPoints->isVisible());
  EXPECT_FALSE(p->LCalcError->isVisible());
  for (const char* name : {"dxBBShags", "dxBBInvert", "dxBBRotate"})
    EXPECT_TRUE(w->findChild<QAction*>(name)->isEnabled()) << name;
  EXPECT_TRUE(p->cxBBackEdit->isEnabled());
  EXPECT_FALSE(p->cxBBackBackEdit->isEnabled());
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(prompter_.Messages().empty());

  SaveShot(*w, "base_drawing_page.png");

  // A wrong length (pasted: typing drops the letter) is refused and keeps the line.
  TypeEnter(p->ENameLine, "AC");
  p->ELenLine->setFocus();
  p->ELenLine->setText("5o0");
  QTest::keyClick(p->ELenLine, Qt::Key_Return);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Длина стороны AC задана не верно!");
  EXPECT_EQ(doc.Lines->FindByName("AC")->Length, 500);
  EXPECT_TRUE(doc.IsBuilt);

  // Undo takes the diagonal away again, redo brings it back.
  QTest::mouseClick(p->cxBBackEdit, Qt::LeftButton);
  EXPECT_FALSE(doc.IsBuilt);
  EXPECT_EQ(doc.Lines->GetCount(), 4);
  EXPECT_EQ(w->StatusBar().PanelText(1), "Периметр: 0 м");
  EXPECT_FALSE(w->findChild<QAction*>("dxBBShags")->isEnabled());
  EXPECT_TRUE(p->cxBBackBackEdit->isEnabled());
  EXPECT_EQ(Column(p->SGLines, 1).size(), 4);
  QTest::mouseClick(p->cxBBackBackEdit, Qt::LeftButton);
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(Column(p->SGLines, 1).size(), 5);
  EXPECT_FALSE(p->cxBBackBackEdit->isEnabled());
}

TEST_F(BaseDrawingPage, TheTreeListsTheDiagonalsUnderTheirSide) {
  auto w = StartRoom("E");
  MeasureLinesPanel* p = LinesPanel(*w);
  p->PCLines->setCurrentIndex(MeasureLinesPanel::kTreePage);
  EXPECT_FALSE(w->Settings().User.TableView);
  ASSERT_EQ(TopNodes(p->TVSLine), QStringList({"AB", "BC", "CD", "DE", "EA"}));

  // Typing on the tree page moves from node to node.
  QTreeWidgetItem* ab = p->TVSLine->topLevelItem(0);
  p->TVSLine->setCurrentItem(ab);
  EXPECT_EQ(p->ENameLine->text(), "AB");
  TypeEnter(p->ELenLine, "250");
  EXPECT_EQ(ab->text(0), "AB : 250");
  EXPECT_EQ(p->TVSLine->currentItem(), p->TVSLine->topLevelItem(1));
  EXPECT_EQ(p->ENameLine->text(), "BC");

  // With every line listed (the default) AB lists the lines from A.
  ab->setExpanded(true);
  QStringList children;
  for (int i = 0; i < ab->childCount(); ++i) children << ab->child(i)->text(0);
  EXPECT_EQ(children, QStringList({"AC", "AD", "AE"}));
  p->TVSLine->setCurrentItem(ab->child(0));
  EXPECT_EQ(p->ENameLine->text(), "AC");
  TypeEnter(p->ELenLine, "410");
  EXPECT_EQ(ab->child(0)->text(0), "AC : 410");
  EXPECT_EQ(p->TVSLine->currentItem(), ab->child(1));
  ab->setExpanded(false);
  EXPECT_EQ(ab->childCount(), 1);  // the placeholder again

  // The two buttons beside the tree open and fold every side at once.
  QTest::mouseClick(w->findChild<QPushButton*>("cxBFullExpand"), Qt::LeftButton);
  for (int i = 0; i < p->TVSLine->topLevelItemCount(); ++i) {
    QTreeWidgetItem* side = p->TVSLine->topLevelItem(i);
    EXPECT_TRUE(side->isExpanded()) << i;
    EXPECT_EQ(side->childCount(), 3) << i;  // every other corner but the side's own
  }
  EXPECT_EQ(ab->child(0)->text(0), "AC : 410");
  QTest::mouseClick(w->findChild<QPushButton*>("cxBFullCollapse"), Qt::LeftButton);
  for (int i = 0; i < p->TVSLine->topLevelItemCount(); ++i) {
    EXPECT_FALSE(p->TVSLine->topLevelItem(i)->isExpanded()) << i;
    EXPECT_EQ(p->TVSLine->topLevelItem(i)->childCount(), 1) << i;
  }

  // The closing side shows in contour order and is edited through that node.
  p->TVSLine->setCurrentItem(p->TVSLine->topLevelItem(4));
  EXPECT_EQ(p->ENameLine->text(), "EA");
  TypeEnter(p->ELenLine, "333");
  EXPECT_EQ(Doc(*w).Lines->FindByName("AE")->Length, 333);
  EXPECT_EQ(p->TVSLine->topLevelItem(4)->text(0), "EA : 333");

  // A click on a node puts the focus into the length, its text selected.
  QTreeWidgetItem* cd = p->TVSLine->topLevelItem(2);
  QTest::mouseClick(p->TVSLine->viewport(), Qt::LeftButton, {}, p->TVSLine->visualItemRect(cd).center());
  EXPECT_EQ(p->ENameLine->text(), "CD");
  EXPECT_EQ(QApplication::focusWidget(), p->ELenLine);
  SaveShot(*w, "lines_tree.png");
}

// "Развернуть" opens every side, however often it is pressed, with "Свернуть" and
// sides opened and closed by hand (arrow keys, "*") between: each side lists the
// lines from its corner once, and those lines open nothing.
TEST_F(BaseDrawingPage, ExpandAllOpensEverySideHoweverOftenPressed) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  QTreeWidget* tree = p->TVSLine;
  auto* tabs = p->PCLines->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MeasureLinesPanel::kTreePage).center());
  ASSERT_EQ(p->PCLines->currentIndex(), MeasureLinesPanel::kTreePage);
  auto* expand = w->findChild<QPushButton*>("cxBFullExpand");
  auto* collapse = w->findChild<QPushButton*>("cxBFullCollapse");
  const std::vector<std::pair<QString, QStringList>> sides = {{"AB : 300", {"AC : 500", "AD : 400"}},
                                                              {"BC : 400", {"BA : 300", "BD"}},
                                                              {"CD : 300", {"CA : 500", "CB : 400"}},
                                                              {"DA : 400", {"DB", "DC : 300"}}};
  const auto key = [&](int side, Qt::Key k) {
    tree->setCurrentItem(tree->topLevelItem(side));
    QTest::keyClick(tree, k);
  };
  enum Expect { AllOpen, AllClosed, Unchecked };
  const std::vector<std::pair<std::function<void()>, Expect>> steps = {
      {[&] { QTest::mouseClick(expand, Qt::LeftButton); }, AllOpen},
      {[&] { QTest::mouseClick(expand, Qt::LeftButton); }, AllOpen},
      {[&] { QTest::mouseClick(collapse, Qt::LeftButton); }, AllClosed},
      {[&] { key(1, Qt::Key_Right); }, Unchecked},
      {[&] { QTest::mouseClick(expand, Qt::LeftButton); }, AllOpen},
      {[&] { key(2, Qt::Key_Left); }, Unchecked},
      {[&] { key(0, Qt::Key_Asterisk); }, Unchecked},
      {[&] { QTest::mouseClick(expand, Qt::LeftButton); }, AllOpen},
      {[&] { QTest::mouseClick(expand, Qt::LeftButton); }, AllOpen},
      {[&] { QTest::mouseClick(collapse, Qt::LeftButton); }, AllClosed},
      {[&] { key(3, Qt::Key_Asterisk); }, Unchecked},
      {[&] { QTest::mouseClick(collapse, Qt::LeftButton); }, AllClosed},
      {[&] { QTest::mouseClick(expand, Qt::LeftButton); }, AllOpen},
  };
  for (size_t step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE(step);
    steps[step].first();
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
      QTreeWidgetItem* side = tree->topLevelItem(i);
      EXPECT_EQ(side->text(0), sides[i].first);
      if (side->isExpanded()) {
        QStringList lines;
        for (int j = 0; j < side->childCount(); ++j) {
          lines << side->child(j)->text(0);
          EXPECT_EQ(side->child(j)->childCount(), 0) << lines.last().toStdString();
        }
        EXPECT_EQ(lines, sides[i].second) << i;
      } else {
        ASSERT_EQ(side->childCount(), 1) << i;  // the placeholder that makes it expandable
        EXPECT_EQ(side->child(0)->text(0), "") << i;
      }
      if (steps[step].second != Unchecked) {
        EXPECT_EQ(side->isExpanded(), steps[step].second == AllOpen) << i;
      }
    }
  }
  // A line chosen in the opened tree comes into the edits.
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  EXPECT_EQ(p->ENameLine->text(), "AC");
  EXPECT_EQ(p->ELenLine->text(), "500");
}

// The switch "Строить при вводе значения" enters the chosen line again: cleared, the
// contour waits unbuilt; ticked, it is built from the lines entered so far.
TEST_F(BaseDrawingPage, TheAutoBuildSwitchBuildsFromTheLinesEntered) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  CeilingDocument& doc = Doc(*w);
  p->SGLines->setCurrentCell(1, 1);  // BC, its length in the edits
  ASSERT_EQ(p->ELenLine->text(), "400");
  auto* box = w->findChild<QCheckBox*>("CBAutoBuild");
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(doc.AutoBuild);
  EXPECT_FALSE(doc.IsBuilt);
  EXPECT_FALSE(w->findChild<QAction*>("dxBBShags")->isEnabled());
  EXPECT_EQ(w->StatusBar().PanelText(1), "Периметр: 0 м");
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(doc.AutoBuild);
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(w->StatusBar().PanelText(1), "Периметр: 14 м");
  EXPECT_EQ(doc.Lines->FindByName("BC")->Length, 400);
  EXPECT_TRUE(prompter_.Messages().empty());
}

// A corner taken with the mouse on the base view follows it; the release rebuilds the
// contour and leaves one undo step.
TEST_F(BaseDrawingPage, ACornerDraggedOnTheViewMovesWithTheMouse) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  CeilingDocument& doc = Doc(*w);
  BaseDrawingView* view = Chart1(*w);
  const CPoint* c = doc.Points->FindByName("C");
  const QPointF from(c->X, c->Y);
  const QPoint at = view->Axes().ToPixel(from.x(), from.y()) + QPoint(2, -2);  // within 3 pixels
  const QPoint to = at + QPoint(30, 0);
  const int steps = w->Editor().UndoSteps().Count();
  doc.Modified = false;
  QTest::mousePress(view, Qt::LeftButton, {}, at);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::LeftButton, {}, to);
  c = doc.Points->FindByName("C");
  EXPECT_GT(c->X, from.x() + 10);
  EXPECT_NEAR(c->Y, from.y(), 5);
  EXPECT_EQ(w->Editor().UndoSteps().Count(), steps + 1);
  EXPECT_TRUE(p->cxBBackEdit->isEnabled());
  EXPECT_TRUE(doc.Modified);
  EXPECT_NE(w->StatusBar().PanelText(1), "Периметр: 14 м");
}

// Resizing the window fits the view of the page shown to its drawing again, after a pan too.
TEST_F(BaseDrawingPage, ResizingTheWindowFitsTheBaseViewAgain) {
  auto w = StartRectangle();
  w->resize(1200, 800);
  BaseDrawingView* view = Chart1(*w);
  const auto range = [view] {
    const ChartAxes& a = view->Axes();
    return std::array<double, 4>{a.Bottom.Minimum(), a.Bottom.Maximum(), a.Left.Minimum(), a.Left.Maximum()};
  };
  const QPoint from = view->rect().center(), to = from + QPoint(120, 60);
  QTest::mousePress(view, Qt::RightButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::RightButton, {});
  QCoreApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::RightButton, {}, to);
  const auto panned = range();
  view->FitChart1();
  ASSERT_NE(range(), panned);  // the pan moved the picture
  QTest::mousePress(view, Qt::RightButton, {}, from);
  QCoreApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::RightButton, {}, to);

  w->resize(1300, 850);
  const auto resized = range();
  view->FitChart1();
  EXPECT_EQ(resized, range());
}

// The label switches of the settings menu change the base view's picture at once.
TEST_F(BaseDrawingPage, TheLabelSwitchesRedrawTheView) {
  auto w = StartRectangle();
  BaseDrawingView* view = Chart1(*w);
  for (const char* name : {"cxBETextNamePoint", "cxBETextLineLen", "cxBETextLenDiagonal"}) {
    SCOPED_TRACE(name);
    QAction* label = w->findChild<QAction*>(name);
    const bool down = label->isChecked();
    const QImage before = view->RenderToImage();
    label->trigger();
    EXPECT_NE(label->isChecked(), down);
    EXPECT_NE(view->RenderToImage(), before);
    label->trigger();
    EXPECT_EQ(view->RenderToImage(), before);
  }
}

// A room of 100 corners typed in through the panel; then one length typed again
// rebuilds the contour and refreshes the page. How long that takes is measured by
// BM_TypedLengthRebuiltAndShown in bench/.
TEST_F(BaseDrawingPage, OneRebuildAtAHundredCornersIsShown) {
  constexpr int n = 100;
  auto w = StartRoom(PointNameByNumber(n).c_str());
  MeasureLinesPanel* p = LinesPanel(*w);
  const CLineArray lines = test::SidesAndDiagonalsFromA(test::ConvexRoom(n));
  for (const CLine* line : lines) {
    p->ENameLine->setText(QString::fromStdString(line->Name));
    p->ELenLine->setText(FloatToStr(RoundTo(line->Length, -2)));
    p->cxBEditValueLine->click();
  }
  ASSERT_TRUE(Doc(*w).IsBuilt);
  EXPECT_EQ(p->SGLines->rowCount(), 2 * n - 3);

  p->ENameLine->setText("AC");
  p->ELenLine->setText(FloatToStr(RoundTo(lines.FindByName("AC")->Length, -2)));
  QElapsedTimer clock;
  clock.start();
  p->cxBEditValueLine->click();
  QApplication::processEvents();  // the repaint of the base view
  EXPECT_LT(clock.elapsed(), test::HangBudget().count());
  EXPECT_TRUE(Doc(*w).IsBuilt);
  SaveShot(*w, "room_100.png");
  EXPECT_TRUE(prompter_.Messages().empty());
}

// Filling the tree of 9 corners ((9 - 3) 9 = 54 entries) shows the progress window; of 8 (40) not.
// The window is made, in the language in force, when the first operation shows it.
TEST_F(BaseDrawingPage, ALargeTreeShowsTheProgressWindow) {
  auto w = StartRoom("H");
  EXPECT_FALSE(w->findChild<TfmProgressBar*>());
  prompter_.QueueCornerCount(QString("I"));
  w->findChild<QAction*>("dxBBBuild")->trigger();
  EXPECT_EQ(Doc(*w).PointCount, 9);
  ASSERT_TRUE(w->findChild<TfmProgressBar*>());
  EXPECT_EQ(w->ProgressWindow(), w->findChild<TfmProgressBar*>());
  EXPECT_EQ(w->ProgressWindow()->Comment(), "Идет построение дерева диагоналей...");
  EXPECT_EQ(w->ProgressWindow()->windowTitle(), "Подождите");
  EXPECT_FALSE(w->ProgressWindow()->isVisible());
}

// The ellipse command hands its lines to the same page and driver.
TEST_F(BaseDrawingPage, TheEllipseCommandBuildsThroughTheDriver) {
  auto w = StartRoom("D");
  MeasureLinesPanel* p = LinesPanel(*w);
  TypeEnter(p->ELenLine, "300");
  ASSERT_TRUE(p->cxBBackEdit->isEnabled());
  w->findChild<QSpinBox*>("dxBCountPointByEllipse")->setValue(12);
  w->findChild<QLineEdit*>("dxBR1ByEllipse")->setText("300");
  w->findChild<QLineEdit*>("dxBR2ByEllipse")->setText("200");
  w->findChild<QAction*>("dxBBuildByCircle")->trigger();
  CeilingDocument& doc = Doc(*w);
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.PointCount, 12);
  EXPECT_EQ(w->findChild<QLineEdit*>("dxBEWord")->text(), "L");
  EXPECT_EQ(p->SGLines->rowCount(), 2 * 12 - 3);
  EXPECT_EQ(p->TVSLine->topLevelItemCount(), 12);
  EXPECT_FALSE(p->cxBBackEdit->isEnabled());
  EXPECT_FALSE(p->LUnKnowPoints->isVisible());
  EXPECT_TRUE(w->findChild<QAction*>("dxBBShags")->isEnabled());
  EXPECT_TRUE(prompter_.Messages().empty());
}

// "Построить Полуэллипс" with one radius makes a half circle: the second radius takes
// the first, the corners run along the curve and the diameter closes them. Both radii
// 0 are refused before anything of the design goes.
TEST_F(BaseDrawingPage, TheHalfEllipseCommandBuildsAHalfCircle) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  w->findChild<QSpinBox*>("dxBCountPointByEllipse")->setValue(5);
  w->findChild<QLineEdit*>("dxBR1ByEllipse")->setText("300");
  auto* r2 = w->findChild<QLineEdit*>("dxBR2ByEllipse");
  r2->setText("0");
  w->findChild<QAction*>("dxBBuildByPolCircle")->trigger();
  CeilingDocument& doc = Doc(*w);
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ(r2->text(), "300");
  EXPECT_EQ(doc.PointCount, 5);
  EXPECT_EQ(w->findChild<QLineEdit*>("dxBEWord")->text(), "E");
  EXPECT_EQ(Column(p->SGLines, 1), QStringList({"AB", "BC", "CD", "DE", "AE", "AC", "AD"}));
  EXPECT_EQ(doc.Lines->FindByName("AE")->Length, 600);
  EXPECT_EQ(w->StatusBar().PanelText(2), "Периметр кривых: 9.18 м");  // the four sides along the curve
  EXPECT_TRUE(prompter_.Messages().empty());

  w->findChild<QLineEdit*>("dxBR1ByEllipse")->setText("0");
  r2->setText("0");
  w->findChild<QAction*>("dxBBuildByPolCircle")->trigger();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Радиус окружности не может быть равен нулю!");
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.PointCount, 5);
}

TEST_F(BaseDrawingPage, TooFewCornersChangeNothing) {
  auto w = StartRoom("B");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Слишком мало углов для построения чертежа!");
  EXPECT_FALSE(Doc(*w).WasBuilt);
  EXPECT_EQ(w->findChild<QLineEdit*>("dxBEWord")->text(), "C");
  EXPECT_EQ(Doc(*w).PointCount, 0);
}

// The window's own corner-count dialog on the first visit of the page: the typed name
// shows its count, "Принять" starts the measurement.
TEST_F(BaseDrawingPage, TheWindowsCornerCountDialogStartsTheMeasurement) {
  TfmMainOptions options;  // no scripted prompter: the window's dialogs
  options.SystemLocale = QLocale(QLocale::Russian, QLocale::Russia);
  auto w = std::make_unique<TfmMain>(options);
  w->MakePages();
  w->show();
  QString count;
  QTimer::singleShot(0, [&count] {
    auto* dialog = qobject_cast<TfmSetCountPoint*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>("TEEndPoint");
    name->selectAll();
    QTest::keyClicks(name, "E");
    count = dialog->findChild<QLabel*>("LCountPoint")->text();
    QTest::mouseClick(dialog->findChild<QPushButton*>("cxButton1"), Qt::LeftButton);
  });
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  EXPECT_EQ(count, "5");
  EXPECT_EQ(Doc(*w).PointCount, 5);
  EXPECT_EQ(w->findChild<QLineEdit*>("dxBEWord")->text(), "E");
  EXPECT_EQ(LinesPanel(*w)->SGLines->rowCount(), 5);
  Doc(*w).Modified = false;  // closing asks nothing
}

TEST(SetCountPointDialog, NameAndCountFollowEachOther) {
  TfmSetCountPoint dialog;
  EXPECT_EQ(dialog.windowTitle(), "Определение количества углов");
  EXPECT_EQ(dialog.TEEndPoint->text(), "C");
  dialog.SBPoints->setValue(27);
  EXPECT_EQ(dialog.TEEndPoint->text(), "A1");
  EXPECT_EQ(dialog.LCountPoint->text(), "27");
  dialog.TEEndPoint->clear();
  QTest::keyClicks(dialog.TEEndPoint, "B");
  EXPECT_EQ(dialog.LCountPoint->text(), "2");
  EXPECT_EQ(dialog.TEEndPoint->text(), "B");
  QTest::keyClicks(dialog.TEEndPoint, "x");
  EXPECT_EQ(dialog.LCountPoint->text(), "0");
  EXPECT_FALSE(dialog.LockSpinEvents);
}

TEST(SetCountPointDialog, TheWindowsPrompterRunsIt) {
  MainWindowPrompter prompter;
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TfmSetCountPoint*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TEEndPoint->text(), "E");
    EXPECT_EQ(dialog->LCountPoint->text(), "5");
    dialog->TEEndPoint->setText("Z1");
    dialog->cxButton1->click();
  });
  EXPECT_EQ(prompter.AskCornerCount({"", "", "E", 5}), std::optional<QString>("Z1"));
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(prompter.AskCornerCount({"", "", "E", 5}), std::nullopt);
}

}  // namespace
}  // namespace quodrel
