#include "art/up_vector.h"

#include <cmath>

#include "geometry/shared_functions.h"

namespace quodrel {

double UpVectorBearing(const CFloatPoint& v) {
  const double angle = AngleAtVertex(0, 0, v.X, v.Y, 0, std::fabs(v.Y));
  return v.X < 0 ? -angle : angle;
}

double UpVectorTurn(const CFloatPoint& made, const CFloatPoint& current) {
  // Equal vectors return exactly 0 without subtracting bearings, so an unchanged layout leaves
  // items unturned.
  if (made.X == current.X && made.Y == current.Y) return 0;
  return UpVectorBearing(current) - UpVectorBearing(made);
}

}  // namespace quodrel
