#include "geometry/ceiling_region.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <optional>

#include "geometry/clipper.h"
#include "geometry/ring_relations.h"

namespace quodrel {

namespace {

// A point of a clipper result this close to a corner is that corner.
constexpr double kOnCorner = 1e-6;
// Holes sharing less than this (cm²) do not overlap: holes that only touch share
// nothing, up to the clipper's arithmetic.
constexpr double kOverlapArea = 1e-6;

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  bool Overlaps(const Box& o, double margin) const {
    return MinX <= o.MaxX + margin && o.MinX <= MaxX + margin && MinY <= o.MaxY + margin && o.MinY <= MaxY + margin;
  }
};

Box BoxOf(const std::vector<CFloatPoint>& ring) {
  Box box{ring[0].X, ring[0].Y, ring[0].X, ring[0].Y};
  for (const CFloatPoint& p : ring) {
    box.MinX = std::min(box.MinX, p.X);
    box.MinY = std::min(box.MinY, p.Y);
    box.MaxX = std::max(box.MaxX, p.X);
    box.MaxY = std::max(box.MaxY, p.Y);
  }
  return box;
}

std::vector<CFloatPoint> PointsOf(const CPointArray& ring) {
  std::vector<CFloatPoint> points;
  points.reserve(static_cast<size_t>(ring.GetCount()));
  for (const CPoint* c : ring) points.emplace_back(c->X, c->Y, c->Name);
  return points;
}

ClipContour ContourOf(const std::vector<CFloatPoint>& ring) {
  ClipContour contour;
  contour.VertexCount = static_cast<int>(ring.size());
  contour.Vertices.reserve(ring.size());
  for (const CFloatPoint& p : ring) contour.Vertices.push_back({p.X, p.Y});
  return contour;
}

void Finish(ClipPolygon& polygon) {
  polygon.ContourCount = static_cast<int>(polygon.Contours.size());
  polygon.HoleFlags.assign(polygon.Contours.size(), 0);
}

ClipPolygon RingPolygon(const std::vector<CFloatPoint>& ring) {
  ClipPolygon polygon;
  polygon.Contours.push_back(ContourOf(ring));
  Finish(polygon);
  return polygon;
}

// Removes from the contour the corners where it turns back on itself (the tip of
// a spike of no width, which the clipper leaves where the sides of holes lie
// exactly along each other) and corners repeated, until none is left.
void RemoveSpikes(std::vector<ClipVertex>& v) {
  // Up to the clipper's arithmetic (cm).
  constexpr double kNoWidth = 1e-9;
  const auto same = [](const ClipVertex& a, const ClipVertex& b) {
    return std::fabs(a.X - b.X) <= kNoWidth && std::fabs(a.Y - b.Y) <= kNoWidth;
  };
  const auto turnsBack = [](const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
    const double ux = b.X - a.X, uy = b.Y - a.Y, wx = c.X - b.X, wy = c.Y - b.Y;
    return ux * wx + uy * wy < 0 &&
           std::fabs(ux * wy - uy * wx) <= kNoWidth * std::max(std::hypot(ux, uy), std::hypot(wx, wy));
  };
  for (size_t k = 0; v.size() >= 3 && k < v.size();) {
    const size_t n = v.size();
    const ClipVertex& a = v[(k + n - 1) % n];
    const ClipVertex& c = v[(k + 1) % n];
    if (same(v[k], c) || turnsBack(a, v[k], c)) {
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
      k = k > 0 ? k - 1 : 0;
    } else {
      ++k;
    }
  }
}

ClipPolygon Combine(ClipOperation op, const ClipPolygon& a, const ClipPolygon& b) {
  ClipPolygon result;
  if (!ClipPolygons(op, a, b, result)) throw std::bad_alloc();
  // What is left of a contour with fewer than three corners has no area.
  ClipPolygon cleaned;
  for (size_t c = 0; c < result.Contours.size(); ++c) {
    ClipContour& contour = result.Contours[c];
    RemoveSpikes(contour.Vertices);
    if (contour.Vertices.size() < 3) continue;
    contour.VertexCount = static_cast<int>(contour.Vertices.size());
    cleaned.Contours.push_back(std::move(contour));
    cleaned.HoleFlags.push_back(c < result.HoleFlags.size() ? result.HoleFlags[c] : 0);
  }
  cleaned.ContourCount = static_cast<int>(cleaned.Contours.size());
  return cleaned;
}

// The two rings have the same corners, in the same order round, from any start.
bool SameCorners(const CPointArray& a, const CPointArray& b) {
  const int n = a.GetCount();
  if (n != b.GetCount() || n == 0) return false;
  const auto same = [](const CPoint* p, const CPoint* q) { return p->X == q->X && p->Y == q->Y; };
  for (int start = 0; start < n; ++start) {
    if (!same(a[0], b[start])) continue;
    bool all = true;
    for (int k = 1; k < n && all; ++k) all = same(a[k], b[(start + k) % n]);
    if (all) return true;
  }
  return false;
}

double Distance(const CFloatPoint& a, const CFloatPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Where p falls along a-b (0 at a, 1 at b) and how far it lies from the segment.
struct Projection {
  double T = 0;
  double Off = 0;
};
Projection Project(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double squared = dx * dx + dy * dy;
  if (squared == 0) return {0, Distance(p, a)};
  const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / squared;
  const double c = std::clamp(t, 0.0, 1.0);
  return {t, std::hypot(p.X - a.X - c * dx, p.Y - a.Y - c * dy)};
}

}  // namespace

double EnclosedArea(const CPointArray& ring) {
  const double shoelace = ring.Area();
  // Three corners never cross.
  if (ring.GetCount() <= 3) return shoelace;
  ClipPolygon read;
  ring.ToClipPolygon(read, true, false);
  ClipPolygon region;
  if (!ClipPolygons(ClipUnion, read, ClipPolygon(), region)) return shoelace;
  const double area = ResultArea(region);
  return std::fabs(area - shoelace) > kOverlapArea ? area : shoelace;
}

// The corners of some rings, found by their place, and their sides along the axes.
class CeilingRegion::NamedCorners {
 public:
  void Add(const CPointArray& ring) {
    for (const CPoint* p : ring)
      if (!p->Name.empty()) entries_.push_back({p->X, p->Y, p->Name, entries_.size()});
    const int n = ring.GetCount();
    for (int k = 0; k < n && n >= 2; ++k) {
      const CPoint& a = *ring[k];
      const CPoint& b = *ring[(k + 1) % n];
      if (a.X == b.X && a.Y != b.Y) alongY_.push_back({a.X, std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
      if (a.Y == b.Y && a.X != b.X) alongX_.push_back({a.Y, std::min(a.X, b.X), std::max(a.X, b.X)});
    }
  }
  // A point of a clipper result on a side along an axis, up to the clipper's
  // arithmetic, is put on it: a band's edge along that side (a seam along a wall,
  // the band's end at the wall across the strips) then meets it exactly, as the
  // clipper meets the side itself, not once here and once there.
  void PutOnSides(double& x, double& y) const {
    for (const Side& s : alongY_)
      if (std::fabs(x - s.At) <= kOnSide && y >= s.From - kOnSide && y <= s.To + kOnSide) x = s.At;
    for (const Side& s : alongX_)
      if (std::fabs(y - s.At) <= kOnSide && x >= s.From - kOnSide && x <= s.To + kOnSide) y = s.At;
  }
  void Sort() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.X < b.X; });
  }
  // The name of the first corner added within kOnCorner of the point; null if none.
  const std::string* At(double x, double y) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), x - kOnCorner,
                               [](const Entry& e, double v) { return e.X < v; });
    const Entry* best = nullptr;
    for (; it != entries_.end() && it->X <= x + kOnCorner; ++it)
      if (std::fabs(it->Y - y) <= kOnCorner && (!best || it->Order < best->Order)) best = &*it;
    return best ? &best->Name : nullptr;
  }

 private:
  struct Entry {
    double X, Y;
    std::string Name;
    size_t Order;
  };
  // A side along an axis: at one coordinate, from and to in the other.
  struct Side {
    double At, From, To;
  };
  // Up to the clipper's arithmetic (cm).
  static constexpr double kOnSide = 1e-7;
  std::vector<Entry> entries_;
  std::vector<Side> alongY_;
  std::vector<Side> alongX_;
};

