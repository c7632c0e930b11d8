/*
 * Tests the measurement undo and redo stack. PushLineUndo records a line's old and new length,
 * with -1 meaning the line did not exist, and PushPointUndo records a corner's move.
 * UndoMeasurement and RedoMeasurement replay these records, return the kind of step taken, and
 * call hooks: BuildContour after a length change, and RebuildResultContour and FitBaseView after a
 * corner move. The fixture counts those hook calls, enters lengths the way the line entry does,
 * and finds lines by name.
 */
#include "measure/measure_undo.h"

#include <gtest/gtest.h>

#include "drawing_test_rooms.h"
#include "measure/value_line.h"

namespace quodrel {
namespace {

// A four-corner ceiling with unset sides, as the corner count leaves it, and a
// length entry that records each edit as the line entry does.
class MeasureUndo : public testing::Test {
 protected:
  MeasureUndo() {
    // Four sides with unset lengths, as the corner count leaves them.
    for (const char* name : {"AB", "BC", "CD", "AD"}) doc.Lines->AddLine(name, kUnset, false);
    doc.PointCount = 4;
    for (const char* name : {"A", "B", "C", "D"}) doc.Points->AddPoint(name, 0, 0);
    hooks.BuildContour = [this] { ++builds; };
    hooks.RebuildResultContour = [this] { ++resultRebuilds; };
    hooks.FitBaseView = [this] { ++fits; };
    doc.Modified = false;
  }

  void Enter(const std::string& name, double length) {
    CLine* line = (*doc.Lines)[LineIndexByName(doc, name)];
    // The record is pushed before the assignment so that it holds the old length.
    PushLineUndo(doc, name, line->Length, length);
    line->Length = length;
  }
  void AddDiagonal(const std::string& name, double length) {
    doc.Lines->AddLine(name, length, false);
    // An old length of -1 makes undo remove the line and redo add it again.
    PushLineUndo(doc, name, -1, length);
  }
  double LengthOf(const std::string& name) {
    const int i = LineIndexByName(doc, name);
    // -1 marks a missing line, the same value a record uses for "did not exist".
    return i < 0 ? -1 : (*doc.Lines)[i]->Length;
  }

  CeilingDocument doc;
  MeasureUndoHooks hooks;
  int builds = 0;
  int resultRebuilds = 0;
  int fits = 0;
};

TEST_F(MeasureUndo, UndoAndRedoOfTwoLengthsRestoreEachState) {
  Enter("AB", 300);
  Enter("BC", 400);

  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::Length);
  EXPECT_EQ(LengthOf("AB"), 300);
  EXPECT_EQ(LengthOf("BC"), kUnset);
  EXPECT_TRUE(CanRedo(doc));
  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::Length);
  EXPECT_EQ(LengthOf("AB"), kUnset);
  EXPECT_FALSE(CanUndo(doc));
  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::None);

  EXPECT_EQ(RedoMeasurement(doc, hooks), UndoStep::Length);
  EXPECT_EQ(LengthOf("AB"), 300);
  EXPECT_EQ(LengthOf("BC"), kUnset);
  EXPECT_EQ(RedoMeasurement(doc, hooks), UndoStep::Length);
  EXPECT_EQ(LengthOf("BC"), 400);
  EXPECT_FALSE(CanRedo(doc));
  EXPECT_EQ(RedoMeasurement(doc, hooks), UndoStep::None);

  // Twice more: the same records travel back and forth.
  UndoMeasurement(doc, hooks);
  UndoMeasurement(doc, hooks);
  EXPECT_EQ(LengthOf("AB"), kUnset);
  RedoMeasurement(doc, hooks);
  RedoMeasurement(doc, hooks);
  EXPECT_EQ(LengthOf("AB"), 300);
  EXPECT_EQ(LengthOf("BC"), 400);

  // Eight undo or redo calls changed a length, and each one built the contour. The two calls
  // returning None built nothing.
  EXPECT_EQ(builds, 8);
  EXPECT_EQ(resultRebuilds, 0);
  EXPECT_TRUE(doc.Modified);
  // After everything is redone, both records are still on the stack.
  EXPECT_EQ(doc.UndoStack->Count(), 2);
}

