/*
 * Tests ManualEditorMouse against the fixture's model. A press near a drawn corner starts a drag,
 * moves repaint and pick the side again, and the release ends the drag and sets the insert point.
 * Presses on empty space are rewritten into right presses so the chart pans, except in add mode,
 * and delete mode leaves a press untouched. The second test checks that left releases add or
 * delete only inside the chart rectangle, edge included, and that toggling an active mode turns it
 * off.
 */
#include "ui/views/manual_editor_mouse.h"

#include <gtest/gtest.h>

#include "manual_editor_fixture.h"

namespace quodrel {
namespace {

TEST_F(ManualEditorTest, MouseDragsCornersAndPansOnEmptySpace) {
  Draw({{-50, -50}, {50, -50}, {0, 50}});
  ManualEditorMouse mouse(model_);
  const QPoint b = Pixel(50, -50);

  // The press lands two pixels right of B and still grabs it, so the grab allows a small offset.
  ChartButtonMessage press{ChartMessage::LeftDown, b.x() + 2, b.y()};
  EXPECT_TRUE(mouse.ButtonMessage(axes_, press).PassOn);
  EXPECT_TRUE(model_.Dragging);
  // DraggedPoint is the very pointer held in DrawnPoints[1], not a copy, so moves edit the drawn
  // corner itself.
  ASSERT_EQ(model_.DraggedPoint, model_.DrawnPoints[1]);
  EXPECT_EQ(model_.SideName, "BC");
  const QPoint to = Pixel(95, -55);
  EXPECT_EQ(mouse.MouseMove(axes_, to.x(), to.y()), ChartMoveOutcome::Repaint);
  EXPECT_NEAR(model_.DrawnPoints[1]->X, 95, 0.5);
  EXPECT_EQ(model_.SideName, "AB");  // chosen again while dragging
  ChartButtonMessage release{ChartMessage::LeftUp, to.x(), to.y()};
  EXPECT_EQ(mouse.ButtonMessage(axes_, release).Cursor, ChartCursor::Default);
  EXPECT_FALSE(model_.Dragging);
  EXPECT_EQ(model_.DraggedPoint, nullptr);
  // After the release the dragged corner B becomes the point new points are inserted after.
  EXPECT_EQ(model_.InsertAfterName, "B");
  // With no drag under way a move reports Nothing and asks for no repaint.
  EXPECT_EQ(mouse.MouseMove(axes_, 10, 10), ChartMoveOutcome::Nothing);

  // Empty space pans, except in add mode; delete mode passes the press on as it is.
  ChartButtonMessage empty{ChartMessage::LeftDown, 5, 5};
  mouse.ButtonMessage(axes_, empty);
  // The press is rewritten in place: its Code becomes RightDown, which is how empty space turns
  // into a pan.
  EXPECT_EQ(empty.Code, ChartMessage::RightDown);
  model_.Mode = ManualEditMode::Add;
  ChartButtonMessage inAdd{ChartMessage::LeftDown, 5, 5};
  mouse.ButtonMessage(axes_, inAdd);
  EXPECT_EQ(inAdd.Code, ChartMessage::LeftDown);
  model_.Mode = ManualEditMode::Delete;
  const QPoint a = Pixel(-50, -50);
  ChartButtonMessage onCorner{ChartMessage::LeftDown, a.x(), a.y()};
  EXPECT_TRUE(mouse.ButtonMessage(axes_, onCorner).PassOn);
  EXPECT_EQ(onCorner.Code, ChartMessage::LeftDown);
  EXPECT_FALSE(model_.Dragging);  // delete mode drags nothing

  ChartButtonMessage twice{ChartMessage::LeftDoubleClick, 5, 5};
  // A double click is swallowed, not passed on to the chart.
  EXPECT_FALSE(mouse.ButtonMessage(axes_, twice).PassOn);
  ChartButtonMessage right{ChartMessage::RightDown, 5, 5};
  EXPECT_EQ(mouse.ButtonMessage(axes_, right).Cursor, ChartCursor::SizeAll);
}

TEST_F(ManualEditorTest, ReleasesAddOrDeleteInsideThePlottingRectangleOnly) {
  ManualEditorMouse mouse(model_);
  model_.ToggleMode(ManualEditMode::Add);
  const QRect inside = axes_.ChartRect();
  ChartButtonMessage outside{ChartMessage::LeftUp, inside.left() - 1, inside.top()};
  EXPECT_FALSE(mouse.ButtonMessage(axes_, outside).Repaint);
  EXPECT_TRUE(model_.DrawnPoints.IsEmpty());
  ChartButtonMessage edge{ChartMessage::LeftUp, inside.left(), inside.top()};
  EXPECT_TRUE(mouse.ButtonMessage(axes_, edge).Repaint);
  EXPECT_EQ(model_.DrawnPoints.Count(), 1);

  model_.ToggleMode(ManualEditMode::Delete);
  EXPECT_EQ(model_.Mode, ManualEditMode::Delete);
  // The same release point in delete mode removes the point added there.
  mouse.ButtonMessage(axes_, edge);
  EXPECT_TRUE(model_.DrawnPoints.IsEmpty());

  // Move mode: a release never adds or deletes.
  model_.ToggleMode(ManualEditMode::Move);
  mouse.ButtonMessage(axes_, edge);
  EXPECT_TRUE(model_.DrawnPoints.IsEmpty());
  // Toggling Move while it is on turns it off and leaves None.
  model_.ToggleMode(ManualEditMode::Move);
  EXPECT_EQ(model_.Mode, ManualEditMode::None);
}

}  // namespace
}  // namespace quodrel
