// The side every piece of a user film sheet lays its strips from, through what
// users do after drawing the sheets: a corner dragged a little where a sheet was
// drawn flush with a wall, a save and reopen after a turn, a shape added and
// deleted, a new sheet over a rounded corner, an edit and its undo. All through
// the editor's commands as the pages run them: open, the drag tool's move and
// release, "Повернуть", the shape list's add and delete, "Отменить", the area
// page's layout.
// - sheet_edge_on_wall, sheet_edge_on_wall_2: rectangles with sheets drawn flush
//   with wall AB.
// - user_sheets_five_corners_shapes: a five-corner room with a cut corner, a
//   rounded corner, a circle and an ellipse cut out, and two sheets.
// - sheet_a_hair_off_wall, sheet_edge_inside_wall, remainder_sliver_under_wall:
//   walls built from typed lengths a hair off the sheet edges drawn on them.
// - side_on_two_sheets_edges, side_on_two_sheets_edges_2: the remainder laid from
//   a line two sheets' edges make up.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "files/project_file.h"
#include "geometry/shared_functions.h"
#include "measure/measure_undo.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "room_fixtures.h"
#include "room_in_roll.h"
#include "settings/material_arrays.h"
#include "turn_keeps_layout.h"
#include "drawn_room_fixture.h"

namespace quodrel::test {
namespace {

std::string PointText(const CFloatPoint& p, int decimals = 1) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.*f,%.*f)", decimals, p.X + 0.0, decimals, p.Y + 0.0);
  std::string s = text;
  // -0.0 and 0.0 read alike.
  const std::string zero = decimals == 1 ? "-0.0" : "-0.00";
  for (size_t at = s.find(zero); at != std::string::npos; at = s.find(zero, at + 1))
    if (at + zero.size() == s.size() || s[at + zero.size()] == ',' || s[at + zero.size()] == ')') s.erase(at, 1);
  return s;
}

// Where two project files differ: the first line that differs in each ("" when
// they do not).
std::string FileDifference(const QByteArray& a, const QByteArray& b) {
  if (a == b) return {};
  const auto lines = [](const QByteArray& bytes) {
    // The file's lines as they read, UTF-16 or 8-bit alike: every byte but NUL.
    QByteArray text;
    for (const char c : bytes)
      if (c != 0) text.append(c);
    return text.split('\n');
  };
  const QList<QByteArray> la = lines(a), lb = lines(b);
  for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const QByteArray x = i < la.size() ? la[i] : QByteArray("(end)");
    const QByteArray y = i < lb.size() ? lb[i] : QByteArray("(end)");
    if (x != y)
      return "line " + std::to_string(i + 1) + ": " + x.toStdString() + " | " + y.toStdString() + " (" +
             std::to_string(la.size()) + " and " + std::to_string(lb.size()) + " lines)";
  }
  return "same lines, other bytes";
}

class UserSheetSides : public DrawnRoomFixture {
 protected:
  // The side of a piece as its two ends, "(x,y)-(x,y)" at 0.1 cm (or to so many
  // decimals).
  static std::string SideOf(const CFloatPointArray& piece, const CVectorShov& record, int decimals = 1) {
    std::string first, second;
    SplitLineName(record.LineRaskroy, first, second);
    const int i = piece.IndexOfName(first), j = piece.IndexOfName(second);
    if (i < 0 || j < 0) return "no side " + record.LineRaskroy;
    return PointText(*piece[i], decimals) + "-" + PointText(*piece[j], decimals);
  }
  // The sides of the pieces of a sheet, in piece order.
  std::vector<std::string> SidesOfSheet(int s) const {
    std::vector<std::string> sides;
    const CUserPolotno& sheet = *(*doc.UserPolotna)[s];
    for (int j = 0; j < sheet.Pieces->GetCount(); ++j) sides.push_back(SideOf(*(*sheet.Pieces)[j], *(*sheet.Shovs)[j]));
    return sides;
  }
  // The side of the piece of sheet s that holds the point.
  std::string SideOfPieceAt(int s, double x, double y, int decimals = 1) const {
    const int j = PieceAt(s, x, y);
    if (j < 0) return "no piece there";
    const CUserPolotno& sheet = *(*doc.UserPolotna)[s];
    return SideOf(*(*sheet.Pieces)[j], *(*sheet.Shovs)[j], decimals);
  }
  // The direction (degrees, 0 to 180) the strips of that piece run in.
  double StripsOfPieceAt(int s, double x, double y) const {
    const int j = PieceAt(s, x, y);
    if (j < 0) return -1;
    const CUserPolotno& sheet = *(*doc.UserPolotna)[s];
    int next = 0;
    const double theta = LayPiece(*(*sheet.Pieces)[j], *(*sheet.Shovs)[j], program.TypeCalcUsadca, next).Theta;
    const double way = std::fmod(theta, 180);
    return way < 0 ? way + 180 : way;
  }
  // How far apart two directions of strips are (degrees, 0 to 90).
  static double StripsTurn(double a, double b) {
    const double turn = std::fmod(std::fabs(a - b), 180);
    return std::fmin(turn, 180 - turn);
  }

