// The reference side of every piece of a user film sheet stays on the wall or
// sheet edge it lies on, whatever moves that wall's ends: a corner dragged, a
// length typed, undone after turns, a moved wall deleted after a save; a turn of a
// ceiling with a circle cut out changes nothing; the remainder is cut by walls and
// sheet edges alone; a corner dragged through the room and back leaves the layout
// as it was. All through the editor's commands as the pages run them: open, the
// drag tool's move and release, the line entry, "Повернуть", "Отменить" and
// "Вернуть", the shape list's add and delete, the layout of the area page.
// - user_sheets_five_corners: the room A(0,0) B(0,400) C(500,450) D(600,100)
//   E(300,-49.9) with three sheets; the remainder's lower piece lies on wall DE.
// - user_sheets_five_corners_shapes: the same room with a cut corner, a rounded
//   corner, a circle and an ellipse cut out.
// - user_sheets_four_sheets: the same room with four sheets.
// - remainder_cut_corner_a, remainder_cut_corner_a_2: four sheets over a four-corner
//   room with two cut-outs, and a remainder around them.
// - level_small_drag: a staircase of ten corners with a level on GH by 9 cm, the
//   wall HI running back along its step at H; four sheets and a remainder.
// - level_small_drag_2: a staircase of eight corners with a level on EF by 5 cm,
//   the wall FG running back along its step at F; two sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cutting_fixture.h"
#include "room_in_roll.h"
#include "edit_keeps_sheets.h"
#include "turn_keeps_layout.h"
#include "user_sheet_design_fixture.h"
#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "geometry/ring_place.h"
#include "geometry/shared_functions.h"
#include "measure/measure_undo.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "model/user_sheet_tree.h"
#include "settings/material_arrays.h"

namespace quodrel::test {
namespace {

constexpr double kOn = 0.01;  // cm: a corner this close to a line lies on it

bool OnLine(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  const double length = std::hypot(b.X - a.X, b.Y - a.Y);
  return length > 0 && std::fabs((p.X - a.X) * (b.Y - a.Y) - (p.Y - a.Y) * (b.X - a.X)) / length <= kOn;
}

bool OnSegment(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  return DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y) <= kOn;
}

CFloatPoint At(const CPoint& c) { return CFloatPoint(c.X, c.Y); }

class UserSheetWalls : public UserSheetDesignFixture {
 protected:
  void Type(const char* line, const char* length) {
    ASSERT_EQ(EnterLine(editor, line, QString::fromLatin1(length)).Entry.Action, LineEntryAction::Changed);
  }

  // What the side of a piece lies on, from the design alone: the wall of the drawing
  // whose line holds both its ends ("wall DE", after the drawing's corners), else
  // the edge of a sheet's polygon that holds both ("sheet 2 edge 3"); "nothing"
  // else.
  std::string WallOfSide(const CFloatPointArray& piece, const CVectorShov& record) const {
    std::string first, second;
    SplitLineName(record.LineRaskroy, first, second);
    const int i = piece.IndexOfName(first), j = piece.IndexOfName(second);
    if (i < 0 || j < 0) return "no side " + record.LineRaskroy;
    const CFloatPoint& a = *piece[i];
    const CFloatPoint& b = *piece[j];
    const CPointArray& drawing = *doc.Points;
    for (int k = 0; k < drawing.GetCount(); ++k) {
      const CPoint& p = *drawing[k];
      const CPoint& q = *drawing.NextCyclic(k);
      if (OnLine(a, At(p), At(q)) && OnLine(b, At(p), At(q))) return "wall " + p.Name + q.Name;
    }
    for (int s = 0; s < doc.UserPolotna->GetCount(); ++s) {
      const CPointArray& polygon = *(*doc.UserPolotna)[s]->Contour;
      for (int e = 0; e < polygon.GetCount(); ++e)
        if (OnSegment(a, At(*polygon[e]), At(*polygon.NextCyclic(e))) &&
            OnSegment(b, At(*polygon[e]), At(*polygon.NextCyclic(e))))
          return "sheet " + std::to_string(s + 1) + " edge " + std::to_string(e);
    }
    return "nothing";
  }

