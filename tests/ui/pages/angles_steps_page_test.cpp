// The corner angles of the lines panel, the step-by-step building, the mirror and
// the turn, as the user works them on the base-drawing page.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "built_room_fixture.h"
#include "geometry/point_array.h"
#include "measure/value_line.h"
#include "ui/views/base_drawing_view.h"
#include "ui/views/shapes_view.h"

namespace quodrel {
namespace {

class AnglesAndSteps : public test::BuiltRoomFixture {
 protected:
  static QStringList Column(const QTableWidget* grid, int column) {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r) texts << (grid->item(r, column) ? grid->item(r, column)->text() : "");
    return texts;
  }
  static void ExpectAt(const CeilingDocument& doc, int i, double x, double y) {
    EXPECT_NEAR(doc.Points->GetItem(i)->X, x, 1e-9) << i;
    EXPECT_NEAR(doc.Points->GetItem(i)->Y, y, 1e-9) << i;
  }
  // The document unmarked, as after saving.
  static void Unmark(TfmMain& w) {
    Doc(w).Modified = false;
    Doc(w).DocumentName = "room.tvr";
  }
};

TEST_F(AnglesAndSteps, ARightAngleAtBBuildsTheRectangle) {
  auto w = StartRectangle(false);
  MeasureLinesPanel* p = LinesPanel(*w);
  CeilingDocument& doc = Doc(*w);
  ASSERT_FALSE(doc.IsBuilt);
  p->PCLines->setCurrentIndex(MeasureLinesPanel::kAnglesPage);
  QTableWidget* grid = p->SGPointsAngle;
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "№");
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Угол");
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Градус");
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D"}));
  EXPECT_EQ(Column(grid, 2), QStringList({"0", "0", "0", "0"}));
  EXPECT_TRUE(p->cxB90G->isEnabled());

  grid->setCurrentCell(1, 1);
  p->cxB90G->click();
  EXPECT_EQ(p->EAngle->text(), "90");
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.Lines->FindByName("AC")->Length, 500);
  EXPECT_EQ(Column(grid, 2), QStringList({"90", "90", "90", "90"}));
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_TRUE(p->cxBBackEdit->isEnabled());
  EXPECT_TRUE(w->findChild<QAction*>("dxBBShags")->isEnabled());
  SaveShot(*w, "corner_angles.png");

  // Typed into the box: only digits go in, Enter applies; an empty box does nothing.
  const int undo = w->Editor().UndoSteps().Count();
  TypeEnter(*w, p->EAngle, "-4,5");
  EXPECT_EQ(p->EAngle->text(), "45");
  EXPECT_EQ(doc.Lines->FindByName("AC")->Length, 283.36);  // 45 degrees between 300 and 400
  EXPECT_EQ(w->Editor().UndoSteps().Count(), undo + 1);
  p->EAngle->clear();
  Key(*w, Qt::Key_Return);
  EXPECT_EQ(w->Editor().UndoSteps().Count(), undo + 1);
  EXPECT_EQ(doc.Lines->FindByName("AC")->Length, 283.36);

  // Above 180 the box shows what was applied.
  p->EAngle->setText("200");
  p->cxBApplyAngle->click();
  EXPECT_EQ(p->EAngle->text(), "180");
  EXPECT_EQ(doc.Lines->FindByName("AC")->Length, 700);

  // The fixed angles write themselves into the box and apply.
  for (const auto& [button, degrees, diagonal] :
       {std::tuple{p->cxB45G, "45", 283.36}, {p->cxB180G, "180", 700.0}, {p->cxB90G, "90", 500.0}}) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(p->EAngle->text(), degrees);
    EXPECT_EQ(doc.Lines->FindByName("AC")->Length, diagonal) << degrees;
  }
}

TEST_F(AnglesAndSteps, AnAngleNextToAnUnmeasuredSideIsRefused) {
  auto w = StartRoom("E");
  MeasureLinesPanel* p = LinesPanel(*w);
  TypeEnter(*w, p->ELenLine, "300");  // AB
  p->PCLines->setCurrentIndex(MeasureLinesPanel::kAnglesPage);
  p->SGPointsAngle->setCurrentCell(1, 1);
  prompter_.ClearRecords();
  p->cxB45G->click();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Длина стороны BC задана не верно!");
  EXPECT_EQ(Doc(*w).Lines->Count(), 5);
}

TEST_F(AnglesAndSteps, StepByStepAsksForEachTriangleAndMarksTheDocument) {
  auto w = StartRectangle();
  CeilingDocument& doc = Doc(*w);
  Unmark(*w);
  prompter_.ClearRecords();
  prompter_.QueueButton(PromptButton::Yes);
  prompter_.QueueButton(PromptButton::Yes);
  w->findChild<QAction*>("dxBBShags")->trigger();
  ASSERT_EQ(prompter_.Messages().size(), 2u);
  EXPECT_EQ(prompter_.Messages()[1].text, "Треугольник  A C D\nПостроен правильно?");
  ExpectAt(doc, 2, 400, 300);
  ExpectAt(doc, 3, 400, 0);
  EXPECT_FALSE(w->PageOf<MeasurePage>().Chart1()->Interaction().StepBuildRunning);
  EXPECT_EQ(w->Ribbon()->DocumentName(), "* room.tvr");

  // Cancel: the contour and the mark are as they were.
  Unmark(*w);
  doc.Points->SetCoords(2, 402, 301);
  prompter_.QueueButton(PromptButton::Cancel);
  w->findChild<QAction*>("dxBBShags")->trigger();
  ExpectAt(doc, 2, 402, 301);
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(AnglesAndSteps, MirrorAndTurnMarkTheDocument) {
  auto w = StartRectangle();
  CeilingDocument& doc = Doc(*w);
  // The mirror toggle is on no bar of the ribbon.
  EXPECT_EQ(w->findChild<QToolButton*>("dxBBInvert"), nullptr);
  Unmark(*w);
  QAction* invert = w->findChild<QAction*>("dxBBInvert");
  ASSERT_FALSE(invert->isChecked());
  invert->trigger();  // down, and applied to the views
  EXPECT_TRUE(doc.Inverted);
  ShapesView& shapes = *w->PageOf<ShapesPage>().Chart2();
  for (const ChartAxes* axes : {&Chart1(*w)->Axes(), &shapes.Axes(), &Chart3(*w)->Axes()})
    EXPECT_TRUE(axes->Bottom.Inverted());
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(w->Ribbon()->DocumentName(), "* room.tvr");
  ExpectAt(doc, 2, 400, 300);  // only the views are mirrored
  // A new build keeps the mirror.
  TypeEnter(*w, LinesPanel(*w)->ENameLine, "AC");
  TypeEnter(*w, LinesPanel(*w)->ELenLine, "500");
  EXPECT_TRUE(Chart1(*w)->Axes().Bottom.Inverted());
  SaveShot(*w, "mirrored.png");

  Unmark(*w);
  w->findChild<QAction*>("dxBBRotate")->trigger();
  ExpectAt(doc, 2, 300, -400);
  EXPECT_EQ(w->Ribbon()->DocumentName(), "* room.tvr");
  EXPECT_TRUE(prompter_.Messages().empty());

  // A new document shows the views unmirrored again.
  w->ResetDocument();
  EXPECT_FALSE(Chart1(*w)->Axes().Bottom.Inverted());
  EXPECT_FALSE(shapes.Axes().Bottom.Inverted());
}

}  // namespace
}  // namespace quodrel
