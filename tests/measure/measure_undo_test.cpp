#include "measure/measure_undo.h"

#include <gtest/gtest.h>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/line_entry.h"
#include "measure/measurements.h"
#include "measure/value_line.h"

namespace quodrel {
namespace {

// A four-corner ceiling with unset sides, as the corner count leaves it, and a
// length entry that records each edit as the line entry does.
class MeasureUndo : public testing::Test {
 protected:
  MeasureUndo() {
    for (const char* name : {"AB", "BC", "CD", "AD"}) m.Lines->AddLine(name, kUnset, false);
    m.PointCount = 4;
    for (const char* name : {"A", "B", "C", "D"}) m.Points->AddPoint(name, 0, 0);
  }

  void Enter(const std::string& name, double length) {
    CLine* line = (*m.Lines)[m.Lines->IndexOfName(name)];
    PushLineUndo(undo, redo, {name, line->Length, length});
    line->Length = length;
  }
  void AddDiagonal(const std::string& name, double length) {
    m.Lines->AddLine(name, length, false);
    PushLineUndo(undo, redo, {name, -1, length});
  }
  double LengthOf(const std::string& name) {
    const int i = m.Lines->IndexOfName(name);
    return i < 0 ? -1 : (*m.Lines)[i]->Length;
  }
  UndoStep Undo() { return UndoMeasurement(m, undo, redo); }
  UndoStep Redo() { return RedoMeasurement(m, undo, redo); }

  Measurements m;
  CValueLineArray undo;
  CValueLineArray redo;
};

TEST_F(MeasureUndo, UndoAndRedoOfTwoLengthsRestoreEachState) {
  Enter("AB", 300);
  Enter("BC", 400);

  EXPECT_EQ(Undo(), UndoStep::Length);
  EXPECT_EQ(LengthOf("AB"), 300);
  EXPECT_EQ(LengthOf("BC"), kUnset);
  EXPECT_FALSE(redo.IsEmpty());
  EXPECT_EQ(Undo(), UndoStep::Length);
  EXPECT_EQ(LengthOf("AB"), kUnset);
  EXPECT_TRUE(undo.IsEmpty());
  EXPECT_EQ(Undo(), UndoStep::None);

  EXPECT_EQ(Redo(), UndoStep::Length);
  EXPECT_EQ(LengthOf("AB"), 300);
  EXPECT_EQ(LengthOf("BC"), kUnset);
  EXPECT_EQ(Redo(), UndoStep::Length);
  EXPECT_EQ(LengthOf("BC"), 400);
  EXPECT_TRUE(redo.IsEmpty());
  EXPECT_EQ(Redo(), UndoStep::None);

  // Twice more: the same records travel back and forth.
  Undo();
  Undo();
  EXPECT_EQ(LengthOf("AB"), kUnset);
  Redo();
  Redo();
  EXPECT_EQ(LengthOf("AB"), 300);
  EXPECT_EQ(LengthOf("BC"), 400);

  EXPECT_EQ(undo.Count(), 2);
}

TEST_F(MeasureUndo, AddedAndDeletedDiagonalsComeAndGo) {
  AddDiagonal("AC", 500);
  Undo();
  EXPECT_EQ(LengthOf("AC"), -1);
  Redo();
  EXPECT_EQ(LengthOf("AC"), 500);

  // Deleting the diagonal (empty length), then undo: appended at the end again.
  AddDiagonal("BD", 450);
  PushLineUndo(undo, redo, {"AC", 500, -1});
  m.Lines->Delete(m.Lines->IndexOfName("AC"));
  Undo();
  EXPECT_EQ(m.Lines->Last()->Name, "AC");
  EXPECT_EQ(m.Lines->Last()->Length, 500);
  Redo();
  EXPECT_EQ(LengthOf("AC"), -1);
}

TEST_F(MeasureUndo, ClosingSideNamedInContourOrderIsFoundAndRenamed) {
  Enter("DA", 250);  // the tree names the closing side DA
  EXPECT_EQ(LengthOf("AD"), 250);
  Undo();
  EXPECT_EQ(LengthOf("AD"), kUnset);
  EXPECT_EQ((*m.Lines)[3]->Name, "DA");
}

TEST_F(MeasureUndo, CornerMoveUndoRestoresThePositionOnly) {
  Enter("AB", 300);
  CPoint* c = m.Points->FindByName("C");
  c->X = 120;
  c->Y = 80;
  PushPointUndo(undo, redo, "C", CFloatPoint(0, 0), CFloatPoint(120, 80));

  EXPECT_EQ(Undo(), UndoStep::CornerMove);
  EXPECT_EQ(c->X, 0);
  EXPECT_EQ(c->Y, 0);
  EXPECT_EQ(LengthOf("AB"), 300);

  EXPECT_EQ(Redo(), UndoStep::CornerMove);
  EXPECT_EQ(c->X, 120);
  EXPECT_EQ(c->Y, 80);
}

TEST_F(MeasureUndo, LengthEditForgetsCornerMovesAndTheRedoSteps) {
  Enter("AB", 300);
  PushPointUndo(undo, redo, "C", CFloatPoint(0, 0), CFloatPoint(50, 50));
  Enter("BC", 400);
  ASSERT_EQ(undo.Count(), 2);
  EXPECT_EQ(Undo(), UndoStep::Length);
  EXPECT_EQ(Undo(), UndoStep::Length);
  EXPECT_EQ(LengthOf("AB"), kUnset);
  EXPECT_TRUE(undo.IsEmpty());

  Redo();
  ASSERT_FALSE(redo.IsEmpty());
  Enter("CD", 300);
  EXPECT_TRUE(redo.IsEmpty());
}

TEST_F(MeasureUndo, RecordsOfVanishedLinesAndCornersChangeNothing) {
  AddDiagonal("AC", 500);
  Enter("AC", 510);
  PushPointUndo(undo, redo, "C", CFloatPoint(0, 0), CFloatPoint(50, 50));
  // The corner count replaced the corners and lines (and would clear the stacks);
  // applying a stale record must still be harmless.
  m.Lines->Clear();
  m.Points->Clear();
  for (const char* name : {"AB", "BC", "AC"}) m.Lines->AddLine(name, 100, false);
  m.Lines->Delete(2);
  EXPECT_EQ(Undo(), UndoStep::Lost);
  EXPECT_EQ(Undo(), UndoStep::Length);
  EXPECT_EQ(Undo(), UndoStep::Length);
  EXPECT_EQ(m.Lines->Count(), 2);
  Redo();
  Redo();
  EXPECT_EQ(LengthOf("AC"), 510);  // added again, then changed again
}

}  // namespace
}  // namespace quodrel
