#pragma once
// Covers measured by Clipper 1, which this program does not use: the region of a
// piece (its outer run less its inner runs) or of a ceiling (its outline less its
// holes), unions, differences and areas, and whether an outline crosses itself.

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <vector>

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel::test {

// Clipper 1 works on integers: coordinates in millionths of a centimetre.
constexpr double kClipper1Scale = 1e6;

inline ClipperLib::IntPoint Clipper1Point(double x, double y) {
  return {static_cast<ClipperLib::cInt>(std::llround(x * kClipper1Scale)),
          static_cast<ClipperLib::cInt>(std::llround(y * kClipper1Scale))};
}

// A piece's runs: the outer run, then each inner run (starting at a flagged point).
inline ClipperLib::Paths Clipper1Runs(const CFloatPointArray& piece) {
  ClipperLib::Paths paths(1);
  for (int i = 0; i < piece.GetCount(); ++i) {
    if (i > 0 && piece[i]->Flag) paths.emplace_back();
    paths.back().push_back(Clipper1Point(piece[i]->X, piece[i]->Y));
  }
  return paths;
}

// A contour's outline and its holes (inner contours of three corners or more).
inline ClipperLib::Paths Clipper1Runs(const CPointArray& contour) {
  ClipperLib::Paths paths(1);
  for (const CPoint* c : contour) paths[0].push_back(Clipper1Point(c->X, c->Y));
  for (const CPointArray* inner : *contour.InnerContours) {
    if (inner->GetCount() < 3) continue;
    paths.emplace_back();
    for (const CPoint* c : *inner) paths.back().push_back(Clipper1Point(c->X, c->Y));
  }
  return paths;
}

// op over subject and clip, both read even-odd (so runs inside runs are holes).
inline ClipperLib::Paths Clipper1Combine(ClipperLib::ClipType op, const ClipperLib::Paths& subject,
                                         const ClipperLib::Paths& clip) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(subject, ClipperLib::ptSubject, true);
  if (!clip.empty()) clipper.AddPaths(clip, ClipperLib::ptClip, true);
  ClipperLib::Paths out;
  clipper.Execute(op, out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  return out;
}

// The region the runs cover read even-odd.
inline ClipperLib::Paths Clipper1Region(const ClipperLib::Paths& runs) {
  return Clipper1Combine(ClipperLib::ctUnion, runs, {});
}

// The union of regions (each already resolved), read non-zero.
inline ClipperLib::Paths Clipper1Union(const std::vector<ClipperLib::Paths>& regions) {
  ClipperLib::Clipper clipper;
  for (const ClipperLib::Paths& region : regions) clipper.AddPaths(region, ClipperLib::ptSubject, true);
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return out;
}

inline double Clipper1Area(const ClipperLib::Path& path) {
  return std::fabs(ClipperLib::Area(path)) / (kClipper1Scale * kClipper1Scale);
}

// The area of a resolved region (outer paths count, holes subtract).
inline double Clipper1Area(const ClipperLib::Paths& region) {
  double area = 0;
  for (const ClipperLib::Path& path : region) area += ClipperLib::Area(path);
  return std::fabs(area) / (kClipper1Scale * kClipper1Scale);
}

// The extent of the path along Y.
inline double Clipper1Height(const ClipperLib::Path& path) {
  if (path.empty()) return 0;
  ClipperLib::cInt low = path.front().Y, high = low;
  for (const ClipperLib::IntPoint& p : path) low = std::min(low, p.Y), high = std::max(high, p.Y);
  return static_cast<double>(high - low) / kClipper1Scale;
}

// A part of a region: its area less its holes, and its extent along Y.
struct Clipper1Part {
  double Area = 0;
  double Height = 0;
};

// The parts of a resolved region, apart where they meet along no width (pieces
// computed separately share their edges only up to rounding, which joins the parts
// they leave between them by corridors of no area): the region opened by `apart`
// (a thousandth of a centimetre unless given), each part less its holes.
inline std::vector<Clipper1Part> Clipper1Parts(const ClipperLib::Paths& region, double apart = 0.001) {
  ClipperLib::ClipperOffset inward;
  inward.AddPaths(region, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths shrunk;
  inward.Execute(shrunk, -apart * kClipper1Scale);
  ClipperLib::ClipperOffset outward;
  outward.AddPaths(shrunk, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::PolyTree opened;
  outward.Execute(opened, apart * kClipper1Scale);
  std::vector<Clipper1Part> parts;
  for (const ClipperLib::PolyNode* node = opened.GetFirst(); node; node = node->GetNext()) {
    if (node->IsHole() || node->Contour.empty()) continue;
    Clipper1Part part;
    part.Area = Clipper1Area(node->Contour);
    for (const ClipperLib::PolyNode* hole : node->Childs) part.Area -= Clipper1Area(hole->Contour);
    part.Height = Clipper1Height(node->Contour);
    parts.push_back(part);
  }
  return parts;
}

// The areas of the parts of a resolved region (as Clipper1Parts).
inline std::vector<double> Clipper1PartsApart(const ClipperLib::Paths& region) {
  std::vector<double> areas;
  for (const Clipper1Part& part : Clipper1Parts(region)) areas.push_back(part.Area);
  return areas;
}

// Whether two edges of the run that do not follow each other cross inside both.
template <class Point>
bool CrossesItself(const std::vector<Point>& run) {
  const size_t n = run.size();
  constexpr double kTolerance = 1e-6;
  const auto turn = [](const Point& a, const Point& b, const Point& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
  };
  const auto apart = [](double u, double v) {
    return (u > kTolerance && v < -kTolerance) || (u < -kTolerance && v > kTolerance);
  };
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing edge follows the first
      const Point &a = run[i], &b = run[(i + 1) % n], &c = run[j], &d = run[(j + 1) % n];
      if (apart(turn(a, b, c), turn(a, b, d)) && apart(turn(c, d, a), turn(c, d, b))) return true;
    }
  return false;
}

// The outer run of a piece: its points up to the first flagged one after the first.
inline std::vector<CFloatPoint> OuterRun(const CFloatPointArray& piece) {
  std::vector<CFloatPoint> run;
  for (int i = 0; i < piece.GetCount() && (i == 0 || !piece[i]->Flag); ++i) run.push_back(*piece[i]);
  return run;
}

}  // namespace quodrel::test
