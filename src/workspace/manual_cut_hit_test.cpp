/*
 * Finds the manual cut-out under a model point by scanning DopForms from last to first and
 * ray-casting each one's contour, and records its ordinal in AnchorIndex.
 */
#include "workspace/manual_cut_hit_test.h"

#include <algorithm>

#include "geometry/point_array.h"
#include "shapes/figure.h"
#include "workspace/ceiling_document.h"

namespace quodrel {

namespace {

// How far to the right of a cut-out's box the ray ends.
constexpr double kRayOvershoot = 100;

bool HoldsPoint(const CPointArray& contour, double x, double y) {
  if (contour.IsEmpty()) return false;
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  const CFloatPoint from(x, y);
  // The ray ends past both the box and x, so it always points right, even from a point right of
  // the box.
  const CFloatPoint to(std::max(max.X, x) + kRayOvershoot, y);
  return contour.SegmentIntersections(from, to, true, false, false, false).Count() % 2 == 1;
}

}  // namespace

int FindManualCutAtPoint(CeilingDocument& doc, double x, double y) {
  doc.AnchorIndex = -1;
  if (!doc.DopForms) return -1;
  const CFigureArray& shapes = *doc.DopForms;
  // Counting all manual cut-outs first lets the backward scan decrement to each one's ordinal: of
  // three, the last is 2.
  int ordinal = 0;
  for (const CFigure* shape : shapes)
    if (shape->TypeOtstup == kManualCutOffset) ++ordinal;
  for (int i = shapes.Count() - 1; i >= 0; --i) {
    const CFigure* shape = shapes[i];
    if (shape->TypeOtstup != kManualCutOffset) continue;
    --ordinal;
    if (shape->Points && HoldsPoint(*shape->Points, x, y)) {
      doc.AnchorIndex = ordinal;
      return i;
    }
  }
  return -1;
}

}  // namespace quodrel
