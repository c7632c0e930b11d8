// A turn of the drawing changes no figure where small things are rounded off or
// left out: a remainder of a fraction of a cm², the corners closer than the
// removal's distance (1 cm), an area of exactly half a cent of a square metre. The
// designs are made through the editor's commands as the pages run them: a room
// placed or built from its lengths, the user seams, sheets drawn and added, shapes
// from the panel, a corner dragged, "Повернуть", the area page's layout, a save and
// reopen.

#include <gtest/gtest.h>

#include <string>

#include "cutting/cutting_results.h"
#include "cutting/layout_choices.h"
#include "cutting/user_polotno.h"
#include "files/project_file.h"
#include "geometry/line_array.h"
#include "measure/contour_turn.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "room_fixtures.h"
#include "room_in_roll.h"
#include "settings/material_arrays.h"
#include "shapes/cut_area.h"
#include "drawn_room_fixture.h"

namespace quodrel::test {
namespace {

class TurnSmallThings : public DrawnRoomFixture {
 protected:
  void Turn() {
    TurnContour(editor, false);
    Layout();
  }

  // The area to pay and the sheets in the list (those kept for their records only
  // apart).
  std::string Figures() const {
    int kept = 0;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      if (sheet->KeepsRecordsOnly()) ++kept;
    return "pay " + std::to_string(doc.Cutting.PayArea) + ", " + std::to_string(doc.UserPolotna->GetCount()) +
           " sheets, " + std::to_string(kept) + " of them for records only";
  }
  // The corners of the contour with the shapes, by name, turned back `turns`
  // quarters (to 0.001 cm).
  std::string Corners(int turns) const {
    std::string text;
    for (const CPoint* corner : *doc.DopFormsContour) {
      const CFloatPoint p = TurnedPosition(CFloatPoint(corner->X, corner->Y), turns, 0);
      char place[64];
      std::snprintf(place, sizeof place, "(%.3f,%.3f)", p.X + 0.0, p.Y + 0.0);
      text += corner->Name + place + " ";
    }
    return text;
  }
};

// The 15-corner room and one sheet of a 344 cm roll whose edge x = -130 leaves the
// corner (-130.4, -18.5) 0.4 cm outside: the remainder's one piece there, 0.33 cm²,
// is left out. The remainder kept no record worth keeping either, yet stayed in the
// list of sheets, empty, until the next recomputation (a turn) dropped it: 2 sheets
// laid out and saved, 1 after a turn. Now it goes at once, in every turn and read
// back alike.
TEST_F(TurnSmallThings, ARemainderLeftWithoutPiecesOrRecordsLeavesTheListOfSheetsAsItIsThroughTurns) {
  Start({{0, 0},
         {-2.6, -31.6},
         {-35.8, -38.2},
         {-55, -45},
         {-69.7, -37},
         {-104.3, -66.8},
         {-117.8, -36.6},
         {-130.4, -18.5},
         {-120.3, 8.1},
         {-100.3, 21.3},
         {-92.8, 39.8},
         {-74.3, 48.1},
         {-49.1, 66.7},
         {-43.8, 24.1},
         {-28, 12.3}},
        344, false);
  DrawRectangle(-130, -80, 10, 70);
  panel.Node = UserSheetNode{0, 0};
  ChangeSelectedShov(editor, panel, kPage,
                     [](LayoutChoices& d, CVectorShov* record) { SetPlacementType(d, 2, record); });
  Layout();
  const std::string laid = Figures();
  EXPECT_EQ(laid, "pay 2.900000, 1 sheets, 0 of them for records only");
  const QByteArray saved = WriteProjectFile(doc);
  for (int turns = 1; turns <= 4; ++turns) {
    SCOPED_TRACE(std::to_string(turns) + " turns");
    Turn();
    EXPECT_EQ(Figures(), laid);
  }
  for (int turns = 0; turns <= 4; ++turns) {
    SCOPED_TRACE("read back and turned " + std::to_string(turns) + " times");
    ProjectReadResult read = ReadProjectBytes(saved, catalogue.View, TestSettings());
    ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
    editor.OpenDocument(std::move(read.Document));
    EXPECT_EQ(doc.UserPolotna->GetCount(), 1);
    for (int k = 0; k < turns; ++k) TurnContour(editor, false);
    Layout();
    EXPECT_EQ(Figures(), laid);
  }
}

// The 400 x 300 rectangle built from its lengths, one sheet, a level from A to B of
// 1 cm: its step's corners lie exactly 1 cm from A and from B, and the removal of
// corners 1 cm or closer takes them, whatever a turn leaves in the last digits.
// Before, it took both with AB upright and only one after one turn and after four
// (4 corners, 5 corners: the letters after B moved on).
TEST_F(TurnSmallThings, CornersTheRemovalsDistanceApartGoInEveryTurn) {
  Start({{0, 0}, {0, 300}, {400, 300}, {400, 0}}, 320, true);
  DrawRectangle(100, 50, 300, 250);
  ASSERT_TRUE(AddFigure(editor, TwoCornerShape(ShapeTool::Uroven, "A", "B", "1")).Done);
  Layout();
  const std::string corners = Corners(0);
  EXPECT_EQ(corners, "A(0.000,0.000) B(-1.000,300.000) C(400.000,300.000) D(400.000,0.000) ");
  const std::string laid = Figures();
  for (int turns = 1; turns <= 4; ++turns) {
    SCOPED_TRACE(std::to_string(turns) + " turns");
    Turn();
    EXPECT_EQ(Corners(turns), corners);
    EXPECT_EQ(Figures(), laid);
  }
}

// The removal of close corners leaves no outline crossing itself: a level of 1 cm
// from A to C, corner C deleted, a level of 1 cm from A to B. Each takes effect (the
// outline they make does not cross itself), and the removal took the corners
// 1 cm from A and the level's step at C, whose side from A to (400, 301) then ran
// across DA: the ceiling A(0,0) B(-1,-1) C(400,301) D(400,0), crossing itself. A
// corner whose removal would do that stays. In every turn alike.
TEST_F(TurnSmallThings, TheRemovalOfCloseCornersLeavesNoOutlineCrossingItself) {
  Start({{0, 0}, {0, 300}, {400, 300}, {400, 0}}, 320, true);
  ShapePanelValues deleted;
  deleted.Tool = ShapeTool::DelPoint;
  deleted.NamePoint = QStringLiteral("C");
  ASSERT_TRUE(AddFigure(editor, TwoCornerShape(ShapeTool::Uroven, "A", "C", "1")).Done);
  ASSERT_TRUE(AddFigure(editor, deleted).Done);
  ASSERT_TRUE(AddFigure(editor, TwoCornerShape(ShapeTool::Uroven, "A", "B", "1")).Done);
  Layout();
  EXPECT_TRUE(doc.InertShapes.empty());
  const std::string corners = Corners(0);
  for (int turns = 0; turns <= 4; ++turns) {
    SCOPED_TRACE(std::to_string(turns) + " turns");
    if (turns > 0) Turn();
    EXPECT_FALSE(CrossesItself(*doc.DopFormsContour)) << Corners(turns);
    EXPECT_TRUE(IsSimpleRing(*doc.DopFormsContour)) << Corners(turns);
    EXPECT_EQ(Corners(turns), corners);
  }
}

// The same rectangle in user seams with one sheet outside the room, A dragged to
// (-0.28, 0.96): the ceiling is 119,850 cm², exactly 11.985 m², and no waste is
// charged. Rounded to the cent, ties to even, it is 11.98 in every turn. Before, the
// last binary digits decided: 11.99 with AB upright, 11.98 after one turn.
TEST_F(TurnSmallThings, AnAreaOfExactlyHalfACentRoundsAlikeInEveryTurn) {
  program.NotPayS = 100;  // m²: no waste charged
  Start({{0, 0}, {0, 300}, {400, 300}, {400, 0}}, 320, true);
  DrawRectangle(500, 50, 700, 250);
  DragTo("A", -0.28, 0.96);
  Layout();
  EXPECT_NEAR(doc.TotalArea, 119850, 1e-6);
  for (int turns = 0; turns <= 4; ++turns) {
    SCOPED_TRACE(std::to_string(turns) + " turns");
    if (turns > 0) Turn();
    EXPECT_EQ(doc.Cutting.PayArea, 11.98);
  }
}

}  // namespace
}  // namespace quodrel::test
