/*
 * Measures a side's direction clockwise from straight up.
 */
#include "cutting/side_direction.h"

#include <algorithm>

#include "geometry/point_array.h"

namespace quodrel {

double DirectionFromUp(const CFloatPoint& p0, const CFloatPoint& p1) {
  const CFloatPoint up(p0.X, std::max(p0.Y, p1.Y) + 50);
  const double angle = CPointArray::VectorAngle(p0, p1, up, false);
  // A side pointing left is mirrored to 360 minus the angle.
  return p0.X <= p1.X ? angle : 360 - angle;
}

}  // namespace quodrel
