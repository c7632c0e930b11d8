/*
 * Tests PolygonFigureTree, the tree of a polygon figure's sides and diagonals together with its
 * name and length edits. The fixture gives the document a 400 x 300 ceiling with four corners and
 * builds the tree with the fixture's editor, prompter and texts and a fixed placement. It then
 * sets four corners. Enter fills both edits and applies them as a user would, and the tests read
 * the root texts, the figure's lines and the messages the scripted prompter kept.
 */
#include "ui/pages/polygon_figure_tree.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/scripted_prompter.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "editor_fixture.h"

namespace quodrel {
namespace {

class PolygonFigureTreeTest : public ::testing::Test, public test::EditorFixture {
 protected:
  PolygonFigureTreeTest() {
    user.AllLineInTreView = false;
    doc.Points = std::make_unique<CPointArray>();
    doc.Points->AddAutoNamedXY(0, 0, false);
    doc.Points->AddAutoNamedXY(0, 300, false);
    doc.Points->AddAutoNamedXY(400, 300, false);
    doc.Points->AddAutoNamedXY(400, 0, false);
    // The placement callback always answers the same values, which later show up as the first
    // figure corner placed at (10, 10).
    tree = std::make_unique<PolygonFigureTree>(
        editor, [this]() -> Prompter& { return prompter; }, texts,
        [] { return PolygonPlacement{"A", "B", 10, 10, 0, 0}; });
    // Four corners give the sides AB, BC, CD and AD as root items, with the first one selected.
    tree->SetCornerCount(4);
  }

  QStringList RootTexts() const {
    QStringList texts;
    for (int i = 0; i < tree->Tree()->topLevelItemCount(); ++i) texts << tree->Tree()->topLevelItem(i)->text(0);
    return texts;
  }

  // Filling both edits and calling ApplyTypedLength does the same as confirming a length in the
  // page.
  void Enter(const char* name, const char* length) {
    tree->NameEdit()->setText(QString::fromUtf8(name));
    tree->LengthEdit()->setText(QString::fromUtf8(length));
    tree->ApplyTypedLength();
  }

  std::unique_ptr<PolygonFigureTree> tree;
};

TEST_F(PolygonFigureTreeTest, FourCornersListTheirSidesAndOnlyTheFirstTwoExpand) {
  EXPECT_EQ(RootTexts(), (QStringList{"AB", "BC", "CD", "AD"}));
  // A root with one child has a placeholder that lets it expand; here only AB and BC have one.
  const int placeholders[] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tree->Tree()->topLevelItem(i)->childCount(), placeholders[i]) << i;
  EXPECT_EQ(tree->NameEdit()->text(), "AB");  // the first node is selected

