/*
 * Helpers for the clipper tests, in three groups. The first builds ClipPolygon records from rings
 * and compares them exactly. The second measures area in two independent ways: a signed sum of
 * ring areas that reads the hole flags of a result, and an even-odd slab sweep over the raw edges
 * of both operands. The third generates seeded random operand pairs of nine kinds. RandomPair
 * draws every number from the caller's mt19937 through a Generator that holds a reference to it,
 * so the same seed and sequence of indexes give the same pairs.
 */
#include "clipper_test_support.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quodrel::cliptest {

// Keeps the three parallel fields in step: Contours, HoleFlags and ContourCount grow together.
void AppendContour(ClipPolygon& polygon, Ring ring, bool hole) {
  // The count is read before the move, because ring is empty once it has been moved into the
  // contour.
  const int count = static_cast<int>(ring.size());
  polygon.Contours.push_back({count, std::move(ring)});
  polygon.HoleFlags.push_back(hole ? 1 : 0);
  polygon.ContourCount = static_cast<int>(polygon.Contours.size());
}

ClipPolygon MakePolygon(std::initializer_list<Ring> rings) {
  ClipPolygon polygon;
  for (const Ring& ring : rings) AppendContour(polygon, ring, false);
  return polygon;
}

// Exact comparison: the contours must have the same order, start vertex and direction, so a
// rotated or reversed copy of a ring fails. Both the vector sizes and the stored counts are
// compared, so a count that is out of step with its vector also fails.
bool SameContours(const ClipPolygon& a, const ClipPolygon& b) {
  if (a.Contours.size() != b.Contours.size() || a.ContourCount != b.ContourCount) return false;
  for (size_t c = 0; c < a.Contours.size(); ++c) {
    const ClipContour& p = a.Contours[c];
    const ClipContour& q = b.Contours[c];
    // at() throws if either record has fewer hole flags than contours.
    if (a.HoleFlags.at(c) != b.HoleFlags.at(c) || p.Vertices.size() != q.Vertices.size()) return false;
    if (p.VertexCount != q.VertexCount) return false;
    for (size_t v = 0; v < p.Vertices.size(); ++v) {
      if (p.Vertices[v].X != q.Vertices[v].X || p.Vertices[v].Y != q.Vertices[v].Y) return false;
    }
  }
  return true;
}

namespace {

// Shoelace formula taken as an absolute value, so direction plays no part. For
// (0,0),(2,0),(2,2),(0,2) the terms are 0, 4, 4, 0, which gives 8/2 = 4. Rings of zero or one
// vertex give 0.
double RingArea(const Ring& ring) {
  double twice = 0;
  for (size_t i = 0, n = ring.size(); i < n; ++i) {
    const ClipVertex& p = ring[i];
    const ClipVertex& q = ring[(i + 1) % n];
    twice += p.X * q.Y - q.X * p.Y;
  }
  return std::fabs(twice) / 2;
}

// YAt interpolates linearly along the segment; its divisor is never zero, because vertical edges
// are never stored.
struct Segment {
  double x0, y0, x1, y1;  // x0 < x1
  int operand;
  double YAt(double x) const { return y0 + (y1 - y0) * (x - x0) / (x1 - x0); }
};

void AddSegments(const ClipPolygon& polygon, int operand, std::vector<Segment>& segments) {
  for (const ClipContour& contour : polygon.Contours) {
    const size_t n = contour.Vertices.size();
    for (size_t i = 0; i < n; ++i) {
      ClipVertex p = contour.Vertices[i];
      ClipVertex q = contour.Vertices[(i + 1) % n];
      // A vertical edge has zero width, so it spans no slab and never separates two bands.
      if (p.X == q.X) continue;  // vertical edges bound no slab
      // Ordering the ends so that x0 < x1 lets the slab test below compare just two bounds.
      if (p.X > q.X) std::swap(p, q);
      segments.push_back({p.X, p.Y, q.X, q.Y, operand});
    }
  }
}

}  // namespace

// The sign comes from the hole flags, not from orientation. A 10 × 10 outer ring with a 4 × 4 hole
// gives 100 − 16 = 84.
double ResultArea(const ClipPolygon& polygon) {
  double area = 0;
  for (size_t c = 0; c < polygon.Contours.size(); ++c) {
    area += (polygon.HoleFlags.at(c) ? -1 : 1) * RingArea(polygon.Contours[c].Vertices);
  }
  return area;
}

