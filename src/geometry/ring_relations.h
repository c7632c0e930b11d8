#pragma once
// How points, segments and rings lie against a ring: inside, outside or on its
// edge, where a segment crosses it, whether a hole lies within the outline, only
// touches it or runs along one of its walls. What holes cut out of a ceiling is
// worked out from these.

#include <algorithm>
#include <vector>

#include "geometry/float_point.h"

namespace quodrel {

class CPointArray;

namespace rings {

// A point this close to an edge (cm) lies on it.
inline constexpr double kOnEdge = 1e-6;
// A side closer to a line than this (cm) runs along it: the corners of holes are
// kept to 0.0001 cm, so a cut-out placed against a wall has its side this close.
inline constexpr double kAlongWall = 1e-4;

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  static Box Of(const CFloatPoint& a, const CFloatPoint& b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
  }
  bool Overlaps(const Box& o) const {
    return MaxX + kOnEdge >= o.MinX && o.MaxX + kOnEdge >= MinX && MaxY + kOnEdge >= o.MinY && o.MaxY + kOnEdge >= MinY;
  }
  bool Holds(const CFloatPoint& p) const {
    return p.X >= MinX - kOnEdge && p.X <= MaxX + kOnEdge && p.Y >= MinY - kOnEdge && p.Y <= MaxY + kOnEdge;
  }
  bool Meets(const CFloatPoint& a, const CFloatPoint& b) const {
    return std::max(a.X, b.X) >= MinX - kOnEdge && std::min(a.X, b.X) <= MaxX + kOnEdge &&
           std::max(a.Y, b.Y) >= MinY - kOnEdge && std::min(a.Y, b.Y) <= MaxY + kOnEdge;
  }
};

// A ring as points, with its box.
struct Ring {
  std::vector<CFloatPoint> Points;
  Box Bounds;

  explicit Ring(const CPointArray& ring);
  const CFloatPoint& At(size_t k) const { return Points[k]; }
  const CFloatPoint& After(size_t k) const { return Points[k + 1 == Points.size() ? 0 : k + 1]; }
};

// A segment with its length.
struct Segment {
  const CFloatPoint& A;
  const CFloatPoint& B;
  double Length;
};

enum class Where { Inside, Outside, OnEdge };

inline double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// True when p lies within kOnEdge of the segment a-b.
bool OnSegment(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b);

// The side of the line through the segment that p lies on (0: on it).
int SideOf(const Segment& s, const CFloatPoint& p);

// Two segments meet when each one's ends lie on both sides of the other's line,
// or an end lies on the other segment.
bool SegmentsMeet(const Segment& u, const Segment& v);

// Where the point lies against the ring (the even-odd rule).
Where Locate(const Ring& ring, const CFloatPoint& p);

// The fractions along p -> q where it meets the sides of the ring, appended.
void Crossings(const CFloatPoint& p, const CFloatPoint& q, const Ring& ring, std::vector<double>& at);

// True when the ring lies within the outline, its sides meeting none of the
// outline's.
bool WithinOutline(const Ring& outline, const Ring& ring);

// True when the ring lies within the outline and only touches it: its corners
// inside or on the outline's sides, the middle of each of its sides inside (none
// runs along a wall), none of its sides crossing one of the outline's, and no
// corner of the outline inside the ring. What the clipper makes of a corner that
// touches a wall within rounding (a cut-out placed against it) is left aside so.
bool TouchesOnly(const Ring& outline, const Ring& ring);

// True when a side of the ring runs along a side of the outline (both its ends
// within kAlongWall of the outline side's line, the two overlapping).
bool AlongAWall(const Ring& outline, const Ring& ring);

// The length of p -> q inside the ceiling and outside the holes.
double SegmentWithin(const CFloatPoint& p, const CFloatPoint& q, const Ring& outline, const std::vector<Ring>& holes);

}  // namespace rings
}  // namespace quodrel
