// The two elementary operations of the circle builders.
#include <cmath>

#include "geometry/circle_build.h"

namespace quodrel {

int IntersectCircles(double x1, double y1, double r1, double x2, double y2, double r2, double& x, double& y,
                     double& x2out, double& y2out) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double d2 = dx * dx + dy * dy;
  if (d2 == 0) return 0;  // same centre
  const double h = d2 + r1 * r1 - r2 * r2;
  // The tolerance applies to fourth powers of lengths: a single touching point
  // arises in practice only from exact values.
  const double limit = 4 * d2 * (r1 * r1);
  if (h * h > limit + 0.000001) return 0;
  const double fx = x1 + dx * h / (2 * d2);
  const double fy = y1 + dy * h / (2 * d2);
  if (std::fabs(h * h - limit) < 0.000001) {
    x = fx;
    y = fy;
    return 1;
  }
  const double q = r1 * r1 - h * h / (4 * d2);
  const double k = q <= 0 ? 0 : std::sqrt(q / (4 * d2));
  x = fx - 2 * dy * k;
  y = fy + 2 * dx * k;
  x2out = fx + 2 * dy * k;
  y2out = fy - 2 * dx * k;
  return 2;
}

bool ApproachCircles(double x1, double y1, double r1, double x2, double y2, double r2, double& x, double& y) {
  const double d = CPointArray::Distance(x1, y1, x2, y2);
  if (d == 0) return false;
  const double ux = (x2 - x1) / d;
  const double uy = (y2 - y1) / d;
  double along;  // signed distance from the first centre towards the second
  if (r1 + r2 < d) {
    along = r1 + (d - r1 - r2) / 2;
  } else {
    // One circle inside the other: the gap lies beyond the inner circle on the side
    // away from the outer circle's centre. The outer circle is the larger one; a
    // first circle that merely reaches past the second centre may still be the
    // inner one, and a point towards the second centre would then lie in no gap.
    const double gap = std::fabs(r1 - r2) - d;
    if (gap > 3) return false;
    if (r1 > d && r1 >= r2)
      along = r1 - gap / 2;
    else if (r2 > d)
      along = -(r1 + gap / 2);
    else
      return false;
  }
  x = x1 + ux * along;
  y = y1 + uy * along;
  return true;
}

}  // namespace quodrel
