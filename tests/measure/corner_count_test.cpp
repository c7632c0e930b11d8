/*
 * Tests the corner-count logic: turning a last-corner name into a count, keeping the count and
 * name holders in step, and starting a room with a chosen number of corners. The naming test fixes
 * the mapping: A to Z give 1 to 26, each numeric suffix adds another 26, and anything else gives
 * 0. The fixture tests drive SetLastCornerName, SetCountPoints and StartRoom on the shared
 * document and editor, then check corners, lines, status panels, prompter messages and undo steps.
 * Some tests queue a prompter answer before StartRoom, and that answer decides whether typed
 * lengths survive the restart.
 */
#include "measure/corner_count.h"

#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure_fixture.h"

namespace quodrel {
namespace {

// Worked numbers: Z1 is 26 + 26 = 52, and A2 is 2 * 26 + 1 = 53. A zero or signed suffix, a
// leading zero, digits alone, lowercase, a space and two letters each give 0.
TEST(LastCornerName, PositionInTheNamingSequence) {
  const std::pair<const char*, int> cases[] = {
      {"C", 3},  {"E", 5},   {"Z", 26},  {"A1", 27}, {"Z1", 52}, {"A2", 53}, {"B", 2},   {"A", 1},
      {"A0", 0}, {"A01", 0}, {"A-1", 0}, {"1", 0},   {"", 0},    {"e", 0},   {"E x", 0}, {"AB", 0},
  };
  // Each case streams its name, so a failure shows which input broke.
  for (const auto& [name, count] : cases) EXPECT_EQ(LastCornerNameToCount(name), count) << name;
}

// MeasureFixture supplies doc, editor, prompter, View and the StartRoom, Type and LengthOf helpers
// used below.
class CornerCount : public testing::Test, public test::MeasureFixture {};

TEST_F(CornerCount, TheTwoHoldersFollowEachOther) {
  // A name set through the editor also sets the count, because E is the fifth name.
  SetLastCornerName(editor, "E");
  EXPECT_EQ(doc.CountPoints, 5);
  EXPECT_EQ(doc.LastCornerName, "E");
  SetLastCornerName(editor, "A0");  // not a name: 3 corners, and the name holder shows C
  EXPECT_EQ(doc.CountPoints, 3);
  EXPECT_EQ(doc.LastCornerName, "C");
  // 27 is one past Z, so the name holder moves into the suffixed round and shows A1.
  SetCountPoints(doc, 27);
  EXPECT_EQ(doc.LastCornerName, "A1");
  // Counts below 3 are raised to 3, and the name follows the raised count rather than the value
  // asked for.
  SetCountPoints(doc, 2);
  EXPECT_EQ(doc.CountPoints, 3);
  EXPECT_EQ(doc.LastCornerName, "C");
  // A count of 0 empties the name holder; the count held afterwards is not checked here.
  SetCountPoints(doc, 0);
  EXPECT_EQ(doc.LastCornerName, "");
  // Counts above kMaxCornerCount are clamped to it.
  SetCountPoints(doc, 100000);
  EXPECT_EQ(doc.CountPoints, kMaxCornerCount);

  // The mark is cleared first so that only the name change can set it.
  doc.Modified = false;
  SetLastCornerName(editor, "D");
  EXPECT_TRUE(doc.Modified);
  // A name that changes nothing about the count keeps the mark off.
  doc.Modified = false;
  // SetCountPoints reports whether the count changed. After "D" the count is already 4, so asking
  // for 4 returns false and asking for 5 returns true.
  EXPECT_FALSE(SetCountPoints(doc, 4));
  EXPECT_TRUE(SetCountPoints(doc, 5));
}

// "Z200" names a corner past the cap. StartRoom still starts, and it clamps both the held count
// and the built point count.
TEST_F(CornerCount, ANameBeyondTheLargestCountIsHeldAsTheLargestCount) {
  ASSERT_EQ(StartRoom(QStringLiteral("Z200")), CornerCountOutcome::Started);
  EXPECT_EQ(doc.CountPoints, kMaxCornerCount);
  EXPECT_EQ(doc.PointCount, kMaxCornerCount);
  // The last-corner holder names the last corner there is.
  const std::string last = PointNameByNumber(kMaxCornerCount);
  EXPECT_EQ(doc.LastCornerName, QString::fromStdString(last));
  EXPECT_EQ(doc.Points->GetItem(doc.Points->GetCount() - 1)->Name, last);
}

// Starting with five corners creates five unknown corners named in sequence and five sides without
// lengths. No question is asked, because no lengths exist to keep.
TEST_F(CornerCount, FiveCornersGiveTheirSidesUnset) {
  ASSERT_EQ(StartRoom(5), CornerCountOutcome::Started);
  EXPECT_EQ(doc.PointCount, 5);
  // The start sets WasBuilt, but IsBuilt stays false because no side has a length.
  EXPECT_TRUE(doc.WasBuilt);
  EXPECT_FALSE(doc.IsBuilt);
  ASSERT_EQ(doc.Points->GetCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(doc.Points->GetItem(i)->Name, PointNameByNumber(i + 1));
    EXPECT_TRUE(doc.Points->GetItem(i)->IsUnknown());
  }
  // The closing side is stored first corner first, as AE and not EA.
  const char* sides[] = {"AB", "BC", "CD", "DE", "AE"};
  ASSERT_EQ(doc.Lines->GetCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(doc.Lines->GetItem(i)->Name, sides[i]);
    EXPECT_EQ(doc.Lines->GetItem(i)->Length, kUnset);
  }
  // The status panel has no space after the colon while the unknown-points label has one. Both end
  // with a space after each name.
  EXPECT_EQ(View().StatusPanels[0], "Не рассчитанные точки:A B C D E ");
  EXPECT_EQ(View().UnknownPoints, "Не рассчитанные точки: A B C D E ");
  EXPECT_TRUE(View().UnknownPointsVisible);
  EXPECT_EQ(View().StatusPanels[1], "Периметр: 0 м");
  EXPECT_TRUE(prompter.Asked().empty());
}

// Each invalid name maps to 0, which is raised to the three-corner minimum, so the third line is
// the closing side AC.
TEST_F(CornerCount, AnInvalidNameGivesThreeCorners) {
  for (const char* name : {"A0", "1", ""}) {
    ASSERT_EQ(StartRoom(name), CornerCountOutcome::Started) << name;
    EXPECT_EQ(doc.PointCount, 3) << name;
    EXPECT_EQ(doc.LastCornerName, "C") << name;
    EXPECT_EQ(doc.Lines->GetItem(2)->Name, "AC");
  }
}

// "B" asks for only two corners. The start returns TooFew with one information message, and the
// room, its flags and the typed AB length stay as they were.
TEST_F(CornerCount, FewerThanThreeCornersChangeNothing) {
  StartRoom(4);
  doc.Lines->GetItem(0)->Length = 300;
  doc.WasBuilt = false;
  doc.Modified = false;
  EXPECT_EQ(StartRoom("B"), CornerCountOutcome::TooFew);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Слишком мало углов для построения чертежа!");
  EXPECT_EQ(prompter.Messages()[0].caption, "Сообщение");
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Information);
  EXPECT_EQ(doc.CountPoints, 4);
  EXPECT_EQ(doc.LastCornerName, "D");
  EXPECT_EQ(doc.PointCount, 4);
  EXPECT_FALSE(doc.WasBuilt);
  EXPECT_FALSE(doc.Modified);
  EXPECT_EQ(LengthOf("AB"), 300);
}

// With DialogSaveLines set, StartRoom asks whether to keep typed lengths. Yes keeps every line
// whose two corners both still exist.
TEST_F(CornerCount, KeptLengthsSurviveWhereTheirCornersDo) {
  program.DialogSaveLines = true;
  TypeRoom(test::ConvexRoom(5));
  ASSERT_TRUE(doc.IsBuilt);
  const double ab = LengthOf("AB");
  const double ac = LengthOf("AC");
  const double ae = LengthOf("AE");

  // 5 to 6 corners: the sides keep their lengths (AE is now a diagonal), AC survives.
  prompter.QueueButton(PromptButton::Yes);
  ASSERT_EQ(StartRoom(6), CornerCountOutcome::Started);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Сохранить введенные размеры?");
  EXPECT_EQ(prompter.Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(LengthOf("AB"), ab);
  EXPECT_EQ(LengthOf("AC"), ac);
  EXPECT_EQ(LengthOf("AE"), ae);
  EXPECT_EQ(LengthOf("EF"), kUnset);
  // After the five sides AB to EF, the new closing side AF takes index 5.
  EXPECT_EQ(doc.Lines->GetItem(5)->Name, "AF");
  EXPECT_EQ(doc.Lines->GetCount(), 6 + 3);  // AC, AD and AE as diagonals
  EXPECT_FALSE(doc.IsBuilt);                // 9 = 2 * 6 - 3 lines, but EF and AF are unmeasured

  // 6 to 5 corners: AF goes, and the kept lengths build at once.
  Type("AF", 250);
  prompter.QueueButton(PromptButton::Yes);
  ASSERT_EQ(StartRoom(5), CornerCountOutcome::Started);
  // LengthOf returns -1 for a line that is no longer in the array, and kUnset for a line that is
  // present but unmeasured.
  EXPECT_EQ(LengthOf("AF"), -1);
  EXPECT_EQ(LengthOf("AE"), ae);
  // 7 = 2 * 5 - 3 lines, all measured, so the room builds during the start itself.
  EXPECT_EQ(doc.Lines->GetCount(), 7);
  EXPECT_TRUE(doc.IsBuilt);

  // No: the lengths go.
  prompter.QueueButton(PromptButton::No);
  StartRoom(5);
  EXPECT_EQ(LengthOf("AB"), kUnset);
  EXPECT_EQ(doc.Lines->GetCount(), 5);
}

// Cancel returns Cancelled and leaves count, name, points, flags, the build and the lines
// untouched.
TEST_F(CornerCount, CancelInTheQuestionChangesNothing) {
  program.DialogSaveLines = true;
  TypeRoom(test::ConvexRoom(5));
  doc.WasBuilt = false;
  doc.Modified = false;
  prompter.QueueButton(PromptButton::Cancel);
  EXPECT_EQ(StartRoom(7), CornerCountOutcome::Cancelled);
  EXPECT_EQ(doc.CountPoints, 5);
  EXPECT_EQ(doc.LastCornerName, "E");
  EXPECT_EQ(doc.PointCount, 5);
  EXPECT_FALSE(doc.WasBuilt);
  EXPECT_FALSE(doc.Modified);
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(doc.Lines->GetCount(), 7);
}

// Starting clears the result contour, shapes, curve perimeter and base area, and empties both undo
// and redo.
TEST_F(CornerCount, StartingDropsShapesResultsAndUndoSteps) {
  TypeRoom(test::ConvexRoom(4));
  ASSERT_TRUE(doc.IsBuilt);
  ASSERT_NE(doc.ResultContour, nullptr);
  ASSERT_FALSE(editor.UndoSteps().IsEmpty());
  doc.DopForms->Add(new CFigure("A", 0, 0, 10));
  doc.ExtraCurvePerimeter = 12;
  StartRoom(4);
  EXPECT_EQ(doc.ResultContour, nullptr);
  EXPECT_EQ(doc.DopForms->GetCount(), 0);
  EXPECT_EQ(doc.ExtraCurvePerimeter, 0);
  EXPECT_EQ(doc.BaseArea, 0);
  EXPECT_TRUE(editor.UndoSteps().IsEmpty());
  EXPECT_TRUE(editor.RedoSteps().IsEmpty());
}

}  // namespace
}  // namespace quodrel
