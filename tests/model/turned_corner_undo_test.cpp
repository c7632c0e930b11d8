// Undo and redo of a corner dragged on a drawing that was turned ("Повернуть"):
// the corner goes back, or forth, to its place on the room, in the drawing as it
// stands. A length step builds the drawing anew, AB upright, as every length edit
// does; the corner moves after it then come back in that drawing.
//
// The rectangle AB 300, BC 400, CD 300, DA 400, BD 500, turned, C dragged to
// (310, -390), undone twice and redone twice: C was put at (310, -390) in the
// rebuilt, unturned drawing, and the outline crossed itself (7.19 m², perimeter
// 18.57 m, instead of 12.05 m²).

#include <gtest/gtest.h>

#include "measure_fixture.h"
#include "room_in_roll.h"
#include "model/layout_commands.h"
#include "shapes/cut_area.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

class TurnedCornerUndo : public ::testing::Test, public MeasureFixture {
 protected:
  void TypeRectangle() {
    StartRoom("D");
    for (const auto& [line, length] :
         {std::pair{"AB", "300"}, {"BC", "400"}, {"CD", "300"}, {"DA", "400"}, {"BD", "500"}})
      Type(line, QString::fromLatin1(length));
    ASSERT_TRUE(doc.IsBuilt);
    doc.CurrentMaterial = std::make_unique<CMaterial>(RollOf(320, 0.07));
    doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
  }

  // The corner dragged as the base view's drag tool does it.
  void Drag(const char* name, double x, double y) { DragCornerTo(name, x, y); }

  std::string Corners() const {
    std::string text;
    for (const CPoint* p : *doc.Points)
      text += p->Name + '(' + FloatToStr8(RoundTo(p->X, -6)) + ',' + FloatToStr8(RoundTo(p->Y, -6)) + ") ";
    return text;
  }

  // The ceiling as the area-calculation page shows it.
  std::string Ceiling() {
    MakeLayout(editor, kPage);
    return Corners() + (CrossesItself(*doc.ResultContour) ? "crossed, " : "") + "area " +
           FloatToStr8(RoundTo(doc.TotalArea, -2)) + ", perimeter " + FloatToStr8(RoundTo(doc.Perimeter, -2)) +
           ", pays " + FloatToStr8(doc.Cutting.PayArea);
  }
};

TEST_F(TurnedCornerUndo, TurnedDragUndoneAndRedoneThroughALengthStep) {
  TypeRectangle();
  TurnContour(editor, false);
  const std::string turned = "A(0,0) B(300,0) C(300,-400) D(0,-400) ";
  EXPECT_EQ(Corners(), turned);
  Drag("C", 310, -390);
  EXPECT_EQ(Ceiling(), "A(0,0) B(300,0) C(310,-390) D(0,-400) area 120500, perimeter 1400.29, pays 12.05");

  EXPECT_EQ(UndoMeasurement(editor), UndoStep::CornerMove);
  EXPECT_EQ(Corners(), turned);
  EXPECT_EQ(UndoMeasurement(editor), UndoStep::Length);  // BD: not built
  EXPECT_FALSE(doc.IsBuilt);
  EXPECT_EQ(RedoMeasurement(editor), UndoStep::Length);  // built anew, AB upright
  EXPECT_EQ(Corners(), "A(0,0) B(0,300) C(400,300) D(400,0) ");
  EXPECT_EQ(RedoMeasurement(editor), UndoStep::CornerMove);
  EXPECT_EQ(Ceiling(), "A(0,0) B(0,300) C(390,310) D(400,0) area 120500, perimeter 1400.29, pays 12.05");
}

// Turned after the drag, once, three times and four times in all: undo and redo
// put the corner in the drawing as it is turned.
TEST_F(TurnedCornerUndo, ADragUndoneAndRedoneAfterTurnsFollowsTheTurns) {
  TypeRectangle();
  Drag("C", 410, 290);
  const struct {
    int MoreTurns;
    const char* Undone;
    const char* Redone;
  } cases[] = {{1, "A(0,0) B(300,0) C(300,-400) D(0,-400) ", "A(0,0) B(300,0) C(290,-410) D(0,-400) "},
               {2, "A(0,0) B(-300,0) C(-300,400) D(0,400) ", "A(0,0) B(-300,0) C(-290,410) D(0,400) "},
               {1, "A(0,0) B(0,300) C(400,300) D(400,0) ", "A(0,0) B(0,300) C(410,290) D(400,0) "}};
  for (const auto& c : cases) {
    for (int k = 0; k < c.MoreTurns; ++k) TurnContour(editor, false);
    SCOPED_TRACE(Corners());
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::CornerMove);
    EXPECT_EQ(Corners(), c.Undone);
    EXPECT_EQ(RedoMeasurement(editor), UndoStep::CornerMove);
    EXPECT_EQ(Corners(), c.Redone);
  }
}

}  // namespace
}  // namespace quodrel::test