TEST_F(MeasureUndo, AddedAndDeletedDiagonalsComeAndGo) {
  AddDiagonal("AC", 500);
  UndoMeasurement(doc, hooks);
  EXPECT_EQ(LengthOf("AC"), -1);
  RedoMeasurement(doc, hooks);
  EXPECT_EQ(LengthOf("AC"), 500);

  // Deleting the diagonal (empty length), then undo: appended at the end again.
  AddDiagonal("BD", 450);
  // A new length of -1 records the deletion, so undoing it appends AC at the end of the list.
  PushLineUndo(doc, "AC", 500, -1);
  doc.Lines->Delete(LineIndexByName(doc, "AC"));
  UndoMeasurement(doc, hooks);
  EXPECT_EQ(doc.Lines->Last()->Name, "AC");
  EXPECT_EQ(doc.Lines->Last()->Length, 500);
  RedoMeasurement(doc, hooks);
  EXPECT_EQ(LengthOf("AC"), -1);
}

TEST_F(MeasureUndo, ClosingSideNamedInContourOrderIsFoundAndRenamed) {
  Enter("DA", 250);  // the tree names the closing side DA
  EXPECT_EQ(LengthOf("AD"), 250);
  UndoMeasurement(doc, hooks);
  EXPECT_EQ(LengthOf("AD"), kUnset);
  // Undo finds "AD" under the name "DA" and gives the line the recorded name.
  EXPECT_EQ((*doc.Lines)[3]->Name, "DA");
}

TEST_F(MeasureUndo, CornerMoveUndoRestoresThePositionOnly) {
  Enter("AB", 300);
  CPoint* c = doc.Points->FindByName("C");
  c->X = 120;
  c->Y = 80;
  PushPointUndo(doc, "C", CFloatPoint(0, 0), CFloatPoint(120, 80));
  doc.Modified = false;

  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::CornerMove);
  EXPECT_EQ(c->X, 0);
  EXPECT_EQ(c->Y, 0);
  EXPECT_EQ(LengthOf("AB"), 300);
  EXPECT_EQ(builds, 0);
  // A corner move rebuilds the result contour and fits the view once, but never builds the
  // contour, and lengths stay as they were.
  EXPECT_EQ(resultRebuilds, 1);
  EXPECT_EQ(fits, 1);
  EXPECT_TRUE(doc.Modified);  // else closing would not ask to save

  EXPECT_EQ(RedoMeasurement(doc, hooks), UndoStep::CornerMove);
  EXPECT_EQ(c->X, 120);
  EXPECT_EQ(c->Y, 80);
}

TEST_F(MeasureUndo, LengthEditForgetsCornerMovesAndTheRedoSteps) {
  Enter("AB", 300);
  PushPointUndo(doc, "C", CFloatPoint(0, 0), CFloatPoint(50, 50));
  Enter("BC", 400);
  // Only two records remain: the length edit that followed dropped the corner move.
  ASSERT_EQ(doc.UndoStack->Count(), 2);
  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::Length);
  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::Length);
  EXPECT_EQ(LengthOf("AB"), kUnset);
  EXPECT_FALSE(CanUndo(doc));

  RedoMeasurement(doc, hooks);
  ASSERT_TRUE(CanRedo(doc));
  Enter("CD", 300);
  // A new length edit after a redo discards the remaining redo steps.
  EXPECT_FALSE(CanRedo(doc));
}

TEST_F(MeasureUndo, RecordsOfVanishedLinesAndCornersChangeNothing) {
  AddDiagonal("AC", 500);
  Enter("AC", 510);
  PushPointUndo(doc, "C", CFloatPoint(0, 0), CFloatPoint(50, 50));
  // The corner count replaced the corners and lines (and would clear the stacks);
  // applying a stale record must still be harmless.
  doc.Lines->Clear();
  doc.Points->Clear();
  for (const char* name : {"AB", "BC", "AC"}) doc.Lines->AddLine(name, 100, false);
  // AC is deleted and the corners are gone, so each stale record refers to something that no
  // longer exists.
  doc.Lines->Delete(2);
  // Steps are undone newest first: the corner move, then AC's 500→510, then AC's addition. None of
  // them changes the two remaining lines.
  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::CornerMove);
  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::Length);
  EXPECT_EQ(UndoMeasurement(doc, hooks), UndoStep::Length);
  EXPECT_EQ(doc.Lines->Count(), 2);
  RedoMeasurement(doc, hooks);
  RedoMeasurement(doc, hooks);
  // Redo re-adds AC at 500, then sets it to 510.
  EXPECT_EQ(LengthOf("AC"), 510);  // added again, then changed again

  // Empties both the undo and the redo records.
  ClearMeasureUndo(doc);
  EXPECT_FALSE(CanUndo(doc));
  EXPECT_FALSE(CanRedo(doc));
}

}  // namespace
}  // namespace quodrel