// Cuts the plane into vertical slabs at every segment end and every crossing. Inside a slab no two
// segments cross, so their order by y is fixed and each band between neighbours is wholly inside
// or outside.
double EvenOddArea(const ClipPolygon& a, const ClipPolygon& b, const std::function<bool(bool, bool)>& inside) {
  std::vector<Segment> segments;
  AddSegments(a, 0, segments);
  AddSegments(b, 1, segments);
  std::vector<double> xs;
  for (const Segment& s : segments) {
    xs.push_back(s.x0);
    xs.push_back(s.x1);
  }
  // Tests every pair, which is O(n²). A crossing counts only where the difference in y strictly
  // changes sign over an x overlap of positive width, so touching segments add no cut. For d0 = −1
  // and d1 = 3 over [0, 4], the cut falls at 0 + 4 × (−1)/(−4) = 1.
  for (size_t i = 0; i < segments.size(); ++i) {
    for (size_t j = i + 1; j < segments.size(); ++j) {
      const Segment& s = segments[i];
      const Segment& t = segments[j];
      const double lo = std::max(s.x0, t.x0);
      const double hi = std::min(s.x1, t.x1);
      if (!(lo < hi)) continue;
      const double d0 = s.YAt(lo) - t.YAt(lo);
      const double d1 = s.YAt(hi) - t.YAt(hi);
      if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) xs.push_back(lo + (hi - lo) * d0 / (d0 - d1));
    }
  }
  std::sort(xs.begin(), xs.end());
  // Removing duplicates leaves no slab of zero width.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

  double area = 0;
  std::vector<std::pair<double, int>> column;
  for (size_t k = 0; k + 1 < xs.size(); ++k) {
    const double xa = xs[k], xb = xs[k + 1];
    const double xm = (xa + xb) / 2;
    column.clear();
    // Every segment end is a cut, so a segment either spans a slab whole or misses it.
    for (const Segment& s : segments) {
      if (s.x0 <= xa && s.x1 >= xb) column.push_back({s.YAt(xm), s.operand});
    }
    // Sorted by height at the slab's midpoint; the operand index only breaks ties.
    std::sort(column.begin(), column.end());
    bool in[2] = {false, false};
    // Walking upward, each segment flips the parity of its own operand, and the band up to the
    // next segment counts when the rule holds. Width times the height at the midpoint is the exact
    // trapezoid area. For the square 0..2 alone there is one slab, the first segment sets in[0],
    // and the area is 2 × 2 = 4.
    for (size_t i = 0; i + 1 < column.size(); ++i) {
      in[column[i].second] = !in[column[i].second];
      if (inside(in[0], in[1])) area += (xb - xa) * (column[i + 1].first - column[i].first);
    }
  }
  return area;
}

// With an empty second operand the rule reduces to the parity of a alone.
double EvenOddArea(const ClipPolygon& a) {
  return EvenOddArea(a, ClipPolygon(), [](bool inA, bool) { return inA; });
}

// ---------------------------------------------------------------- random operands

namespace {

// Draws happen in call order on the shared generator, so reordering calls changes every later
// operand.
class Generator {
 public:
  explicit Generator(std::mt19937& rng) : rng_(rng) {}

  // The real range is half-open, [lo, hi); the integer range includes both ends.
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A star-shaped ring around (cx, cy): sorted angles, radii in [rmin, rmax],
  // optionally snapped to a grid of the given step.
  Ring Star(double cx, double cy, double rmin, double rmax, int n, double grid = 0) {
    // Sorted angles make the ring go once around the centre before any snapping.
    std::vector<double> angles(n);
    for (double& a : angles) a = Real(0, 2 * std::numbers::pi);
    std::sort(angles.begin(), angles.end());
    Ring ring;
    for (double a : angles) {
      const double r = Real(rmin, rmax);
      double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (grid > 0) {
        x = std::round(x / grid) * grid;
        y = std::round(y / grid) * grid;
      }
      ring.push_back({x, y});
    }
    // Either direction occurs, since the clipper must not depend on orientation.
    if (Int(0, 1)) std::reverse(ring.begin(), ring.end());
    return ring;
  }

