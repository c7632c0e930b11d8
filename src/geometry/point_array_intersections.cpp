// Crossings of a segment with a contour's edges and of two lines.
#include <algorithm>
#include <cmath>

#include "geometry/point_array.h"
#include "geometry/point_list_helpers.h"

namespace quodrel {

namespace {

struct Vec {
  double x;
  double y;
};

// The line p + t d meets the line s + u e where t = num / den.
struct Crossing {
  double num;
  double den;
};
Crossing CrossingOf(Vec p, Vec d, Vec s, Vec e) {
  const double wx = s.x - p.x;
  const double wy = s.y - p.y;
  return {-e.y * wx + e.x * wy, -e.y * d.x + e.x * d.y};
}

double Round4(double v) { return RoundTo(v, -4); }
CFloatPoint Rounded(const CFloatPoint& p) { return CFloatPoint(Round4(p.X), Round4(p.Y)); }

bool SamePoint(const CFloatPoint& a, const CFloatPoint& b) { return SameValue(a.X, b.X) && SameValue(a.Y, b.Y); }

// c outside the box of a and b, each side with the default tolerance.
bool OutsideBox(const CFloatPoint& c, const CFloatPoint& a, const CFloatPoint& b) {
  const auto outside = [](double v, double lo, double hi) {
    return (v < lo && !SameValue(v, lo)) || (v > hi && !SameValue(v, hi));
  };
  return outside(c.X, std::min(a.X, b.X), std::max(a.X, b.X)) || outside(c.Y, std::min(a.Y, b.Y), std::max(a.Y, b.Y));
}

bool IsEdge(const CPoint& start, const CPoint& end, const CFloatPoint& s1, const CFloatPoint& s2) {
  return SameValue(start.X, s1.X) && SameValue(start.Y, s1.Y) && SameValue(end.X, s2.X) && SameValue(end.Y, s2.Y);
}

bool AtCornerRounded(const CFloatPoint& c, const CPoint& corner) {
  return Round4(c.X) == Round4(corner.X) && Round4(c.Y) == Round4(corner.Y);
}

// A crossing found with clip set lies in the boxes of both segments, each widened
// by the rounding to 0.0001 and the default tolerance; segments whose boxes lie
// further apart have none.
bool BoxesApart(const CPoint& a, const CPoint& b, const CFloatPoint& s1, const CFloatPoint& s2) {
  const auto apart = [](double a1, double a2, double b1, double b2) {
    const double margin = 0.001 + 1e-9 * (std::fabs(a1) + std::fabs(a2) + std::fabs(b1) + std::fabs(b2));
    return std::max(a1, a2) + margin < std::min(b1, b2) || std::max(b1, b2) + margin < std::min(a1, a2);
  };
  return apart(a.X, b.X, s1.X, s2.X) || apart(a.Y, b.Y, s1.Y, s2.Y);
}

// Two lines whose angle has a smaller sine than this are parallel. Corners are
// kept to 0.0001 cm and stay within 1,000,000 cm of the origin, a relative
// precision of 1e-10: directions closer than that cannot be told apart, and their
// "crossing" lies wherever the rounding of the corners happens to put it.
constexpr double kParallelSine = 1e-10;

bool SimilarSpan(double edgeSpan, double segmentSpan) {
  const double difference = std::fabs(std::fabs(edgeSpan) - std::fabs(segmentSpan));
  return difference <= 5 || SameValue(difference, 5);
}

}  // namespace

std::optional<CFloatPoint> CPointArray::IntersectSegments(const CFloatPoint& p, const CFloatPoint& q,
                                                          const CFloatPoint& s1, const CFloatPoint& s2, bool clip,
                                                          bool dropEnds) {
  const Vec d{SameValue(q.X, p.X) ? 0.0 : q.X - p.X, SameValue(q.Y, p.Y) ? 0.0 : q.Y - p.Y};
  const Vec e{s2.X - s1.X, s2.Y - s1.Y};
  const Crossing k = CrossingOf({p.X, p.Y}, d, {s1.X, s1.Y}, e);
  if (Round4(k.den) == 0) return std::nullopt;  // parallel
  const double t = k.num / k.den;
  const CFloatPoint c(Round4(p.X + t * d.x), Round4(p.Y + t * d.y));
  if (!std::isfinite(c.X) || !std::isfinite(c.Y)) return std::nullopt;
  const CFloatPoint rp = Rounded(p);
  const CFloatPoint rq = Rounded(q);
  const CFloatPoint rs1 = Rounded(s1);
  const CFloatPoint rs2 = Rounded(s2);
  if (OutsideBox(c, rp, rq)) return std::nullopt;
  if (clip && OutsideBox(c, rs1, rs2)) return std::nullopt;
  if (dropEnds && (SamePoint(c, rp) || SamePoint(c, rq) || SamePoint(c, rs1) || SamePoint(c, rs2))) return std::nullopt;
  return c;
}

std::optional<CFloatPoint> CPointArray::IntersectSegments(const CPoint& p, const CPoint& q, const CFloatPoint& s1,
                                                          const CFloatPoint& s2, bool clip, bool dropEnds) {
  return IntersectSegments(CFloatPoint(&p), CFloatPoint(&q), s1, s2, clip, dropEnds);
}

CFloatPointArray CPointArray::SegmentIntersections(const CFloatPoint& s1, const CFloatPoint& s2, bool clip,
                                                   bool dropEnds, bool skipOwnEdge, bool dropSimilarSpans) const {
  CFloatPointArray crossings;
  const auto walkEdges = [&](const CPointArray& ring, bool outer) {
    const std::vector<CPoint*>& corners = ring.Entries();
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
      const CPoint& start = *corners[i];
      const CPoint& end = *corners[i + 1 == n ? 0 : i + 1];
      if (outer && (start.IsUnknown() || end.IsUnknown())) continue;
      if (skipOwnEdge && IsEdge(start, end, s1, s2)) continue;
      if (clip && BoxesApart(start, end, s1, s2)) continue;
      std::optional<CFloatPoint> c = IntersectSegments(start, end, s1, s2, clip, dropEnds);
      if (!c) continue;
      if (outer) {
        if (skipOwnEdge && (AtCornerRounded(*c, start) || AtCornerRounded(*c, end))) continue;
        if (dropSimilarSpans &&
            (SimilarSpan(end.X - start.X, s2.X - s1.X) || SimilarSpan(end.Y - start.Y, s2.Y - s1.Y)))
          continue;
      }
      if (crossings.FindByCoords(c->X, c->Y)) continue;
      c->Name = start.Name + end.Name;
      crossings.Add(new CFloatPoint(std::move(*c)));
    }
  };
  walkEdges(*this, true);
  for (const CPointArray* inner : *InnerContours) walkEdges(*inner, false);
  return crossings;
}

