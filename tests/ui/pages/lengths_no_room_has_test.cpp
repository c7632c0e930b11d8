// Lengths no room can have, typed on the lines panel and the angles page of the
// shown window: the room is not taken as built crossed, folded or flat; the user
// is told that the lengths do not close, and the lines stay as typed. A line name
// that is one corner is refused with a message that names it.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "built_room_fixture.h"
#include "geometry/point_array.h"
#include "ui/shell/status_bar.h"

namespace quodrel {
namespace {

constexpr char kNotClosed[] =
    "Размеры не сходятся: контур пересекает сам себя или не имеет площади!\n"
    "Проверьте введенные длины сторон и диагоналей.";

class LengthsNoRoomHas : public test::BuiltRoomFixture {
 protected:
  static QString LengthShown(MeasureLinesPanel* p, int row) { return p->SGLines->item(row, 2)->text(); }

  // Told once that the lengths do not close; nothing is built, the drawing's
  // commands are off and the perimeter shows 0.
  void ExpectToldNotClosed(TfmMain& w) {
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, kNotClosed);
    EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Warning);
    EXPECT_FALSE(Doc(w).IsBuilt);
    EXPECT_EQ(w.StatusBar().PanelText(1), "Периметр: 0 м");
    EXPECT_FALSE(LinesPanel(w)->LCalcError->isVisible());
    EXPECT_FALSE(w.findChild<QAction*>("dxBBShags")->isEnabled());
  }
};

// The rectangle 300 x 400 with both diagonals, then AB typed 3000 (for 300): it was
// built crossed, CD across AB, at 71.52 % in red. Typed right again, it builds.
TEST_F(LengthsNoRoomHas, ATypoThatWouldCrossTheRoomIsTold) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  TypeEnter(*w, p->ENameLine, "BD");
  TypeEnter(*w, p->ELenLine, "500");
  ASSERT_TRUE(Doc(*w).IsBuilt);
  prompter_.ClearRecords();

  TypeEnter(*w, p->ENameLine, "AB");
  TypeEnter(*w, p->ELenLine, "3000");
  ExpectToldNotClosed(*w);
  EXPECT_EQ(Doc(*w).Lines->FindByName("AB")->Length, 3000);
  EXPECT_EQ(LengthShown(p, 0), "3000");

  prompter_.ClearRecords();
  TypeEnter(*w, p->ENameLine, "AB");
  TypeEnter(*w, p->ELenLine, "300");
  EXPECT_TRUE(Doc(*w).IsBuilt);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(w->StatusBar().PanelText(1), "Периметр: 14 м");
}

// The rectangle with AC only, then AB typed 1000, more than AC and BC together: it
// was built with C on AB, BC running back along it.
TEST_F(LengthsNoRoomHas, ATriangleThatCannotBeIsNotFoldedIntoTheRoom) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  prompter_.ClearRecords();
  TypeEnter(*w, p->ENameLine, "AB");
  TypeEnter(*w, p->ELenLine, "1000");
  ExpectToldNotClosed(*w);
  EXPECT_EQ(LengthShown(p, 0), "1000");
  EXPECT_EQ(Doc(*w).Lines->FindByName("AC")->Length, 500);
}

// The four sides, then 180 degrees at B on the "Углы" tab with "Задать угол": AC
// becomes 700 and the room was built flat, with no word.
TEST_F(LengthsNoRoomHas, AStraightAngleThatFlattensTheRoomIsTold) {
  auto w = StartRectangle(false);
  MeasureLinesPanel* p = LinesPanel(*w);
  p->PCLines->setCurrentIndex(MeasureLinesPanel::kAnglesPage);
  p->SGPointsAngle->setCurrentCell(1, 1);
  prompter_.ClearRecords();
  p->EAngle->setFocus();
  p->EAngle->selectAll();
  Type(*w, "180");
  QTest::mouseClick(p->cxBApplyAngle, Qt::LeftButton);
  EXPECT_EQ(Doc(*w).Lines->FindByName("AC")->Length, 700);
  ExpectToldNotClosed(*w);

  // A right angle builds the rectangle.
  prompter_.ClearRecords();
  QTest::mouseClick(p->cxB90G, Qt::LeftButton);
  EXPECT_TRUE(Doc(*w).IsBuilt);
  EXPECT_TRUE(prompter_.Messages().empty());
}