// A hole as the ceiling takes it: its listed ring, and the ring with its corners
// put onto those of the holes near it.
struct CeilingRegion::Hole {
  int Index = -1;
  const CPointArray* Listed = nullptr;
  std::vector<CFloatPoint> Welded;
  Box Bounds;
};

namespace {

// The distance of p from the line through a and b.
double OffLine(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  const double length = Distance(a, b);
  if (length == 0) return Distance(p, a);
  return std::fabs((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X)) / length;
}

// The side from v to w runs along the segment a-b (v lying near it): where the two
// lie side by side, over more than `meet`, the side stays within `meet` of the
// segment's line. A side longer than the segment may leave the line past the
// segment's end: the rounding of corners turns long sides a little.
bool SideRunsAlong(const CFloatPoint& v, const CFloatPoint& w, const CFloatPoint& a, const CFloatPoint& b,
                   double meet) {
  const double length = Distance(a, b);
  if (length == 0) return false;
  const double ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length;
  const double sv = (v.X - a.X) * ux + (v.Y - a.Y) * uy;
  const double sw = (w.X - a.X) * ux + (w.Y - a.Y) * uy;
  const double from = std::max(std::min(sv, sw), 0.0);
  const double to = std::min(std::max(sv, sw), length);
  if (to - from <= meet || sw == sv) return false;
  const auto offAt = [&](double s) {
    const double t = (s - sv) / (sw - sv);
    const CFloatPoint p(v.X + t * (w.X - v.X), v.Y + t * (w.Y - v.Y));
    return OffLine(p, a, b);
  };
  return offAt(from) <= meet && offAt(to) <= meet;
}

// A side of the ring from its corner k runs along the line through a and b: the
// corner's neighbour on that side lies within `meet` of the line too, or the side
// runs along the segment a-b where the two lie side by side. (Sides that only cross
// there, or touch at a point, do not.)
bool RunsAlong(const std::vector<CFloatPoint>& ring, size_t k, const CFloatPoint& a, const CFloatPoint& b,
               double meet) {
  const size_t n = ring.size();
  const CFloatPoint& after = ring[(k + 1) % n];
  const CFloatPoint& before = ring[(k + n - 1) % n];
  return OffLine(after, a, b) <= meet || OffLine(before, a, b) <= meet || SideRunsAlong(ring[k], after, a, b, meet) ||
         SideRunsAlong(ring[k], before, a, b, meet);
}

// The corners of a ring in the order of their X, to find those within a stretch of
// X without looking at all of them (holes of many hundred corners).
class CornersByX {
 public:
  explicit CornersByX(const std::vector<CFloatPoint>& ring) : ring_(ring), order_(ring.size()) {
    std::iota(order_.begin(), order_.end(), size_t{0});
    std::sort(order_.begin(), order_.end(), [&ring](size_t a, size_t b) { return ring[a].X < ring[b].X; });
  }
  // The indices of the corners whose X lies within [from, to], ascending.
  void Within(double from, double to, std::vector<size_t>& out) const {
    out.clear();
    auto it =
        std::lower_bound(order_.begin(), order_.end(), from, [this](size_t k, double x) { return ring_[k].X < x; });
    for (; it != order_.end() && ring_[*it].X <= to; ++it) out.push_back(*it);
    std::sort(out.begin(), out.end());
  }

