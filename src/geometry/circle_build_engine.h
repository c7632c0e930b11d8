#pragma once
// The working parts of the circle builders. A build works on the positions of the
// corners (Spot, the fields of a corner that the builders change) and on a layout
// that resolves, once per build, which corners the lines join. Trial completions
// copy the spots instead of the corner objects.

#include <cmath>
#include <string>
#include <vector>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/progress.h"

namespace quodrel::circle_build {

// The positions of a corner or of a candidate (field names as in CPoint).
struct Spot {
  double X = kUnset;
  double Y = kUnset;
  double X2 = kUnset;
  double Y2 = kUnset;
  bool HasAlt = false;
  bool Swapped = false;

  // CPoint::SwapPositions.
  void SwapPositions();
  // Takes another spot's positions and HasAlt (Swapped stays).
  void TakePositions(const Spot& other);
};
using Spots = std::vector<Spot>;

// A usable line of the corner being placed: the circle around its other end.
struct Circle {
  int centre;     // index of the other end
  double radius;  // the measured length
  int line;       // index in the line list
};

// Which corners the lines join, resolved by name once: a line end is the first
// corner of that name, as a look-up by name finds it.
class Layout {
 public:
  Layout(const CPointArray& contour, const CLineArray& lines);

  int Count() const { return static_cast<int>(names_.size()); }
  const std::string& Name(int k) const { return names_[k]; }
  const CLineArray& Lines() const { return lines_; }
  // The corner of a line end (-1: no corner of that name).
  int End1(int line) const { return ends_[line].first; }
  int End2(int line) const { return ends_[line].second; }

  // Whether the spot of corner k counts as placed (CPoint::IsUnknown is false).
  bool IsPlaced(const Spots& spots, int k) const {
    return !names_[k].empty() && spots[k].X != kUnset && spots[k].Y != kUnset;
  }
  // The usable lines of corner k, in list order.
  void UsableLines(const Spots& spots, int k, std::vector<Circle>& circles) const;
  // The corners whose usable lines can change when corner k is placed.
  const std::vector<int>& Dependents(int k) const { return dependents_[k]; }