  // A corner of the drawing dragged: the piece of sheet s at (x, y) lays from
  // `side` before and from `after` after the drag (to 0.01 cm), its strips turning
  // by at most `turn` degrees, and from `side` again when the drag is undone; a save
  // and reopen keeps what the drag made.
  struct DraggedSide {
    const char* Design;
    const char* Corner;
    double Dx, Dy;
    int Sheet;
    double X, Y;  // a point of the piece
    const char* Side;
    const char* After;
    double Turn;
  };
  void CheckDraggedSide(const DraggedSide& c) {
    SCOPED_TRACE(c.Design);
    Open(c.Design);
    Layout();
    EXPECT_EQ(SideOfPieceAt(c.Sheet, c.X, c.Y, 2), c.Side);
    const double pay = doc.Cutting.PayArea;
    const double strips = StripsOfPieceAt(c.Sheet, c.X, c.Y);
    Drag(c.Corner, c.Dx, c.Dy);
    Layout();
    EXPECT_EQ(SideOfPieceAt(c.Sheet, c.X, c.Y, 2), c.After);
    EXPECT_LE(StripsTurn(StripsOfPieceAt(c.Sheet, c.X, c.Y), strips), c.Turn);
    const std::string dragged = Design();
    SaveAndReopen();
    Layout();
    EXPECT_EQ(Design(), dragged);
    Open(c.Design);
    Layout();
    Drag(c.Corner, c.Dx, c.Dy);
    Layout();
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::CornerMove);
    Layout();
    EXPECT_EQ(SideOfPieceAt(c.Sheet, c.X, c.Y, 2), c.Side);
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay);
  }
};

// A sheet drawn flush with a wall: the piece's side lies on the wall and on the
// sheet's own edge. A corner dragged a little moves the wall outwards, off the
// edge; the piece is bounded by the edge, which stays, and so does its side.
// Before, the side went to the sheet's edge across the wall (strips turned by 90
// degrees, pay 46.39 to 43.62), and to the sheet's top edge (4.26 to 5.57).
TEST_F(UserSheetSides, ASideOnAWallAndOnItsSheetsEdgeStaysOnTheEdgeWhenTheWallMovesOut) {
  const struct {
    const char* Design;
    const char* Corner;
    double Dx, Dy;
    int Sheet;
    double X, Y;  // a point of the piece
    const char* Side;
  } cases[] = {
      {"sheet_edge_on_wall.qdr", "B", -2.74, -1.22, 0, 100, 435, "(0.0,420.0)-(0.0,450.0)"},
      {"sheet_edge_on_wall_2.qdr", "A", -2.01, -2.23, 1, 10, 210, "(0.0,200.0)-(0.0,220.0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Design);
    Open(c.Design);
    Layout();
    const std::string before = SideOfPieceAt(c.Sheet, c.X, c.Y);
    EXPECT_EQ(before, c.Side);
    const double pay = doc.Cutting.PayArea;
    Drag(c.Corner, c.Dx, c.Dy);
    Layout();
    EXPECT_EQ(SideOfPieceAt(c.Sheet, c.X, c.Y), before);
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::CornerMove);
    Layout();
    EXPECT_EQ(SideOfPieceAt(c.Sheet, c.X, c.Y), before);
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay);
  }
}