 private:
  const std::vector<CFloatPoint>& ring_;
  std::vector<size_t> order_;
};

// Puts the corners of `ring` within `meet` of an earlier ring's corner onto it,
// where a side of each runs along a side of the other.
void SnapCorners(std::vector<CFloatPoint>& ring, const std::vector<CFloatPoint>& earlier, double meet) {
  const size_t m = earlier.size();
  const CornersByX byX(earlier);
  std::vector<size_t> near;
  for (size_t k = 0; k < ring.size(); ++k) {
    CFloatPoint& v = ring[k];
    // A corner further than `meet` along X lies further than `meet` (the stretch a
    // little wider, past the rounding of its ends).
    const double reach = meet * (1 + 1e-9) + 1e-12;
    byX.Within(v.X - reach, v.X + reach, near);
    for (const size_t j : near) {
      const CFloatPoint& u = earlier[j];
      if (Distance(u, v) > meet) continue;
      if (!RunsAlong(ring, k, u, earlier[(j + 1) % m], meet) && !RunsAlong(ring, k, u, earlier[(j + m - 1) % m], meet))
        continue;
      v.X = u.X;
      v.Y = u.Y;
      break;
    }
  }
}

// A corner of another ring that becomes a corner of an edge of this one.
struct Insertion {
  size_t Edge;
  double T;
  CFloatPoint Point;
};

// The corners of `source` within `meet` of an edge of `target` (not of its ends),
// a side of theirs running along that edge: each becomes a corner of the edge, so
// that sides that lie along each other run between the same corners.
void FindInsertions(const std::vector<CFloatPoint>& target, const std::vector<CFloatPoint>& source, double meet,
                    std::vector<Insertion>& out) {
  const size_t n = target.size();
  const CornersByX byX(source);
  std::vector<size_t> near;
  for (size_t e = 0; e < n; ++e) {
    const CFloatPoint& a = target[e];
    const CFloatPoint& b = target[(e + 1) % n];
    const Box box{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    byX.Within(box.MinX - meet, box.MaxX + meet, near);
    for (const size_t k : near) {
      const CFloatPoint& v = source[k];
      if (v.X < box.MinX - meet || v.X > box.MaxX + meet || v.Y < box.MinY - meet || v.Y > box.MaxY + meet) continue;
      if (Distance(v, a) <= meet || Distance(v, b) <= meet) continue;
      const Projection p = Project(v, a, b);
      if (p.T <= 0 || p.T >= 1 || p.Off > meet || !RunsAlong(source, k, a, b, meet)) continue;
      out.push_back({e, p.T, v});
    }
  }
}

void Insert(std::vector<CFloatPoint>& ring, std::vector<Insertion>& insertions) {
  if (insertions.empty()) return;
  std::sort(insertions.begin(), insertions.end(),
            [](const Insertion& a, const Insertion& b) { return a.Edge != b.Edge ? a.Edge < b.Edge : a.T < b.T; });
  std::vector<CFloatPoint> joined;
  joined.reserve(ring.size() + insertions.size());
  size_t k = 0;
  for (size_t e = 0; e < ring.size(); ++e) {
    joined.push_back(ring[e]);
    for (; k < insertions.size() && insertions[k].Edge == e; ++k) {
      const CFloatPoint& p = insertions[k].Point;
      const CFloatPoint& last = joined.back();
      if (p.X != last.X || p.Y != last.Y) joined.push_back(p);
    }
  }
  ring.swap(joined);
}

// The two rings run along each other somewhere: an edge of one joins two corners
// that follow each other in the other.
bool ShareAStretch(const std::vector<CFloatPoint>& a, const std::vector<CFloatPoint>& b) {
  const auto same = [](const CFloatPoint& p, const CFloatPoint& q) { return p.X == q.X && p.Y == q.Y; };
  const size_t m = b.size();
  for (size_t i = 0; i < a.size(); ++i) {
    const CFloatPoint& p = a[i];
    const CFloatPoint& q = a[(i + 1) % a.size()];
    if (same(p, q)) continue;
    for (size_t j = 0; j < m; ++j) {
      if (!same(b[j], p)) continue;
      if (same(b[(j + 1) % m], q) || same(b[(j + m - 1) % m], q)) return true;
    }
  }
  return false;
}

// The hole lies within the outline, touching it at points at most. A hole whose
// box comes near no wall is inside when one of its corners is.
bool LiesInside(const rings::Ring& outline, const CPointArray& hole) {
  const rings::Ring ring(hole);
  const rings::Box& box = ring.Bounds;
  const double near = rings::kAlongWall;
  bool clear = true;
  for (size_t k = 0; k < outline.Points.size() && clear; ++k) {
    const CFloatPoint& a = outline.At(k);
    const CFloatPoint& b = outline.After(k);
    clear = std::max(a.X, b.X) + near < box.MinX || std::min(a.X, b.X) - near > box.MaxX ||
            std::max(a.Y, b.Y) + near < box.MinY || std::min(a.Y, b.Y) - near > box.MaxY;
  }
  if (clear) return rings::Locate(outline, ring.At(0)) == rings::Where::Inside;
  return (rings::WithinOutline(outline, ring) || rings::TouchesOnly(outline, ring)) &&
         !rings::AlongAWall(outline, ring);
}

}  // namespace

CeilingRegion::CeilingRegion(const CPointArray& contour, double meet) : contour_(contour), meet_(meet) {
  const COptionPointArray& inner = *contour.InnerContours;
  groupOf_.assign(static_cast<size_t>(inner.GetCount()), -1);
  std::vector<Hole> holes;
  if (contour.GetCount() >= 3)
    for (int i = 0; i < inner.GetCount(); ++i) {
      const CPointArray& ring = *inner[i];
      if (ring.GetCount() < 3 || !(ring.Area() > 0)) continue;
      Hole hole;
      hole.Index = i;
      hole.Listed = &ring;
      hole.Welded = PointsOf(ring);
      hole.Bounds = BoxOf(hole.Welded);
      holes.push_back(std::move(hole));
    }
  FindGroups(holes);
  if (!groups_.empty()) {
    const rings::Ring outline(contour);
    for (Group& group : groups_) {
      const bool inside = std::all_of(group.Members.begin(), group.Members.end(),
                                      [&](int m) { return LiesInside(outline, *inner[m]); });
      group.Where = !inside ? Lies::OnWalls : group.Members.size() == 1 ? Lies::Apart : Lies::Inside;
      if (group.Where != Lies::Apart) plain_ = false;
    }
  }
  for (Group& group : groups_) JoinGroup(group, holes);
  if (plain_) {
    contour.ToClipPolygon(operand_, true, true);
    // A corner of the outline without a name (as older versions wrote the first one
    // now and then) still bounds the ceiling: a line's crossings with its walls are
    // found on the outline taken as a ring of its own, whatever its corners' names.
    const bool unnamed = std::any_of(contour.begin(), contour.end(), [](const CPoint* c) { return c->Name.empty(); });
    const bool set =
        std::none_of(contour.begin(), contour.end(), [](const CPoint* c) { return c->X == kUnset || c->Y == kUnset; });
    if (unnamed && set) {
      outer_.push_back(PointsOf(contour));
      BuildEdges();
      ownEdges_ = true;
    }
    return;
  }
  CutOutline();
  BuildOperand();
  BuildEdges();
}

void CeilingRegion::FindGroups(std::vector<Hole>& holes) {
  const size_t n = holes.size();
  std::vector<std::pair<size_t, size_t>> near;
  for (size_t a = 0; a < n; ++a)
    for (size_t b = a + 1; b < n; ++b)
      if (holes[a].Bounds.Overlaps(holes[b].Bounds, meet_)) near.emplace_back(a, b);

  // The corners of holes near each other meet: one near an earlier corner takes its
  // place, one near an edge becomes a corner of it as well.
  for (const auto& [a, b] : near) SnapCorners(holes[b].Welded, holes[a].Welded, meet_);
  std::vector<std::vector<Insertion>> insertions(n);
  for (const auto& [a, b] : near) {
    FindInsertions(holes[a].Welded, holes[b].Welded, meet_, insertions[a]);
    FindInsertions(holes[b].Welded, holes[a].Welded, meet_, insertions[b]);
  }
  for (size_t k = 0; k < n; ++k) Insert(holes[k].Welded, insertions[k]);

  // Holes that overlap or share a stretch are joined: each hole's set is the lowest
  // index it is joined to.
  std::vector<size_t> root(n);
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&root](size_t k) {
    while (root[k] != k) k = root[k] = root[root[k]];
    return k;
  };
  for (const auto& [a, b] : near) {
    const size_t ra = find(a), rb = find(b);
    if (ra == rb) continue;
    const bool meet =
        SameCorners(*holes[a].Listed, *holes[b].Listed) || ShareAStretch(holes[a].Welded, holes[b].Welded) ||
        ResultArea(Combine(ClipIntersection, RingPolygon(holes[a].Welded), RingPolygon(holes[b].Welded))) >
            kOverlapArea;
    if (meet) root[std::max(ra, rb)] = std::min(ra, rb);
  }
  std::vector<int> groupOfRoot(n, -1);
  for (size_t k = 0; k < n; ++k) {
    const size_t r = find(k);
    if (groupOfRoot[r] < 0) {
      groupOfRoot[r] = static_cast<int>(groups_.size());
      groups_.emplace_back();
    }
    const int g = groupOfRoot[r];
    groups_[static_cast<size_t>(g)].Members.push_back(holes[k].Index);
    groupOf_[static_cast<size_t>(holes[k].Index)] = g;
  }
}

