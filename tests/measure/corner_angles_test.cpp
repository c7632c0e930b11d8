#include "measure/corner_angles.h"

#include <gtest/gtest.h>

#include "measure/value_line.h"
#include "measure_fixture.h"

namespace quodrel {
namespace {

class CornerAngles : public testing::Test, public test::MeasureFixture {
 protected:
  AngleEntryResult Apply(int corner, const QString& angle) {
    const AngleEntryOutcome out = ApplyCornerAngle(editor, corner, angle);
    Show(out.Command);
    lastBuild = out.Command.Build.value_or(BuildOutcome::NotTriggered);
    return out.Entry;
  }
  BuildOutcome lastBuild = BuildOutcome::NotTriggered;
  const CValueLine& TopUndo() const { return *editor.UndoSteps().Last(); }
};

// The law of cosines from the two sides at corner B of ABCD; the diagonal AC is
// added and recorded as an addition.
TEST_F(CornerAngles, AnAngleBecomesTheDiagonalBetweenTheNeighbours) {
  const struct {
    double ab, bc;
    const char* angle;
    double ac;
  } cases[] = {{300, 300, "45", 229.61}, {300, 400, "90", 500}, {300, 400, "180", 700}, {300, 400, "0", 100}};
  for (const auto& c : cases) {
    StartRoom(4);
    Type("AB", c.ab);
    Type("BC", c.bc);
    doc.Modified = false;
    const AngleEntryResult r = Apply(1, c.angle);
    EXPECT_EQ(r.Action, AngleAction::Applied) << c.angle;
    EXPECT_EQ(r.Diagonal, "AC");
    EXPECT_EQ(r.Length, c.ac) << c.angle;
    EXPECT_EQ(LengthOf("AC"), c.ac) << c.angle;
    EXPECT_EQ(TopUndo().Name, "AC");
    EXPECT_EQ(TopUndo().OldValue, -1);
    EXPECT_EQ(TopUndo().NewValue, c.ac);
    EXPECT_TRUE(doc.Modified);
    EXPECT_FALSE(r.Clamped);
  }
  EXPECT_TRUE(prompter.Asked().empty());
}

// At A the neighbours are E and B: the diagonal is BE, named in byte order; a
// second angle changes it and records the old length.
TEST_F(CornerAngles, TheDiagonalIsNamedInByteOrderAndChangedWhenItExists) {
  StartRoom(5);
  for (const char* side : {"AB", "BC", "CD", "DE", "AE"}) Type(side, 300);
  EXPECT_EQ(AngleDiagonalName(*doc.Points, 0), "BE");
  EXPECT_EQ(AngleDiagonalName(*doc.Points, 4), "AD");
  ASSERT_EQ(Apply(0, "90").Action, AngleAction::Applied);
  EXPECT_EQ(doc.Lines->Last()->Name, "BE");
  EXPECT_EQ(TopUndo().Name, "BE");
  EXPECT_EQ(LengthOf("BE"), 424.26);

  const int lines = doc.Lines->Count();
  ASSERT_EQ(Apply(0, "180").Action, AngleAction::Applied);
  EXPECT_EQ(doc.Lines->Count(), lines);
  EXPECT_EQ(LengthOf("BE"), 600);
  EXPECT_EQ(TopUndo().OldValue, 424.26);
  EXPECT_EQ(TopUndo().NewValue, 600);
}

// In a triangle the two neighbours are joined by a side: the angle sets that side,
// and the three sides build the room.
TEST_F(CornerAngles, InATriangleTheAngleSetsTheThirdSide) {
  StartRoom(3);
  Type("AB", 300);
  Type("BC", 400);
  const int lines = doc.Lines->Count();
  const AngleEntryResult r = Apply(1, "90");
  EXPECT_EQ(lastBuild, BuildOutcome::Built);
  EXPECT_EQ(doc.Lines->Count(), lines);
  EXPECT_EQ(LengthOf("AC"), 500);
  EXPECT_EQ(TopUndo().OldValue, kUnset);
  const std::vector<AngleGridRow> rows = AngleGridRows(doc);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].Number, "2");
  EXPECT_EQ(rows[1].Name, "B");
  EXPECT_EQ(rows[1].Degrees, "90");
  EXPECT_EQ(rows[0].Degrees, "53.13");
}

TEST_F(CornerAngles, AboveOneHundredAndEightyTheLargestAngleIsApplied) {
  StartRoom(4);
  Type("AB", 300);
  Type("BC", 400);
  for (const char* text : {"200", "1000"}) {
    const AngleEntryResult r = Apply(1, text);
    EXPECT_TRUE(r.Clamped) << text;
    EXPECT_EQ(LengthOf("AC"), 700) << text;
  }
}

// An empty box is no angle: nothing is recorded, built or marked.
TEST_F(CornerAngles, AnEmptyBoxAppliesNothing) {
  StartRoom(4);
  Type("AB", 300);
  Type("BC", 400);
  doc.Modified = false;
  const int undo = editor.UndoSteps().Count();
  for (const char* text : {"", " "}) {
    const AngleEntryResult r = Apply(1, text);
    EXPECT_EQ(r.Action, AngleAction::Nothing);
    EXPECT_FALSE(r.Clamped);
  }
  EXPECT_EQ(Apply(7, "90").Action, AngleAction::Nothing);
  EXPECT_EQ(doc.Lines->FindByName("AC"), nullptr);
  EXPECT_EQ(editor.UndoSteps().Count(), undo);
  EXPECT_FALSE(doc.Modified);
  EXPECT_TRUE(prompter.Asked().empty());
}

// A side at the corner without a length would give a meaningless diagonal: the
// angle is refused with the message naming that side.
TEST_F(CornerAngles, AnUnmeasuredSideAtTheCornerIsNamedAndNothingChanges) {
  StartRoom(5);
  Type("AB", 300);
  doc.Modified = false;
  const int undo = editor.UndoSteps().Count();
  const int lines = doc.Lines->Count();
  EXPECT_EQ(Apply(1, "90").Action, AngleAction::Refused);
  EXPECT_EQ(Apply(0, "90").Action, AngleAction::Refused);
  EXPECT_EQ(Shown(), QStringList({"Длина стороны BC задана не верно!", "Длина стороны AE задана не верно!"}));
  EXPECT_EQ(prompter.Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Warning);
  EXPECT_EQ(doc.Lines->Count(), lines);
  EXPECT_EQ(editor.UndoSteps().Count(), undo);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(CornerAngles, TheGridShowsTheBuiltAnglesAndZeroForUnplacedCorners) {
  StartRoom(4);
  for (const AngleGridRow& row : AngleGridRows(doc)) EXPECT_EQ(row.Degrees, "0");
  for (const auto& [name, length] : {std::pair{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}}) Type(name, length);
  Apply(1, "90");
  ASSERT_EQ(lastBuild, BuildOutcome::Built);
  const std::vector<AngleGridRow> rows = AngleGridRows(doc);
  ASSERT_EQ(rows.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[size_t(i)].Number, QString::number(i + 1));
    EXPECT_EQ(rows[size_t(i)].Name, QString(QChar(u'A' + i)));
    EXPECT_EQ(rows[size_t(i)].Degrees, "90");
  }
}

}  // namespace
}  // namespace quodrel
