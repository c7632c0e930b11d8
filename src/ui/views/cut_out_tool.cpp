/*
 * Lets the shapes view select, move and turn manual cut-outs. A press grabs a cut-out or its
 * anchor and holds the shape reports. Each move applies only the mouse's travel since the previous
 * move, kept in MouseDownX/Y of the shared state. Every release or LetGo ungrabs and releases the
 * reports. A right release puts back the cut mode saved at the right press.
 */
#include "ui/views/cut_out_tool.h"

#include <cstdlib>

#include "drawing/view_interaction.h"
#include "geometry/float_point_array.h"
#include "model/manual_cut_commands.h"
#include "platform/chart_axes.h"
#include "shapes/manual_cut_turn.h"
#include "ui/views/shapes_tool_host.h"

namespace quodrel {

namespace {

constexpr int kAnchorHitPixels = 4;

}  // namespace

bool CutOutTool::SelectAt(const ChartAxes& axes, const ChartButtonMessage& message) {
  const QPointF m = axes.ToModel(message.X, message.Y);
  // A negative index means no cut-out lies under the point. The row is then not selected and
  // nothing is grabbed.
  const int index = host_.SelectManualCutAt(m.x(), m.y());
  if (index >= 0) host_.SelectShapeRow(index);
  grabbed_ = index >= 0;
  return index >= 0;
}

bool CutOutTool::LeftPress(const ChartAxes& axes, const ChartButtonMessage& message) {
  ViewInteraction& state = ctx_.State;
  // Cleared first, so a press away from the anchor never carries on an earlier anchor drag.
  state.AnchorDragging = false;
  const CFloatPointArray& anchors = *ctx_.Editor.Document().FigureAnchors;
  const int anchor = host_.AnchorIndex();
  // The anchor is tested only with a dragged figure, a mode other than Lock and an index in range.
  // For example, an anchor drawn at pixel (100, 50) and a press at (103, 46) give offsets 3 and 4,
  // both within 4, so the anchor is grabbed. A press at (105, 50) misses it.
  if (host_.DragFigureIndex() >= 0 && host_.CutModeDown() != CutMode::Lock && anchor >= 0 &&
      anchor < anchors.GetCount()) {
    const QPoint at = axes.ToPixel(anchors[anchor]->X, anchors[anchor]->Y);
    state.AnchorDragging = std::abs(at.x() - state.MouseDownX) <= kAnchorHitPixels &&
                           std::abs(at.y() - state.MouseDownY) <= kAnchorHitPixels;
  }
  if (state.AnchorDragging)
    grabbed_ = true;
  else
    SelectAt(axes, message);
  if (Grabbed())
    host_.RevealCutModeButtons();
  else
    host_.HideCutModeButtons();
  // A drag tells once, when the cut-out is let go, whether it left a shape without effect.
  if (Grabbed()) ctx_.Editor.HoldShapeReports();
  return Grabbed();
}

bool CutOutTool::RightPress(const ChartAxes& axes, const ChartButtonMessage& message) {
  if (!SelectAt(axes, message)) return false;
  ViewInteraction& state = ctx_.State;
  // The mode is saved as an int. RightRelease maps 1 to Move, 2 to Rotate and anything else to
  // Lock.
  state.CutModeBeforeRightDrag = static_cast<int>(host_.CutModeDown());
  rightDrag_ = true;
  host_.RevealCutModeButtons();
  host_.ClickCutMode(CutMode::Move);
  ctx_.Editor.HoldShapeReports();
  return true;
}

std::optional<ChartMoveOutcome> CutOutTool::Move(const ChartAxes& axes, int x, int y) {
  const int figure = host_.DragFigureIndex();
  if (!Grabbed() || figure < 0) return std::nullopt;
  ViewInteraction& state = ctx_.State;
  const int anchorIndex = host_.AnchorIndex();
  // c is the previous mouse position and n the new one. In Move mode the cut-out is shifted by c
  // minus n; for example, a step from pixel (10, 10) to (12, 10) passes the model size of -2
  // pixels in x.
  const QPointF c = axes.ToModel(state.MouseDownX, state.MouseDownY);
  const QPointF n = axes.ToModel(x, y);
  if (state.AnchorDragging) {
    MoveCutAnchor(ctx_.Editor, anchorIndex, n.x(), n.y());
  } else if (host_.CutModeDown() == CutMode::Move) {
    const double dx = c.x() - n.x();
    const double dy = c.y() - n.y();
    if (dx != 0 || dy != 0) ShiftManualCut(ctx_.Editor, figure, anchorIndex, dx, dy);
    state.MouseDownX = x;
    state.MouseDownY = y;
  } else if (host_.CutModeDown() == CutMode::Rotate) {
    const CFloatPointArray& anchors = *ctx_.Editor.Document().FigureAnchors;
    if (anchorIndex >= 0 && anchorIndex < anchors.GetCount()) {
      // The turn angle comes from the anchor, the previous point and the new point, so each move
      // turns only by the step since the last move.
      const double angle = CutTurnAngle(*anchors[anchorIndex], CFloatPoint(c.x(), c.y()), CFloatPoint(n.x(), n.y()));
      TurnManualCut(ctx_.Editor, figure, anchorIndex, angle);
    }
    // The previous position is updated even when the anchor index is out of range, so no turn
    // piles up for later.
    state.MouseDownX = x;
    state.MouseDownY = y;
  }
  return ChartMoveOutcome::Invalidate;
}

void CutOutTool::LeftRelease() {
  ctx_.State.AnchorDragging = false;
  grabbed_ = false;
  ctx_.Editor.ReleaseShapeReports();
}

void CutOutTool::LetGo() {
  grabbed_ = false;
  ctx_.Editor.ReleaseShapeReports();
}

void CutOutTool::RightRelease() {
  ctx_.State.AnchorDragging = false;
  grabbed_ = false;
  ctx_.Editor.ReleaseShapeReports();
  // Only a right drag of a cut-out put the mode aside; a pan leaves it.
  const bool wasDrag = rightDrag_;
  rightDrag_ = false;
  // A right press that started a pan never set rightDrag_, so the mode stays as it is. It also
  // stays when no figure is dragged any longer.
  if (!wasDrag || host_.DragFigureIndex() < 0) return;
  switch (ctx_.State.CutModeBeforeRightDrag) {
    case 1: host_.ClickCutMode(CutMode::Move); break;
    case 2: host_.ClickCutMode(CutMode::Rotate); break;
    default: host_.ClickCutMode(CutMode::Lock); break;
  }
}

}  // namespace quodrel
