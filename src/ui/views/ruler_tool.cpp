/*
 * Keeps a ruler's ends in the view's shared ViewInteraction. Each snapped press fills
 * RulerCorner1, then RulerCorner2, and RulerStart holds the point the rubber band starts from. The
 * release after the second end adds a ruler between the two ends' names to the view's list and
 * clears that state. Moves only record the mouse while a start is held. DeleteRulerAt looks the
 * ruler up independently of that state.
 */
#include "ui/views/ruler_tool.h"

#include "drawing/drawing_options.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "geometry/line_array.h"
#include "drawing/view_hit_tests.h"
#include "model/document_editor.h"
#include "model/lamp_commands.h"
#include "model/ruler_commands.h"
#include "platform/chart_axes.h"

namespace quodrel {

namespace {

RulerPlaces PlacesOf(const ToolContext& ctx) { return RulerPlacesOfView(ctx.Editor.Document(), ctx.Kind); }

}  // namespace

bool RulerTool::Press(ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome) {
  // With the ruler button up, the press is left to the next tool in the press order.
  if (!ctx_.Options.RulerTool) return false;
  ViewInteraction& state = ctx_.State;
  RulerPlaces places = PlacesOf(ctx_);
  // Lamps take part in the presses of the shapes view only.
  if (ctx_.Kind != kShapesView) places.Lamps = nullptr;
  state.RulerStart = FindRulerPointNearMouse(message.X, message.Y, places, axes);
  // A press that snaps to nothing may bind the lamp at the first end, and BindRulerLamp then
  // clears that end, so the branch below starts afresh.
  if (!state.RulerStart && ctx_.Kind == kShapesView) BindRulerLamp(axes, message);
  // No snap point: the press is still taken and a free rubber band starts at the model point under
  // the mouse, with both end flags cleared. The release resets it again, because no first end is
  // set.
  if (!state.RulerStart) {
    state.RulerHasFirst = false;
    state.RulerHasSecond = false;
    const QPointF m = axes.ToModel(message.X, message.Y);
    state.RulerStart = CFloatPoint(m.x(), m.y());
    return true;
  }
  // The cursor is moved onto the snapped point, and the press position is taken from that point,
  // not from the mouse.
  const QPoint at = axes.ToPixel(state.RulerStart->X, state.RulerStart->Y);
  outcome.MoveCursorTo = at;
  state.MouseDownX = at.x();
  state.MouseDownY = at.y();
  // The end may be none while its flag is still set; the release then stores an empty name for
  // that end.
  std::optional<CPoint> end = FindRulerEndAt(places, state.RulerStart->X, state.RulerStart->Y);
  if (!state.RulerHasFirst) {
    state.RulerCorner1 = std::move(end);
    state.RulerHasFirst = true;
  } else {
    state.RulerCorner2 = std::move(end);
    state.RulerHasSecond = true;
  }
  return true;
}

void RulerTool::BindRulerLamp(const ChartAxes& axes, const ChartButtonMessage& message) {
  ViewInteraction& state = ctx_.State;
  // The lamp is looked up at the first end's pixel position, not at the press.
  if (!state.RulerCorner1) return;
  const CeilingDocument& doc = ctx_.Editor.Document();
  const QPoint first = axes.ToPixel(state.RulerCorner1->X, state.RulerCorner1->Y);
  CLamp* lamp = FindLampNearMouse(first.x(), first.y(), doc.LampGroups.get(), axes);
  const QPointF m = axes.ToModel(message.X, message.Y);
  // Without a lamp there, or when binding fails, the first end stays as it was.
  if (!lamp || !BindLampToWall(ctx_.Editor, lamp, m.x(), m.y())) return;
  state.RulerCorner1.reset();
  state.RulerHasFirst = false;
}

void RulerTool::Release(ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome) {
  ViewInteraction& state = ctx_.State;
  state.MouseX = message.X;
  state.MouseY = message.Y;
  // The layout view makes no test of the plotting rectangle.
  if (ctx_.Kind != kLayoutView && !axes.InChartRect(message.X, message.Y)) return;
  outcome.Repaint = true;
  if (state.RulerHasSecond) {
    const std::string p1 = state.RulerCorner1 ? state.RulerCorner1->Name : std::string();
    const std::string p2 = state.RulerCorner2 ? state.RulerCorner2->Name : std::string();
    AddDrawingRuler(ctx_.Editor, RulerListOf(ctx_.Kind), p1, p2);
    // After a ruler is stored, all three parts of the state are cleared, so the next press starts
    // a new ruler.
    state.RulerHasFirst = false;
    state.RulerHasSecond = false;
    state.RulerStart.reset();
  } else if (!state.RulerHasFirst) {
    state.RulerStart.reset();  // a click on empty space cancels the ruler
  }
}

std::optional<ChartMoveOutcome> RulerTool::Move(const ChartAxes&, int x, int y) {
  ViewInteraction& state = ctx_.State;
  // Otherwise the move returns none and the next tool in MouseTool order gets it.
  if (!state.RulerStart || !ctx_.Options.RulerTool) return std::nullopt;
  state.RulerMouseX = x;
  state.RulerMouseY = y;
  return ChartMoveOutcome::Invalidate;
}

bool RulerTool::DeleteRulerAt(const ChartAxes& axes, int x, int y) {
  const QPointF m = axes.ToModel(x, y);
  const CeilingDocument& doc = ctx_.Editor.Document();
  const CLineArray* rulers = ViewRulers(doc, ctx_.Kind);
  // Without a ruler list for this view, i is -1 and nothing is deleted. Lamps stay in the places
  // here on every view, unlike in Press.
  const int i = rulers ? RulerIndexAt(*rulers, PlacesOf(ctx_), m.x(), m.y()) : -1;
  if (i < 0) return false;
  DeleteDrawingRuler(ctx_.Editor, RulerListOf(ctx_.Kind), i);
  return true;
}

}  // namespace quodrel
