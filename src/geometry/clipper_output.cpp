// Result polygons of the clipper: vertex chains, joins and the result record.

#include "geometry/clipper_output.h"

namespace quodrel::clip_detail {

void OutputPolygons::Clear() {
  polygons_.clear();
  vertices_.clear();
}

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
  // Second pass: each polygon on the path from n now points straight at the root, so later lookups
  // take one step; for the path 3 → 1 → 0, both 3 and 1 end up pointing at 0.
  while (polygons_[n].proxy != root) {
    const int up = polygons_[n].proxy;
    polygons_[n].proxy = root;
    n = up;
  }
  return root;
}

void OutputPolygons::Add(int n, ChainEnd end, double x, double y) {
  if (n == kNoPolygon) return;
  const int root = Proxy(n);
  const int v = (int)vertices_.size();
  Polygon& p = polygons_[root];
  // A chain runs from left to right along next and ends at -1, so a left vertex links to the old
  // left end, and a right vertex is linked from the old right end.
  if (end == ChainEnd::kLeft) {
    vertices_.push_back({x, y, p.left});
    p.left = v;
  } else {
    vertices_.push_back({x, y, -1});
    vertices_[p.right].next = v;
    p.right = v;
  }
}

void OutputPolygons::Join(int n, int m, ChainEnd end) {
  if (n == kNoPolygon || m == kNoPolygon) return;
  const int target = Proxy(m);
  const int source = Proxy(n);
  Polygon& t = polygons_[target];
  // The flag is set before the same-root test, so a join of a chain with itself still marks it as
  // a hole or external.
  t.hole = end == ChainEnd::kLeft;
  if (source == target) return;
  Polygon& s = polygons_[source];
  if (end == ChainEnd::kLeft) {
    vertices_[s.right].next = t.left;
    t.left = s.left;
  } else {
    vertices_[t.right].next = s.left;
    t.right = s.right;
  }
  // Only the source root is redirected; polygons below it reach the target through it when Proxy
  // next walks their path.
  s.proxy = target;
}

void OutputPolygons::Emit(ClipPolygon& result) const {
  std::size_t used = 0;
  result.HoleFlags.clear();
  for (int n = (int)polygons_.size() - 1; n >= 0; --n) {
    const Polygon& p = polygons_[n];
    // Skipping non-roots writes each shared chain only once.
    if (p.proxy != n) continue;  // joined into another polygon
    std::size_t count = 0;
    for (int v = p.left; v != -1; v = vertices_[v].next) ++count;
    if (count < 3) continue;
    if (used == result.Contours.size()) result.Contours.emplace_back();
    ClipContour& contour = result.Contours[used++];
    contour.VertexCount = static_cast<int>(count);
    contour.Vertices.resize(count);
    // Filling from the back writes the right end first, so the output order is the reverse of the
    // next links.
    std::size_t slot = count;
    for (int v = p.left; v != -1; v = vertices_[v].next) {
      contour.Vertices[--slot] = {vertices_[v].x, vertices_[v].y};
    }
    result.HoleFlags.push_back(p.hole ? 1 : 0);
  }
  result.Contours.resize(used);
  result.ContourCount = static_cast<int>(used);
}

}  // namespace quodrel::clip_detail