  // Every piece's side and what it lies on, sheet by sheet.
  std::vector<std::string> SideWalls() const {
    std::vector<std::string> walls;
    for (int s = 0; s < doc.UserPolotna->GetCount(); ++s) {
      const CUserPolotno& sheet = *(*doc.UserPolotna)[s];
      std::vector<std::string> own;
      for (int j = 0; j < sheet.Pieces->GetCount(); ++j)
        own.push_back("sheet " + std::to_string(s + 1) + ": " + WallOfSide(*(*sheet.Pieces)[j], *(*sheet.Shovs)[j]));
      std::sort(own.begin(), own.end());
      walls.insert(walls.end(), own.begin(), own.end());
    }
    return walls;
  }

  // The edge of the ceiling, by its corners' names ("GH"), that holds the side of
  // the sheet's one piece; "none" when no edge holds both its ends.
  std::string CeilingEdgeOfSide(int sheet) const {
    const CUserPolotno& owner = *(*doc.UserPolotna)[sheet];
    if (owner.Pieces->GetCount() != 1) return std::to_string(owner.Pieces->GetCount()) + " pieces";
    const CFloatPointArray& piece = *(*owner.Pieces)[0];
    std::string first, second;
    SplitLineName((*owner.Shovs)[0]->LineRaskroy, first, second);
    const int i = piece.IndexOfName(first), j = piece.IndexOfName(second);
    if (i < 0 || j < 0) return "no side " + (*owner.Shovs)[0]->LineRaskroy;
    const CPointArray& ceiling = *doc.ResultContour;
    for (int k = 0; k < ceiling.GetCount(); ++k) {
      const CPoint& p = *ceiling[k];
      const CPoint& q = *ceiling.NextCyclic(k);
      if (OnSegment(*piece[i], At(p), At(q)) && OnSegment(*piece[j], At(p), At(q))) return p.Name + q.Name;
    }
    return "none";
  }

  // The pieces' sides by their names, sheet by sheet.
  std::vector<std::string> Sides() const {
    std::vector<std::string> sides;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (const CVectorShov* record : *sheet->Shovs) sides.push_back(record->LineRaskroy);
    return sides;
  }
};

// A corner dragged or a length typed moves the ends of the walls at that corner;
// every piece's side stays on the wall or sheet edge it lay on. Before, the
// remainder's third piece of user_sheets_four_sheets went from wall DE to a 4 cm
// side on wall CD (pay 46.32 to 45.72 and 46.20), and in user_sheets_five_corners_
// shapes the remainder's pieces went to a 20 cm facet of the rounded corner and to
// an edge of the triangle sheet (41.28 to 41.16). Each edit enlarges the ceiling,
// and the area to pay with it.
TEST_F(UserSheetWalls, ADraggedCornerOrATypedLengthKeepsEverySideOnItsWall) {
  const struct {
    const char* Design;
    const char* Edit;
    const char* Corner;  // dragged by (Dx, Dy), or else the line typed
    double Dx, Dy;
    const char* Line;
    const char* Length;
    double PayBefore;
    double PayAfter;
  } cases[] = {
      {"user_sheets_four_sheets.qdr", "D dragged by (22, -35)", "D", 22, -35, nullptr, nullptr, 46.32, 47.39},
      {"user_sheets_four_sheets.qdr", "CD typed 404", nullptr, 0, 0, "CD", "404", 46.32, 47.22},
      {"user_sheets_five_corners_shapes.qdr", "D dragged by (20, 0)", "D", 20, 0, nullptr, nullptr, 41.28, 42.68},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Design) + ", " + c.Edit);
    Open(c.Design);
    Layout();
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, c.PayBefore);
    const std::vector<std::string> walls = SideWalls();
    if (c.Corner)
      Drag(c.Corner, c.Dx, c.Dy);
    else
      Type(c.Line, c.Length);
    Layout();
    EXPECT_EQ(SideWalls(), walls);
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, c.PayAfter);
  }
}

