// Edits of a design in user film sheets taken back with "Отменить": the sheets come
// back as they lay, and the saved file with them, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "cutting/layout_choices.h"
#include "cutting/user_polotno.h"
#include "files/project_file.h"
#include "measure/measure_undo.h"
#include "model/cutting_choice_commands.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "room_in_roll.h"
#include "user_sheet_design_fixture.h"

namespace quodrel::test {
namespace {

// The first line at which two project files differ, as each reads ("" when they do
// not differ).
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
  if (a == b) return {};
  const auto lines = [](const QByteArray& bytes) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2).split('\n');
  };
  const QStringList la = lines(a), lb = lines(b);
  for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const QString x = i < la.size() ? la[i] : QStringLiteral("(end)");
    const QString y = i < lb.size() ? lb[i] : QStringLiteral("(end)");
    if (x != y) return "line " + std::to_string(i + 1) + ": " + x.toStdString() + " | " + y.toStdString();
  }
  return "same lines, other bytes";
}

class UserSheetUndo : public UserSheetDesignFixture {
 public:
  struct Roll {
    const char* Name;
    double Width;
    double Koef;
  };
  void SetUp() override {
    const Roll rolls[] = {{"Сатин", 270, 0.06}};
    AddRolls(state.Materials, rolls);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
  }

  // The side of the selected piece along its edge whose middle lies nearest the
  // point: its two corners' names.
  std::string EdgeNear(double x, double y) const {
    const CFloatPointArray& piece = *(*(*doc.UserPolotna)[panel.Node->Sheet]->Pieces)[panel.Node->Piece];
    const RingSpan outer = piece.Rings().front();
    std::string side;
    double nearest = 1e9;
    for (int i = outer.First; i < outer.End; ++i) {
      const CFloatPoint& a = *piece[i];
      const CFloatPoint& b = *piece[i + 1 < outer.End ? i + 1 : outer.First];
      const double d = std::hypot((a.X + b.X) / 2 - x, (a.Y + b.Y) / 2 - y);
      if (d < nearest) nearest = d, side = a.Name + b.Name;
    }
    return side;
  }
  void ChangePiece(const std::function<void(LayoutChoices&, CVectorShov*)>& change) {
    ChangeSelectedShov(editor, panel, kPage, change);
  }
  using UserSheetDesignFixture::Drag;

  FacturaState state;
  UserSheetPanel panel;
};

// sheet_a_hair_off_wall: sheet 0 was drawn onto CD, which lies 0.07-0.09 cm below
// its edge; its piece lays from the edge and remembers the whole wall
// (w000000000003,0,35000 on line 2 of its record). Corners dragged, then a length
// typed, which builds the drawing anew from the lengths and takes the drags off
// the undo stack: "Отменить" builds the drawing before the drags, and gives back
// the sheets as they lay on it, the side they remember with them (it was emptied).
// A second "Отменить" has nothing left to take back.
TEST_F(UserSheetUndo, DragsThenALengthUndoneGiveTheFileBack) {
  const struct {
    const char* Name;
    std::vector<std::tuple<const char*, double, double>> Drags;
    const char* Line;
    const char* Length;
  } cases[] = {
      {"D dragged, CD typed 380", {{"D", -0.979, 3.89}}, "CD", "380"},
      {"D and B dragged, CD typed 380", {{"D", -0.979, 3.89}, {"B", 2.5, -1.5}}, "CD", "380"},
      {"A dragged, BC typed", {{"A", 1.5, -2}}, "BC", "300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open("sheet_a_hair_off_wall.qdr");
    Layout();
    const QByteArray saved = WriteProjectFile(doc);
    const std::string laid = Design();
    for (const auto& [corner, dx, dy] : c.Drags) {
      Drag(corner, dx, dy);
      Layout();
    }
    ASSERT_EQ(EnterLine(editor, c.Line, QString::fromLatin1(c.Length)).Entry.Action, LineEntryAction::Changed);
    Layout();
    ASSERT_NE(Design(), laid);
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::Length);
    Layout();
    EXPECT_EQ(UndoMeasurement(editor), UndoStep::None);
    Layout();
    EXPECT_EQ(Design(), laid);
    EXPECT_EQ(FirstDifference(WriteProjectFile(doc), saved), "");
  }
}

