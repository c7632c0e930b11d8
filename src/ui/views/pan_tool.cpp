/*
 * Turns a left press into a right press so that the view pans, and records when a pan ended. The
 * ended_ flag is set by a release inside the plotting rectangle, by a right press or by PanEnded.
 * KeepRange, called after the view acted on the message, stores the base view's range only then,
 * and always clears the flag.
 */
#include "ui/views/pan_tool.h"

#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "drawing/view_zoom.h"
#include "platform/chart_axes.h"

namespace quodrel {

bool PanTool::Press(ChartAxes&, ChartButtonMessage& message, ChartMessageOutcome& outcome) {
  if (ctx_.Kind == kBaseView) outcome.Cursor = ChartCursor::SizeAll;
  ctx_.State.RulerStart.reset();
  message.Code = ChartMessage::RightDown;
  return true;
}

void PanTool::Release(ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome) {
  ViewInteraction& state = ctx_.State;
  state.MouseX = message.X;
  state.MouseY = message.Y;
  // The layout view makes no test of the plotting rectangle.
  if (ctx_.Kind != kLayoutView && !axes.InChartRect(message.X, message.Y)) return;
  ended_ = true;
  outcome.Repaint = true;
}

void PanTool::RightPress(const ChartButtonMessage& message, ChartMessageOutcome& outcome) {
  outcome.Cursor = ChartCursor::SizeAll;
  if (ctx_.Kind == kShapesView) {
    ctx_.State.MouseDownX = message.X;
    ctx_.State.MouseDownY = message.Y;
    outcome.Repaint = true;
  }
  ended_ = true;
}

void PanTool::KeepRange(const ChartAxes& axes) {
  // On views whose context has no zoom, the flag is only cleared and nothing is stored.
  if (ended_ && ctx_.Zoom) StoreBaseView(*ctx_.Zoom, axes);
  ended_ = false;
}

}  // namespace quodrel
