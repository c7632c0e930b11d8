#include "cutting/piece_rings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel {

namespace {

// Corners this close to an edge or to each other touch; the pieces come out of the
// clipper, so neighbouring rings share their edges up to its arithmetic.
constexpr double kTouch = 1e-6;

bool SamePlace(const CPoint& a, const CPoint& b) {
  return std::fabs(a.X - b.X) <= kTouch && std::fabs(a.Y - b.Y) <= kTouch;
}

bool OnSegment(const CPoint& p, const CPoint& a, const CPoint& b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2 : 0;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y) <= kTouch;
}

// A corner that touches an edge (lies on it, or at its start) lies within its box
// grown by this much; a little more than kTouch, for the rounding of the tests.
constexpr double kNearBox = 4 * kTouch;

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

Box EdgeBox(const CPoint& a, const CPoint& b) {
  return {std::min(a.X, b.X) - kNearBox, std::min(a.Y, b.Y) - kNearBox, std::max(a.X, b.X) + kNearBox,
          std::max(a.Y, b.Y) + kNearBox};
}

// Boxes this far apart hold nothing that touches: far more than the corners that
// rings gain beside their edges, or the moves onto shared corners, can grow them.
constexpr double kFar = 1e-3;

Box RingBox(const CPointArray& ring) {
  Box box{ring[0]->X, ring[0]->Y, ring[0]->X, ring[0]->Y};
  for (const CPoint* c : ring) {
    box.MinX = std::min(box.MinX, c->X), box.MaxX = std::max(box.MaxX, c->X);
    box.MinY = std::min(box.MinY, c->Y), box.MaxY = std::max(box.MaxY, c->Y);
  }
  return box;
}

// The boxes of the rings come within kFar of each other: else no corner of one
// touches the other.
bool Overlap(const CPointArray& a, const CPointArray& b) {
  if (a.IsEmpty() || b.IsEmpty()) return false;
  const Box p = RingBox(a), q = RingBox(b);
  return p.MinX <= q.MaxX + kFar && q.MinX <= p.MaxX + kFar && p.MinY <= q.MaxY + kFar && q.MinY <= p.MaxY + kFar;
}

// The edges of one ring by the cells of a grid over its box, each edge (known by
// its first corner) in every cell its box grown by kNearBox reaches: the edges a
// corner may touch are among those of the corner's cell. The ring may gain corners
// and its corners may move a little while it is looked at: each edge so changed is
// entered again where it now lies, so that a cell holds every edge that reaches it
// (and perhaps some that no longer do).
class EdgeGrid {
 public:
  explicit EdgeGrid(const CPointArray& ring) : box_(RingBox(ring)) {
    const int n = ring.GetCount();
    side_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    width_ = (box_.MaxX - box_.MinX) / side_;
    height_ = (box_.MaxY - box_.MinY) / side_;
    cells_.resize(static_cast<size_t>(side_ * side_));
    next_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) next_[ring[i]] = ring[(i + 1) % n];
    for (int i = 0; i < n; ++i) Enter(ring[i]);
  }

  // The corner after the edge's first corner.
  CPoint* Next(const CPoint* start) const { return next_.at(start); }
  // The edge starting at `start` now ends at `inserted`, which starts an edge to
  // the old end.
  void Split(CPoint* start, CPoint* inserted) {
    next_[inserted] = next_[start];
    next_[start] = inserted;
    Enter(start);
    Enter(inserted);
  }
  // The corner moved: the edges it starts and ends are entered where they lie now.
  void Moved(CPoint* corner, CPoint* previous) {
    Enter(corner);
    Enter(previous);
  }
  // The edges that may touch the point, by their first corners; none for a point
  // beyond the ring's box.
  const std::vector<CPoint*>* Near(double x, double y) const {
    if (!(x >= box_.MinX - kFar && x <= box_.MaxX + kFar && y >= box_.MinY - kFar && y <= box_.MaxY + kFar))
      return nullptr;
    return &cells_[static_cast<size_t>(Cell(y, box_.MinY, height_) * side_ + Cell(x, box_.MinX, width_))];
  }

 private:
  // The column or row of a coordinate, kept within the grid.
  int Cell(double v, double min, double size) const {
    const double cell = size > 0 ? std::floor((v - min) / size) : 0;
    if (!(cell > 0)) return 0;
    return cell >= side_ - 1 ? side_ - 1 : static_cast<int>(cell);
  }
  void Enter(CPoint* start) {
    const Box b = EdgeBox(*start, *Next(start));
    const int c1 = Cell(b.MaxX, box_.MinX, width_), r1 = Cell(b.MaxY, box_.MinY, height_);
    for (int r = Cell(b.MinY, box_.MinY, height_); r <= r1; ++r)
      for (int c = Cell(b.MinX, box_.MinX, width_); c <= c1; ++c)
        cells_[static_cast<size_t>(r * side_ + c)].push_back(start);
  }

  Box box_;
  int side_ = 1;
  double width_ = 0, height_ = 0;
  std::vector<std::vector<CPoint*>> cells_;
  std::unordered_map<const CPoint*, CPoint*> next_;
};

