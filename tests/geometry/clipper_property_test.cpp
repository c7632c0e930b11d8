// The clipper on seeded random pairs: the area identities of the three operations,
// an independent even-odd area, and two established libraries (Clipper 1 for every
// pair, Boost.Geometry for the pairs that are valid polygons with holes).

#include "clipper_test_support.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <gtest/gtest.h>
#include <polyclipping/clipper.hpp>

#include <cmath>

namespace quodrel {
namespace {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint>;
using BoostMulti = bg::model::multi_polygon<BoostPolygon>;

using cliptest::RandomOperand;

constexpr ClipOperation kOperations[] = {ClipDifference, ClipIntersection, ClipUnion};

bool Inside(ClipOperation op, bool inSubject, bool inClip) {
  switch (op) {
    case ClipDifference: return inSubject && !inClip;
    case ClipIntersection: return inSubject && inClip;
    default: return inSubject || inClip;
  }
}

// Valid operands as Boost.Geometry polygons with holes; false when Boost.Geometry
// does not accept them (self-crossing rings, holes touching their outer ring, ...).
bool ToBoost(const RandomOperand& op, BoostMulti& multi) {
  multi.clear();
  std::vector<size_t> slot(op.outerOf.size());
  for (size_t c = 0; c < op.outerOf.size(); ++c) {
    bg::model::ring<BoostPoint> ring;
    for (const ClipVertex& v : op.polygon.Contours[c].Vertices) ring.push_back({v.X, v.Y});
    if ((size_t)op.outerOf[c] == c) {
      slot[c] = multi.size();
      multi.emplace_back();
      multi.back().outer() = ring;
    } else {
      multi[slot[op.outerOf[c]]].inners().push_back(ring);
    }
  }
  bg::correct(multi);
  return bg::is_valid(multi);
}

double BoostArea(ClipOperation op, const BoostMulti& subject, const BoostMulti& clip) {
  BoostMulti out;
  if (op == ClipDifference) bg::difference(subject, clip, out);
  if (op == ClipIntersection) bg::intersection(subject, clip, out);
  if (op == ClipUnion) bg::union_(subject, clip, out);
  return bg::area(out);
}

// Clipper 1 works on integers: coordinates are scaled by 2^26.
constexpr double kClipperScale = 67108864.0;

ClipperLib::Paths ToClipper1(const ClipPolygon& polygon) {
  ClipperLib::Paths paths;
  for (const ClipContour& c : polygon.Contours) {
    ClipperLib::Path path;
    for (const ClipVertex& v : c.Vertices) {
      path.push_back(
          {(ClipperLib::cInt)std::llround(v.X * kClipperScale), (ClipperLib::cInt)std::llround(v.Y * kClipperScale)});
    }
    paths.push_back(path);
  }
  return paths;
}

double Clipper1Area(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(ToClipper1(subject), ClipperLib::ptSubject, true);
  clipper.AddPaths(ToClipper1(clip), ClipperLib::ptClip, true);
  const ClipperLib::ClipType type = op == ClipDifference     ? ClipperLib::ctDifference
                                    : op == ClipIntersection ? ClipperLib::ctIntersection
                                                             : ClipperLib::ctUnion;
  ClipperLib::Paths out;
  clipper.Execute(type, out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  double area = 0;
  for (const ClipperLib::Path& path : out) area += ClipperLib::Area(path);
  return area / (kClipperScale * kClipperScale);
}

double Perimeter(const ClipPolygon& polygon) {
  double length = 0;
  for (const ClipContour& c : polygon.Contours) {
    for (size_t i = 0, n = c.Vertices.size(); i < n; ++i) {
      const ClipVertex& p = c.Vertices[i];
      const ClipVertex& q = c.Vertices[(i + 1) % n];
      length += std::hypot(q.X - p.X, q.Y - p.Y);
    }
  }
  return length;
}

// The square of the largest coordinate.
double Magnitude(const ClipPolygon& a, const ClipPolygon& b) {
  double m = 0;
  for (const ClipPolygon* p : {&a, &b}) {
    for (const ClipContour& c : p->Contours) {
      for (const ClipVertex& v : c.Vertices) m = std::max({m, std::fabs(v.X), std::fabs(v.Y)});
    }
  }
  return m * m;
}

// The reference libraries have faults of their own that a different seed may meet:
// over 200,000 pairs of these kinds Clipper 1 was wrong in about one operation in
// 10,000 (coincident edges within one operand; common crossing points) and
// Boost.Geometry lost a hole or so in about one valid pair in 20,000, while this
// clipper matched the exact even-odd area every time.
TEST(ClipperProperties, RandomPairsAgreeWithAreaIdentitiesAndReferenceLibraries) {
  constexpr int kPairs = 3000;
  std::mt19937 rng(20240611);
  int boostPairs = 0;
  double worstBoost = 0, worstClipper1 = 0;
  for (int i = 0; i < kPairs; ++i) {
    const auto [a, b] = cliptest::RandomPair(rng, i);
    const ClipPolygon& subject = a.polygon;
    const ClipPolygon& clip = b.polygon;
    const double areaA = cliptest::EvenOddArea(subject);
    const double areaB = cliptest::EvenOddArea(clip);
    // Relative to the operands' areas; for slivers no finer than the rounding of an
    // area sum over coordinates of this size allows.
    const double scale = std::max(areaA + areaB, 1e-5 * Magnitude(subject, clip));
    const double rounding = (Perimeter(subject) + Perimeter(clip)) / kClipperScale;
    double area[4] = {};
    for (ClipOperation op : kOperations) {
      ClipPolygon result;
      ASSERT_TRUE(ClipPolygons(op, subject, clip, result));
      area[op] = cliptest::ResultArea(result);
      const double expected = cliptest::EvenOddArea(subject, clip, [op](bool s, bool c) { return Inside(op, s, c); });
      ASSERT_NEAR(area[op], expected, 1e-9 * scale) << "pair " << i << " operation " << op;
      // Clipper 1 itself errs now and then on self-crossing contours whose edges
      // cross in common points (about one operation in a thousand of those pairs);
      // the exact area above judges them.
      if (a.gridCrossing) continue;
      const double clipper1 = Clipper1Area(op, subject, clip);
      // Clipper 1 rounds every vertex and crossing to its integer grid.
      ASSERT_NEAR(area[op], clipper1, 1e-6 * scale + rounding) << "pair " << i << " operation " << op;
      worstClipper1 = std::max(worstClipper1, std::fabs(area[op] - clipper1) / (scale + rounding * 1e6));
    }
    ASSERT_NEAR(area[ClipIntersection] + area[ClipDifference], areaA, 1e-9 * scale) << "pair " << i;
    ASSERT_NEAR(area[ClipUnion], areaA + areaB - area[ClipIntersection], 1e-9 * scale) << "pair " << i;

    // Boost.Geometry takes valid polygons only, and misjudges slivers grossly (the
    // intersection of a polygon with a sliver 1e-10 thin can come back as the whole
    // polygon), so they are left to the checks above. On valid input near degeneracy
    // (repeated vertices, a hole close to its outer ring) it strays by up to about
    // 1e-8 of the operands' area, hence the comparison relative to that area where
    // the result is smaller.
    BoostMulti boostA, boostB;
    if (a.sliver || b.sliver || !ToBoost(a, boostA) || !ToBoost(b, boostB)) continue;
    ++boostPairs;
    for (ClipOperation op : kOperations) {
      const double boost = BoostArea(op, boostA, boostB);
      const double tolerance = 1e-6 * std::max(std::fabs(boost), scale);
      ASSERT_NEAR(area[op], boost, tolerance) << "pair " << i << " operation " << op;
      worstBoost = std::max(worstBoost, std::fabs(area[op] - boost) / std::max(std::fabs(boost), scale));
    }
  }
  // Enough of the pairs must be valid polygons for the comparison to mean something.
  EXPECT_GE(boostPairs, kPairs / 3);
  RecordProperty("BoostPairs", boostPairs);
  std::printf("pairs compared with Boost.Geometry: %d of %d; worst relative deviation: Boost %.3g, Clipper 1 %.3g\n",
              boostPairs, kPairs, worstBoost, worstClipper1);
}

}  // namespace
}  // namespace quodrel