// A level whose step runs back along the wall beyond it (the outline goes out to
// the level and back on that wall) stays a level when a corner of the drawing,
// dragged a few centimetres, turns that wall off the step towards the level: the
// step ends where the wall meets the level, the ceiling keeps its corners, and the
// piece laid from the level's step (GH) or wall (FG) keeps that side. Before, the
// outline crossed itself there by 0.53 and 0.03 cm, the level was left without
// effect (12 corners to 10, 10 to 8), and the pieces went to (300,180)-(300,540.5)
// (71.24 to pay) and to a sheet edge, (588.5,170)-(50,170) (27.03).
// The drag turns the step by 1.9 degrees and the wall by 1 degree, and the pieces'
// strips with them; that is what changes the area to pay: a drag of F by
// (1.1, 3.85), which turns the wall alike and never crossed, pays 41.27. Undone,
// the drag gives the design back.
TEST_F(UserSheetWalls, ASmallDragKeepsALevelWhoseStepRunsAlongTheNextWall) {
  const struct {
    const char* Design;
    const char* Corner;
    double Dx, Dy;
    int Sheet;
    const char* Side;  // the edge of the ceiling the piece's side lies on
    int Corners;
    double PayBefore;
    double PayAfter;
  } cases[] = {
      {"level_small_drag.qdr", "H", -2.93, -2.73, 1, "GH", 12, 71.18, 71.43},
      {"level_small_drag_2.qdr", "F", 1.1, -3.85, 0, "FG", 10, 35.72, 41.24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Design);
    Open(c.Design);
    Layout();
    const std::string laid = Design();
    EXPECT_EQ(doc.ResultContour->GetCount(), c.Corners);
    EXPECT_EQ(CeilingEdgeOfSide(c.Sheet), c.Side);
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, c.PayBefore);
    Drag(c.Corner, c.Dx, c.Dy);
    Layout();
    EXPECT_TRUE(doc.InertShapes.empty());
    EXPECT_EQ(doc.ResultContour->GetCount(), c.Corners);
    EXPECT_EQ(CeilingEdgeOfSide(c.Sheet), c.Side);
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, c.PayAfter);
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::CornerMove);
    Layout();
    EXPECT_EQ(Design(), laid);
  }
}

// Undo gives back the design as it was before the step, after any number of turns:
// a length step builds the drawing anew with AB upright, as it was before the
// turns. Before, the remainder's lower piece of user_sheets_five_corners went from
// DE to an edge of the triangle sheet (pay 41.97 to 40.66), and in
// user_sheets_five_corners_shapes three pieces lost their sides (41.28 to 39.06),
// a design that saving then kept.
TEST_F(UserSheetWalls, UndoAfterTurnsGivesEverySideBack) {
  const struct {
    const char* Design;
    int Turns;
    std::vector<std::string> Sides;
    double Pay;
  } cases[] = {
      {"user_sheets_five_corners.qdr", 1, {"FA", "HI", "HL", "DE"}, 41.97},
      {"user_sheets_five_corners_shapes.qdr", 4, {"H2A", "J2K2", "J2N2", "HI"}, 41.28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Design);
    Open(c.Design);
    Layout();
    EXPECT_EQ(Sides(), c.Sides);
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, c.Pay);
    const std::string laid = Design();
    for (int k = 0; k < c.Turns; ++k) {
      TurnContour(editor, false);
      Layout();
    }
    Type("AB", "420");
    Layout();
    const std::string longer = Design();
    EXPECT_NE(longer, laid);

    EXPECT_EQ(UndoMeasurement(editor), UndoStep::Length);
    Layout();
    EXPECT_EQ(Sides(), c.Sides);
    EXPECT_EQ(Design(), laid);
    EXPECT_EQ(RedoMeasurement(editor), UndoStep::Length);
    Layout();
    EXPECT_EQ(Design(), longer);
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::Length);
    Layout();
    EXPECT_EQ(Design(), laid);
    SaveAndReopen();
    Layout();
    EXPECT_EQ(Design(), laid);
  }
}

// The moved wall "Сдвиг стороны" H-I by 20 shifts the very wall the remainder's
// lower piece lies on: the side goes with it. Deleting the shape then gives the
// design back, whether or not it was saved and opened again in between. Before,
// the reopened design kept the side on an edge of the triangle sheet, L2K2, and
// paid 39.97 for 41.28.
TEST_F(UserSheetWalls, AnEditGivesOneDesignWithOrWithoutASaveBeforeIt) {
  std::vector<std::string> designs;
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "saved and reopened" : "in one session");
    Open("user_sheets_five_corners_shapes.qdr");
    Layout();
    const std::string laid = Design();
    ShapePanelValues wall;
    wall.Tool = ShapeTool::MoveLine;
    wall.P1 = QStringLiteral("H"), wall.P2 = QStringLiteral("I");
    wall.EL1 = QStringLiteral("0"), wall.EL2 = QStringLiteral("20");
    ASSERT_TRUE(AddFigure(editor, wall).Done);
    Layout();
    EXPECT_EQ(Sides().back(), "HI");
    const std::string moved = Design();
    if (reopened) {
      SaveAndReopen();
      Layout();
      EXPECT_EQ(Design(), moved);
    }
    ASSERT_TRUE(DeleteFigure(editor, doc.DopForms->GetCount() - 1).Done);
    Layout();
    EXPECT_NEAR(doc.Perimeter, 1867.48, 0.005);
    EXPECT_EQ(Sides().back(), "HI");
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 41.28);
    EXPECT_EQ(Design(), laid);
    designs.push_back(Design());
  }
  EXPECT_EQ(designs[0], designs[1]);
}

