// The shapes view's mouse without a widget: lamps, the ruler that binds a lamp to a
// wall, and the right drag of a manual cut-out.

#include <gtest/gtest.h>

#include "view_mouse_driver.h"

#include "editor_fixture.h"
#include "drawing/drawing_options.h"
#include "drawing/view_fit.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "geometry/line_array.h"
#include "platform/chart_axes.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"
#include "ui/views/shapes_tool_host.h"
#include "ui/views/view_mouse_tools.h"

namespace quodrel {
namespace {

// The page as the tools see it.
struct PageStandIn : ShapesToolHost {
  explicit PageStandIn(const CeilingDocument& d) : doc(d) {}
  int DragFigureIndex() const override { return drag; }
  int AnchorIndex() const override { return anchor; }
  // Runs the real hit test on the document's cut-outs and stores both results, so the tools read
  // back drag and anchor through the overrides above.
  int SelectManualCutAt(double x, double y) override {
    const ManualCutHit hit = FindManualCutAtPoint(doc.DopForms.get(), x, y);
    drag = hit.Index;
    anchor = hit.Ordinal;
    return drag;
  }
  void SelectShapeRow(int r) override { row = r; }
  CutMode CutModeDown() const override { return mode; }
  void ClickCutMode(CutMode m) override { mode = m; }
  void RevealCutModeButtons() override { visible = true; }
  // Hiding the buttons also resets the mode to Lock.
  void HideCutModeButtons() override {
    visible = false;
    mode = CutMode::Lock;
  }

  const CeilingDocument& doc;
  // Each starts at -1, so a test sees whether the tools selected anything.
  int drag = -1, anchor = -1, row = -1;
  CutMode mode = CutMode::Lock;
  bool visible = false;
};

// Builds a 400 by 300 rectangle ABCD, one 20 by 20 manual cut-out with its anchor at (110, 110),
// and three lamps, then rebuilds the result stage and fits the 820 by 620 chart.
class ShapesViewMouse : public testing::Test, public test::EditorFixture {
 protected:
  ShapesViewMouse() {
    doc.Points = std::make_unique<CPointArray>();
    doc.Points->AddPoint("A", 0, 0), doc.Points->AddPoint("B", 400, 0), doc.Points->AddPoint("C", 400, 300),
        doc.Points->AddPoint("D", 0, 300);
    doc.IsBuilt = true;
    // A manual cut-out from (100, 100) to (120, 120), anchored at its middle.
    auto* cut = new CFigure("A", tfManualCut, epNone, 0);
    cut->TypeOtstup = kManualCutOffset;
    cut->Points = std::make_unique<CPointArray>();
    cut->Points->AddPoint("E", 100, 100), cut->Points->AddPoint("F", 100, 120), cut->Points->AddPoint("G", 120, 120),
        cut->Points->AddPoint("H", 120, 100);
    doc.DopForms->Add(cut);
    doc.FigureAnchors->AddPointCopy(CFloatPoint(110, 110), false);
    doc.LampGroups->AddGroup(3, CFloatPoint(0, 0), CFloatPoint(400, 300), 1);  // y 150: x 100, 200, 300
    editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
    // Cleared after the rebuild so every later EXPECT_TRUE(doc.Modified) is caused by the mouse
    // alone.
    doc.Modified = false;
    axes.SetSize(820, 620);
    FitChart2(doc, axes);
    // The tools call back into page to select cut-outs and read or click the mode buttons.
    tools.SetShapesHost(&page);
  }
  // passedAs receives the message code after the tools may have rewritten it, so a test can tell a
  // taken press from a pan.
  ChartMessageOutcome Send(ChartMessage code, QPoint at, ChartMessage* passedAs = nullptr) {
    return test::SendToTools(tools, axes, code, at, passedAs);
  }
  QPoint Px(double x, double y) const { return axes.ToPixel(x, y); }
  CLamp* Lamp(const char* number) const { return doc.LampGroups->FindByNumber(number); }