void CeilingRegion::JoinGroup(Group& group, const std::vector<Hole>& holes) {
  asMember_.resize(groups_.size(), false);
  closedIn_.resize(groups_.size());
  const COptionPointArray& inner = *contour_.InnerContours;
  const auto holeOf = [&holes](int index) -> const Hole& {
    return *std::find_if(holes.begin(), holes.end(), [index](const Hole& h) { return h.Index == index; });
  };
  if (group.Where == Lies::Apart) {
    group.Rings.push_back(PointsOf(*inner[group.Members.front()]));
    return;
  }
  group.Union = RingPolygon(holeOf(group.Members.front()).Welded);
  bool combined = false;
  for (size_t k = 1; k < group.Members.size(); ++k) {
    // A cut-out repeated adds nothing, and its edges lying on the earlier ones would
    // only give the clipper coincident edges to resolve.
    const CPointArray& ring = *inner[group.Members[k]];
    const bool repeated = std::any_of(group.Members.begin(), group.Members.begin() + static_cast<std::ptrdiff_t>(k),
                                      [&](int m) { return SameCorners(*inner[m], ring); });
    if (repeated) continue;
    group.Union = Combine(ClipUnion, group.Union, RingPolygon(holeOf(group.Members[k]).Welded));
    combined = true;
  }
  // The members' corners, made when first needed.
  std::optional<NamedCorners> named;
  const auto corners = [&]() -> const NamedCorners& {
    if (!named) {
      named.emplace();
      for (int m : group.Members) named->Add(*inner[m]);
      named->Sort();
    }
    return *named;
  };
  // The points where the members' sides cross (a union of one member has none).
  if (combined)
    for (ClipContour& c : group.Union.Contours)
      for (ClipVertex& v : c.Vertices)
        if (!corners().At(v.X, v.Y)) corners().PutOnSides(v.X, v.Y);
  ClipPolygon outline;
  contour_.ToClipPolygon(outline, true, false);
  group.Taken = Combine(ClipIntersection, outline, group.Union);
  if (group.Where != Lies::Inside) return;

  // A group that covers no more than one of its members is that member, as listed.
  const double area = ResultArea(group.Union);
  for (int m : group.Members) {
    if (std::fabs(inner[m]->Area() - area) > kOverlapArea) continue;
    group.Rings.push_back(PointsOf(*inner[m]));
    asMember_[static_cast<size_t>(&group - groups_.data())] = true;
    return;
  }
  asMember_[static_cast<size_t>(&group - groups_.data())] = false;
  // Every contour is an edge of the ceiling, the film closed in included.
  std::vector<std::vector<CFloatPoint>>& edges = closedIn_[static_cast<size_t>(&group - groups_.data())];
  for (size_t c = 0; c < group.Union.Contours.size(); ++c) {
    std::vector<CFloatPoint> ring = Named(group.Union.Contours[c], corners());
    if (ring.size() < 3) continue;
    if (group.Union.HoleFlags[c] == 0)
      group.Rings.push_back(std::move(ring));
    else
      edges.push_back(std::move(ring));
  }
}