  Ring Rectangle(double x0, double y0, double x1, double y1) {
    Ring ring{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // Same rectangle, with a random start corner and direction.
    std::rotate(ring.begin(), ring.begin() + Int(0, 3), ring.end());
    if (Int(0, 1)) std::reverse(ring.begin(), ring.end());
    return ring;
  }

  Ring GridRectangle(int lo, int hi) {
    // x0 is at most hi − 1, so the next draw has a nonempty range and each side is at least 1
    // long.
    const int x0 = Int(lo, hi - 1), y0 = Int(lo, hi - 1);
    return Rectangle(x0, y0, Int(x0 + 1, hi), Int(y0 + 1, hi));
  }

 private:
  std::mt19937& rng_;
};

// outer −1 marks an outer ring, whose outerOf entry is its own index. Otherwise the ring is
// flagged a hole and outerOf names its outer ring, which ToBoost relies on.
void AddRing(RandomOperand& op, Ring ring, int outer = -1) {
  const int index = (int)op.polygon.Contours.size();
  AppendContour(op.polygon, std::move(ring), outer >= 0);
  op.outerOf.push_back(outer >= 0 ? outer : index);
}

RandomOperand Single(Ring ring) {
  RandomOperand op;
  AddRing(op, std::move(ring));
  return op;
}

// Moves every vertex but keeps outerOf and the flags of the source.
RandomOperand Shifted(const RandomOperand& source, double dx, double dy) {
  RandomOperand op = source;
  for (ClipContour& c : op.polygon.Contours) {
    for (ClipVertex& v : c.Vertices) {
      v.X += dx;
      v.Y += dy;
    }
  }
  return op;
}

// A star-shaped polygon with a smaller star hole around the same centre; the hole's
// radii stay below the outer ring's, so it lies inside.
RandomOperand HoledStar(Generator& g, double cx, double cy, double grid) {
  RandomOperand op;
  // The outer ring's radii are 0.6r..r and the hole's are 0.1r..0.3r. Only the outer ring is
  // snapped to the grid.
  const double r = g.Real(2, 4);
  AddRing(op, g.Star(cx, cy, 0.6 * r, r, g.Int(3, 9), grid));
  AddRing(op, g.Star(cx, cy, 0.1 * r, 0.3 * r, g.Int(3, 6)), 0);
  return op;
}

RandomOperand RectangleWithHole(Generator& g) {
  RandomOperand op;
  // The hole keeps at least one unit from every side. With x0 0 and x1 4, hx is 1 or 2 and the
  // hole's far x lies in hx+1..3.
  const int x0 = g.Int(0, 2), y0 = g.Int(0, 2);
  const int x1 = x0 + g.Int(4, 6), y1 = y0 + g.Int(4, 6);
  AddRing(op, g.Rectangle(x0, y0, x1, y1));
  const int hx = g.Int(x0 + 1, x1 - 2), hy = g.Int(y0 + 1, y1 - 2);
  AddRing(op, g.Rectangle(hx, hy, g.Int(hx + 1, x1 - 1), g.Int(hy + 1, y1 - 1)), 0);
  return op;
}

// A thin triangle: its apex lies a tiny distance off its base.
Ring Sliver(Generator& g) {
  const double x0 = g.Real(0, 2), y0 = g.Real(0, 6), length = g.Real(3, 6);
  // The lift is 10⁻⁶ to 10⁻¹² of the base length; a length of 4 with k 6 gives 4e-6.
  const double lift = std::pow(10.0, -g.Int(6, 12)) * length;
  // Half the slivers have a horizontal base.
  const double angle = g.Int(0, 1) ? 0 : g.Real(-0.5, 0.5);
  const double c = std::cos(angle), s = std::sin(angle), t = g.Real(0.2, 0.8);
  // The apex lies at fraction t along the base, moved by lift along the base's unit normal (−s,
  // c).
  return {
      {x0, y0}, {x0 + length * c, y0 + length * s}, {x0 + t * length * c - lift * s, y0 + t * length * s + lift * c}};
}

// Every other vertex of a ring: shares vertices and often edges with it.
Ring EveryOther(const Ring& ring) {
  Ring out;
  for (size_t i = 0; i < ring.size(); i += 2) out.push_back(ring[i]);
  // Rings of three or four vertices keep only two points, so a third is added at an offset of (1,
  // 2) from the first.
  if (out.size() < 3) out.push_back({ring[0].X + 1, ring[0].Y + 2});
  return out;
}

// The points are unordered, so edges generally cross; coordinates lie in [0, 6).
Ring RandomPoints(Generator& g, int n) {
  Ring ring;
  for (int i = 0; i < n; ++i) ring.push_back({g.Real(0, 6), g.Real(0, 6)});
  return ring;
}

// Integer points with both ends included; repeated points are possible.
Ring RandomGridPoints(Generator& g, int n, int size) {
  Ring ring;
  for (int i = 0; i < n; ++i) ring.push_back({(double)g.Int(0, size), (double)g.Int(0, size)});
  return ring;
}

}  // namespace

// index % 9 picks the kind, so consecutive indexes cycle through all nine; index 13 gives case 4.
std::pair<RandomOperand, RandomOperand> RandomPair(std::mt19937& rng, int index) {
  Generator g(rng);
  switch (index % 9) {
    case 0:  // grid stars: collinear and touching edges, shared vertices, horizontal runs
      return {Single(g.Star(g.Int(2, 4), g.Int(2, 4), 1, 3, g.Int(3, 8), 1)),
              Single(g.Star(g.Int(2, 4), g.Int(2, 4), 1, 3, g.Int(3, 8), 1))};
    case 1: {  // rectangles on a small grid, one or two per operand
      RandomOperand a = Single(g.GridRectangle(0, 6)), b = Single(g.GridRectangle(0, 6));
      // This rectangle spans x 7..9, beside the first one, which lies within x 0..6.
      if (g.Int(0, 1)) AddRing(a, g.Rectangle(7, g.Int(0, 3), 9, g.Int(4, 6)));
      if (g.Int(0, 1)) AddRing(b, g.GridRectangle(0, 6));
      return {a, b};
    }
    case 2:  // polygons with holes, in general position or on a half grid
      return {HoledStar(g, g.Real(2, 4), g.Real(2, 4), g.Int(0, 1) ? 0.5 : 0),
              g.Int(0, 1) ? HoledStar(g, g.Real(2, 4), g.Real(2, 4), 0) : RectangleWithHole(g)};
    case 3:  // rectangles with holes on one grid: edges of both operands coincide
      return {RectangleWithHole(g), RectangleWithHole(g)};
    case 4: {  // slivers against a polygon or another sliver
      RandomOperand a = Single(Sliver(g));
      // The property test skips the Boost.Geometry comparison for pairs flagged sliver.
      a.sliver = true;
      const bool twoSlivers = g.Int(0, 1);
      RandomOperand b = twoSlivers ? Single(Sliver(g)) : Single(g.Star(3, 3, 1, 3, g.Int(3, 8)));
      b.sliver = twoSlivers;
      return {a, b};
    }
    case 5: {  // shared vertices: a polygon and one through every other of its vertices
      const Ring ring = g.Star(3, 3, 1, 3, g.Int(4, 10), g.Int(0, 1) ? 1 : 0);
      return {Single(ring), Single(EveryOther(ring))};
    }
    case 6: {  // identical or shifted copies
      RandomOperand a = g.Int(0, 1) ? RectangleWithHole(g) : Single(g.Star(3, 3, 1, 3, g.Int(3, 8), 1));
      // The draw is 0 one time in three, giving an identical copy; otherwise the copy is shifted
      // by whole units.
      return {a, g.Int(0, 2) == 0 ? a : Shifted(a, g.Int(-2, 2), g.Int(-2, 2))};
    }
    case 7: {  // self-crossing contours, read even-odd
      RandomOperand a = Single(RandomPoints(g, g.Int(4, 9)));
      RandomOperand b = Single(RandomPoints(g, g.Int(4, 9)));
      if (g.Int(0, 1)) AddRing(b, RandomPoints(g, g.Int(3, 5)));
      return {a, b};
    }
    default: {  // self-crossing contours on a small grid: many edges cross in one point
      const int size = g.Int(2, 5);
      RandomOperand a = Single(RandomGridPoints(g, g.Int(3, 8), size));
      RandomOperand b = Single(RandomGridPoints(g, g.Int(3, 8), size));
      if (g.Int(0, 1)) AddRing(a, RandomGridPoints(g, g.Int(3, 6), size));
      if (g.Int(0, 1)) AddRing(b, RandomGridPoints(g, g.Int(3, 6), size));
      // The property test reads this flag to skip the Clipper 1 comparison.
      a.gridCrossing = b.gridCrossing = true;
      return {a, b};
    }
  }
}

}  // namespace quodrel::cliptest