// A wall built from typed lengths lies a hair off the sheet edge drawn on it (0.07
// to 0.6 cm): a side on one of them lies on both. A corner dragged a little so that
// the wall crosses the edge takes the side to whichever bounds the piece where it
// lay along the longer stretch, the way it ran; where neither does any more, to the
// nearer stretch of either. Before, the piece of sheet_a_hair_off_wall kept a 6 cm
// stub of its wall near C (pay 42.62 to 47.79 m²), and the others laid from a side
// across (strips turned by 90 degrees).
// - sheet_a_hair_off_wall: sheet 0 drawn on CD, 0.07-0.09 cm above it; D dragged up
//   takes CD above the edge from 6 cm past C on.
// - sheet_edge_inside_wall: sheet 0's edge x = 410 lies 0.6 cm inside the wall; G
//   dragged brings the wall 0.02-0.27 cm inside the edge along the sheet.
// - remainder_sliver_under_wall: the remainder's 0.3 cm sliver between BC (y =
//   360.3) and sheet 4's edge y = 360 lays from that edge; C dragged down takes BC
//   below the edge there, and the remainder along BC to it.
TEST_F(UserSheetSides, ASideOnAWallAndASheetEdgeAHairApartTakesTheOneThatBoundsThePieceWhereItLay) {
  const DraggedSide cases[] = {
      {"sheet_a_hair_off_wall.qdr", "D", -0.979, 3.89, 0, 400, 450, "(300.05,479.93)-(649.92,479.91)",
       "(306.15,480.00)-(649.56,480.00)", 0.1},
      {"sheet_edge_inside_wall.qdr", "G", -1.46, 1.36, 0, 350, 240, "(410.00,280.00)-(410.00,200.00)",
       "(409.73,280.00)-(409.98,200.00)", 0.5},
      {"remainder_sliver_under_wall.qdr", "C", 2.19, -2.05, 5, 50, 300, "(110.00,360.00)-(90.00,360.00)",
       "(90.00,358.71)-(0.00,360.30)", 1.1},
  };
  for (const DraggedSide& c : cases) CheckDraggedSide(c);
}

// The remainder lays from a line two sheets' edges make up, end to end or
// overlapping, from a sheet's corner to a wall: no one edge holds both its ends. A
// corner dragged moves the wall along the line; the piece keeps its stretch of the
// line, its end moved with the wall. Before, it laid from another wall (strips
// turned by 90 degrees, pay 24.16 to 26.01 and 29.35 to 26.21 m²).
// - side_on_two_sheets_edges: along the top edges of sheets 0 and 1 (y = 70) to EF.
// - side_on_two_sheets_edges_2: along the bottom edges of sheets 3 and 4 (y = 80),
//   which overlap, to EF.
TEST_F(UserSheetSides, ASideAlongTwoSheetsEdgesInOneLineKeepsItsStretchOfTheLine) {
  const DraggedSide cases[] = {
      {"side_on_two_sheets_edges.qdr", "F", -4.89, -1.04, 3, -300, 90, "(-30.00,70.00)-(-342.61,70.00)",
       "(-30.00,70.00)-(-343.69,70.00)", 0.1},
      {"side_on_two_sheets_edges_2.qdr", "F", -2.98, 0.37, 5, 200, 50, "(30.00,80.00)-(319.10,80.00)",
       "(30.00,80.00)-(316.79,80.00)", 0.1},
  };
  for (const DraggedSide& c : cases) CheckDraggedSide(c);
}

// Designs drawn here (DrawnRoomFixture's Start and DrawRectangle).
class DrawnSheetSides : public UserSheetSides {};

