#include "geometry/ring_relations.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_array.h"

namespace quodrel::rings {

namespace {

// The step along a side of a hole, from a corner on a wall, after which a side at
// a slant of a degree or more lies farther than kOnEdge from it (cm).
constexpr double kStep = 0.01;

}  // namespace

Ring::Ring(const CPointArray& ring) {
  Points.reserve(static_cast<size_t>(ring.GetCount()));
  for (const CPoint* p : ring) Points.emplace_back(p->X, p->Y);
  if (Points.empty()) return;
  Bounds = {Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
  for (const CFloatPoint& p : Points) {
    Bounds.MinX = std::min(Bounds.MinX, p.X);
    Bounds.MinY = std::min(Bounds.MinY, p.Y);
    Bounds.MaxX = std::max(Bounds.MaxX, p.X);
    Bounds.MaxY = std::max(Bounds.MaxY, p.Y);
  }
}

// True when p lies within kOnEdge of the segment a-b.
bool OnSegment(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  if (!Box::Of(a, b).Holds(p)) return false;
  const double ex = b.X - a.X, ey = b.Y - a.Y;
  const double squared = ex * ex + ey * ey;
  double t = squared > 0 ? ((p.X - a.X) * ex + (p.Y - a.Y) * ey) / squared : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = p.X - (a.X + t * ex), dy = p.Y - (a.Y + t * ey);
  return dx * dx + dy * dy <= kOnEdge * kOnEdge;
}

// The side of the line through the segment that p lies on (0: on it).
int SideOf(const Segment& s, const CFloatPoint& p) {
  const double c = Cross(s.B.X - s.A.X, s.B.Y - s.A.Y, p.X - s.A.X, p.Y - s.A.Y);
  return std::fabs(c) <= kOnEdge * s.Length ? 0 : (c > 0 ? 1 : -1);
}

// Two segments meet when each one's ends lie on both sides of the other's line,
// or an end lies on the other segment.
bool SegmentsMeet(const Segment& u, const Segment& v) {
  const int s1 = SideOf(u, v.A), s2 = SideOf(u, v.B), s3 = SideOf(v, u.A), s4 = SideOf(v, u.B);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  return (s1 == 0 && OnSegment(v.A, u.A, u.B)) || (s2 == 0 && OnSegment(v.B, u.A, u.B)) ||
         (s3 == 0 && OnSegment(u.A, v.A, v.B)) || (s4 == 0 && OnSegment(u.B, v.A, v.B));
}

// Where the point lies against the ring (the even-odd rule).
Where Locate(const Ring& ring, const CFloatPoint& p) {
  if (ring.Points.size() < 3 || !ring.Bounds.Holds(p)) return Where::Outside;
  bool inside = false;
  for (size_t k = 0; k < ring.Points.size(); ++k) {
    const CFloatPoint& a = ring.At(k);
    const CFloatPoint& b = ring.After(k);
    if (OnSegment(p, a, b)) return Where::OnEdge;
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) inside = !inside;
  }
  return inside ? Where::Inside : Where::Outside;
}

// The fractions along p -> q where it meets the sides of the ring.
void Crossings(const CFloatPoint& p, const CFloatPoint& q, const Ring& ring, std::vector<double>& at) {
  if (ring.Points.size() < 2 || !ring.Bounds.Meets(p, q)) return;
  const double dx = q.X - p.X, dy = q.Y - p.Y;
  const double squared = dx * dx + dy * dy;
  if (squared == 0) return;
  const auto add = [&](double t) {
    if (t > 0 && t < 1) at.push_back(t);
  };
  const Box span = Box::Of(p, q);
  for (size_t k = 0; k < ring.Points.size(); ++k) {
    const CFloatPoint& a = ring.At(k);
    const CFloatPoint& b = ring.After(k);
    if (!span.Overlaps(Box::Of(a, b))) continue;
    const double ex = b.X - a.X, ey = b.Y - a.Y;
    const double den = Cross(dx, dy, ex, ey);
    const double wx = a.X - p.X, wy = a.Y - p.Y;
    if (std::fabs(den) > 1e-12 * std::sqrt(squared * (ex * ex + ey * ey))) {
      const double u = Cross(wx, wy, dx, dy) / den;
      if (u >= -1e-12 && u <= 1 + 1e-12) add(Cross(wx, wy, ex, ey) / den);
    } else if (std::fabs(Cross(wx, wy, dx, dy)) <= kOnEdge * std::sqrt(squared)) {
      // In line: where the side begins and ends along p -> q.
      add((wx * dx + wy * dy) / squared);
      add(((b.X - p.X) * dx + (b.Y - p.Y) * dy) / squared);
    }
  }
}

// True when the ring lies within the outline, its sides meeting none of the
// outline's.
bool WithinOutline(const Ring& outline, const Ring& ring) {
  if (ring.Points.empty() || !outline.Bounds.Overlaps(ring.Bounds)) return false;
  for (size_t i = 0; i < outline.Points.size(); ++i) {
    const Box side = Box::Of(outline.At(i), outline.After(i));
    if (!side.Overlaps(ring.Bounds)) continue;
    const Segment u{outline.At(i), outline.After(i), CPointArray::PointDistance(outline.At(i), outline.After(i))};
    for (size_t j = 0; j < ring.Points.size(); ++j) {
      if (!side.Overlaps(Box::Of(ring.At(j), ring.After(j)))) continue;
      if (SegmentsMeet(u, {ring.At(j), ring.After(j), CPointArray::PointDistance(ring.At(j), ring.After(j))}))
        return false;
    }
  }
  return Locate(outline, ring.At(0)) == Where::Inside;
}

// True when the ring lies within the outline and only touches it: its corners
// inside or on the outline's sides, the middle of each of its sides inside (none
// runs along a wall), none of its sides crossing one of the outline's, and no
// corner of the outline inside the ring. What the clipper makes of a corner that
// touches a wall within rounding (a cut-out placed against it) is left aside so.
bool TouchesOnly(const Ring& outline, const Ring& ring) {
  if (ring.Points.empty() || !outline.Bounds.Overlaps(ring.Bounds)) return false;
  const size_t n = ring.Points.size();
  // The point of the side from p towards q a short step from p: a side that leaves
  // a wall at a slant of a degree or more is clear of it there.
  const auto leavesTheWall = [&](const CFloatPoint& p, const CFloatPoint& q) {
    const double length = CPointArray::PointDistance(p, q);
    const double t = length > kStep ? kStep / length : 1;
    return Locate(outline, CFloatPoint(p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t)) == Where::Inside;
  };
  for (size_t j = 0; j < n; ++j) {
    const Where corner = Locate(outline, ring.At(j));
    if (corner == Where::Outside) return false;
    if (corner == Where::OnEdge &&
        !(leavesTheWall(ring.At(j), ring.After(j)) && leavesTheWall(ring.At(j), ring.At((j + n - 1) % n))))
      return false;
    const CFloatPoint middle((ring.At(j).X + ring.After(j).X) / 2, (ring.At(j).Y + ring.After(j).Y) / 2);
    if (Locate(outline, middle) != Where::Inside) return false;
  }
  for (size_t i = 0; i < outline.Points.size(); ++i) {
    if (Locate(ring, outline.At(i)) == Where::Inside) return false;
    const Box side = Box::Of(outline.At(i), outline.After(i));
    if (!side.Overlaps(ring.Bounds)) continue;
    const Segment u{outline.At(i), outline.After(i), CPointArray::PointDistance(outline.At(i), outline.After(i))};
    for (size_t j = 0; j < ring.Points.size(); ++j) {
      if (!side.Overlaps(Box::Of(ring.At(j), ring.After(j)))) continue;
      const Segment v{ring.At(j), ring.After(j), CPointArray::PointDistance(ring.At(j), ring.After(j))};
      if (SideOf(u, v.A) * SideOf(u, v.B) < 0 && SideOf(v, u.A) * SideOf(v, u.B) < 0) return false;
    }
  }
  return true;
}

// True when a side of the ring runs along a side of the outline (both its ends
// within kAlongWall of the outline side's line, the two overlapping).
bool AlongAWall(const Ring& outline, const Ring& ring) {
  for (size_t i = 0; i < outline.Points.size(); ++i) {
    const CFloatPoint& a = outline.At(i);
    const CFloatPoint& b = outline.After(i);
    const double length = CPointArray::PointDistance(a, b);
    const Box& r = ring.Bounds;
    if (length == 0 || std::max(a.X, b.X) + kAlongWall < r.MinX || std::min(a.X, b.X) - kAlongWall > r.MaxX ||
        std::max(a.Y, b.Y) + kAlongWall < r.MinY || std::min(a.Y, b.Y) - kAlongWall > r.MaxY)
      continue;
    const double ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length;
    const auto off = [&](const CFloatPoint& p) { return std::fabs(Cross(ux, uy, p.X - a.X, p.Y - a.Y)); };
    const auto along = [&](const CFloatPoint& p) { return (p.X - a.X) * ux + (p.Y - a.Y) * uy; };
    for (size_t j = 0; j < ring.Points.size(); ++j) {
      const CFloatPoint& p = ring.At(j);
      const CFloatPoint& q = ring.After(j);
      if (off(p) > kAlongWall || off(q) > kAlongWall) continue;
      const double from = std::max(0.0, std::min(along(p), along(q)));
      const double to = std::min(length, std::max(along(p), along(q)));
      if (to > from) return true;
    }
  }
  return false;
}

// The length of p -> q inside the ceiling and outside the earlier holes.
double SegmentWithin(const CFloatPoint& p, const CFloatPoint& q, const Ring& outline, const std::vector<Ring>& holes) {
  std::vector<double> at{0, 1};
  Crossings(p, q, outline, at);
  for (const Ring& hole : holes) Crossings(p, q, hole, at);
  std::sort(at.begin(), at.end());
  const double length = CPointArray::PointDistance(p, q);
  double within = 0;
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    const double span = at[k + 1] - at[k];
    if (span <= 0) continue;
    const double t = (at[k] + at[k + 1]) / 2;
    const CFloatPoint middle(p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t);
    if (Locate(outline, middle) == Where::Outside) continue;
    const bool covered = std::any_of(holes.begin(), holes.end(),
                                     [&](const Ring& hole) { return Locate(hole, middle) != Where::Outside; });
    if (!covered) within += span == 1 ? length : length * span;
  }
  return within;
}

}  // namespace quodrel::rings
