#pragma once
// The circle builders as they stood before the search was made cheaper, kept word
// for word (own namespace) beside the production builders; the parts that did not
// change (layout, candidates, scan, orientation) are the production ones.

#include <vector>

#include "geometry/circle_build.h"
#include "geometry/circle_build_engine.h"

namespace quodrel::reference {

namespace circle_build {
using quodrel::circle_build::BuilderCandidates;
using quodrel::circle_build::Circle;
using quodrel::circle_build::Layout;
using quodrel::circle_build::LoadSpots;
using quodrel::circle_build::Method;
using quodrel::circle_build::OrientFromSeed;
using quodrel::circle_build::PlaceSequentially;
using quodrel::circle_build::Spot;
using quodrel::circle_build::Spots;
using quodrel::circle_build::StoreSpots;
using quodrel::circle_build::TrialCandidates;

// ---- circle_build_engine.h
template <class Step, class Placed>
void Scan(const Layout& layout, Spots& spots, int first, int end, Step step, Placed onPlaced) {
  // A corner whose step failed can only succeed once one of its line partners is
  // placed, so it is passed over until then.
  std::vector<unsigned char> blocked(spots.size(), 0);
  for (;;) {
    int placed = -1;
    for (int k = first; k < end; ++k) {
      if (blocked[k] || layout.Name(k).empty() || layout.IsPlaced(spots, k)) continue;
      if (step(k)) {
        placed = k;
        break;
      }
      blocked[k] = 1;
    }
    if (placed < 0) return;
    for (int q : layout.Dependents(placed)) blocked[q] = 0;
    onPlaced(placed);
  }
}

void Choose(const Layout& layout, Spots& spots, int corner, const Spot& candidate, const std::vector<Circle>& circles,
            bool first);
double Trial(Method method, const Layout& layout, const Spots& spots, int end);
}  // namespace circle_build

void BuildFromLines(CPointArray& contour, int start, double x0, double y0, double x1, double y1, int n,
                    const CLineArray& lines, ProgressSink& progress = ProgressSink::Null());
void BuildFromLinesAB(CPointArray& contour, double xA, double yA, double xB, double yB, int n, const CLineArray& lines,
                      ProgressSink& progress = ProgressSink::Null());
void BuildFromLinesSequential(CPointArray& contour, int start, double x0, double y0, double x1, double y1, int n,
                              const CLineArray& lines, ProgressSink& progress = ProgressSink::Null());

}  // namespace quodrel::reference
