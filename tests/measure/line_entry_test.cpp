/*
 * Tests typing a line name with a length. Type returns the action taken: Changed, Added, Deleted,
 * MovedOn or Refused. Each test then checks the lines, the undo records, the Modified flag and the
 * prompter messages. The fixture starts a five-corner room and clears Modified, so every test
 * begins with five unmeasured sides and no pending change. Corners may be typed in either order:
 * the line keeps its stored name, while the undo record keeps the name as typed.
 */
#include "measure/line_entry.h"

#include <gtest/gtest.h>

#include "geometry/contour_reach.h"
#include "geometry/line_array.h"
#include "measure/value_line.h"
#include "measure_fixture.h"

namespace quodrel {
namespace {

class LineEntry : public testing::Test, public test::MeasureFixture {
 protected:
  LineEntry() {
    StartRoom(5);
    doc.Modified = false;
  }
  // Reads the newest undo record, so it needs at least one typed change before it is called.
  const CValueLine& TopUndo() const { return *editor.UndoSteps().Last(); }
};

TEST_F(LineEntry, ALengthGoesIntoTheLineWhicheverWayItIsNamed) {
  // Changing a side sets both Length and CalcLength. The undo record holds kUnset as the old value
  // and 300 as the new one.
  EXPECT_EQ(Type("AB", "300").Action, LineEntryAction::Changed);
  EXPECT_EQ(LengthOf("AB"), 300);
  EXPECT_EQ(doc.Lines->FindByName("AB")->CalcLength, 300);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(TopUndo().Name, "AB");
  EXPECT_EQ(TopUndo().OldValue, kUnset);
  EXPECT_EQ(TopUndo().NewValue, 300);

  // A comma works as the decimal separator, so "250,5" becomes 250.5.
  EXPECT_EQ(Type("EA", "250,5").Action, LineEntryAction::Changed);  // the closing side as the tree shows it
  EXPECT_EQ(LengthOf("AE"), 250.5);
  EXPECT_EQ(TopUndo().Name, "EA");

  // A diagonal that is not yet present is appended after the five sides. Its undo OldValue of -1
  // marks it as added.
  EXPECT_EQ(Type("AC", "410").Action, LineEntryAction::Added);
  EXPECT_EQ(doc.Lines->GetItem(5)->Name, "AC");
  EXPECT_EQ(TopUndo().OldValue, -1);
  EXPECT_EQ(Type("CA", "420").Action, LineEntryAction::Changed);
  EXPECT_EQ(LengthOf("AC"), 420);
  EXPECT_EQ(doc.Lines->GetCount(), 6);
  // DB is stored as BD, with its corners in sequence order, while the undo record keeps DB.
  EXPECT_EQ(Type("DB", "380").Action, LineEntryAction::Added);
  EXPECT_EQ(doc.Lines->GetItem(6)->Name, "BD");
  EXPECT_EQ(TopUndo().Name, "DB");
  EXPECT_TRUE(prompter.Asked().empty());
}

// A zero or empty length never clears a side, but it does remove a diagonal.
TEST_F(LineEntry, NoLengthDeletesOnlyDiagonals) {
  Type("AB", "300");
  Type("AC", "410");
  const int undoSteps = editor.UndoSteps().Count();

  // A side with 0 or nothing only moves on.
  for (const char* length : {"0", "", "0.0"}) {
    const test::TypedLine r = Type("AB", length);
    EXPECT_EQ(r.Action, LineEntryAction::MovedOn) << length;
    // LengthCleared is true for the non-empty texts "0" and "0.0", and false for an empty one.
    EXPECT_EQ(r.LengthCleared, QString(length) != "") << length;
  }
  EXPECT_EQ(LengthOf("AB"), 300);
  // So does an unknown name.
  EXPECT_EQ(Type("BD", "").Action, LineEntryAction::MovedOn);
  // Moving on leaves no undo record.
  EXPECT_EQ(editor.UndoSteps().Count(), undoSteps);

  // The removal is recorded as 410 to -1 under the typed name CA.
  EXPECT_EQ(Type("CA", "0").Action, LineEntryAction::Deleted);
  EXPECT_EQ(LengthOf("AC"), -1);
  EXPECT_EQ(doc.Lines->GetCount(), 5);
  EXPECT_EQ(TopUndo().Name, "CA");
  EXPECT_EQ(TopUndo().OldValue, 410);
  EXPECT_EQ(TopUndo().NewValue, -1);
  // With AC gone the room is under-measured, so the build commands are disabled.
  EXPECT_FALSE(View().BuildCommandsEnabled);
}

TEST_F(LineEntry, WrongNamesAndLengthsAreRefusedWithTheirMessage) {
  Type("AC", "410");
  const int lines = doc.Lines->GetCount();
  const int undoSteps = editor.UndoSteps().Count();
  doc.Modified = false;
  struct Case {
    const char* name;
    const char* length;
    const char* message;
  };
  const Case cases[] = {
      {"AF", "100", "Угол F не найден!\nПроверьте правильность ввода стороны."},
      {"FA", "100", "Угол F не найден!\nПроверьте правильность ввода стороны."},
      {"XB", "100", "Угол X не найден!\nПроверьте правильность ввода стороны."},
      // A name that is one corner's names no line; the message names it as typed.
      {"A", "100", "Отрезок «A» не найден!"},
      {"C", "100", "Отрезок «C» не найден!"},
      {"F", "100", "Отрезок «F» не найден!"},
      {"AA", "100",
       "Отрезок не может содержать две одинаковые вершины!\nПроверьте правильность ввода названия отрезка!"},
      {"AC", "4l0", "Длина стороны AC задана не верно!"},
      {"AB", "abc", "Длина стороны AB задана не верно!"},
      // Lengths below 0, and beyond the reach of any room, are no measured lengths.
      {"AB", "-5", "Длина стороны AB задана не верно!"},
      {"AC", "-0.01", "Длина стороны AC задана не верно!"},
      {"BD", "-5", "Длина стороны BD задана не верно!"},
      {"AB", "1000000.01", "Длина стороны AB задана не верно!"},
      {"BD", "5000000", "Длина стороны BD задана не верно!"},
      {"AB", "10000000", "Длина стороны AB задана не верно!"},
      {"AB", "1e300", "Длина стороны AB задана не верно!"},
  };
  // Every case is refused with exactly one warning. Together they change no line, undo record or
  // Modified flag.
  for (const Case& c : cases) {
    prompter.ClearRecords();
    EXPECT_EQ(Type(c.name, c.length).Action, LineEntryAction::Refused) << c.name;
    ASSERT_EQ(prompter.Messages().size(), 1u) << c.name;
    EXPECT_EQ(prompter.Messages()[0].text, c.message);
    EXPECT_EQ(prompter.Messages()[0].caption, "Предупреждение");
    EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Warning);
  }
  EXPECT_EQ(doc.Lines->GetCount(), lines);
  EXPECT_EQ(LengthOf("AC"), 410);
  EXPECT_EQ(LengthOf("AB"), kUnset);
  EXPECT_EQ(editor.UndoSteps().Count(), undoSteps);
  EXPECT_FALSE(doc.Modified);
}

// Exactly 1000000 is accepted, while 1000000.01 in the cases above is refused.
TEST_F(LineEntry, TheReachOfAnyRoomIsTheLongestLengthTaken) {
  EXPECT_EQ(Type("AB", "1000000").Action, LineEntryAction::Changed);
  EXPECT_EQ(LengthOf("AB"), 1000000);
  EXPECT_TRUE(prompter.Asked().empty());
}

// Lengths each within reach that would build a corner beyond it are refused at the
// line that would build it; the design stays as it was.
TEST_F(LineEntry, ALengthThatWouldBuildACornerBeyondReachIsRefused) {
  // Four sides of 1000000 with a short BD put C far outside reach.
  StartRoom(4);
  // A rhombus of sides 10 km whose short diagonal is 20 cm: C would lie 20 km from A.
  for (const char* side : {"AB", "BC", "CD", "AD"}) EXPECT_EQ(Type(side, "1000000").Action, LineEntryAction::Changed);
  const int lines = doc.Lines->GetCount();
  const int undoSteps = editor.UndoSteps().Count();
  prompter.ClearRecords();
  // BD is refused at the line that would place C. Lines and undo stay the same, and the room stays
  // unbuilt.
  EXPECT_EQ(Type("BD", "20").Action, LineEntryAction::Refused);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Длина стороны BD задана не верно!");
  EXPECT_EQ(doc.Lines->GetCount(), lines);
  EXPECT_EQ(editor.UndoSteps().Count(), undoSteps);
  EXPECT_FALSE(doc.IsBuilt);

  // A triangle of sides 10 km builds: its corners lie within reach.
  prompter.QueueButton(PromptButton::No);  // the lengths typed are not kept
  // Three sides of 1000000 form a triangle whose corners all stay within reach.
  StartRoom(3);
  prompter.ClearRecords();
  for (const char* side : {"AB", "BC", "AC"}) Type(side, "1000000");
  EXPECT_TRUE(prompter.Messages().empty());
  ASSERT_TRUE(doc.IsBuilt);
  EXPECT_FALSE(HasCornerBeyondReach(*doc.Points));
}

// With no build, all three perimeter panels show 0 even though the document holds nonzero
// perimeters.
TEST_F(LineEntry, WithoutABuildThePerimetersShowZero) {
  doc.Perimeter = 1200;
  doc.ExtraCurvePerimeter = 300;
  Type("AB", "300");
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 0 м");
  EXPECT_EQ(View().StatusPanels[2], "Периметр кривых: 0 м");
  EXPECT_EQ(View().StatusPanels[3], "Периметр вырезов: 0 м");
  EXPECT_FALSE(View().CalcErrorVisible);
  EXPECT_FALSE(View().BuildCommandsEnabled);
}

}  // namespace
}  // namespace quodrel
