#include "cutting/ring_crossings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/point_array.h"
#include "geometry/ring_place.h"

namespace quodrel {

namespace {

// Two sides that meet closer than this (cm) to an end of one of them touch at that
// corner rather than cross: the layout's input lies on a grid this fine.
constexpr double kTouch = 1e-6;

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

// A side's box.
struct Span {
  int Side = 0;
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Two sides that cross: i before j, t and u along each.
struct CrossedSides {
  int I = 0;
  int J = 0;
  double T = 0;
  double U = 0;
};

std::string CornerRing(CPointArray& ring, std::string name) {
  const int n = ring.GetCount();
  if (n < 4) return name;  // three sides all meet at corners
  const auto corner = [&ring, n](int i) -> const CPoint& { return *ring.GetItem(i % n); };
  std::vector<Span> spans;
  spans.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const CPoint& a = corner(i);
    const CPoint& b = corner(i + 1);
    spans.push_back({i, std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
  }
  // The sides in the order of their boxes' left edges: a side's box can meet only
  // those that start before it ends.
  std::sort(spans.begin(), spans.end(),
            [](const Span& p, const Span& q) { return p.MinX != q.MinX ? p.MinX < q.MinX : p.Side < q.Side; });
  std::vector<CrossedSides> crossed;
  for (size_t k = 0; k < spans.size(); ++k) {
    for (size_t m = k + 1; m < spans.size() && spans[m].MinX <= spans[k].MaxX; ++m) {
      if (spans[m].MaxY < spans[k].MinY || spans[m].MinY > spans[k].MaxY) continue;
      const int i = std::min(spans[k].Side, spans[m].Side);
      const int j = std::max(spans[k].Side, spans[m].Side);
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours meet at their corner
      double t = 0, u = 0;
      if (CrossingOf(corner(i), corner(i + 1), corner(j), corner(j + 1), t, u)) crossed.push_back({i, j, t, u});
    }
  }
  if (crossed.empty()) return name;
  // Named in the order of the sides round the ring.
  std::sort(crossed.begin(), crossed.end(),
            [](const CrossedSides& p, const CrossedSides& q) { return p.I != q.I ? p.I < q.I : p.J < q.J; });
  std::vector<Crossing> crossings;
  for (const CrossedSides& c : crossed) {
    name = CPointArray::NextName(name);
    const CPoint& a = corner(c.I);
    const CPoint& b = corner(c.I + 1);
    const double x = a.X + c.T * (b.X - a.X);
    const double y = a.Y + c.T * (b.Y - a.Y);
    crossings.push_back({c.I, c.T, x, y, name});
    crossings.push_back({c.J, c.U, x, y, name});
  }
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

// Whether one loop lies inside another. The loops of a ring meet at its crossings
// and cross nowhere, so a loop lies inside another when the middle of one of its
// sides does (a side along the other loop's sides, up to the touch distance, tells
// nothing: the next one is taken).
bool LoopsNest(const std::vector<std::unique_ptr<CPointArray>>& loops) {
  const auto inside = [](const CPointArray& loop, const CPointArray& other) {
    const int n = loop.GetCount();
    for (int k = 0; k < n; ++k) {
      const CPoint& a = *loop.GetItem(k);
      const CPoint& b = *loop.GetItem((k + 1) % n);
      const RingPlace place = PlaceInRing(other, (a.X + b.X) / 2, (a.Y + b.Y) / 2, kTouch);
      if (place != RingPlace::OnEdge) return place == RingPlace::Inside;
    }
    return false;
  };
  for (size_t a = 0; a < loops.size(); ++a)
    for (size_t b = a + 1; b < loops.size(); ++b)
      if (inside(*loops[a], *loops[b]) || inside(*loops[b], *loops[a])) return true;
  return false;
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
    // A hole is taken as the loops it makes, each a hole of its own, where they lie
    // side by side: the clipper reads the ring even-odd, and so their union. A loop
    // inside another is film between them, no hole: such a hole stays one ring.
    std::vector<std::unique_ptr<CPointArray>> loops = Loops(*holes[i]);
    if (LoopsNest(loops)) continue;
    holes.Delete(i);
    for (std::unique_ptr<CPointArray>& loop : loops) holes.Insert(i++, std::move(loop));
    --i;
  }
  return name;
}

}  // namespace quodrel
