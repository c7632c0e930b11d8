/*
 * Merges the overlapping cut-outs of a contour into regions for clipping. The constructor groups
 * holes (inner rings of at least three corners) that share an area and unites each group with the
 * clipper. It turns the union's contours back into rings that reuse the members' corners and
 * shared crossing points. It then builds one operand from the outer contour, each ungrouped hole,
 * and each group's region in place of its first member. NameCrossings later names the crossing
 * points after a seam point list and copies those names onto the rings.
 */
#include "cutting/hole_regions.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>

#include "geometry/clipper.h"

namespace quodrel {

namespace {

// A point of a union this close to a hole's corner is that corner.
constexpr double kOnCorner = 1e-6;
// Holes sharing less than this (cm²) do not overlap: holes that only touch share
// nothing, up to the clipper's arithmetic.
constexpr double kOverlapArea = 1e-6;

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// Needs at least one point; it is called only for holes.
Box BoxOf(const CPointArray& ring) {
  Box box{ring[0]->X, ring[0]->Y, ring[0]->X, ring[0]->Y};
  for (const CPoint* c : ring) {
    box.MinX = std::fmin(box.MinX, c->X);
    box.MinY = std::fmin(box.MinY, c->Y);
    box.MaxX = std::fmax(box.MaxX, c->X);
    box.MaxY = std::fmax(box.MaxY, c->Y);
  }
  return box;
}

// The boxes share an area (boxes that only touch do not).
bool BoxesOverlap(const Box& a, const Box& b) {
  return a.MinX < b.MaxX && b.MinX < a.MaxX && a.MinY < b.MaxY && b.MinY < a.MaxY;
}

bool IsHole(const CPointArray& inner) { return inner.GetCount() >= 3; }

ClipContour ContourOf(const CPointArray& ring) {
  ClipContour contour;
  contour.VertexCount = ring.GetCount();
  for (const CPoint* c : ring) contour.Vertices.push_back({c->X, c->Y});
  return contour;
}

ClipContour ContourOf(const std::vector<CFloatPoint>& ring) {
  ClipContour contour;
  contour.VertexCount = static_cast<int>(ring.size());
  for (const CFloatPoint& p : ring) contour.Vertices.push_back({p.X, p.Y});
  return contour;
}

void Finish(ClipPolygon& polygon) {
  polygon.ContourCount = static_cast<int>(polygon.Contours.size());
  polygon.HoleFlags.assign(polygon.Contours.size(), 0);
}

ClipPolygon RingPolygon(const CPointArray& ring) {
  ClipPolygon polygon;
  polygon.Contours.push_back(ContourOf(ring));
  Finish(polygon);
  return polygon;
}

// Shoelace area with the sign dropped: the square (0,0), (10,0), (10,10), (0,10) gives twice = 200
// and area 100.
double ContourArea(const ClipContour& contour) {
  const std::vector<ClipVertex>& v = contour.Vertices;
  double twice = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const ClipVertex& a = v[i];
    const ClipVertex& b = v[(i + 1) % v.size()];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return std::fabs(twice) * 0.5;
}

// The area of a clipper result: its outer contours less its holes.
double ResultArea(const ClipPolygon& result) {
  double area = 0;
  for (size_t c = 0; c < result.Contours.size(); ++c)
    area += (c < result.HoleFlags.size() && result.HoleFlags[c] != 0 ? -1 : 1) * ContourArea(result.Contours[c]);
  return area;
}

ClipPolygon Combine(ClipOperation op, const ClipPolygon& a, const ClipPolygon& b) {
  ClipPolygon result;
  // A failed clip is reported as an allocation failure.
  if (!ClipPolygons(op, a, b, result)) throw std::bad_alloc();
  return result;
}

bool Overlap(const CPointArray& a, const CPointArray& b) {
  // Holes that only touch along an edge share about zero area and stay separate.
  return ResultArea(Combine(ClipIntersection, RingPolygon(a), RingPolygon(b))) > kOverlapArea;
}

// The two rings have the same corners, in the same order round, from any start.
bool SameCorners(const CPointArray& a, const CPointArray& b) {
  const int n = a.GetCount();
  if (n != b.GetCount() || n == 0) return false;
  const auto same = [](const CPoint* p, const CPoint* q) { return p->X == q->X && p->Y == q->Y; };
  // Each position of b that holds a's first corner is tried as the start; for example a = (A, B,
  // C) and b = (C, A, B) match from start 1. Only rotations are tried, not reversals.
  for (int start = 0; start < n; ++start) {
    if (!same(a[0], b[start])) continue;
    bool all = true;
    for (int k = 1; k < n && all; ++k) all = same(a[k], b[(start + k) % n]);
    if (all) return true;
  }
  return false;
}

}  // namespace

// With no overlapping holes the constructor stops before BuildOperand, leaving the operand empty.
HoleRegions::HoleRegions(const CPointArray& contour) : contour_(contour) {
  FindGroups();
  if (groups_.empty()) return;
  for (Group& group : groups_) JoinGroup(group);
  BuildOperand();
}

void HoleRegions::FindGroups() {
  const COptionPointArray& inner = *contour_.InnerContours;
  const int n = inner.GetCount();
  groupOf_.assign(static_cast<size_t>(n), -1);
  std::vector<Box> boxes(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    if (IsHole(*inner[i])) boxes[static_cast<size_t>(i)] = BoxOf(*inner[i]);
  // Each hole's set is the lowest index it is joined to.
  std::vector<int> root(static_cast<size_t>(n));
  // Union-find: each set's root is its lowest index, since a merge always points the higher root
  // at the lower; find walks up without shortening paths.
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&root](int i) {
    while (root[static_cast<size_t>(i)] != i) i = root[static_cast<size_t>(i)];
    return i;
  };
  bool any = false;
  for (int i = 0; i < n; ++i) {
    if (!IsHole(*inner[i])) continue;
    for (int j = i + 1; j < n; ++j) {
      if (!IsHole(*inner[j]) || !BoxesOverlap(boxes[static_cast<size_t>(i)], boxes[static_cast<size_t>(j)])) continue;
      const int a = find(i);
      const int b = find(j);
      // Holes already in one set skip the clipper test.
      if (a == b || !Overlap(*inner[i], *inner[j])) continue;
      root[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
      any = true;
    }
  }
  if (!any) return;
  std::vector<int> groupOfRoot(static_cast<size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    const int r = find(i);
    // A root starts a group only when some later index belongs to it; lone holes and rings of
    // fewer than three corners stay at -1. Roots come before their members, so each group lists
    // its members in rising order, and its first member is its lowest index.
    if (r == i) {
      bool joined = false;
      for (int j = i + 1; j < n && !joined; ++j) joined = find(j) == i;
      if (!joined) continue;
      groupOfRoot[static_cast<size_t>(i)] = static_cast<int>(groups_.size());
      groups_.emplace_back();
    }
    const int g = groupOfRoot[static_cast<size_t>(r)];
    if (g < 0) continue;
    groupOf_[static_cast<size_t>(i)] = g;
    groups_[static_cast<size_t>(g)].Members.push_back(i);
  }
}

void HoleRegions::JoinGroup(Group& group) {
  const COptionPointArray& inner = *contour_.InnerContours;
  ClipPolygon joined = RingPolygon(*inner[group.Members.front()]);
  for (size_t k = 1; k < group.Members.size(); ++k) {
    // A cut-out repeated adds nothing, and its edges lying on the earlier ones would
    // only give the clipper coincident edges to resolve.
    const CPointArray& ring = *inner[group.Members[k]];
    const bool repeated = std::any_of(group.Members.begin(), group.Members.begin() + static_cast<std::ptrdiff_t>(k),
                                      [&](int m) { return SameCorners(*inner[m], ring); });
    // ClipPolygons writes the union back into joined, the growing result.
    if (!repeated && !ClipPolygons(ClipUnion, joined, RingPolygon(ring), joined)) throw std::bad_alloc();
  }

  // A group that covers no more than one of its members is that member, as listed.
  const double area = ResultArea(joined);
  for (int m : group.Members) {
    const CPointArray& ring = *inner[m];
    // Example: a 10 × 10 hole holding a 2 × 2 hole unites to area 100, equal to the large hole's
    // area, so the group is the large ring with its own corners and names.
    if (std::fabs(ContourArea(ContourOf(ring)) - area) > kOverlapArea) continue;
    std::vector<CFloatPoint> points;
    for (const CPoint* c : ring) points.emplace_back(c->X, c->Y, c->Name);
    group.Rings.push_back(std::move(points));
    group.Region = RingPolygon(ring);
    return;
  }

  for (size_t c = 0; c < joined.Contours.size(); ++c) {
    // Union contours of fewer than three points are dropped; the union's inner contours go into
    // the region but not into Rings.
    std::vector<CFloatPoint> ring = RingOf(group, joined.Contours[c]);
    if (ring.size() < 3) continue;
    group.Region.Contours.push_back(ContourOf(ring));
    if (c >= joined.HoleFlags.size() || joined.HoleFlags[c] == 0) group.Rings.push_back(std::move(ring));
  }
  Finish(group.Region);
}

// The contour's points put back on the corners of the group's holes they stand
// on; the others are crossings, each listed once.
std::vector<CFloatPoint> HoleRegions::RingOf(const Group& group, const ClipContour& contour) {
  const COptionPointArray& inner = *contour_.InnerContours;
  std::vector<CFloatPoint> ring;
  // A vertex within kOnCorner in X and Y of a member corner takes that corner's exact coordinates
  // and name, and the first member found wins. Otherwise it reuses a crossing already recorded
  // nearby, from any group, or records a new one.
  for (const ClipVertex& v : contour.Vertices) {
    const CPoint* corner = nullptr;
    for (size_t k = 0; k < group.Members.size() && !corner; ++k)
      for (const CPoint* c : *inner[group.Members[k]])
        if (std::fabs(c->X - v.X) <= kOnCorner && std::fabs(c->Y - v.Y) <= kOnCorner) {
          corner = c;
          break;
        }
    if (corner) {
      ring.emplace_back(corner->X, corner->Y, corner->Name);
      continue;
    }
    const CPoint* crossing = nullptr;
    for (const CPoint* c : crossings_)
      if (std::fabs(c->X - v.X) <= kOnCorner && std::fabs(c->Y - v.Y) <= kOnCorner) crossing = c;
    if (!crossing) crossing = crossings_.AddPoint({}, v.X, v.Y);
    ring.emplace_back(crossing->X, crossing->Y);
  }
  return ring;
}

void HoleRegions::BuildOperand() {
  operand_.Contours.push_back(ContourOf(contour_));
  const COptionPointArray& inner = *contour_.InnerContours;
  // Ungrouped rings of fewer than three corners are left out.
  for (int i = 0; i < inner.GetCount(); ++i) {
    const int g = GroupOf(i);
    if (g < 0) {
      if (IsHole(*inner[i])) operand_.Contours.push_back(ContourOf(*inner[i]));
      continue;
    }
    // A group's region is added once, where its lowest member stands in the inner list.
    if (!StartsGroup(i)) continue;
    for (const ClipContour& c : groups_[static_cast<size_t>(g)].Region.Contours) operand_.Contours.push_back(c);
  }
  Finish(operand_);
}

int HoleRegions::GroupOf(int i) const {
  return i >= 0 && static_cast<size_t>(i) < groupOf_.size() ? groupOf_[static_cast<size_t>(i)] : -1;
}

bool HoleRegions::StartsGroup(int i) const {
  const int g = GroupOf(i);
  return g >= 0 && groups_[static_cast<size_t>(g)].Members.front() == i;
}

const std::vector<std::vector<CFloatPoint>>& HoleRegions::Rings(int group) const {
  return groups_[static_cast<size_t>(group)].Rings;
}

const ClipPolygon& HoleRegions::Region(int group) const { return groups_[static_cast<size_t>(group)].Region; }

void HoleRegions::NameCrossings(const CPointArray& seamPoints) {
  // Crossing names continue from seam point index count + NameOffset - UnnamedCount. Ring points
  // match crossings exactly because RingOf copied their coordinates.
  const int next = seamPoints.GetCount() + seamPoints.NameOffset - seamPoints.UnnamedCount;
  for (int k = 0; k < crossings_.GetCount(); ++k) crossings_[k]->Name = CPointArray::NameOfIndex(next + k);
  for (Group& group : groups_)
    for (std::vector<CFloatPoint>& ring : group.Rings)
      for (CFloatPoint& p : ring)
        for (const CPoint* c : crossings_)
          if (p.X == c->X && p.Y == c->Y) p.Name = c->Name;
}

}  // namespace quodrel