 private:
  struct Through {
    int line;
    int other;  // the other end's corner, -1 when the contour has none of that name
  };
  const CLineArray& lines_;
  std::vector<std::string> names_;
  std::vector<std::pair<int, int>> ends_;
  std::vector<std::vector<Through>> through_;  // per corner, the lines with its name at an end
  std::vector<std::vector<int>> dependents_;
};

Spots LoadSpots(const CPointArray& contour);
void StoreSpots(const Spots& spots, CPointArray& contour);

// The three ways of placing a corner.
enum class Method { BestTrial, BestTrialAB, Sequential };

// Places the unplaced corners of spots[first, end): repeatedly the lowest-index
// corner whose placement step succeeds (the scan that starts again from the first
// corner after every placement), until a whole scan places nothing. Corners without
// a name are passed over.
template <class Step, class Placed>
void Scan(const Layout& layout, Spots& spots, int first, int end, Step step, Placed onPlaced) {
  // A corner whose step failed can only succeed once one of its line partners is
  // placed, so it is passed over until then. The corners still open to a step
  // (named, unplaced, not passed over) are kept as a bit set, so that the next one
  // in index order is found without walking past the others.
  std::vector<unsigned long long> open((spots.size() + 63) / 64, 0);
  const auto openUp = [&](int k) {
    if (k >= first && k < end && !layout.Name(k).empty() && !layout.IsPlaced(spots, k))
      open[static_cast<size_t>(k) / 64] |= 1ULL << (k % 64);
  };
  const auto close = [&](int k) { open[static_cast<size_t>(k) / 64] &= ~(1ULL << (k % 64)); };
  // The first open corner at from or after it, -1 when there is none.
  const auto nextOpen = [&](int from) {
    for (size_t w = static_cast<size_t>(from) / 64; w < open.size(); ++w) {
      unsigned long long bits = open[w];
      if (w == static_cast<size_t>(from) / 64) bits &= ~0ULL << (from % 64);
      if (bits) return static_cast<int>(w * 64) + __builtin_ctzll(bits);
    }
    return -1;
  };
  for (int k = first; k < end; ++k) openUp(k);
  if (first >= end) return;
  for (int k = nextOpen(first); k >= 0;) {
    close(k);
    if (!step(k)) {
      k = k + 1 < end ? nextOpen(k + 1) : -1;
      continue;
    }
    for (int q : layout.Dependents(k)) openUp(q);
    onPlaced(k);
    k = nextOpen(first);
  }
}

// The candidates of the builders: every pair of usable lines, the substitute point
// where two circles do not meet.
void BuilderCandidates(const Layout& layout, const Spots& spots, const std::vector<Circle>& circles,
                       std::vector<Spot>& candidates);
// The candidates of the trial completions: intersections only, one per position at
// 0.1.
void TrialCandidates(const Spots& spots, const std::vector<Circle>& circles, std::vector<Spot>& candidates);
// The sequential step's candidate: the first pair that gives a point (the
// substitute point only with approach set), oriented by the order of the corners.
bool SequentialCandidate(const Spots& spots, int corner, const std::vector<Circle>& circles, bool approach,
                         Spot& candidate);
// Puts the corner at the sequential step's candidate; false when there is none.
bool PlaceSequentially(Spots& spots, int corner, const std::vector<Circle>& circles, bool approach);

// The polygon of the placed corners in index order, kept while a trial places
// corner after corner, so that the choice between two points of a corner need not
// walk every corner for the areas. Its sum X_k (Y_prev - Y_next) is updated as
// corners join, with a bound of how far it can lie from the exact sum.
class PlacedRing {
 public:
  PlacedRing(const Layout& layout, const Spots& spots);
  // Corner k, placed at its position, joins the ring.
  void Join(const Layout& layout, const Spots& spots, int k);
  // How the areas of the placed corners compare with corner k (not in the ring)
  // at its position and at its second position: -1 when the first is surely the
  // smaller, 1 when it is surely the larger, 0 when the rounding of the sums leaves
  // it open (or the ring cannot tell).
  int CompareAreas(const Layout& layout, const Spots& spots, int k) const;

 private:
  bool Holds(int k) const;
  // The next ring corner after k (direction 1) or before it (-1), cyclically.
  int Neighbour(int k, int direction) const;

  std::vector<unsigned long long> placed_;
  int count_ = 0;
  double sum_ = 0;
  double error_ = 0;  // the sum lies within this of the exact sum
  double maxX_ = 0;   // the largest |X| and |Y| of the ring's corners
  double maxY_ = 0;
  bool usable_ = true;  // every coordinate finite
};

// ChooseCandidate on spots; the lines are the corner's usable lines. A ring of the
// placed corners, when given, decides the areas where it can.
void Choose(const Layout& layout, Spots& spots, int corner, const Spot& candidate, const std::vector<Circle>& circles,
            bool first, const PlacedRing* ring = nullptr);

// Mirrors the contour about the y axis unless a ray from x = 1 to the right, at a
// height between the seed corners' that no corner has, crosses it an odd number
// of times; upperSeed is the seed corner after the start corner.
void OrientFromSeed(CPointArray& contour, int upperSeed);

// A corner that a trial placed, and where.
struct Placement {
  int corner;
  double x;
  double y;
};

// The misfit of completing a copy of the spots (corners up to end examined). A
// trial whose misfit is bound to exceed limit may stop early and give +infinity.
// placements, when given, receives the corners the trial placed in their order.
double Trial(Method method, const Layout& layout, const Spots& spots, int end, double limit = HUGE_VAL,
             std::vector<Placement>* placements = nullptr);

// The least misfit any completion of the layout can have: every line at the
// multiple of 0.1 nearest its length, summed as a trial sums. A trial's misfit is
// never below it. -infinity when a line's length is not positive or too large for
// whole tenths.
double LeastMisfit(const Layout& layout);

}  // namespace quodrel::circle_build