// The rectangle 350 x 520 by its sides, then angles at B on the "Углы" tab: the grid
// shows the angles of the room that stands. An angle whose outline no room has
// (0 folds C back onto A, 180 lays the room flat) is told and builds nothing, and
// the grid shows no angles, as for corners not placed: it showed the refused
// outline's A 180, B 0, C 180, D 0.
TEST_F(LengthsNoRoomHas, TheAnglesOfARefusedOutlineAreNotShown) {
  auto w = StartRoom("D");
  MeasureLinesPanel* p = LinesPanel(*w);
  for (const char* length : {"350", "520", "350", "520"}) TypeEnter(*w, p->ELenLine, length);
  auto* tabs = p->PCLines->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MeasureLinesPanel::kAnglesPage).center());
  QTableWidget* grid = p->SGPointsAngle;
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
  ASSERT_EQ(grid->currentRow(), 1);
  const QStringList right = {"90", "90", "90", "90"};
  const QStringList none = {"0", "0", "0", "0"};
  const struct {
    const char* angle;
    double diagonal;
    bool built;
    QStringList shown;
  } steps[] = {{"90", 626.82, true, right},
               {"0", 170, false, none},
               {"90", 626.82, true, right},
               {"180", 870, false, none},
               {"45", 368.12, true, {"135", "45", "135", "45"}}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.angle);
    prompter_.ClearRecords();
    TypeEnter(*w, p->EAngle, step.angle);
    EXPECT_EQ(Doc(*w).Lines->FindByName("AC")->Length, step.diagonal);
    if (step.built) {
      EXPECT_TRUE(Doc(*w).IsBuilt);
      EXPECT_TRUE(prompter_.Messages().empty());
    } else {
      ExpectToldNotClosed(*w);
    }
    QStringList degrees;
    for (int r = 0; r < grid->rowCount(); ++r) degrees << grid->item(r, 2)->text();
    EXPECT_EQ(degrees, step.shown);
    EXPECT_EQ(grid->item(1, 1)->text(), "B");
    EXPECT_EQ(grid->currentRow(), 1);
  }
}

// The rectangle 350 x 520 with AC 626.82, built, then "Построить пошагово" answered
// as the table says. Each corner is offered first where the outline can still end
// as a room: with C turned over, D comes left of A, the room mirrored. Answers that
// leave the outline crossed are told, and the room stays as it was: it was kept
// with BC crossing DA and the area 0.
TEST_F(LengthsNoRoomHas, TheStepByStepBuildEndsWithARoomOrKeepsTheOneBefore) {
  using B = PromptButton;
  const struct {
    const char* name;
    std::vector<PromptButton> answers;  // for A B C, then for A C D
    bool told;
    double cx, dx;  // where C and D end, when not told
  } cases[] = {
      {"as offered", {B::Yes, B::Yes}, false, 520, 520},
      {"C turned over", {B::No, B::Yes, B::Yes}, false, -520, -520},
      {"C and D turned over", {B::No, B::Yes, B::No, B::Yes}, true, 0, 0},
      {"D turned over", {B::Yes, B::No, B::Yes}, true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = StartRoom("D");
    MeasureLinesPanel* p = LinesPanel(*w);
    for (const char* length : {"350", "520", "350", "520"}) TypeEnter(*w, p->ELenLine, length);
    TypeEnter(*w, p->ENameLine, "AC");
    TypeEnter(*w, p->ELenLine, "626.82");
    CeilingDocument& doc = Doc(*w);
    ASSERT_TRUE(doc.IsBuilt);
    std::vector<std::pair<double, double>> before;
    for (const CPoint* corner : *doc.Points) before.emplace_back(corner->X, corner->Y);
    doc.Modified = false;
    prompter_.ClearRecords();
    for (PromptButton answer : c.answers) prompter_.QueueButton(answer);

    w->findChild<QAction*>("dxBBShags")->trigger();
    EXPECT_TRUE(prompter_.AllAnswersUsed());
    const std::vector<PromptMessage> asked = prompter_.Messages();
    ASSERT_EQ(asked.size(), c.answers.size() + (c.told ? 1 : 0));
    EXPECT_EQ(asked[0].text, "Треугольник  A B C\nПостроен правильно?");
    EXPECT_EQ(asked[c.answers.size() - 1].text, "Треугольник  A C D\nПостроен правильно?");
    EXPECT_TRUE(doc.IsBuilt);
    EXPECT_TRUE(w->findChild<QAction*>("dxBBShags")->isEnabled());
    if (c.told) {
      EXPECT_EQ(asked.back().text, kNotClosed);
      EXPECT_EQ(asked.back().icon, PromptIcon::Warning);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(doc.Points->GetItem(i)->X, before[i].first) << i;
        EXPECT_EQ(doc.Points->GetItem(i)->Y, before[i].second) << i;
      }
      EXPECT_NEAR(doc.BaseArea, 182000, 0.01);
      EXPECT_FALSE(doc.Modified);
    } else {
      EXPECT_NEAR(doc.Points->GetItem(2)->X, c.cx, 0.01);
      EXPECT_NEAR(doc.Points->GetItem(2)->Y, 350, 0.01);
      EXPECT_NEAR(doc.Points->GetItem(3)->X, c.dx, 0.01);
      EXPECT_NEAR(doc.Points->GetItem(3)->Y, 0, 0.01);
      EXPECT_TRUE(doc.Modified);
    }
    EXPECT_EQ(w->StatusBar().PanelText(1), "Периметр: 17.4 м");
  }
}

// "A" typed as the line's name with a length: the message named nothing ("Угол  не
// найден!"); it names the line as typed, and no line is added.
TEST_F(LengthsNoRoomHas, ALineNamedByOneCornerIsNotFound) {
  auto w = StartRectangle();
  MeasureLinesPanel* p = LinesPanel(*w);
  prompter_.ClearRecords();
  TypeEnter(*w, p->ENameLine, "A");
  TypeEnter(*w, p->ELenLine, "250");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Отрезок «A» не найден!");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(Doc(*w).Lines->GetCount(), 5);
  EXPECT_EQ(p->SGLines->rowCount(), 5);
  EXPECT_TRUE(Doc(*w).IsBuilt);
}

}  // namespace
}  // namespace quodrel