  // Dropping to two corners is refused, so the existing sides stay listed.
  tree->SetCornerCount(2);  // refused: the lists and tree stay
  EXPECT_EQ(RootTexts().size(), 4);
}

TEST_F(PolygonFigureTreeTest, EnteredLengthsAdvanceAndDiagonalsShowUnderTheirSide) {
  Enter("AB", "300");
  EXPECT_EQ(RootTexts()[0], "AB : 300");
  EXPECT_EQ(tree->NameEdit()->text(), "BC");  // moved on
  Enter("BC", "0");
  EXPECT_EQ(RootTexts()[1], "BC : 0");
  Enter("CD", "");  // a side's length cannot be emptied: it only moves on
  EXPECT_EQ(tree->NameEdit()->text(), "AD");

  // Entering the diagonal AC adds a fifth line. It shows under AB with its length while AB is
  // expanded, and collapsing AB leaves one empty placeholder child.
  Enter("AC", "500");
  ASSERT_EQ(tree->FigureLines()->Count(), 5);
  QTreeWidgetItem* ab = tree->Tree()->topLevelItem(0);
  ab->setExpanded(true);
  ASSERT_EQ(ab->childCount(), 1);
  EXPECT_EQ(ab->child(0)->text(0), "AC : 500");
  ab->setExpanded(false);
  ASSERT_EQ(ab->childCount(), 1);
  EXPECT_EQ(ab->child(0)->text(0), "");

  // Unlike a side, a diagonal given an empty length is removed again, leaving four lines.
  Enter("AC", "");
  EXPECT_EQ(tree->FigureLines()->Count(), 4);

  // X is not a corner of the figure, so the prompter records one message and no line is added.
  Enter("AX", "100");
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Угол X не найден!\nПроверьте правильность ввода стороны.");
}

TEST_F(PolygonFigureTreeTest, ADiagonalListedInTheTreeTakesItsLengthAndThePolygonIsPreviewed) {
  // All four sides are 100 long, so the figure is a square.
  for (const char* side : {"AB", "BC", "CD", "AD"}) Enter(side, "100");
  // Under BC: the line to the corner after C, before it has a length.
  QTreeWidgetItem* bc = tree->Tree()->topLevelItem(1);
  bc->setExpanded(true);
  ASSERT_EQ(bc->childCount(), 1);
  EXPECT_EQ(bc->child(0)->text(0), "BD");
  tree->Tree()->setCurrentItem(bc->child(0));
  EXPECT_EQ(tree->NameEdit()->text(), "BD");
  EXPECT_EQ(tree->LengthEdit()->text(), "");
  // 141.42 is about 100 times the square root of 2, the diagonal of a square with side 100.
  tree->LengthEdit()->setText("141.42");
  tree->ApplyTypedLength();
  // An applied length reaches doc.FigureLines as well as the tree's own list, and the diagonal's
  // node shows it.
  ASSERT_EQ(doc.FigureLines->Count(), 5);
  EXPECT_EQ((*doc.FigureLines)[4]->Name, "BD");
  EXPECT_EQ(bc->child(0)->text(0), "BD : 141.42");
  // The square placed on the 400 x 300 ceiling: its first corner 10 along the side
  // from A and 10 inside, the others on the ceiling.
  ASSERT_TRUE(doc.FigurePoints);
  ASSERT_EQ(doc.FigurePoints->Count(), 4);
  EXPECT_NEAR(doc.FigurePoints->GetItem(0)->X, 10, 0.01);
  EXPECT_NEAR(doc.FigurePoints->GetItem(0)->Y, 10, 0.01);
  for (const CPoint* corner : *doc.FigurePoints) {
    EXPECT_GT(corner->X, -0.01);
    EXPECT_LT(corner->X, 400);
    EXPECT_GT(corner->Y, -0.01);
    EXPECT_LT(corner->Y, 300);
  }
  EXPECT_EQ(doc.Points->Count(), 4);  // the ceiling itself is not changed
  EXPECT_TRUE(doc.Points->InnerContours->IsEmpty());
}

TEST_F(PolygonFigureTreeTest, TheLengthEditTakesNumbersOnly) {
  QLineEdit* edit = tree->LengthEdit();
  edit->clear();
  // After typing ".1,5.a" the edit holds "1.5": letters and extra separators do not stay.
  QTest::keyClicks(edit, ".1,5.a");
  EXPECT_EQ(edit->text(), "1.5");

  // Enter applies.
  tree->NameEdit()->setText("AB");
  // Return in the length edit applies the typed length to the line named in the name edit.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ((*tree->FigureLines())[0]->Length, 1.5);
}

TEST_F(PolygonFigureTreeTest, NothingIsAppliedWithoutACeiling) {
  // With no ceiling points, applying a length leaves the side's length unknown and its root text
  // unchanged.
  doc.Points->Clear();
  Enter("AB", "300");
  EXPECT_TRUE((*tree->FigureLines())[0]->IsLengthUnknown());
  EXPECT_EQ(RootTexts()[0], "AB");
}

}  // namespace
}  // namespace quodrel
