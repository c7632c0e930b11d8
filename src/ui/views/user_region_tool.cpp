/*
 * Edits the polygon of the user sheet drawn on the layout view, and only while Active holds:
 * multi-factura mode with user seams and a point polygon. A press either grabs an existing point,
 * keeping its index in dragged_, or adds a new point and may grab that. Moves drag the grabbed
 * point and the release lets go. RemovePointAt takes out a point under the mouse for the right
 * button.
 */
#include "ui/views/user_region_tool.h"

#include "drawing/view_hit_tests.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "model/document_editor.h"
#include "model/drawn_sheet_commands.h"
#include "platform/chart_axes.h"

namespace quodrel {

namespace {

// The index of the polygon's point at (x, y) (0.1 cm), -1 when none.
int IndexAt(const CPointArray& polygon, const CFloatPoint& at) {
  // FindByCoords gives the point object. The loop turns it into its index by pointer identity, so
  // a missing point gives -1.
  const CPoint* point = polygon.FindByCoords(at.X, at.Y);
  for (int i = 0; point && i < polygon.GetCount(); ++i)
    if (polygon[i] == point) return i;
  return -1;
}

}  // namespace

bool UserRegionTool::Active() const {
  const CeilingDocument& doc = ctx_.Editor.Document();
  return ctx_.Kind == kLayoutView && doc.MultiFacturaMode && doc.UserSeams && doc.UserPolotnoPoints;
}

bool UserRegionTool::Press(ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome) {
  // Reset first, so that a refused press or one that adds nothing leaves no old index for Move.
  dragged_ = -1;
  if (!Active()) return false;
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (const auto hit = FindPointNearMouse(message.X, message.Y, doc.UserPolotnoPoints.get(), axes)) {
    dragged_ = IndexAt(*doc.UserPolotnoPoints, *hit);
    if (dragged_ >= 0) return true;
  }
  // Snap order: the result contour, then the inner cutting contours when there are any, then the
  // points of sheets drawn before. The first hit wins.
  std::optional<CFloatPoint> snap = FindPointNearMouse(message.X, message.Y, doc.ResultContour.get(), axes);
  if (!snap && doc.Cutting.RaskroyInnerContours)
    snap = FindPointNearMouse(message.X, message.Y, nullptr, axes, doc.Cutting.RaskroyInnerContours.get());
  if (!snap) snap = FindSeamPointNearMouse(message.X, message.Y, doc.UserPolotna.get(), axes);
  const QPointF m = axes.ToModel(message.X, message.Y);
  // A position the polygon already has adds nothing and drags nothing.
  dragged_ = AddDrawnSheetPoint(ctx_.Editor, snap, m.x(), m.y());
  outcome.Repaint = true;
  return true;
}

void UserRegionTool::Release(ChartAxes&, const ChartButtonMessage&, ChartMessageOutcome&) { dragged_ = -1; }

std::optional<ChartMoveOutcome> UserRegionTool::Move(const ChartAxes& axes, int x, int y) {
  if (dragged_ < 0 || !Active()) return std::nullopt;
  const QPointF m = axes.ToModel(x, y);
  MoveDrawnSheetPoint(ctx_.Editor, dragged_, m.x(), m.y());
  return ChartMoveOutcome::Repaint;
}

bool UserRegionTool::RemovePointAt(const ChartAxes& axes, int x, int y) {
  if (!Active()) return false;
  const CeilingDocument& doc = ctx_.Editor.Document();
  const auto hit = FindPointNearMouse(x, y, doc.UserPolotnoPoints.get(), axes);
  const int i = hit ? IndexAt(*doc.UserPolotnoPoints, *hit) : -1;
  if (i < 0) return false;
  RemoveDrawnSheetPoint(ctx_.Editor, i);
  return true;
}

}  // namespace quodrel