// sheet_a_hair_off_wall: sheet 0's piece (the trapezoid (300,480) (650,480)
// (560,380) (380,380) in the room) lays from the sheet's edge a hair above the wall
// CD and remembers that wall. A drag of D moves its side to a stub of the wall, a
// level at BC leaves the pieces as they are. Between the edit and its undo (the
// level deleted) the user sets something on that piece through the ribbon or the
// sheets panel: the saved file is then the one the same setting on the design as
// it was gives, byte for byte (every side as it was, the setting kept). Before,
// a coefficient came back as it was before the edit; the other settings stayed,
// but the sheets were cut anew and line 2 of the piece's record (the wall it
// remembers) was emptied.
TEST_F(UserSheetUndo, WhatTheUserSetsOnAPieceBeforeAnEditIsTakenBackStaysAndTheRestComesBack) {
  const struct {
    const char* Name;
    std::function<void(UserSheetUndo&)> Set;
  } settings[] = {
      {"placement type 4",
       [](UserSheetUndo& t) { t.ChangePiece([](auto& d, auto* r) { SetPlacementType(d, 4, r); }); }},
      {"an offset from the side's first point",
       [](UserSheetUndo& t) {
         t.ChangePiece([](auto& d, auto* r) { SetPointOffset(d, 1, QStringLiteral("25"), r); });
       }},
      {"a seam shift upwards",
       [](UserSheetUndo& t) {
         t.ChangePiece([](auto& d, auto* r) { SetSeamShift(d, true, QStringLiteral("5"), r); });
       }},
      {"the side along the sheet's slanting edge",
       [](UserSheetUndo& t) {
         const std::string side = t.EdgeNear(605, 430);
         t.ChangePiece([&](auto& d, auto* r) { SetReferenceSide(d, side, r); });
       }},
      {"another film on the sheets panel",
       [](UserSheetUndo& t) {
         t.state.CBFacturaUserPol.Select(0);
         UserSheetContext c{t.editor, t.state, t.prompter, t.texts, t.panel};
         ApplyUserSheetTexture(c);
       }},
      {"the Y coefficient on the ribbon",
       [](UserSheetUndo& t) { ChangeStretchCoefficientY(t.editor, t.panel, kPage, QStringLiteral("0.03"), t.texts); }},
  };
  const struct {
    const char* Name;
    std::function<void(UserSheetUndo&)> Edit;
    std::function<void(UserSheetUndo&)> TakeBack;
  } edits[] = {
      {"D dragged", [](UserSheetUndo& t) { t.Drag("D", -0.979, 3.89); },
       [](UserSheetUndo& t) { EXPECT_EQ(UndoMeasurement(t.editor), UndoStep::CornerMove); }},
      {"a level at BC",
       [](UserSheetUndo& t) {
         ASSERT_TRUE(AddFigure(t.editor, TwoCornerShape(ShapeTool::Uroven, "B", "C", "30")).Done);
       },
       [](UserSheetUndo& t) { ASSERT_TRUE(DeleteFigure(t.editor, t.doc.DopForms->GetCount() - 1).Done); }},
  };
  // The piece: the one of sheet 0 that holds (470, 430).
  const auto select = [this] {
    panel.Node = UserSheetNode{0, PieceAt(0, 470, 430)};
    ASSERT_GE(panel.Node->Piece, 0);
  };
  for (const auto& setting : settings) {
    SCOPED_TRACE(setting.Name);
    Open("sheet_a_hair_off_wall.qdr");
    Layout();
    select();
    setting.Set(*this);
    Layout();
    const QByteArray set = WriteProjectFile(doc);
    const std::string typed = doc.LineRaskroy;
    for (const auto& edit : edits) {
      SCOPED_TRACE(edit.Name);
      Open("sheet_a_hair_off_wall.qdr");
      Layout();
      edit.Edit(*this);
      Layout();
      select();
      setting.Set(*this);
      Layout();
      edit.TakeBack(*this);
      Layout();
      // The ribbon's side text stays as typed: the names of the vertices the piece
      // had then (a level gives them other names).
      doc.LineRaskroy = typed;
      EXPECT_EQ(FirstDifference(WriteProjectFile(doc), set), "");
    }
  }
}

}  // namespace
}  // namespace quodrel::test
