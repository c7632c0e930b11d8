/*
 * Draws and removes the art view's rulers. The ruler under construction is kept in the shared
 * ViewInteraction, so the view paints the rubber band from the same fields. Press fixes the first
 * end, then the second; the Release after the second commits both through AddArtRuler and clears
 * the construction state.
 */
#include "ui/views/art_ruler_tool.h"

#include "art/image_edit.h"
#include "art/ruler.h"
#include "drawing/view_hit_tests.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "model/ruler_commands.h"
#include "platform/chart_axes.h"
#include "ui/views/art_image_tool.h"

namespace quodrel {

std::optional<QPoint> ArtRulerTool::Press(const ChartAxes& axes, int x, int y, const ArtImageTool& images) {
  const CeilingDocument& doc = editor_.Document();
  // Corners of the ceiling and its holes, then the layout contour; no lamps.
  std::optional<CFloatPoint> snapped = FindRulerPointNearMouse(x, y, RulerPlacesOfView(doc, kLayoutView), axes, false);
  // Image handles are tried only when no corner or contour point snapped; handle k is Points[k +
  // 2].
  if (!snapped) {
    const int handle = images.FindArtHandle(axes, x, y);
    const CImageEdit* image = images.SelectedInDocument();
    if (handle >= 0 && image) snapped = image->Points[handle + 2];
  }
  // SnapToSegment works from the first corner, so it is tried only once that end exists.
  if (!snapped && state_.RulerHasFirst && state_.RulerCorner1 && doc.ResultContour)
    snapped = SnapToSegment(x, y, state_.RulerCorner1->X, state_.RulerCorner1->Y, *doc.ResultContour, axes);
  std::optional<QPoint> cursor;
  CFloatPoint at;
  // A snapped press moves the recorded mouse-down pixel onto the point and returns that pixel for
  // the cursor. An unsnapped press returns nothing and keeps the mouse point, unrounded, in model
  // units.
  if (snapped) {
    at = CFloatPoint(snapped->X, snapped->Y);
    cursor = axes.ToPixel(at.X, at.Y);
    state_.MouseDownX = cursor->x();
    state_.MouseDownY = cursor->y();
  } else {
    const QPointF m = axes.ToModel(x, y);
    at = CFloatPoint(m.x(), m.y());
  }
  state_.RulerStart = at;
  if (!state_.RulerHasFirst) {
    state_.RulerCorner1 = CPoint(std::string(), at.X, at.Y);
    state_.RulerHasFirst = true;
  } else {
    state_.RulerCorner2 = CPoint(std::string(), at.X, at.Y);
    state_.RulerHasSecond = true;
  }
  return cursor;
}

bool ArtRulerTool::Release() {
  if (!state_.RulerHasFirst) {
    state_.RulerStart.reset();
    return false;
  }
  // After only the first end, the state is kept, so the next press fixes the second end.
  if (!state_.RulerHasSecond || !state_.RulerCorner1 || !state_.RulerCorner2) return false;
  const CFloatPoint a(state_.RulerCorner1->X, state_.RulerCorner1->Y);
  const CFloatPoint b(state_.RulerCorner2->X, state_.RulerCorner2->Y);
  state_.RulerHasFirst = false;
  state_.RulerHasSecond = false;
  state_.RulerStart.reset();
  // The construction state is already cleared, so coinciding ends simply discard the attempt.
  if (a.X == b.X && a.Y == b.Y) return false;  // a ruler needs two ends
  AddArtRuler(editor_, a, b);
  return true;
}

std::optional<ChartMoveOutcome> ArtRulerTool::Move(int x, int y, bool toolDown) {
  // Returning nothing leaves the move to the caller.
  if (!state_.RulerStart || !toolDown) return std::nullopt;
  state_.RulerMouseX = x;
  state_.RulerMouseY = y;
  return ChartMoveOutcome::Invalidate;
}

bool ArtRulerTool::RemoveAt(const ChartAxes& axes, int x, int y) {
  const CRullerArray* rulers = editor_.Document().Rulers.get();
  if (!rulers) return false;
  const QPointF m = axes.ToModel(x, y);
  int hit = -1;
  for (int i = 0; i < rulers->GetCount() && hit < 0; ++i)
    if ((*rulers)[i]->HitTest(m.x(), m.y())) hit = i;
  if (hit < 0) return false;
  DeleteArtRuler(editor_, hit);
  return true;
}

}  // namespace quodrel
