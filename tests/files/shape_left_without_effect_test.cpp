// A shape that an edit of the drawing leaves without effect is told of as an opened
// design tells of its own, naming the shape, once: at the end of the edit that took
// its effect away (a corner dragged, a length typed), not again while it stays
// without effect, and again only once it took effect in between. All through the
// editor's commands as the pages run them.
// - level_made_inert_by_drag: a staircase of ten corners with a level on DE by
//   25 cm whose top lies 0.1 cm past BC (CD is 24.9 cm), and user film sheets.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "files/project_file.h"
#include "geometry/line_array.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "room_fixtures.h"
#include "room_in_roll.h"
#include "shapes/apply_figures.h"
#include "shapes/inert_shape_texts.h"
#include "user_sheet_design_fixture.h"

namespace quodrel::test {
namespace {

class ShapeLeftWithoutEffect : public UserSheetDesignFixture {
 protected:
  ShapeLeftWithoutEffect() {
    QObject::connect(&editor, &DocumentEditor::ShapesLeftWithoutEffect,
                     [this](const PromptMessage& message) { told_.push_back(message); });
  }
  // What the editor told of shapes left without effect since the last look.
  std::vector<PromptMessage> Told() { return std::exchange(told_, {}); }
  // What opening the design as it stands tells.
  std::vector<PromptMessage> ToldOnOpening() {
    ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, TestSettings());
    EXPECT_TRUE(read.Ok()) << read.Failure.toStdString();
    return editor.OpenDocument(std::move(read.Document)).Messages;
  }
  // The report of the shape at index, left without effect for the reason.
  PromptMessage Report(int index, InertReason reason) const {
    return InertShapesReport(*doc.DopForms, {{index, reason}}, texts);
  }
  static std::string Texts(const std::vector<PromptMessage>& messages) {
    std::string text;
    for (const PromptMessage& m : messages) text += m.caption.toStdString() + ": " + m.text.toStdString() + "\n";
    return text;
  }

 private:
  std::vector<PromptMessage> told_;
};

// The drag of D by (-2.42, 4.37) turns CD so that the level's step crosses BC 0.4 cm
// from C: the level takes no effect (12 corners to 10, two pieces turn their strips
// and the pay goes 11.49 to 9.42 m²). Before, nothing told the user.
TEST_F(ShapeLeftWithoutEffect, ADragThatLeavesALevelWithoutEffectTellsItOnce) {
  Open("level_made_inert_by_drag.qdr");
  Layout();
  ASSERT_TRUE(doc.InertShapes.empty());
  ASSERT_EQ(doc.ResultContour->GetCount(), 12);
  EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 11.49);
  const CPoint& d = *doc.Points->FindByName("D");
  const double x = d.X, y = d.Y;
  const std::string told = Texts({Report(1, InertReason::ThroughRoom)});
  EXPECT_NE(told.find("P1=D; P2=E; H=25"), std::string::npos) << told;
  const struct {
    double Dx, Dy;  // from where D lay in the design opened
    int Corners;
    bool Told;
  } drags[] = {
      {1, 1, 12, false},        // the level keeps its effect
      {-2.42, 4.37, 10, true},  // it loses it
      {-2.5, 4.5, 10, false},   // a second drag while it has none
      {0, 0, 12, false},        // D back: the level takes effect again
      {-1, 0, 10, true},        // and loses it again
  };
  for (const auto& c : drags) {
    SCOPED_TRACE(std::to_string(c.Dx) + ", " + std::to_string(c.Dy));
    const CPoint& corner = *doc.Points->FindByName("D");
    const CFloatPoint from(corner.X, corner.Y);
    DragCorner(editor, "D", x + c.Dx, y + c.Dy);
    const CommandResult result = EndCornerDrag(editor, "D", from);
    EXPECT_TRUE(result.Messages.empty());
    EXPECT_EQ(Texts(Told()), c.Told ? told : "");
    Layout();
    EXPECT_EQ(doc.ResultContour->GetCount(), c.Corners);
    if (c.Dx == -2.42) EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 9.42);
  }
  // Told as opening the design tells it.
  EXPECT_EQ(Texts(ToldOnOpening()), told);
}

// The same through a length: the L-shaped room typed from its sides and diagonals,
// a level on DE by 25 cm whose top lies 0.1 cm past BC; CD typed shorter puts the
// top 0.3 cm or more past BC and the step crosses it.
TEST_F(ShapeLeftWithoutEffect, ALengthTypedThatLeavesALevelWithoutEffectTellsItOnce) {
  const Ring room{{0, 0}, {0, 200}, {100, 200}, {100, 175.1}, {300, 175.1}, {300, 0}};
  editor.Run([&](EditScope& s) {
    PlaceRoomInRoll(s.Doc, room, RollOf(320, 0.07), QStringLiteral("0.07"), QStringLiteral("0.07"));
    Room corners;
    for (const auto& [x, y] : room) corners.push_back({x, y});
    s.Doc.Lines = std::make_unique<CLineArray>(SidesAndDiagonalsFromA(corners));
    s.Rebuild(Stage::BaseContour);
  });
  const ShapeCommandOutcome added = AddFigure(editor, TwoCornerShape(ShapeTool::Uroven, "D", "E", "25"));
  ASSERT_TRUE(added.Done);
  EXPECT_TRUE(added.Result.Messages.empty());
  EXPECT_TRUE(Told().empty());
  ASSERT_EQ(doc.ResultContour->GetCount(), 8);
  const std::string told = Texts({Report(0, InertReason::ThroughRoom)});
  const struct {
    const char* Length;
    int Corners;
    bool Told;
  } lengths[] = {
      {"24.8", 6, true}, {"24.5", 6, false}, {"25.5", 8, false}, {"24.95", 8, false}, {"20", 6, true},
  };
  for (const auto& c : lengths) {
    SCOPED_TRACE(c.Length);
    const LineEntryOutcome typed = EnterLine(editor, "CD", QString::fromLatin1(c.Length));
    ASSERT_EQ(typed.Entry.Action, LineEntryAction::Changed);
    EXPECT_TRUE(typed.Command.Messages.empty());
    EXPECT_EQ(Texts(Told()), c.Told ? told : "");
    EXPECT_EQ(doc.ResultContour->GetCount(), c.Corners);
  }
}

}  // namespace
}  // namespace quodrel::test
