#pragma once
// The rules a room's outline keeps, looked at on their own (not through the
// program's check): sides that are not neighbours neither cross nor touch (an end
// within 1e-6 cm of the other side); the area is 0.005 cm² or more; no corner's
// angle shows as 0.00 degrees and no two corners lie within 0.005 cm.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/point_array.h"
#include "room_fixtures.h"

namespace quodrel::test {

// Which rule the outline breaks ("" when none).
inline std::string BrokenRule(const std::vector<Corner>& c) {
  const size_t n = c.size();
  if (n < 3) return "fewer than 3 corners";
  double twice = 0;
  for (size_t i = 0; i < n; ++i) twice += c[i].x * c[(i + 1) % n].y - c[(i + 1) % n].x * c[i].y;
  if (std::fabs(twice) / 2 < 0.005) return "no area";
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (std::hypot(c[i].x - c[j].x, c[i].y - c[j].y) < 0.005) return "two corners at one place";
  for (size_t i = 0; i < n; ++i) {
    const Corner& p = c[(i + n - 1) % n];
    const Corner& q = c[(i + 1) % n];
    const double ax = p.x - c[i].x, ay = p.y - c[i].y, bx = q.x - c[i].x, by = q.y - c[i].y;
    const double degrees = std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / M_PI;
    if (degrees < 0.005) return "an angle of 0 at corner " + std::to_string(i);
  }
  // How far p lies from the segment a-b.
  const auto away = [](const Corner& p, const Corner& a, const Corner& b) {
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * ex, p.y - a.y - t * ey);
  };
  const auto side = [](const Corner& a, const Corner& b, const Corner& p) {
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
  };
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      const Corner &a = c[i], &b = c[i + 1], &p = c[j], &q = c[(j + 1) % n];
      const bool cross = side(a, b, p) * side(a, b, q) < 0 && side(p, q, a) * side(p, q, b) < 0;
      const bool touch = away(p, a, b) < 1e-6 || away(q, a, b) < 1e-6 || away(a, p, q) < 1e-6 || away(b, p, q) < 1e-6;
      if (cross || touch) return "sides " + std::to_string(i) + " and " + std::to_string(j) + " meet";
    }
  return "";
}

inline std::vector<Corner> Corners(const CPointArray& points) {
  std::vector<Corner> corners;
  for (const CPoint* p : points) corners.push_back({p->X, p->Y});
  return corners;
}

inline std::string BrokenRule(const CPointArray& points) { return BrokenRule(Corners(points)); }

}  // namespace quodrel::test