// What names a wall or a sheet edge is the same in the session and in the design
// read back: a save and reopen after a turn leaves the next edit as it would
// have been. Before, D dragged after a turn gave 26.41 m² in the session and
// 26.11 m² reopened, the remainder's 3,850 cm² piece laying from another side.
TEST_F(DrawnSheetSides, AnEditAfterATurnIsTheSameWithOrWithoutASaveAndReopenBeforeIt) {
  std::vector<std::string> designs;
  for (const int turns : {0, 1, 2, 3, 4}) {
    designs.clear();
    for (const bool reopened : {false, true}) {
      SCOPED_TRACE(std::to_string(turns) + " turns, " + (reopened ? "saved and reopened" : "in one session"));
      program.TypeCalcUsadca = 1;
      Start({{0, 0}, {0, 300}, {150, 150}, {400, 300}, {400, 0}}, 150, true);
      DrawRectangle(265.9, -10, 277.7, 310);
      DrawRectangle(-10, 74.7, 410, 186.8);
      ASSERT_EQ(EnterLine(editor, "BC", QStringLiteral("232")).Entry.Action, LineEntryAction::Changed);
      for (int k = 0; k < turns; ++k) TurnContour(editor, false);
      Layout();
      const QByteArray saved = WriteProjectFile(doc);
      if (reopened) {
        SaveAndReopen();
        Layout();
        EXPECT_EQ(FileDifference(WriteProjectFile(doc), saved), "");
      }
      // D where the turns put (531.85, -414.77) after one turn.
      double x = 531.85, y = -414.77;
      for (int k = 1; k < turns; ++k) {
        const double t = x;
        x = -y, y = t;  // the next quarter turn
      }
      if (turns == 0) x = 414.77, y = 531.85;
      const CPoint& d = *doc.Points->FindByName("D");
      DragTo("D", turns == 0 ? d.X + 5 : x, turns == 0 ? d.Y - 3 : y);
      Layout();
      designs.push_back(Design());
    }
    EXPECT_EQ(designs[0], designs[1]) << turns << " turns";
  }
}

// A shape added and deleted gives back every piece with its side and strips, and
// the file byte for byte: the remainder's piece cut in two by an ellipse takes up
// its side again when the ellipse goes, and no record is left over for the part
// the ellipse cut off. Before, the cut-off part's record stayed in the file.
TEST_F(DrawnSheetSides, AShapeAddedAndDeletedGivesEverySideBack) {
  Start({{0, 0}, {0, 300}, {200, 300}, {200, 150}, {400, 150}, {400, 0}}, 500, false);
  DrawRectangle(117.1, 10.7, 591.6, 171.9);
  ASSERT_TRUE(AddFigure(editor, TwoCornerShape(ShapeTool::Uroven, "D", "A", "24.4")).Done);
  Layout();
  const double pay = doc.Cutting.PayArea;
  const std::string laid = Design();
  const QByteArray saved = WriteProjectFile(doc);
  ShapePanelValues ellipse;
  ellipse.Tool = ShapeTool::Ellipse;
  ellipse.NamePoint = QStringLiteral("A");
  ellipse.L1 = QStringLiteral("40"), ellipse.L2 = QStringLiteral("0");
  ellipse.A = QStringLiteral("60"), ellipse.B = QStringLiteral("20");
  ellipse.CountPoint = 45;
  ASSERT_TRUE(AddFigure(editor, ellipse).Done);
  Layout();
  ASSERT_TRUE(DeleteFigure(editor, doc.DopForms->GetCount() - 1).Done);
  Layout();
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay);
  EXPECT_EQ(Design(), laid);
  EXPECT_EQ(FileDifference(WriteProjectFile(doc), saved), "");
}

// A record remembers the sides its piece laid from, on the sheets by their places
// in the list, in at most 48 characters. Sheets moved down the list give a side
// remembered on sheet 9 the place 10 or 11: each text names the sheets where they
// lie now, and one that would grow past 48 characters leaves out its oldest side;
// a save and reopen reads back every side. Before, the text grew to 50 characters
// and the file cut it ("s11,1,50,6" for "s11,1,50,600": 0.06 cm for 6).
TEST_F(DrawnSheetSides, TwelveSheetsKeepTheSidesTheyRememberThroughSheetsMovedAndASaveAndReopen) {
  Start({{0, 0}, {0, 300}, {1200, 300}, {1200, 0}}, 320, false);
  for (int k = 0; k < 12; ++k) DrawRectangle(100 * k, 0, 100 * k + 100, 200);
  Layout();
  ASSERT_EQ(doc.UserPolotna->GetCount(), 13);  // the twelve and the remainder
  const auto remembered = [&](int sheet) -> std::string& {
    return (*(*doc.UserPolotna)[sheet]->Shovs)[0]->RememberedWall;
  };
  remembered(0) = "s9,0,1000,2000;s10,1,500,600;s11,2,100,200";
  remembered(1) = "w000000000001,100,200;s9,0,1000,2000;s9,1,50,600";
  ASSERT_EQ(remembered(1).size(), PieceWalls::kRememberedLength);
  SaveAndReopen();
  Layout();
  UserSheetContext c{editor, state, prompter, texts, panel};
  // Sheet 9 moved down twice: sheets 10 and 11 move up a place each.
  for (const int sheet : {9, 10}) {
    panel.Node = UserSheetNode{sheet, -1};
    MoveUserSheetDown(c);
    Layout();
  }
  ASSERT_EQ((*(*doc.UserPolotna)[11]->Contour)[0]->X, 900);
  EXPECT_EQ(remembered(0), "s11,0,1000,2000;s9,1,500,600;s10,2,100,200");
  EXPECT_EQ(remembered(1), "s11,0,1000,2000;s11,1,50,600");
  SaveAndReopen();
  Layout();
  EXPECT_EQ(remembered(0), "s11,0,1000,2000;s9,1,500,600;s10,2,100,200");
  EXPECT_EQ(remembered(1), "s11,0,1000,2000;s11,1,50,600");
}