// Every edge of every piece of the remainder runs along a wall of the ceiling (its
// outline or a cut-out) or an edge of a user's sheet, and a corner cut at A changes
// only the pieces it reaches. Before, the cut at A of remainder_cut_corner_a gave
// the remainder's piece on wall CD, 1.8 m from A, a 45-degree edge from
// (-115.32,135.32) to (-120,140) instead of its corners (-110.79,130) (-120,130)
// (-120,140): the cleaning of the remainder's difference cut a sliver off it, at
// another place once the cut had made its rectangle smaller.
TEST_F(UserSheetWalls, TheRemainderIsCutOnlyByWallsAndSheetEdges) {
  const struct {
    const char* Design;
    const char* L1;
    const char* L2;
    double PayBefore;
    double PayAfter;
  } cases[] = {
      {"remainder_cut_corner_a.qdr", "31", "30", 33.16, 32.66},
      {"remainder_cut_corner_a_2.qdr", "47", "60", 15.43, 13.52},
  };
  // The edges of the remainder's pieces that lie on no wall and no sheet edge.
  const auto loose = [this] {
    std::string found;
    const CPointArray& ceiling = *doc.ResultContour;
    std::vector<const CPointArray*> rings{&ceiling};
    for (const CPointArray* inner : *ceiling.InnerContours) rings.push_back(inner);
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      if (!sheet->IsRemainder) rings.push_back(sheet->Contour.get());
    const CUserPolotno& remainder = *doc.UserPolotna->Last();
    for (const CFloatPointArray* piece : *remainder.Pieces)
      for (const RingSpan& ring : piece->Rings())
        for (int i = ring.First; i < ring.End; ++i) {
          const CFloatPoint& a = *(*piece)[i];
          const CFloatPoint& b = *(*piece)[i + 1 < ring.End ? i + 1 : ring.First];
          bool on = false;
          for (const CPointArray* r : rings)
            for (int k = 0; k < r->GetCount() && !on; ++k)
              on = OnSegment(a, At(*(*r)[k]), At(*r->NextCyclic(k))) &&
                   OnSegment(b, At(*(*r)[k]), At(*r->NextCyclic(k)));
          if (!on)
            found += "(" + std::to_string(a.X) + "," + std::to_string(a.Y) + ")-(" + std::to_string(b.X) + "," +
                     std::to_string(b.Y) + ") ";
        }
    return found;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Design);
    Open(c.Design);
    Layout();
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, c.PayBefore);
    EXPECT_EQ(loose(), "");
    const SheetsBeforeEdit before = SheetsBeforeEditOf(doc, program.TypeCalcUsadca);
    ShapePanelValues cut;
    cut.Tool = ShapeTool::CutPoint;
    cut.NamePoint = QStringLiteral("A");
    cut.L1 = QString::fromLatin1(c.L1), cut.L2 = QString::fromLatin1(c.L2);
    ASSERT_TRUE(AddFigure(editor, cut).Done);
    Layout();
    EXPECT_EQ(loose(), "");
    int untouched = 0;
    EXPECT_EQ(EditChanges(before, doc, program.TypeCalcUsadca, untouched), "");
    EXPECT_GT(untouched, 0);
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, c.PayAfter);
  }
}

// Designs drawn here: a room typed in as its corners, in a 320 cm roll at 0.07,
// with the user's sheets drawn over it in a texture of the same roll.
class DrawnUserSheets : public UserSheetWalls {
 protected:
  void Start(const Ring& room) {
    auto* roll = new CMaterial(RollOf(320, 0.07));
    state.Materials.Add(roll);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    state.CBFacturaUserPol.Select(0);
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    editor.Run([&](EditScope& s) {
      PlaceRoomInRoll(s.Doc, room, *roll, QStringLiteral("0.07"), QStringLiteral("0.07"));
      s.Rebuild(Stage::Result);
    });
    UserSheetContext c{editor, state, prompter, texts, panel};
    SwitchOnUserSeams(c);
  }
  void DrawSheet(const Ring& polygon) {
    for (const auto& [x, y] : polygon) doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
    UserSheetContext c{editor, state, prompter, texts, panel};
    AddUserSheet(c);
  }

