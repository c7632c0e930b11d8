#pragma once
// How far the layout has turned the drawing: the bearing of the layout's up vector,
// compared with the one in force when an art item was made.

#include "geometry/float_point.h"

namespace quodrel {

// Bearing of a vector, clockwise from up, degrees in -180..180 (90 for a vector
// without Y, negated when X < 0).
double UpVectorBearing(const CFloatPoint& v);

// The turn from the vector an item was made under to the current one: the
// difference of their bearings, exactly 0 when the two vectors are equal.
double UpVectorTurn(const CFloatPoint& made, const CFloatPoint& current);

}  // namespace quodrel
