/*
 * Drives the mouse on the manual point editor. A left press grabs a drawn point near the mouse;
 * outside Add mode, a press that grabs nothing is rewritten into a right press so the view pans. A
 * left release ends a drag, or adds or deletes a point in Add or Delete mode. Moves drag the
 * grabbed point, and right presses and releases only set the cursor.
 */
#include "ui/views/manual_editor_mouse.h"

#include "platform/chart_axes.h"
#include "drawing/manual_editor_model.h"
#include "drawing/view_hit_tests.h"

namespace quodrel {

ChartMessageOutcome ManualEditorMouse::ButtonMessage(const ChartAxes& axes, ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  switch (message.Code) {
    case ChartMessage::LeftDown: return LeftDown(axes, message);
    case ChartMessage::LeftUp: return LeftUp(axes, message);
    // The double click is not passed on, so the view does nothing with it.
    case ChartMessage::LeftDoubleClick: outcome.PassOn = false; break;
    case ChartMessage::RightDown: outcome.Cursor = ChartCursor::SizeAll; break;
    case ChartMessage::RightUp: outcome.Cursor = ChartCursor::Default; break;
  }
  return outcome;
}

ChartMessageOutcome ManualEditorMouse::LeftDown(const ChartAxes& axes, ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  last_ = QPoint(message.X, message.Y);
  // In Delete mode the press grabs nothing; the point is deleted on the release.
  if (model_.Mode == ManualEditMode::Delete) return outcome;
  const std::optional<CFloatPoint> near = FindPointNearMouse(message.X, message.Y, &model_.DrawnPoints, axes);
  if (near) {
    model_.Dragging = true;
    model_.DraggedPoint = model_.DrawnPoints.FindByCoords(near->X, near->Y);
    return outcome;
  }
  model_.Dragging = false;
  // Add mode keeps the left press, so its release adds a point instead of panning.
  if (model_.Mode != ManualEditMode::Add) message.Code = ChartMessage::RightDown;
  return outcome;
}

ChartMessageOutcome ManualEditorMouse::LeftUp(const ChartAxes& axes, const ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  outcome.Cursor = ChartCursor::Default;
  // Move mode always ends here, even without a drag, so its release never adds or deletes a point.
  if (model_.Dragging || model_.Mode == ManualEditMode::Move) {
    // The released point's name is kept as the name to insert after.
    if (model_.DraggedPoint) model_.InsertAfterName = model_.DraggedPoint->Name;
    model_.DraggedPoint = nullptr;
    model_.Dragging = false;
    return outcome;
  }
  last_ = QPoint(message.X, message.Y);
  // A release outside the plotting rectangle neither adds nor deletes a point.
  if (!axes.InChartRect(message.X, message.Y)) return outcome;
  if (model_.Mode == ManualEditMode::Add) model_.AddPointAt(message.X, message.Y, axes);
  if (model_.Mode == ManualEditMode::Delete) model_.DeletePointAt(message.X, message.Y, axes);
  outcome.Repaint = true;
  return outcome;
}

ChartMoveOutcome ManualEditorMouse::MouseMove(const ChartAxes& axes, int x, int y) {
  // A drag needs both the flag and a point, since FindByCoords may have found none.
  if (!model_.Dragging || !model_.DraggedPoint) return ChartMoveOutcome::Nothing;
  const QPointF at = axes.ToModel(x, y);
  model_.DragTo(at.x(), at.y());
  return ChartMoveOutcome::Repaint;
}

}  // namespace quodrel