void CeilingRegion::CutOutline() {
  std::vector<const Group*> cutting;
  for (const Group& group : groups_)
    if (group.Where == Lies::OnWalls && ResultArea(group.Taken) > kOverlapArea) cutting.push_back(&group);
  if (cutting.empty()) {
    outer_.push_back(PointsOf(contour_));
    return;
  }
  ClipPolygon left;
  contour_.ToClipPolygon(left, true, false);
  NamedCorners corners;
  corners.Add(contour_);
  for (const Group* group : cutting) {
    left = Combine(ClipDifference, left, group->Union);
    for (int m : group->Members) corners.Add(*contour_.InnerContours->GetItem(m));
  }
  corners.Sort();
  for (const ClipContour& c : left.Contours) {
    std::vector<CFloatPoint> ring = Named(c, corners);
    if (ring.size() >= 3) outer_.push_back(std::move(ring));
  }
}

// The contour's points put back on the corners of the rings they stand on; the
// others are crossings, each listed once.
std::vector<CFloatPoint> CeilingRegion::Named(const ClipContour& contour, const NamedCorners& corners) {
  std::vector<CFloatPoint> ring;
  ring.reserve(contour.Vertices.size());
  for (ClipVertex v : contour.Vertices) {
    if (const std::string* name = corners.At(v.X, v.Y)) {
      ring.emplace_back(v.X, v.Y, *name);
      continue;
    }
    corners.PutOnSides(v.X, v.Y);
    const CPoint* crossing = nullptr;
    for (const CPoint* c : crossings_)
      if (std::fabs(c->X - v.X) <= kOnCorner && std::fabs(c->Y - v.Y) <= kOnCorner) crossing = c;
    if (!crossing) crossing = crossings_.AddPoint({}, v.X, v.Y);
    ring.emplace_back(crossing->X, crossing->Y);
  }
  return ring;
}