  DrawingOptions options;
  ViewInteraction state;
  ChartAxes axes;
  PageStandIn page{doc};
  ViewMouseTools tools{editor, options, state, kShapesView};
};

TEST_F(ShapesViewMouse, ALampIsGrabbedDraggedAndStaysSelectedUntilAClickElsewhere) {
  ChartMessage passed{};
  // Ten pixels right and ten up from lamp 2 still grabs it, and the outcome asks for the cursor to
  // jump onto the lamp's exact pixel.
  const ChartMessageOutcome press = Send(ChartMessage::LeftDown, Px(200, 150) + QPoint(10, -10), &passed);
  EXPECT_EQ(passed, ChartMessage::LeftDown);  // no pan
  EXPECT_EQ(press.MoveCursorTo, Px(200, 150));
  EXPECT_EQ(state.SelectedLamp, Lamp("2"));
  tools.MouseMove(axes, Px(250, 100).x(), Px(250, 100).y());
  // The tolerance of 1 allows for rounding between pixels and drawing units.
  EXPECT_NEAR(Lamp("2")->X, 250, 1);
  EXPECT_NEAR(Lamp("2")->Y, 100, 1);
  EXPECT_TRUE(doc.Modified);
  Send(ChartMessage::LeftUp, Px(250, 100));
  EXPECT_EQ(state.SelectedLamp, Lamp("2"));

  Send(ChartMessage::LeftDown, Px(300, 250), &passed);  // empty space pans
  EXPECT_EQ(passed, ChartMessage::RightDown);
  Send(ChartMessage::LeftUp, Px(300, 250));
  // The lamp stayed selected after its own release; a pan press and release on empty space clears
  // it.
  EXPECT_EQ(state.SelectedLamp, nullptr);

  // A lamp that goes leaves no selection behind.
  Send(ChartMessage::LeftDown, Px(100, 150));
  Send(ChartMessage::LeftUp, Px(100, 150));
  ASSERT_EQ(state.SelectedLamp, Lamp("1"));
  editor.Run([](EditScope& s) { s.Doc.LampGroups->GetItem(0)->Delete(0); });
  // Lamp 1 is deleted through the editor, and the next move drops the selection that pointed at
  // it.
  tools.MouseMove(axes, 5, 5);
  EXPECT_EQ(state.SelectedLamp, nullptr);
}

TEST_F(ShapesViewMouse, ARulerStartedOnALampAndEndedOnAWallBindsTheLamp) {
  options.RulerTool = true;
  Send(ChartMessage::LeftDown, Px(300, 150));
  Send(ChartMessage::LeftUp, Px(300, 150));
  ASSERT_TRUE(state.RulerHasFirst);
  ASSERT_EQ(state.RulerCorner1->Name, "3");

  // Lamp 3 sits at (300, 150) and the wall BC runs along x 400, so the bound distance is 400 - 300
  // = 100.
  Send(ChartMessage::LeftDown, Px(398, 200));  // on the wall BC, no point in reach
  Send(ChartMessage::LeftUp, Px(398, 200));
  EXPECT_EQ(Lamp("3")->Side1, "BC");
  EXPECT_DOUBLE_EQ(Lamp("3")->Dist1, 100);
  EXPECT_FALSE(state.RulerHasFirst);
  EXPECT_FALSE(state.RulerStart);
  // Binding stores no ruler line; ViewRulers may return null when there are none.
  const CLineArray* rulers = ViewRulers(doc, kShapesView);
  EXPECT_TRUE(!rulers || rulers->IsEmpty());
  EXPECT_TRUE(doc.Modified);

  // A press far from any wall after a ruler start binds nothing and stores nothing.
  Send(ChartMessage::LeftDown, Px(300, 150));
  Send(ChartMessage::LeftUp, Px(300, 150));
  Send(ChartMessage::LeftDown, Px(250, 250));
  Send(ChartMessage::LeftUp, Px(250, 250));
  // Nothing is bound as a second side, so Side2 stays empty.
  EXPECT_TRUE(Lamp("3")->Side2.empty());
  rulers = ViewRulers(doc, kShapesView);
  EXPECT_TRUE(!rulers || rulers->IsEmpty());
}

TEST_F(ShapesViewMouse, ARightDragMovesACutOutInRotateModeAndPutsTheModeBack) {
  page.mode = CutMode::Rotate;
  // A right press inside the cut-out selects cut-out 0 and its row, and switches the mode to Move
  // for the drag.
  const ChartMessageOutcome press = Send(ChartMessage::RightDown, Px(105, 105));
  EXPECT_FALSE(press.PassOn);  // the view does not pan
  EXPECT_EQ(page.drag, 0);
  EXPECT_EQ(page.row, 0);
  EXPECT_EQ(page.mode, CutMode::Move);
  tools.MouseMove(axes, Px(135, 105).x(), Px(135, 105).y());
  const CPointArray& outline = *doc.DopForms->GetItem(0)->Points;
  EXPECT_NEAR(outline[0]->X, 130, 1);
  EXPECT_NEAR(outline[0]->Y, 100, 1);
  // A 30 unit move to the right shifts corner E from 100 to 130 and the anchor from 110 to 140.
  EXPECT_NEAR(doc.FigureAnchors->GetItem(0)->X, 140, 1);
  EXPECT_TRUE(doc.Modified);
  Send(ChartMessage::RightUp, Px(135, 105));
  // The right release puts back Rotate, the mode in force before the press.
  EXPECT_EQ(page.mode, CutMode::Rotate);
  EXPECT_FALSE(tools.CutOutGrabbed());

  // A right pan on empty space leaves the mode as it is.
  Send(ChartMessage::RightDown, Px(300, 250));
  Send(ChartMessage::RightUp, Px(300, 250));
  EXPECT_EQ(page.mode, CutMode::Rotate);
}

TEST_F(ShapesViewMouse, ALeftDragTurnsTheSelectedCutOutAboutItsAnchor) {
  // In the default Lock mode a left click only selects the cut-out.
  Send(ChartMessage::LeftDown, Px(110, 115));  // selects the cut-out
  Send(ChartMessage::LeftUp, Px(110, 115));
  ASSERT_EQ(page.drag, 0);
  page.mode = CutMode::Rotate;
  Send(ChartMessage::LeftDown, Px(110, 118));                 // inside, straight above the anchor
  tools.MouseMove(axes, Px(118, 110).x(), Px(118, 110).y());  // a quarter turn clockwise
  const CPointArray& outline = *doc.DopForms->GetItem(0)->Points;
  // Corner E is (-10, -10) from the anchor; a clockwise quarter turn maps (x, y) to (y, -x),
  // giving (-10, 10), so E lands at (100, 120).
  EXPECT_NEAR(outline[0]->X, 100, 0.5);  // (100, 100) -> (100, 120)
  EXPECT_NEAR(outline[0]->Y, 120, 0.5);
  EXPECT_TRUE(doc.Modified);
  Send(ChartMessage::LeftUp, Px(118, 110));
}

}  // namespace
}  // namespace quodrel
