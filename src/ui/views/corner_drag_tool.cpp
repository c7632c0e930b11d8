/*
 * Lets the base view grab, drag and drop a corner of the document's points, keeping the drag in
 * the shared interaction state. Press records the start point and the corner's name. Move sends
 * the mouse's model coordinates to DragCorner. Release clears the state and ends the drag with
 * EndCornerDrag, whose messages go out with the outcome.
 */
#include "ui/views/corner_drag_tool.h"

#include "drawing/view_hit_tests.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "geometry/point_array.h"
#include "model/measure_commands.h"
#include "platform/chart_axes.h"

namespace quodrel {

bool CornerDragTool::Press(ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome&) {
  // Presses on the other views never grab a corner.
  if (ctx_.Kind != kBaseView) return false;
  ViewInteraction& state = ctx_.State;
  const CPointArray* corners = ctx_.Editor.Document().Points.get();
  // The start point is kept so that Release can hand EndCornerDrag the corner's position before
  // the drag.
  state.DragStartPoint = FindPointNearMouse(message.X, message.Y, corners, axes);
  if (!state.DragStartPoint) {
    state.PointDragging = false;
    return false;
  }
  const CPoint* corner = corners->FindByCoords(state.DragStartPoint->X, state.DragStartPoint->Y);
  state.PointDragging = true;
  // An empty name stays when no corner sits at the found coordinates. Move then does nothing and
  // Release finds no corner.
  state.DraggedCorner = corner ? corner->Name : std::string();
  return true;
}

std::optional<ChartMoveOutcome> CornerDragTool::Move(const ChartAxes& axes, int x, int y) {
  ViewInteraction& state = ctx_.State;
  if (!state.PointDragging || state.DraggedCorner.empty()) return std::nullopt;
  const QPointF m = axes.ToModel(x, y);
  DragCorner(ctx_.Editor, state.DraggedCorner, m.x(), m.y());
  return ChartMoveOutcome::Repaint;
}

void CornerDragTool::Release(ChartAxes&, const ChartButtonMessage&, ChartMessageOutcome& outcome) {
  ViewInteraction& state = ctx_.State;
  outcome.Cursor = ChartCursor::Default;
  outcome.Invalidate = true;
  // The state is cleared before any early return, so the next press starts fresh even when no drag
  // was under way.
  const std::string name = std::move(state.DraggedCorner);
  state.DraggedCorner.clear();
  const bool dragging = state.PointDragging;
  state.PointDragging = false;
  if (!dragging) return;
  const CPointArray* corners = ctx_.Editor.Document().Points.get();
  const CPoint* corner = corners ? corners->FindByName(name) : nullptr;
  if (!corner) return;
  // Without a kept start point, the corner's present position is used as the start.
  outcome.Messages = EndCornerDrag(ctx_.Editor, name, state.DragStartPoint.value_or(CFloatPoint(corner))).Messages;
}

}  // namespace quodrel
