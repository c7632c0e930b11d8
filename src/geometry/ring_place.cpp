/*
 * Classifies a point against a ring of corners with the even-odd rule, returning OnEdge as soon as
 * the point lies within `near` of any side. DistanceToSegment supplies that side test, and an
 * empty ring gives Outside.
 */
#include "geometry/ring_place.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_array.h"

namespace quodrel {

double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  // t is the point's projection onto the segment, clamped to 0..1; a zero-length segment is
  // measured from its start.
  const double t = length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

RingPlace PlaceInRing(const CPointArray& ring, double x, double y, double near) {
  bool inside = false;
  const int n = ring.GetCount();
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const CPoint& a = *ring[i];
    const CPoint& b = *ring[j];
    if (DistanceToSegment(x, y, a.X, a.Y, b.X, b.Y) <= near) return RingPlace::OnEdge;
    if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
  }
  return inside ? RingPlace::Inside : RingPlace::Outside;
}

}  // namespace quodrel