std::optional<CFloatPoint> CPointArray::IntersectLines(const CFloatPoint& a1, const CFloatPoint& a2,
                                                       const CFloatPoint& b1, const CFloatPoint& b2) {
  const auto same = [](const CFloatPoint& a, const CFloatPoint& b) {
    return SameValue(a.X, b.X, 0.0001) && SameValue(a.Y, b.Y, 0.0001);
  };
  if (same(a1, b1) || same(a1, b2)) return CFloatPoint(a1.X, a1.Y);
  if (same(a2, b2) || same(a2, b1)) return CFloatPoint(a2.X, a2.Y);
  const Vec d{a2.X - a1.X, a2.Y - a1.Y};
  const Vec e{b2.X - b1.X, b2.Y - b1.Y};
  const Crossing k = CrossingOf({a1.X, a1.Y}, d, {b1.X, b1.Y}, e);
  // The denominator is |d| |e| sin(angle); lines of no length have no direction.
  if (!(std::fabs(k.den) > kParallelSine * std::hypot(d.x, d.y) * std::hypot(e.x, e.y))) return std::nullopt;
  const double t = k.num / k.den;
  const CFloatPoint c(Round4(a1.X + t * d.x), Round4(a1.Y + t * d.y));
  if (!std::isfinite(c.X) || !std::isfinite(c.Y)) return std::nullopt;
  return c;
}

}  // namespace quodrel
