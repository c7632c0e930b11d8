/*
 * Tests ViewMouseTools on the base view, where test::PlaceLRoom's room is fitted into a 600 by 400
 * chart through BaseViewZoom. Each message goes through SendToTools, so the after-step runs as the
 * view runs it. The tests cover which corner a press grabs, the single command that ends a corner
 * drag, panning on empty space and when zoom keeps the panned range, the two-press ruler and its
 * cancel, and a swallowed double click. SnapToSegment is then tested on its own, and a layout view
 * test calls ButtonMessage directly without the after-step.
 */
#include "ui/views/view_mouse_tools.h"

#include <gtest/gtest.h>

#include "view_mouse_driver.h"

#include "drawing_test_rooms.h"
#include "measure_fixture.h"
#include "measure/value_line.h"
#include "platform/chart_axes.h"
#include "drawing/drawing_options.h"
#include "drawing/view_fit.h"
#include "drawing/view_hit_tests.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "drawing/view_zoom.h"

namespace quodrel {
namespace {

// The base view's mouse tools driven without a widget: each message goes to the
// tools, then the after-step runs as the view would run it.
class BaseViewMouse : public testing::Test, public test::MeasureFixture {
 protected:
  BaseViewMouse() {
    test::PlaceLRoom(doc);
    axes.SetSize(600, 400);
    // The zoom object gets the fitted range here, and the tools hold a pointer to it to store
    // later pans.
    FitChart1(doc.Points.get(), zoom, axes);
  }
  ChartMessageOutcome Send(ChartMessage code, QPoint at, ChartMessage* passedAs = nullptr) {
    return test::SendToTools(tools, axes, code, at, passedAs);
  }
  // Turns a named corner's document coordinates into chart pixels for the current axes.
  QPoint Px(const char* corner) {
    const CPoint* p = doc.Points->FindByName(corner);
    return axes.ToPixel(p->X, p->Y);
  }

