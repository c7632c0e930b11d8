// A moved wall gives the same ceiling however the drawing is turned, and one that
// cannot be built is refused with a message of its own, never dropped in silence.
//
// The trapezoid AB 316.2278, BC 200, CD 316.2278, AD 400, AC 424.2641 with an
// inward rectangle at B (offset 10, sides 100 and 216.72), then the walls from B to
// F moved by 10: the distance equals the rectangle's side of 10 that B slides to,
// so the mark put at B's offset lies on the moved corner after it and the line B
// slides to had no length. Typed in (AB upright), B ended 302.06 from A; built as
// a file held it, A(0,0) B(100,300) C(300,300) D(400,0), the wall was dropped
// without a word (68,328 cm²) and came back after "Повернуть" (62,776.93 cm², B
// 305.69 from A).

#include <gtest/gtest.h>

#include <cmath>

#include "measure_fixture.h"
#include "room_in_roll.h"
#include "model/layout_commands.h"
#include "model/shape_commands.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

enum class Drawn { Typed, AsAFileHeldIt, TurnedOnce, TurnedThrice };

class MovedWallOrientation : public ::testing::Test, public MeasureFixture {
 protected:
  void Draw(Drawn drawn) {
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    if (drawn == Drawn::Typed) {
      StartRoom("D");
      for (const auto& [line, length] :
           {std::pair{"AB", "316.2278"}, {"BC", "200"}, {"CD", "316.2278"}, {"DA", "400"}, {"AC", "424.2641"}})
        Type(line, QString::fromLatin1(length));
      ASSERT_TRUE(doc.IsBuilt);
    } else {
      editor.Run([&](EditScope& s) {
        PlaceRoomInRoll(s.Doc, {{0, 0}, {100, 300}, {300, 300}, {400, 0}}, RollOf(320, 0.07), "0.07", "0.07");
        s.Rebuild(Stage::Result);
      });
    }
    doc.CurrentMaterial = std::make_unique<CMaterial>(RollOf(320, 0.07));
    doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
    const int turns = drawn == Drawn::TurnedOnce ? 1 : drawn == Drawn::TurnedThrice ? 3 : 0;
    for (int k = 0; k < turns; ++k) TurnContour(editor, false);
  }

  ShapeCommandOutcome Add(ShapeTool tool, const char* from, const char* to, const char* by) {
    ShapePanelValues p;
    p.Tool = tool;
    p.NamePoint = from;
    p.L1 = QString::fromLatin1(by);
    p.P1 = from, p.P2 = to, p.EL1 = "0", p.EL2 = QString::fromLatin1(by);
    return AddFigure(editor, p);
  }
  void AddInwardRectangleAtB() {
    ShapePanelValues p;
    p.Tool = ShapeTool::RectIn;
    p.NamePoint = "B", p.L1 = "10", p.A = "100", p.B = "216.72";
    ASSERT_TRUE(AddFigure(editor, p).Done);
  }

  double FromAToB() const {
    const CPoint& a = *doc.DopFormsContour->FindByName("A");
    const CPoint& b = *doc.DopFormsContour->FindByName("B");
    return std::hypot(b.X - a.X, b.Y - a.Y);
  }
};

TEST_F(MovedWallOrientation, TheWallMovesTheSameWhateverWayTheDrawingIsTurned) {
  const struct {
    const char* By;
    bool Moved;
    double Area;  // cm²
    double FromA;
  } cases[] = {{"10", true, 62776.93, 305.69},
               {"12", true, 61638.71, 303.58},
               {"5", true, 65581.58, 310.96},
               {"20", false, 68328, 316.23}};  // through the room: the rectangle alone
  for (const auto& c : cases) {
    double pay = 0;  // as typed
    for (const Drawn drawn : {Drawn::Typed, Drawn::AsAFileHeldIt, Drawn::TurnedOnce, Drawn::TurnedThrice}) {
      SCOPED_TRACE(std::string(c.By) + " drawn " + std::to_string(static_cast<int>(drawn)));
      Draw(drawn);
      AddInwardRectangleAtB();
      const ShapeCommandOutcome wall = Add(ShapeTool::MoveLine, "B", "F", c.By);
      EXPECT_EQ(wall.Done, c.Moved);
      // The typed lengths and the corners of the file agree to 0.0001 cm.
      EXPECT_NEAR(doc.TotalArea, c.Area, 0.1);
      EXPECT_NEAR(FromAToB(), c.FromA, 0.01);
      EXPECT_TRUE(MakeLayout(editor, kPage).Layout.Done);
      if (drawn == Drawn::Typed) pay = doc.Cutting.PayArea;
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, pay);
    }
  }
}

// The wall before B runs on in line with the wall B starts (B put on the side by
// "Новая точка"): B has no wall to slide along, and the moved wall is refused with
// a message that says it cannot be built. So is one from a corner to itself.
TEST_F(MovedWallOrientation, AMovedWallThatCannotBeBuiltIsRefusedWithItsMessage) {
  Draw(Drawn::AsAFileHeldIt);
  ASSERT_TRUE(Add(ShapeTool::NewPoint, "A", "", "100").Done);
  const double area = doc.TotalArea;
  for (const auto& [from, to, description] : {std::tuple{"B", "C", "Сдвиг стороны (P1=B; P2=C; H=10)"},
                                              std::tuple{"C", "C", "Сдвиг стороны (P1=C; P2=C; H=10)"}}) {
    SCOPED_TRACE(std::string(from) + to);
    const ShapeCommandOutcome wall = Add(ShapeTool::MoveLine, from, to, "10");
    EXPECT_FALSE(wall.Done);
    ASSERT_EQ(wall.Result.Messages.size(), 1u);
    EXPECT_EQ(wall.Result.Messages[0].text,
              QStringLiteral("Форма «%1» не построена: стены между ее углами нельзя сдвинуть так, чтобы концы "
                             "скользили по соседним стенам!")
                  .arg(QString::fromUtf8(description)));
    EXPECT_EQ(doc.DopForms->GetCount(), 1);
    EXPECT_EQ(doc.TotalArea, area);
  }
}

}  // namespace
}  // namespace quodrel::test