void CeilingRegion::BuildOperand() {
  for (const std::vector<CFloatPoint>& ring : outer_) operand_.Contours.push_back(ContourOf(ring));
  const COptionPointArray& inner = *contour_.InnerContours;
  for (int i = 0; i < inner.GetCount(); ++i) {
    const int g = GroupOf(i);
    if (g < 0) {
      if (inner[i]->GetCount() >= 3) operand_.Contours.push_back(ContourOf(PointsOf(*inner[i])));
      continue;
    }
    const Group& group = groups_[static_cast<size_t>(g)];
    if (group.Where == Lies::Apart) {
      operand_.Contours.push_back(ContourOf(group.Rings.front()));
    } else if (group.Where == Lies::Inside && StartsGroup(i)) {
      // The union's outer rings, and the rings of film it closes in (a group that is
      // one of its members: that member's ring).
      if (asMember_[static_cast<size_t>(g)])
        operand_.Contours.push_back(ContourOf(group.Rings.front()));
      else
        for (const ClipContour& c : group.Union.Contours) operand_.Contours.push_back(c);
    }
  }
  Finish(operand_);
}

void CeilingRegion::BuildEdges() {
  const auto add = [this](const std::vector<CFloatPoint>& ring) {
    auto edges = std::make_unique<CPointArray>();
    for (const CFloatPoint& p : ring) edges->AddPoint(p.Name, p.X, p.Y);
    edges_.InnerContours->Add(std::move(edges));
  };
  for (const std::vector<CFloatPoint>& ring : outer_) add(ring);
  const COptionPointArray& inner = *contour_.InnerContours;
  for (int i = 0; i < inner.GetCount(); ++i) {
    const int g = GroupOf(i);
    if (g < 0) {
      edges_.InnerContours->Add(std::make_unique<CPointArray>(inner[i]));
      continue;
    }
    const Group& group = groups_[static_cast<size_t>(g)];
    if (group.Where == Lies::OnWalls || !StartsGroup(i)) continue;
    for (const std::vector<CFloatPoint>& ring : group.Rings) add(ring);
    for (const std::vector<CFloatPoint>& ring : closedIn_[static_cast<size_t>(g)]) add(ring);
  }
}

