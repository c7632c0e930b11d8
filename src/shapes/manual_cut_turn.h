#pragma once
// Turning a manual cut-out with the mouse: the angle the mouse swept about the
// cut-out's anchor between two positions.

#include "geometry/float_point.h"

namespace quodrel {

// The angle in degrees, as seen from the anchor, from the previous mouse position to
// the new one: positive when the mouse went clockwise, the sense in which
// CPointArray::RotateAbout turns for a positive angle.
double CutTurnAngle(const CFloatPoint& anchor, const CFloatPoint& previous, const CFloatPoint& now);

}  // namespace quodrel
