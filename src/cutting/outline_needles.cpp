/*
 * Strips needles from each ring by repeated scans: each pass deletes the first needle it finds and
 * starts over, since a deletion changes the neighbours of the corners around it. A ring of more
 * than three corners is never cut below three.
 */
#include "cutting/outline_needles.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_array.h"

namespace quodrel {

namespace {

constexpr double kSamePoint = 1e-6;

bool SamePoint(const CPoint& a, const CPoint& b) {
  return std::fabs(a.X - b.X) <= kSamePoint && std::fabs(a.Y - b.Y) <= kSamePoint;
}

// The corner's two sides leave it in the same direction, up to `width` at the end
// of the shorter one.
bool IsNeedle(const CPoint& before, const CPoint& corner, const CPoint& after, double width) {
  const double ux = before.X - corner.X, uy = before.Y - corner.Y;
  const double vx = after.X - corner.X, vy = after.Y - corner.Y;
  const double u = std::hypot(ux, uy);
  const double v = std::hypot(vx, vy);
  // A zero-length side gives no direction, so a repeated corner is not taken for a needle.
  if (u <= kSamePoint || v <= kSamePoint) return false;
  // Both sides must leave on the same side of the corner; at a dot product of 0 or less (a right
  // or open angle) the corner is no needle.
  if (ux * vx + uy * vy <= 0) return false;
  // The cross product divided by the longer side is the nearer neighbour's distance from the
  // longer side's line: sides (10,0) and (5,0.01) give 0.1 / 10 = 0.01, within 0.02.
  return std::fabs(ux * vy - uy * vx) / std::max(u, v) <= width;
}

void RemoveNeedlesOfRing(CPointArray& ring, double width) {
  bool removed = true;
  while (removed && ring.GetCount() > 3) {
    removed = false;
    for (int i = 0; i < ring.GetCount() && ring.GetCount() > 3; ++i) {
      const int n = ring.GetCount();
      if (!IsNeedle(*ring.GetItem((i + n - 1) % n), *ring.GetItem(i), *ring.GetItem((i + 1) % n), width)) continue;
      ring.Delete(i);
      removed = true;
      const int m = ring.GetCount();
      const int before = (i + m - 1) % m;
      const int after = i % m;
      // Removing the tip leaves the needle's two base points next to each other; if they coincide,
      // the second goes too, so A-B-tip-B'-C becomes A-B-C.
      if (m > 3 && SamePoint(*ring.GetItem(before), *ring.GetItem(after))) ring.Delete(after);
      // The scan starts again from index 0 after each deletion.
      break;
    }
  }
}

}  // namespace

void RemoveNeedles(CPointArray& contour, double width) {
  RemoveNeedlesOfRing(contour, width);
  // Inner contours of fewer than three corners are open lines and are left as they are.
  for (CPointArray* inner : *contour.InnerContours)
    if (inner->GetCount() >= 3) RemoveNeedlesOfRing(*inner, width);
}

}  // namespace quodrel