std::pair<double, double> CeilingRegion::Heights() const {
  CFloatPoint min, max;
  contour_.BoundingBox(min, max);
  if (plain_ || outer_.empty()) return {min.Y, max.Y};
  double low = max.Y, high = min.Y;
  for (const std::vector<CFloatPoint>& ring : outer_)
    for (const CFloatPoint& p : ring) {
      low = std::min(low, p.Y);
      high = std::max(high, p.Y);
    }
  return {low, high};
}

const CornerPlaces& CeilingRegion::CornerIndex() const {
  if (!cornerIndex_) cornerIndex_ = std::make_unique<CornerPlaces>(contour_);
  return *cornerIndex_;
}

const CornerPlaces& CeilingRegion::CrossingIndex() const {
  if (!crossingIndex_)
    crossingIndex_ = std::make_unique<CornerPlaces>(std::vector<const CPoint*>(crossings_.begin(), crossings_.end()));
  return *crossingIndex_;
}

int CeilingRegion::GroupOf(int i) const {
  return i >= 0 && static_cast<size_t>(i) < groupOf_.size() ? groupOf_[static_cast<size_t>(i)] : -1;
}

bool CeilingRegion::StartsGroup(int i) const {
  const int g = GroupOf(i);
  return g >= 0 && groups_[static_cast<size_t>(g)].Members.front() == i;
}

