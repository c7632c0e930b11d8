// Result polygons of the clipper: vertex chains, joins and the result record.

#include "geometry/clipper_output.h"

namespace quodrel::clip_detail {

int OutputPolygons::Start(double x, double y) {
  const int v = (int)vertices_.size();
  vertices_.push_back({x, y, -1});
  const int n = (int)polygons_.size();
  polygons_.push_back({v, v, n, false});
  return n;
}

// Joined polygons form trees whose root owns the chain; paths are shortened on the
// way, which leaves every polygon's root as it was.
int OutputPolygons::Proxy(int n) {
  int root = n;
  while (polygons_[root].proxy != root) root = polygons_[root].proxy;
  while (polygons_[n].proxy != root) {
    const int up = polygons_[n].proxy;
    polygons_[n].proxy = root;
    n = up;
  }
  return root;
}

void OutputPolygons::AddLeft(int n, double x, double y) {
  if (n == kNoPolygon) return;
  Polygon& p = polygons_[Proxy(n)];
  vertices_.push_back({x, y, p.left});
  p.left = (int)vertices_.size() - 1;
}

void OutputPolygons::AddRight(int n, double x, double y) {
  if (n == kNoPolygon) return;
  const int root = Proxy(n);
  vertices_.push_back({x, y, -1});
  const int v = (int)vertices_.size() - 1;
  Polygon& p = polygons_[root];
  vertices_[p.right].next = v;
  p.right = v;
}

void OutputPolygons::JoinLeft(int n, int m) {
  if (n == kNoPolygon || m == kNoPolygon) return;
  const int target = Proxy(m);
  const int source = Proxy(n);
  polygons_[target].hole = true;
  if (source == target) return;
  vertices_[polygons_[source].right].next = polygons_[target].left;
  polygons_[target].left = polygons_[source].left;
  polygons_[source].proxy = target;
}

void OutputPolygons::JoinRight(int n, int m) {
  if (n == kNoPolygon || m == kNoPolygon) return;
  const int target = Proxy(m);
  const int source = Proxy(n);
  polygons_[target].hole = false;
  if (source == target) return;
  vertices_[polygons_[target].right].next = polygons_[source].left;
  polygons_[target].right = polygons_[source].right;
  polygons_[source].proxy = target;
}

void OutputPolygons::Emit(ClipPolygon& result) const {
  result.contours.clear();
  for (int n = (int)polygons_.size() - 1; n >= 0; --n) {
    const Polygon& p = polygons_[n];
    if (p.proxy != n) continue;  // joined into another polygon
    std::size_t count = 0;
    for (int v = p.left; v != -1; v = vertices_[v].next) ++count;
    if (count < 3) continue;
    ClipContour contour;
    contour.hole = p.hole;
    contour.vertices.resize(count);
    std::size_t slot = count;
    for (int v = p.left; v != -1; v = vertices_[v].next) {
      contour.vertices[--slot] = {vertices_[v].x, vertices_[v].y};
    }
    result.contours.push_back(std::move(contour));
  }
}

}  // namespace quodrel::clip_detail
