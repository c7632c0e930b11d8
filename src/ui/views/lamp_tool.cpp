/*
 * Lets the shapes view grab, drag and release lamps through DragLamp and SelectedLamp in the
 * shared state. Grab hit-tests the document's lamp groups at the press. Move sends the mouse's
 * model coordinates to MoveLamp. Release ends the drag and keeps the lamp selected.
 */
#include "ui/views/lamp_tool.h"

#include "drawing/view_hit_tests.h"
#include "drawing/view_interaction.h"
#include "geometry/lamp.h"
#include "model/lamp_commands.h"
#include "platform/chart_axes.h"

namespace quodrel {

CLamp* LampTool::Grab(const ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome) {
  ViewInteraction& state = ctx_.State;
  const CLampArrayArray* groups = ctx_.Editor.Document().LampGroups.get();
  if (!groups || groups->IsEmpty()) {
    state.DragLamp = nullptr;
    state.SelectedLamp = nullptr;
    return nullptr;
  }
  state.DragLamp = groups->HitTest(message.X, message.Y, axes, kLampHitPixels);
  if (!state.DragLamp) return nullptr;
  state.SelectedLamp = state.DragLamp;
  // The mouse cursor and the press point are both set to the lamp's pixel, so the drag starts from
  // the lamp itself rather than from where the click landed.
  const QPoint at = axes.ToPixel(state.DragLamp->X, state.DragLamp->Y);
  outcome.MoveCursorTo = at;
  state.MouseDownX = at.x();
  state.MouseDownY = at.y();
  return state.DragLamp;
}

std::optional<ChartMoveOutcome> LampTool::Move(const ChartAxes& axes, int x, int y) {
  ViewInteraction& state = ctx_.State;
  // DragLamp is read only after ForgetLampsNotIn has run against the present groups. A lamp that
  // call clears counts as not grabbed.
  state.ForgetLampsNotIn(ctx_.Editor.Document().LampGroups.get());
  if (!state.DragLamp) return std::nullopt;
  const QPointF m = axes.ToModel(x, y);
  MoveLamp(ctx_.Editor, state.DragLamp, m.x(), m.y());
  return ChartMoveOutcome::Repaint;
}

bool LampTool::Release(ChartMessageOutcome& outcome) {
  ViewInteraction& state = ctx_.State;
  state.ForgetLampsNotIn(ctx_.Editor.Document().LampGroups.get());
  if (!state.DragLamp) return false;
  state.SelectedLamp = state.DragLamp;
  state.DragLamp = nullptr;
  // A repaint shows the lamp as selected rather than dragged.
  outcome.Repaint = true;
  return true;
}

}  // namespace quodrel
