#pragma once
// The direction of a side as the user-sheet layout measures it.

#include "geometry/float_point.h"

namespace quodrel {

// The angle (degrees, 0 to 360) of the direction p0 -> p1 measured clockwise from
// straight up: a level side pointing right is 90, pointing left 270.
double DirectionFromUp(const CFloatPoint& p0, const CFloatPoint& p1);

}  // namespace quodrel
