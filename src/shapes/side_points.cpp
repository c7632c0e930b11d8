/*
 * Chooses a corner among the crossings of two circles that IntersectCircles finds.
 */
#include "shapes/side_points.h"

#include "geometry/circle_build.h"

namespace quodrel {

bool CircleCorner(const CFloatPoint& c1, double r1, const CFloatPoint& c2, double r2, bool left, CFloatPoint& corner) {
  double x = 0, y = 0, x2 = 0, y2 = 0;
  // The cases go by how many points the circles share: none, one touching point, or two to choose
  // between by side.
  switch (IntersectCircles(c1.X, c1.Y, r1, c2.X, c2.Y, r2, x, y, x2, y2)) {
    case 0: return false;
    case 1: corner = CFloatPoint(x, y); return true;
    default: corner = left ? CFloatPoint(x, y) : CFloatPoint(x2, y2); return true;
  }
}

}  // namespace quodrel
