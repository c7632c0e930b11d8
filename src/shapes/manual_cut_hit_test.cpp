/*
 * Finds the manual cut-out under a point by walking the shape list backwards and testing each
 * cut-out's contour with a ray. A first pass counts the cut-outs, so the ordinal can be counted
 * down on the way back.
 */
#include "shapes/manual_cut_hit_test.h"

#include <algorithm>

#include "geometry/point_array.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

// How far to the right of a cut-out's box the ray ends.
constexpr double kRayOvershoot = 100;

bool HoldsPoint(const CPointArray& contour, double x, double y) {
  if (contour.IsEmpty()) return false;
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  const CFloatPoint from(x, y);
  // The ray always ends past both the box and the point, so it keeps a length even when x lies
  // right of the contour.
  const CFloatPoint to(std::max(max.X, x) + kRayOvershoot, y);
  return contour.SegmentIntersections(from, to, true, false, false, false).Count() % 2 == 1;
}

}  // namespace

ManualCutHit FindManualCutAtPoint(const CFigureArray* list, double x, double y) {
  if (!list) return {};
  const CFigureArray& shapes = *list;
  int ordinal = 0;
  for (const CFigure* shape : shapes)
    if (shape->TypeOtstup == kManualCutOffset) ++ordinal;
  for (int i = shapes.Count() - 1; i >= 0; --i) {
    const CFigure* shape = shapes[i];
    if (shape->TypeOtstup != kManualCutOffset) continue;
    // The count drops before the test, so with three cut-outs the last one in the list gets
    // ordinal 2 and the first gets 0.
    --ordinal;
    if (shape->Points && HoldsPoint(*shape->Points, x, y)) return {i, ordinal};
  }
  return {};
}

}  // namespace quodrel