// Some corner of `a` lies on an edge of `b`.
bool CornerOnRing(const CPointArray& a, const CPointArray& b, const EdgeGrid& grid) {
  for (const CPoint* p : a)
    if (const std::vector<CPoint*>* near = grid.Near(p->X, p->Y))
      for (const CPoint* start : *near)
        if (OnSegment(*p, *start, *grid.Next(start))) return true;
  return false;
}

ClipPolygon RingPolygon(const CPointArray& ring) {
  ClipPolygon polygon;
  ring.ToClipPolygon(polygon, true, false);
  return polygon;
}

// The corner of the group at the vertex, or null.
const CPoint* CornerAt(const std::vector<const CPointArray*>& group, const ClipVertex& v) {
  for (const CPointArray* ring : group)
    for (const CPoint* c : *ring)
      if (std::fabs(c->X - v.X) <= kTouch && std::fabs(c->Y - v.Y) <= kTouch) return c;
  return nullptr;
}

// Puts the rings onto shared corners: a corner of any ring lying on an edge of a
// ring (its own included) becomes a corner of that edge too, and a corner at the
// place of an earlier ring's corner takes that corner's position. Each corner goes
// to the first edge of the ring, in its order, that it touches.
void ShareCorners(const std::vector<CPointArray*>& rings) {
  for (size_t a = 0; a < rings.size(); ++a) {
    CPointArray& target = *rings[a];
    if (target.IsEmpty()) continue;
    EdgeGrid grid(target);
    // Copies: the target itself gains corners on the way.
    std::vector<CPoint> corners;
    size_t ownFirst = 0;  // the target's own corners start here
    for (size_t b = 0; b < rings.size(); ++b) {
      if (b == a) ownFirst = corners.size();
      for (const CPoint* c : *rings[b]) corners.push_back(*c);
    }
    for (size_t k = 0; k < corners.size(); ++k) {
      const CPoint& c = corners[k];
      const std::vector<CPoint*>* near = grid.Near(c.X, c.Y);
      if (!near) continue;
      // The first edge the corner touches: at its start, or along it short of its end.
      CPoint* first = nullptr;
      int firstIndex = -1;
      for (CPoint* start : *near) {
        const CPoint& end = *grid.Next(start);
        if (start == first || !(SamePlace(*start, c) || (!SamePlace(end, c) && OnSegment(c, *start, end)))) continue;
        if (!first) {
          first = start;
          continue;
        }
        if (firstIndex < 0) firstIndex = target.IndexOf(first);
        if (const int i = target.IndexOf(start); i < firstIndex) first = start, firstIndex = i;
      }
      if (!first) continue;
      if (SamePlace(*first, c)) {
        if (k < ownFirst) {
          first->X = c.X, first->Y = c.Y;
          const int i = firstIndex >= 0 ? firstIndex : target.IndexOf(first);
          grid.Moved(first, target[(i + target.GetCount() - 1) % target.GetCount()]);
        }
        continue;
      }
      const int i = firstIndex >= 0 ? firstIndex : target.IndexOf(first);
      auto inserted = std::make_unique<CPoint>(c.Name, c.X, c.Y);
      CPoint* added = inserted.get();
      target.Insert(i + 1, std::move(inserted));
      grid.Split(first, added);
    }
  }
}