  DrawingOptions options;
  ViewInteraction state;
  BaseViewZoom zoom;
  ChartAxes axes;
  ViewMouseTools tools{editor, options, state, kBaseView, &zoom};
};

TEST_F(BaseViewMouse, APressGrabsTheFirstCornerInContourOrder) {
  // D moved within a pixel of C: a press on both grabs C, the first of the two.
  doc.Points->FindByName("D")->X = 200.4;
  doc.Points->FindByName("D")->Y = 500;
  ChartMessage passed;
  // The press is three pixels off C. C, at x 200, and D, at 200.4, are both in reach, and C wins
  // because it comes first in the contour.
  Send(ChartMessage::LeftDown, Px("C") + QPoint(3, -3), &passed);
  EXPECT_EQ(passed, ChartMessage::LeftDown);
  ASSERT_TRUE(state.PointDragging);
  EXPECT_EQ(state.DraggedCorner, "C");
  // DragStartPoint keeps where C was at the press.
  EXPECT_EQ(state.DragStartPoint->X, 200);
}

// The drag itself announces nothing; its end is one command: the result contour,
// the undo record and the modified mark, and one notice after which the views refit.
TEST_F(BaseViewMouse, CornerDragEndsWithOneCommandRecordingTheMove) {
  doc.Modified = false;
  notices.clear();

  Send(ChartMessage::LeftDown, Px("E"));
  const QPoint to = Px("E") + QPoint(40, 0);
  EXPECT_EQ(tools.MouseMove(axes, to.x(), to.y()), ChartMoveOutcome::Repaint);
  // Moves during the drag send no notice.
  EXPECT_TRUE(notices.empty());
  const ChartMessageOutcome up = Send(ChartMessage::LeftUp, to);

  ASSERT_EQ(notices.size(), 1u);
  // The one notice carries both the Corners and the Result flags.
  EXPECT_TRUE(notices[0] & DocumentChange::Corners);
  EXPECT_TRUE(notices[0] & DocumentChange::Result);
  ASSERT_NE(doc.ResultContour, nullptr);
  // The result contour was rebuilt and follows the moved corner.
  EXPECT_EQ(doc.ResultContour->FindByName("E")->X, doc.Points->FindByName("E")->X);
  ASSERT_EQ(editor.UndoSteps().Count(), 1);
  const CValueLine& r = *editor.UndoSteps().Last();
  EXPECT_TRUE(r.IsPointMove);
  EXPECT_EQ(r.Name, "E");
  EXPECT_EQ(r.OldPoint.X, 400);
  EXPECT_EQ(r.NewPoint.X, doc.Points->FindByName("E")->X);
  // E started at x 400. A 40 pixel move to the right gives a larger x, whose exact value depends
  // on the scale.
  EXPECT_GT(r.NewPoint.X, 400);
  EXPECT_TRUE(doc.Modified);
  EXPECT_FALSE(state.PointDragging);
  EXPECT_EQ(state.DraggedCorner, "");
  EXPECT_TRUE(up.PassOn);
  // The release is passed on and asks for the chart to be invalidated.
  EXPECT_TRUE(up.Invalidate);
}

TEST_F(BaseViewMouse, EmptySpacePansAndTheViewIsKeptOnlyForReleasesInsideThePlot) {
  ChartMessage passed;
  const QPoint inside(300, 150);
  const ChartMessageOutcome down = Send(ChartMessage::LeftDown, inside, &passed);
  // A left press on empty interior space is rewritten into RightDown with the SizeAll cursor, so
  // the chart pans.
  EXPECT_EQ(passed, ChartMessage::RightDown);
  EXPECT_EQ(down.Cursor, ChartCursor::SizeAll);
  EXPECT_FALSE(state.PointDragging);

  // Setting the axis range here stands for the result of a pan.
  axes.Bottom.SetMinMax(-100, 700);          // as if the view had panned
  // A release at (2, 2), in the margin, does not copy the axis range into zoom.
  Send(ChartMessage::LeftUp, QPoint(2, 2));  // in the margin: nothing kept
  EXPECT_NE(zoom.ViewMin.X, -100);
  // A release inside the plot copies the axis range into ViewMin and ViewMax.
  Send(ChartMessage::LeftUp, inside);
  EXPECT_EQ(zoom.ViewMin.X, -100);
  EXPECT_EQ(zoom.ViewMax.X, 700);

  axes.Bottom.SetMinMax(-200, 600);
  const ChartMessageOutcome right = Send(ChartMessage::RightDown, QPoint(2, 2));
  EXPECT_EQ(right.Cursor, ChartCursor::SizeAll);
  EXPECT_TRUE(right.PassOn);
  // After a right press, even in the margin, zoom holds the new -200 range.
  EXPECT_EQ(zoom.ViewMin.X, -200);
}

TEST_F(BaseViewMouse, RulerByTwoSnappedPressesAndCancelledByEmptySpace) {
  options.RulerTool = true;
  ChartMessageOutcome out = Send(ChartMessage::LeftDown, Px("A") + QPoint(2, 1));
  ASSERT_TRUE(out.MoveCursorTo);
  // A press two pixels across and one down from A snaps onto A: the cursor is moved there and
  // MouseDownX and MouseDownY record A's pixel.
  EXPECT_EQ(*out.MoveCursorTo, Px("A"));
  EXPECT_EQ(QPoint(state.MouseDownX, state.MouseDownY), Px("A"));
  EXPECT_TRUE(state.RulerHasFirst);
  Send(ChartMessage::LeftUp, Px("A"));
  EXPECT_TRUE(state.RulerStart);  // the rubber band follows the mouse
  // While the rubber band is out, each move asks for an invalidate and stores the mouse position.
  EXPECT_EQ(tools.MouseMove(axes, 300, 200), ChartMoveOutcome::Invalidate);
  EXPECT_EQ(state.RulerMouseX, 300);

  // A press on empty space cancels the pending ruler.
  Send(ChartMessage::LeftDown, QPoint(300, 200));
  // A press on empty space cancels the first ruler point.
  EXPECT_FALSE(state.RulerHasFirst);
  Send(ChartMessage::LeftUp, QPoint(300, 200));
  EXPECT_FALSE(state.RulerStart);
  EXPECT_TRUE(doc.Chart1Rulers->IsEmpty());

  for (const char* corner : {"B", "D"}) {
    Send(ChartMessage::LeftDown, Px(corner));
    Send(ChartMessage::LeftUp, Px(corner));
  }
  // Presses on B and then D store one ruler from B to D and reset both flags.
  ASSERT_EQ(doc.Chart1Rulers->Count(), 1);
  EXPECT_EQ((*doc.Chart1Rulers)[0]->P1, "B");
  EXPECT_EQ((*doc.Chart1Rulers)[0]->P2, "D");
  EXPECT_FALSE(state.RulerStart);
  EXPECT_FALSE(state.RulerHasFirst);

  // Both presses on one corner make a ruler too.
  for (int i = 0; i < 2; ++i) {
    Send(ChartMessage::LeftDown, Px("F"));
    Send(ChartMessage::LeftUp, Px("F"));
  }
  EXPECT_EQ(doc.Chart1Rulers->Count(), 2);
  // Two presses on F also make a ruler. No undo steps exist, because the ruler tool moves no
  // corner.
  EXPECT_EQ(editor.UndoSteps().Count(), 0);  // the ruler tool drags nothing
}

TEST_F(BaseViewMouse, DoubleClickIsSwallowedAndARightReleaseOffRulersKeepsTheView) {
  // The double click is not passed on and starts no drag.
  EXPECT_FALSE(Send(ChartMessage::LeftDoubleClick, Px("A")).PassOn);
  EXPECT_FALSE(state.PointDragging);
  axes.Bottom.SetMinMax(-300, 500);
  // A right release away from any ruler gives the default cursor and no repaint, and zoom takes
  // the -300 range.
  const ChartMessageOutcome up = Send(ChartMessage::RightUp, QPoint(300, 200));
  EXPECT_EQ(up.Cursor, ChartCursor::Default);
  EXPECT_FALSE(up.Repaint);
  EXPECT_EQ(zoom.ViewMin.X, -300);
}

// The mouse pixel picks the side, and the point given after it is dropped onto that side: from
// (50, 70) onto AB, at x 0, the foot is (0, 70); from (20, 50) onto BC, at y 100, it is (20, 100).
// Foot (0, 150) lies past B's y of 100, so there is none, and the pixel (50, 50) is near no side.
TEST(SnapToSegment, DropsThePerpendicularOntoTheSideUnderTheMouse) {
  CPointArray square;
  square.AddPoint("A", 0, 0);
  square.AddPoint("B", 0, 100);
  square.AddPoint("C", 100, 100);
  square.AddPoint("D", 100, 0);
  ChartAxes axes;
  axes.SetSize(300, 300);
  axes.Bottom.SetMinMax(-10, 110);
  axes.Left.SetMinMax(-10, 110);
  const QPoint onAB = axes.ToPixel(1, 40);
  std::optional<CFloatPoint> foot = SnapToSegment(onAB.x(), onAB.y(), 50, 70, square, axes);
  ASSERT_TRUE(foot);
  EXPECT_EQ(foot->X, 0);
  EXPECT_EQ(foot->Y, 70);
  const QPoint onBC = axes.ToPixel(30, 99);
  foot = SnapToSegment(onBC.x(), onBC.y(), 20, 50, square, axes);
  ASSERT_TRUE(foot);
  EXPECT_EQ(foot->X, 20);
  EXPECT_EQ(foot->Y, 100);
  // The foot beyond the side's end: nothing, and no later side is tried.
  EXPECT_FALSE(SnapToSegment(onAB.x(), onAB.y(), 50, 150, square, axes));
  const QPoint middle = axes.ToPixel(50, 50);
  EXPECT_FALSE(SnapToSegment(middle.x(), middle.y(), 50, 70, square, axes));
}

class LayoutViewMouse : public testing::Test, public test::MeasureFixture {};

// The first click snaps to B, at (0, 100), on the result contour and the second to K1 on
// RaskroyContour, so a ruler can join both contours; click sends no after-step.
TEST_F(LayoutViewMouse, RulersSnapToTheLayoutContourAndTheReleaseNeedsNoPlotTest) {
  doc.ResultContour = std::make_unique<CPointArray>();
  doc.ResultContour->AddPoint("A", 0, 0);
  doc.ResultContour->AddPoint("B", 0, 100);
  doc.RaskroyContour = std::make_unique<CPointArray>();
  doc.RaskroyContour->AddPoint("K1", 100, 50);
  DrawingOptions options;
  options.RulerTool = true;
  ViewInteraction state;
  ViewMouseTools tools(editor, options, state, kLayoutView);
  ChartAxes axes;
  axes.SetSize(300, 300);
  axes.Bottom.SetMinMax(-10, 110);
  axes.Left.SetMinMax(-10, 110);
  auto click = [&](QPoint at) {
    ChartButtonMessage down{ChartMessage::LeftDown, at.x(), at.y()};
    tools.ButtonMessage(axes, down);
    ChartButtonMessage up{ChartMessage::LeftUp, at.x(), at.y()};
    tools.ButtonMessage(axes, up);
  };
  click(axes.ToPixel(0, 100));
  click(axes.ToPixel(100, 50));
  ASSERT_EQ(doc.Chart3Rulers->Count(), 1);
  EXPECT_EQ((*doc.Chart3Rulers)[0]->P2, "K1");

  options.RulerTool = false;
  ChartButtonMessage down{ChartMessage::LeftDown, 150, 150};
  tools.ButtonMessage(axes, down);
  // With the ruler tool off, an empty-space press pans here as well.
  EXPECT_EQ(down.Code, ChartMessage::RightDown);  // pans
  const QPoint mid = axes.ToPixel(50, 75);
  ChartButtonMessage right{ChartMessage::RightUp, mid.x(), mid.y()};
  // (50, 75) is the midpoint of the ruler from B (0, 100) to K1 (100, 50); a right release there
  // removes it and asks for a repaint.
  EXPECT_TRUE(tools.ButtonMessage(axes, right).Repaint);
  EXPECT_TRUE(doc.Chart3Rulers->IsEmpty());
}

}  // namespace
}  // namespace quodrel
