/*
 * Finds whether any placed corner of a contour lies outside the allowed reach.
 */
#include "geometry/contour_reach.h"

#include <cmath>

#include "geometry/point_array.h"

namespace quodrel {

bool HasCornerBeyondReach(const CPointArray& contour) {
  for (const CPoint* corner : contour) {
    if (corner->IsUnknown()) continue;
    // The test is negated so that a NaN coordinate, which fails every comparison, also counts as
    // beyond reach.
    if (!(std::fabs(corner->X) <= kFarthestCorner && std::fabs(corner->Y) <= kFarthestCorner)) return true;
  }
  return false;
}

}  // namespace quodrel
