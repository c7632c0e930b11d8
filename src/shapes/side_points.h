#pragma once
// Points that the builders of the corner and side shapes take on the sides of a
// contour, in centimetres with x to the right and y up.

#include "geometry/float_point.h"
#include "geometry/point.h"
#include "geometry/point_array.h"

namespace quodrel {

// from + (to - from) * t.
inline CFloatPoint PointAlong(const CPoint& from, const CPoint& to, double t) {
  return CFloatPoint(from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t);
}

inline double CornerDistance(const CPoint& a, const CPoint& b) { return CPointArray::Distance(a.X, a.Y, b.X, b.Y); }

// A point where the circle of radius r1 about c1 meets the circle of radius r2
// about c2: on the left of the direction c1 -> c2 with left set, else on its right;
// the touching point when the circles only touch. False when they do not meet.
bool CircleCorner(const CFloatPoint& c1, double r1, const CFloatPoint& c2, double r2, bool left, CFloatPoint& corner);

}  // namespace quodrel