  FacturaState state;
  UserSheetPanel panel;
};

// The circle's corners lie along the drawing's axes, so that the turned drawing
// has them elsewhere along the circle; a piece's side lay on the triangle sheet's
// edge that the circle cuts, and walked one corner of the circle per turn: the area
// to pay went 6.65, 6.75, 6.85, 6.95 and did not come back after four turns. Now
// every turn keeps it and four turns give the design back.
TEST_F(DrawnUserSheets, ATurnOfACeilingWithACircleCutOutChangesNothing) {
  Start({{307.35, 146.85}, {54.72, 114.84}, {245.5, 292.38}});
  DrawSheet({{174.3, 125.1}, {186, 240.8}, {197.9, 125.1}});
  DrawSheet({{175.5, 100}, {175.5, 222.7}, {358, 222.7}, {358, 100}});
  Layout();
  ShapePanelValues circle;
  circle.Tool = ShapeTool::Circle;
  circle.NamePoint = QStringLiteral("A");
  circle.L1 = QStringLiteral("118.15"), circle.L2 = QStringLiteral("67.5978"), circle.L3 = QStringLiteral("8.3");
  circle.CountPoint = 19;
  ASSERT_TRUE(AddFigure(editor, circle).Done);
  Layout();
  EXPECT_NEAR(doc.TotalArea, 19160.03, 0.005);
  const double pay = doc.Cutting.PayArea;
  EXPECT_DOUBLE_EQ(pay, 8.94);
  const std::string laid = SheetsAsShown(doc, program.TypeCalcUsadca, 0);
  for (int turns = 1; turns <= 8; ++turns) {
    TurnContour(editor, false);
    Layout();
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay) << turns << " turns";
    if (turns % 4 == 0) EXPECT_EQ(SheetsAsShown(doc, program.TypeCalcUsadca, 0), laid) << turns << " turns";
  }
}

// C dragged onto A leaves the ceiling no area and the sheets no piece; undone, the
// ceiling, its pieces and their records are back. Before, the remainder dropped its
// records when it had nothing to cover, and its piece came back with the side of
// its first two corners: the area to pay went from 15.32 to 17.46 (seams 232.52 to
// 413.93 cm). C dragged to (0, 1) and undone gave the layout back already.
TEST_F(DrawnUserSheets, ACornerDraggedThroughTheRoomAndUndoneGivesTheLayoutBack) {
  for (const double y : {0.0, 1.0}) {
    SCOPED_TRACE(y);
    Start({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    DrawSheet({{194.1, 257.1}, {194.1, 566.2}, {425.1, 566.2}, {425.1, 257.1}});
    Layout();
    const std::string laid = Design();
    EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 15.32);
    EXPECT_NEAR(doc.Cutting.ShovLength, 232.52, 0.005);
    Drag("C", -400, y - 300);
    Layout();
    EXPECT_EQ(doc.Cutting.PayArea, y == 0 ? 0 : doc.Cutting.PayArea);
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::CornerMove);
    Layout();
    EXPECT_EQ(Design(), laid);
  }
}

// A sheet drawn over the whole room leaves no remainder; C dragged out leaves one,
// and the drag undone leaves it nothing to cover. It keeps its records for later
// but is no sheet of the list: the list shows the one sheet it showed before the
// drag (it showed an empty second sheet).
TEST_F(DrawnUserSheets, ARemainderLeftWithoutPiecesIsNoSheetOfTheList) {
  Start({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  DrawSheet({{-10, -10}, {-10, 310}, {410, 310}, {410, -10}});
  Layout();
  const auto shown = [&] { return RebuildUserPolotnoTree(doc, panel, QStringLiteral("Полотно ")).Roots.size(); };
  ASSERT_EQ(shown(), 1u);
  const std::string laid = SheetsAsShown(doc, program.TypeCalcUsadca, 0);
  Drag("C", 60, 40);
  Layout();
  EXPECT_EQ(shown(), 2u);
  EXPECT_EQ(UndoMeasurement(editor), UndoStep::CornerMove);
  Layout();
  EXPECT_EQ(shown(), 1u);
  EXPECT_EQ(SheetsAsShown(doc, program.TypeCalcUsadca, 0), laid);
}

}  // namespace
}  // namespace quodrel::test
