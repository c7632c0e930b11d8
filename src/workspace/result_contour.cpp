/*
 * Builds the result contour from the base corners. A copy gets the additional shapes applied,
 * which also yields the total area. If the program settings ask for it, the copy then loses
 * near-duplicate corners; it has the lamps rebound to it and is copied again into the result
 * contour. The near-duplicate pass compares neighbours within a square tolerance on every ring and
 * then renames the corners in sequence.
 */
#include "workspace/result_contour.h"

#include "geometry/point_array.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "shapes/apply_figures.h"
#include "workspace/ceiling_document.h"
#include "cutting/curve_perimeter.h"
#include "workspace/measure_context.h"
#include "workspace/status_bar_text.h"

namespace quodrel {

namespace {

// Square test with the bounds included: with tolerance 0.5, a at (10, 10) and b at (10.5, 9.6)
// count as near.
bool Near(const CPoint& a, const CPoint& b, double tolerance) {
  return b.X >= a.X - tolerance && b.X <= a.X + tolerance && b.Y >= a.Y - tolerance && b.Y <= a.Y + tolerance;
}

void RemoveNearDuplicatesOfRing(CPointArray& ring, double tolerance) {
  int i = 0;
  // The index does not advance after a deletion. With tolerance 0.15, the run (0,0), (0.1,0),
  // (0.2,0) first loses (0.1,0). (0.2,0) is then compared with (0,0), and since 0.2 > 0.15 it is
  // kept.
  while (i + 1 < ring.GetCount()) {
    if (Near(*ring.GetItem(i), *ring.GetItem(i + 1), tolerance))
      ring.Delete(i + 1);
    else
      ++i;
  }
  const int last = ring.GetCount() - 1;
  if (last > 0 && Near(*ring.GetItem(0), *ring.GetItem(last), tolerance)) ring.Delete(last);
}

}  // namespace

void RemoveNearDuplicatePoints(CPointArray& contour, double tolerance) {
  RemoveNearDuplicatesOfRing(contour, tolerance);
  for (CPointArray* inner : *contour.InnerContours) RemoveNearDuplicatesOfRing(*inner, tolerance);
  if (!contour.IsEmpty()) contour.RenameFrom(0);
}

void RebuildResultContour(MeasureContext& ctx) {
  CeilingDocument& doc = ctx.Doc;
  doc.DopFormsContour = std::make_unique<CPointArray>(doc.Points.get());
  doc.TotalArea = ApplyFigures(*doc.DopFormsContour, *doc.DopForms, doc.DopForms->GetCount(), doc.CurvePerimeter,
                               doc.CutoutCurvePerimeter, doc.CurvePointCount, *doc.InnerContours,
                               doc.DocVersionMajor, doc.DocVersionBuild, 0);
  if (ctx.Program.ErrorQDelPoint) RemoveNearDuplicatePoints(*doc.DopFormsContour, ctx.Program.ErrorVDelPoint);
  RebindLampSides(*doc.LampGroups, *doc.DopFormsContour);
  doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
  const UserSettings& user = ctx.User;
  // The curve perimeter is remeasured from the final contour only when arc measurement is on, and
  // before the status refresh that shows it.
  if (user.ArcPerimUses)
    doc.CurvePerimeter = MeasureCurvePerimeter(*doc.ResultContour, user.ArcPerimMaxLine, user.ArcPerimMaxAngle,
                                               user.ArcPerimMinPoint, doc.CurvePointCount);
  UpdateStatusBar(ctx);
}

}  // namespace quodrel