// The outer rings of the union of the group, each vertex put back on the corner it
// stands for. A vertex on no corner stays where the clipper put it.
std::vector<std::unique_ptr<CPointArray>> Join(const std::vector<const CPointArray*>& group) {
  ClipPolygon joined = RingPolygon(*group.front());
  for (size_t i = 1; i < group.size(); ++i)
    if (!ClipPolygons(ClipUnion, joined, RingPolygon(*group[i]), joined)) throw std::bad_alloc();
  std::vector<std::unique_ptr<CPointArray>> rings;
  for (int c = 0; c < joined.ContourCount; ++c) {
    if (joined.HoleFlags[c] != 0) continue;
    auto ring = std::make_unique<CPointArray>();
    const ClipContour& contour = joined.Contours[c];
    for (int v = 0; v < contour.VertexCount; ++v) {
      const ClipVertex& vertex = contour.Vertices[v];
      const CPoint* corner = CornerAt(group, vertex);
      if (corner)
        ring->AddPoint(corner->Name, corner->X, corner->Y);
      else
        ring->AddPoint({}, vertex.X, vertex.Y);
    }
    if (ring->GetCount() >= 3) rings.push_back(std::move(ring));
  }
  return rings;
}

}  // namespace

double FilmAreaOf(const CFloatPointArray& piece) { return piece.Area(true); }

void JoinTouchingRings(CPointArray& contour) {
  COptionPointArray& inner = *contour.InnerContours;
  const int n = inner.GetCount();
  std::vector<CPointArray*> rings{&contour};
  for (CPointArray* ring : inner)
    if (ring->GetCount() >= 3) rings.push_back(ring);
  ShareCorners(rings);
  // Groups of touching holes: each hole's group is the lowest index it is joined to.
  std::vector<int> group(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) group[i] = i;
  const auto root = [&group](int i) {
    while (group[i] != i) i = group[i];
    return i;
  };
  bool any = false;
  // Each hole's edges by place, made when first asked for.
  std::vector<std::unique_ptr<EdgeGrid>> grids(static_cast<size_t>(n));
  const auto edges = [&](int i) -> const EdgeGrid& {
    if (!grids[i]) grids[i] = std::make_unique<EdgeGrid>(*inner[i]);
    return *grids[i];
  };
  const auto touch = [&](int i, int j) {
    return Overlap(*inner[i], *inner[j]) &&
           (CornerOnRing(*inner[i], *inner[j], edges(j)) || CornerOnRing(*inner[j], *inner[i], edges(i)));
  };
  for (int i = 0; i < n; ++i) {
    if (inner[i]->GetCount() < 3) continue;
    for (int j = i + 1; j < n; ++j) {
      if (inner[j]->GetCount() < 3 || root(i) == root(j) || !touch(i, j)) continue;
      group[std::max(root(i), root(j))] = std::min(root(i), root(j));
      any = true;
    }
  }
  if (!any) return;

  COptionPointArray rebuilt;
  for (int i = 0; i < n; ++i) {
    if (root(i) != i) continue;
    std::vector<const CPointArray*> members;
    for (int j = i; j < n; ++j)
      if (root(j) == i) members.push_back(inner[j]);
    if (members.size() == 1) {
      rebuilt.Add(std::make_unique<CPointArray>(members.front()));
      continue;
    }
    for (std::unique_ptr<CPointArray>& ring : Join(members)) rebuilt.Add(std::move(ring));
  }
  contour.FreeInnerContours();
  while (!rebuilt.IsEmpty()) contour.InnerContours->Add(rebuilt.Take(0));
}

}  // namespace quodrel
