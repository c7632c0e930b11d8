#pragma once
// How pieces of film lie on the ceiling less the union of its holes, measured by
// Clipper 1 (which this program does not use): what they leave bare, what of them
// lies outside, what they cover twice, and whether an outline crosses itself.

#include <sstream>
#include <string>
#include <vector>

#include "clipper1_cover.h"

namespace quodrel::test {

// The contour's outline less the union of its holes.
inline ClipperLib::Paths Clipper1LessHoles(const CPointArray& contour) {
  const ClipperLib::Paths runs = Clipper1Runs(contour);
  std::vector<ClipperLib::Paths> holes;
  for (size_t h = 1; h < runs.size(); ++h) holes.push_back(Clipper1Region({runs[h]}));
  return Clipper1Combine(ClipperLib::ctDifference, Clipper1Region({runs[0]}), Clipper1Union(holes));
}

struct RegionCover {
  double Ceiling = 0;       // the ceiling less its holes (cm²)
  double Bare = 0;          // of it, what no piece covers
  double Outside = 0;       // of the pieces, what lies outside it
  double Twice = 0;         // what pieces cover more than once
  int CrossingItself = -1;  // the first piece whose outer run crosses itself; -1 none
  int Fallback = -1;        // the first piece made of the points of its band; -1 none
};

inline RegionCover MeasureRegionCover(const std::vector<const CFloatPointArray*>& pieces, const CPointArray& ceiling) {
  RegionCover cover;
  const ClipperLib::Paths whole = Clipper1LessHoles(ceiling);
  cover.Ceiling = Clipper1Area(whole);
  std::vector<ClipperLib::Paths> regions;
  double sum = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (cover.CrossingItself < 0 && CrossesItself(OuterRun(*pieces[i]))) cover.CrossingItself = static_cast<int>(i);
    if (cover.Fallback < 0 && !pieces[i]->Flag) cover.Fallback = static_cast<int>(i);
    regions.push_back(Clipper1Region(Clipper1Runs(*pieces[i])));
    sum += Clipper1Area(regions.back());
  }
  const ClipperLib::Paths covered = Clipper1Union(regions);
  cover.Twice = sum - Clipper1Area(covered);
  cover.Outside = Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, covered, whole));
  cover.Bare = Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, whole, covered));
  return cover;
}

inline RegionCover MeasureRegionCover(const CFloatPointArrayArray& pieces, const CPointArray& ceiling) {
  return MeasureRegionCover(std::vector<const CFloatPointArray*>(pieces.begin(), pieces.end()), ceiling);
}

// What is wrong with the cover ("" when the pieces tile the ceiling within the
// tolerance, cm²).
inline std::string CoverFaults(const RegionCover& cover, double tolerance) {
  std::ostringstream out;
  if (cover.Bare > tolerance) out << cover.Bare << " cm² bare; ";
  if (cover.Outside > tolerance) out << cover.Outside << " cm² outside; ";
  if (cover.Twice > tolerance) out << cover.Twice << " cm² covered twice; ";
  if (cover.CrossingItself >= 0) out << "piece " << cover.CrossingItself << " crosses itself; ";
  if (cover.Fallback >= 0) out << "piece " << cover.Fallback << " is a list of points; ";
  return out.str();
}

}  // namespace quodrel::test
