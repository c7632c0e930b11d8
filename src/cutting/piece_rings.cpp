#include "cutting/piece_rings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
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

// Some corner of `a` lies on an edge of `b`.
bool CornerOnRing(const CPointArray& a, const CPointArray& b) {
  const int n = b.GetCount();
  for (const CPoint* p : a)
    for (int i = 0; i < n; ++i)
      if (OnSegment(*p, *b[i], *b[(i + 1) % n])) return true;
  return false;
}

bool Touch(const CPointArray& a, const CPointArray& b) { return CornerOnRing(a, b) || CornerOnRing(b, a); }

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
// place of an earlier ring's corner takes that corner's position.
void ShareCorners(const std::vector<CPointArray*>& rings) {
  for (size_t a = 0; a < rings.size(); ++a) {
    CPointArray& target = *rings[a];
    // Copies: the target itself gains corners on the way.
    std::vector<CPoint> corners;
    size_t ownFirst = 0;  // the target's own corners start here
    for (size_t b = 0; b < rings.size(); ++b) {
      if (b == a) ownFirst = corners.size();
      for (const CPoint* c : *rings[b]) corners.push_back(*c);
    }
    for (size_t k = 0; k < corners.size(); ++k) {
      const CPoint& c = corners[k];
      const bool earlier = k < ownFirst;
      for (int i = 0; i < target.GetCount(); ++i) {
        CPoint& start = *target[i];
        const CPoint& end = *target[(i + 1) % target.GetCount()];
        if (SamePlace(start, c)) {
          if (earlier) start.X = c.X, start.Y = c.Y;
          break;
        }
        if (!SamePlace(end, c) && OnSegment(c, start, end)) {
          target.Insert(i + 1, std::make_unique<CPoint>(c.Name, c.X, c.Y));
          break;
        }
      }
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
  for (int i = 0; i < n; ++i) {
    if (inner[i]->GetCount() < 3) continue;
    for (int j = i + 1; j < n; ++j) {
      if (inner[j]->GetCount() < 3 || root(i) == root(j) || !Touch(*inner[i], *inner[j])) continue;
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
