#include "cutting/ring_crossings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/point_array.h"

namespace quodrel {

namespace {

// A side's ends on the same side of the other side's line by less than this (cm)
// touch it rather than cross it.
constexpr double kTouch = 1e-9;

struct Crossing {
  int Side = 0;  // the side the crossing lies on (from corner Side to the next)
  double T = 0;  // how far along it, 0 to 1
  double X = 0;
  double Y = 0;
  std::string Name;
};

// Where along a-b the side c-d crosses it (inside both, not at an end); false when
// they do not cross so.
bool CrossingOf(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d, double& t, double& u) {
  const double rx = b.X - a.X, ry = b.Y - a.Y;
  const double sx = d.X - c.X, sy = d.Y - c.Y;
  const double den = rx * sy - ry * sx;
  if (den == 0) return false;
  const double qx = c.X - a.X, qy = c.Y - a.Y;
  t = (qx * sy - qy * sx) / den;
  u = (qx * ry - qy * rx) / den;
  const double lengthAB = std::hypot(rx, ry);
  const double lengthCD = std::hypot(sx, sy);
  // Off the ends by more than the touch distance.
  return t * lengthAB > kTouch && (1 - t) * lengthAB > kTouch && u * lengthCD > kTouch && (1 - u) * lengthCD > kTouch;
}

std::string CornerRing(CPointArray& ring, std::string name) {
  const int n = ring.GetCount();
  if (n < 4) return name;  // three sides all meet at corners
  std::vector<Crossing> crossings;
  // Each side against the sides after it but its neighbours.
  for (int i = 0; i < n; ++i) {
    const CPoint& a = *ring.GetItem(i);
    const CPoint& b = *ring.GetItem((i + 1) % n);
    const double minX = std::min(a.X, b.X), maxX = std::max(a.X, b.X);
    const double minY = std::min(a.Y, b.Y), maxY = std::max(a.Y, b.Y);
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      const CPoint& c = *ring.GetItem(j);
      const CPoint& d = *ring.GetItem((j + 1) % n);
      if (std::max(c.X, d.X) < minX || std::min(c.X, d.X) > maxX || std::max(c.Y, d.Y) < minY ||
          std::min(c.Y, d.Y) > maxY)
        continue;
      double t = 0, u = 0;
      if (!CrossingOf(a, b, c, d, t, u)) continue;
      name = CPointArray::NextName(name);
      const double x = a.X + t * (b.X - a.X);
      const double y = a.Y + t * (b.Y - a.Y);
      crossings.push_back({i, t, x, y, name});
      crossings.push_back({j, u, x, y, name});
    }
  }
  if (crossings.empty()) return name;
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& p, const Crossing& q) { return p.Side != q.Side ? p.Side > q.Side : p.T > q.T; });
  // From the last side back, so that the indices of the sides before stay.
  for (const Crossing& c : crossings) ring.Insert(c.Side + 1, std::make_unique<CPoint>(c.Name, c.X, c.Y));
  return name;
}

// The loops of a ring that passes a crossing corner twice, each a ring of its
// own from the corner it closes at; loops of fewer than three corners cut nothing
// and are left out.
std::vector<std::unique_ptr<CPointArray>> Loops(const CPointArray& ring) {
  std::vector<std::unique_ptr<CPointArray>> loops;
  std::vector<const CPoint*> path;
  const auto close = [&loops](std::vector<const CPoint*>::const_iterator begin,
                              std::vector<const CPoint*>::const_iterator end) {
    if (end - begin < 3) return;
    auto loop = std::make_unique<CPointArray>();
    for (auto p = begin; p != end; ++p) loop->AddPoint((*p)->Name, (*p)->X, (*p)->Y);
    loops.push_back(std::move(loop));
  };
  for (const CPoint* corner : ring) {
    const auto again = std::find_if(path.begin(), path.end(), [corner](const CPoint* p) {
      return !corner->Name.empty() && p->Name == corner->Name && p->X == corner->X && p->Y == corner->Y;
    });
    if (again == path.end()) {
      path.push_back(corner);
      continue;
    }
    close(again, path.end());
    path.erase(again + 1, path.end());
  }
  close(path.begin(), path.end());
  return loops;
}

}  // namespace

std::string CornerSelfCrossings(CPointArray& contour, const std::string& lastName) {
  std::string name = CornerRing(contour, lastName);
  COptionPointArray& holes = *contour.InnerContours;
  for (int i = 0; i < holes.GetCount(); ++i) {
    if (holes[i]->GetCount() < 3) continue;
    const std::string before = name;
    name = CornerRing(*holes[i], name);
    if (name == before) continue;
    // A hole is taken as the loops it makes, each a hole of its own.
    std::vector<std::unique_ptr<CPointArray>> loops = Loops(*holes[i]);
    holes.Delete(i);
    for (std::unique_ptr<CPointArray>& loop : loops) holes.Insert(i++, std::move(loop));
    --i;
  }
  return name;
}

}  // namespace quodrel
