/*
 * Makes polygons drawn flush with each other share exact vertices. Every corner of one polygon
 * that lies within kCornerOnEdge of another polygon's edge, clear of that edge's ends, is inserted
 * into that edge at the corner's own coordinates. PutCornersOntoEdges first copies all corners and
 * skips pairs of polygons whose bounding boxes lie apart. It then rebuilds each ring through
 * WithCornersOnEdges into a separate result and only then replaces every polygon's rings, so
 * inserted points never cause further insertions.
 */
#include "cutting/corner_snapping.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "geometry/ring_place.h"

namespace quodrel {

namespace {

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// The bounding box of every point in every ring; a polygon with no points gives the box at its
// defaults of zero.
Box BoxOf(const CFloatPointArrayArray& polygon) {
  Box box;
  bool first = true;
  for (const CFloatPointArray* list : polygon)
    for (const CFloatPoint* p : *list) {
      if (first) box = {p->X, p->Y, p->X, p->Y};
      first = false;
      box.MinX = std::min(box.MinX, p->X), box.MaxX = std::max(box.MaxX, p->X);
      box.MinY = std::min(box.MinY, p->Y), box.MaxY = std::max(box.MaxY, p->Y);
    }
  return box;
}

// Boxes are apart only when a gap wider than kCornerOnEdge separates them along X or Y; boxes that
// touch or nearly touch still exchange corners.
bool Apart(const Box& a, const Box& b) {
  return a.MaxX < b.MinX - kCornerOnEdge || b.MaxX < a.MinX - kCornerOnEdge || a.MaxY < b.MinY - kCornerOnEdge ||
         b.MaxY < a.MinY - kCornerOnEdge;
}

// The list with the corners of `others` that lie on its edges put in.
std::unique_ptr<CFloatPointArray> WithCornersOnEdges(const CFloatPointArray& list,
                                                     const std::vector<const CFloatPoint*>& others) {
  auto result = std::make_unique<CFloatPointArray>();
  result->Flag = list.Flag;
  const int n = list.GetCount();
  for (int i = 0; i < n; ++i) {
    const CFloatPoint& a = *list[i];
    const CFloatPoint& b = *list[(i + 1) % n];
    result->AddPointCopy(a, false);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    // A zero-length side, or a ring of one point, keeps just its own corner.
    if (n < 2 || length2 == 0) continue;
    std::vector<std::pair<double, const CFloatPoint*>> on;
    for (const CFloatPoint* p : others) {
      if (std::hypot(p->X - a.X, p->Y - a.Y) <= kCornerOnEdge || std::hypot(p->X - b.X, p->Y - b.Y) <= kCornerOnEdge)
        continue;
      // t is the corner's projection along the side: side (0,0)-(100,0) and corner (40,0.0005)
      // give t = 0.4 and distance 0.0005, so the corner is put in at (40,0.0005).
      const double t = ((p->X - a.X) * dx + (p->Y - a.Y) * dy) / length2;
      if (t > 0 && t < 1 && DistanceToSegment(p->X, p->Y, a.X, a.Y, b.X, b.Y) <= kCornerOnEdge) on.push_back({t, p});
    }
    std::sort(on.begin(), on.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
    for (size_t k = 0; k < on.size(); ++k) {
      const CFloatPoint& p = *on[k].second;
      // A corner equal to the one just before it in sorted order is put in once.
      if (k > 0 && on[k - 1].second->X == p.X && on[k - 1].second->Y == p.Y) continue;
      result->AddPoint(p.X, p.Y, {}, false);
    }
  }
  return result;
}

}  // namespace

void PutCornersOntoEdges(const std::vector<CFloatPointArrayArray*>& polygons) {
  std::vector<Box> boxes;
  for (const CFloatPointArrayArray* polygon : polygons) boxes.push_back(BoxOf(*polygon));
  // The corners as they were: a corner put onto an edge puts nothing further.
  std::vector<std::vector<CFloatPoint>> corners(polygons.size());
  for (size_t k = 0; k < polygons.size(); ++k)
    for (const CFloatPointArray* list : *polygons[k])
      for (const CFloatPoint* p : *list) corners[k].push_back(*p);
  std::vector<CFloatPointArrayArray> results(polygons.size());
  for (size_t k = 0; k < polygons.size(); ++k) {
    std::vector<const CFloatPoint*> others;
    for (size_t j = 0; j < polygons.size(); ++j)
      if (j != k && !Apart(boxes[j], boxes[k]))
        for (const CFloatPoint& p : corners[j]) others.push_back(&p);
    for (const CFloatPointArray* list : *polygons[k]) results[k].Add(WithCornersOnEdges(*list, others));
  }
  for (size_t k = 0; k < polygons.size(); ++k) {
    polygons[k]->FreeAll();
    polygons[k]->AppendAll(results[k]);
  }
}

}  // namespace quodrel
