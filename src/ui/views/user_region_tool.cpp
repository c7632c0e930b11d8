#include "ui/views/user_region_tool.h"

#include "drawing/view_hit_tests.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "model/document_editor.h"
#include "platform/chart_axes.h"

namespace quodrel {

namespace {

// The index of the polygon's point at (x, y) (0.1 cm), -1 when none.
int IndexAt(const CPointArray& polygon, const CFloatPoint& at) {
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
  dragged_ = -1;
  if (!Active()) return false;
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (const auto hit = FindPointNearMouse(message.X, message.Y, doc.UserPolotnoPoints.get(), axes)) {
    dragged_ = IndexAt(*doc.UserPolotnoPoints, *hit);
    if (dragged_ >= 0) return true;
  }
  std::optional<CFloatPoint> snap = FindPointNearMouse(message.X, message.Y, doc.ResultContour.get(), axes);
  if (!snap && doc.Cutting.RaskroyInnerContours)
    snap = FindPointNearMouse(message.X, message.Y, nullptr, axes, doc.Cutting.RaskroyInnerContours.get());
  if (!snap) snap = FindPointNearMouse(message.X, message.Y, doc.RaskroyContour.get(), axes);
  const QPointF m = axes.ToModel(message.X, message.Y);
  ctx_.Editor.Run([&](EditScope& s) {
    CPointArray& polygon = *s.Doc.UserPolotnoPoints;
    const int before = polygon.GetCount();
    if (snap) {
      polygon.AddAutoNamed(*snap, false, std::string());
    } else {
      auto point = std::make_unique<CPoint>();
      point->X = m.x();
      point->Y = m.y();
      polygon.AddUnique(std::move(point), true);
    }
    // A position the polygon already has adds nothing and drags nothing.
    dragged_ = polygon.GetCount() > before ? polygon.GetCount() - 1 : -1;
  });
  outcome.Repaint = true;
  return true;
}

void UserRegionTool::Release(ChartAxes&, const ChartButtonMessage&, ChartMessageOutcome&) { dragged_ = -1; }

std::optional<ChartMoveOutcome> UserRegionTool::Move(const ChartAxes& axes, int x, int y) {
  if (dragged_ < 0 || !Active()) return std::nullopt;
  const QPointF m = axes.ToModel(x, y);
  ctx_.Editor.Run([&](EditScope& s) {
    CPointArray& polygon = *s.Doc.UserPolotnoPoints;
    if (dragged_ >= polygon.GetCount()) return;
    polygon[dragged_]->X = m.x();
    polygon[dragged_]->Y = m.y();
  });
  return ChartMoveOutcome::Repaint;
}

bool UserRegionTool::RemovePointAt(const ChartAxes& axes, int x, int y) {
  if (!Active()) return false;
  const CeilingDocument& doc = ctx_.Editor.Document();
  const auto hit = FindPointNearMouse(x, y, doc.UserPolotnoPoints.get(), axes);
  const int i = hit ? IndexAt(*doc.UserPolotnoPoints, *hit) : -1;
  if (i < 0) return false;
  ctx_.Editor.Run([&](EditScope& s) { s.Doc.UserPolotnoPoints->Delete(i); });
  return true;
}

}  // namespace quodrel
