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
#include "user_sheet_design_fixture.h"

namespace quodrel::test {
namespace {

std::string PointText(const CFloatPoint& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f,%.1f)", p.X + 0.0, p.Y + 0.0);
  std::string s = text;
  // -0.0 and 0.0 read alike.
  for (size_t at = s.find("-0.0"); at != std::string::npos; at = s.find("-0.0", at + 1))
    if (at + 4 == s.size() || s[at + 4] == ',' || s[at + 4] == ')') s.erase(at, 1);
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

class UserSheetSides : public UserSheetDesignFixture {
 protected:
  // The side of a piece as its two ends, "(x,y)-(x,y)" at 0.1 cm.
  static std::string SideOf(const CFloatPointArray& piece, const CVectorShov& record) {
    std::string first, second;
    SplitLineName(record.LineRaskroy, first, second);
    const int i = piece.IndexOfName(first), j = piece.IndexOfName(second);
    if (i < 0 || j < 0) return "no side " + record.LineRaskroy;
    return PointText(*piece[i]) + "-" + PointText(*piece[j]);
  }
  // The sides of the pieces of a sheet, in piece order.
  std::vector<std::string> SidesOfSheet(int s) const {
    std::vector<std::string> sides;
    const CUserPolotno& sheet = *(*doc.UserPolotna)[s];
    for (int j = 0; j < sheet.Pieces->GetCount(); ++j) sides.push_back(SideOf(*(*sheet.Pieces)[j], *(*sheet.Shovs)[j]));
    return sides;
  }
  // The side of the piece of sheet s that holds the point.
  std::string SideOfPieceAt(int s, double x, double y) const {
    const CUserPolotno& sheet = *(*doc.UserPolotna)[s];
    for (int j = 0; j < sheet.Pieces->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet.Pieces)[j];
      int crossings = 0;
      for (const RingSpan& ring : piece.Rings())
        for (int i = ring.First; i < ring.End; ++i) {
          const CFloatPoint& a = *piece[i];
          const CFloatPoint& b = *piece[i + 1 < ring.End ? i + 1 : ring.First];
          if ((a.Y > y) != (b.Y > y) && x < a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) ++crossings;
        }
      if (crossings % 2 == 1) return SideOf(piece, *(*sheet.Shovs)[j]);
    }
    return "no piece there";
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

// Designs drawn here: a room typed in as its corners (or built from its sides and
// diagonals from A), the user's sheets drawn over it as rectangles.
class DrawnSheetSides : public UserSheetSides {
 protected:
  void Start(const Ring& room, double rollWidth, bool fromLengths) {
    auto* roll = new CMaterial(RollOf(rollWidth, 0.07));
    state.Materials.Add(roll);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    state.CBFacturaUserPol.Select(0);
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    editor.Run([&](EditScope& s) {
      PlaceRoomInRoll(s.Doc, room, *roll, QStringLiteral("0.07"), QStringLiteral("0.07"));
      if (fromLengths) {
        Room corners;
        for (const auto& [x, y] : room) corners.push_back({x, y});
        s.Doc.Lines = std::make_unique<CLineArray>(SidesAndDiagonalsFromA(corners));
        s.Rebuild(Stage::BaseContour);
      } else {
        s.Rebuild(Stage::Result);
      }
    });
    UserSheetContext c{editor, state, prompter, texts, panel};
    SwitchOnUserSeams(c);
  }
  void DrawRectangle(double x1, double y1, double x2, double y2) {
    for (const auto& [x, y] : Ring{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}})
      doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
    UserSheetContext c{editor, state, prompter, texts, panel};
    AddUserSheet(c);
  }

  FacturaState state;
  UserSheetPanel panel;
};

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

// A new piece takes its longest stretch on a straight wall or a sheet edge, never
// a chord of the rounded corner. Before, the new sheet's piece laid from its first
// two corners, a 20.5 cm chord 40 degrees off both walls beside it (the save kept
// it).
TEST_F(UserSheetSides, ANewPieceLaysFromAStraightWallNotAChordOfACurve) {
  Open("user_sheets_five_corners_shapes.qdr");
  Layout();
  FacturaState state;
  UserSheetPanel panel;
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