// A new piece takes its longest stretch on a straight wall or a sheet edge, never
// a chord of the rounded corner. Before, the new sheet's piece laid from its first
// two corners, a 20.5 cm chord 40 degrees off both walls beside it (the save kept
// it).
TEST_F(UserSheetSides, ANewPieceLaysFromAStraightWallNotAChordOfACurve) {
  Open("user_sheets_five_corners_shapes.qdr");
  Layout();
  struct Roll {
    const char* Name;
    double Width;
    double Koef;
  };
  const Roll rolls[] = {{"Глянцевый", 320, 0.07}};
  AddRolls(state.Materials, rolls);
  state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
  state.CBFacturaUserPol.Select(0);
  for (const auto& [x, y] : Ring{{421.2, 459}, {579.2, 459}, {579.2, 316.7}, {437, 316.7}})
    doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
  UserSheetContext c{editor, state, prompter, texts, panel};
  const int sheets = doc.UserPolotna->GetCount();
  AddUserSheet(c);
  Layout();
  ASSERT_EQ(doc.UserPolotna->GetCount(), sheets + 1);
  const std::vector<std::string> sides = SidesOfSheet(sheets - 1);
  ASSERT_FALSE(sides.empty());
  // Its longest stretch on a line: 154.7 cm of the edge of a sheet before it.
  EXPECT_EQ(sides[0], "(516.0,316.7)-(426.1,442.6)");
  SaveAndReopen();
  Layout();
  EXPECT_EQ(SidesOfSheet(sheets - 1), sides);
}

// An edit and its undo give back the saved file byte for byte: no record is left
// over for a piece the edit made.
TEST_F(UserSheetSides, AnEditAndItsUndoGiveTheFileBack) {
  Open("user_sheets_five_corners_shapes.qdr");
  Layout();
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 41.28);
  const QByteArray saved = WriteProjectFile(doc);
  const std::string laid = Design();
  const struct {
    const char* Edit;
    const char* Corner;
    double Dx, Dy;
  } edits[] = {{"B dragged 50 cm left", "B", -50, 0}, {"C dragged onto D", "C", 0, 0}};
  for (const auto& e : edits) {
    SCOPED_TRACE(e.Edit);
    if (std::string(e.Edit) == "C dragged onto D") {
      const CPoint& d = *doc.Points->FindByName("D");
      DragTo("C", d.X, d.Y);
    } else {
      Drag(e.Corner, e.Dx, e.Dy);
    }
    Layout();
    EXPECT_NE(Design(), laid);
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::CornerMove);
    Layout();
    EXPECT_EQ(Design(), laid);
    EXPECT_EQ(FileDifference(WriteProjectFile(doc), saved), "");
  }
  // A level added and deleted gives back the same pieces, sides, strips and pay.
  ASSERT_TRUE(AddFigure(editor, TwoCornerShape(ShapeTool::Uroven, "B", "C", "30")).Done);
  Layout();
  ASSERT_TRUE(DeleteFigure(editor, doc.DopForms->GetCount() - 1).Done);
  Layout();
  EXPECT_EQ(Design(), laid);
}

}  // namespace
}  // namespace quodrel::test