void CeilingRegion::NameCrossings(const CPointArray& seamPoints) {
  if (crossings_.IsEmpty()) return;
  const int next = seamPoints.GetCount() + seamPoints.NameOffset - seamPoints.UnnamedCount;
  for (int k = 0; k < crossings_.GetCount(); ++k) crossings_[k]->Name = CPointArray::NameOfIndex(next + k);
  const auto rename = [this](std::vector<CFloatPoint>& ring) {
    for (CFloatPoint& p : ring)
      if (p.Name.empty())
        for (const CPoint* c : crossings_)
          if (p.X == c->X && p.Y == c->Y) p.Name = c->Name;
  };
  for (Group& group : groups_)
    for (std::vector<CFloatPoint>& ring : group.Rings) rename(ring);
  for (std::vector<CFloatPoint>& ring : outer_) rename(ring);
  for (std::vector<std::vector<CFloatPoint>>& rings : closedIn_)
    for (std::vector<CFloatPoint>& ring : rings) rename(ring);
  for (CPointArray* ring : *edges_.InnerContours)
    for (CPoint* p : *ring)
      if (p->Name.empty())
        for (const CPoint* c : crossings_)
          if (p->X == c->X && p->Y == c->Y) p->Name = c->Name;
}

}  // namespace quodrel
