#pragma once
// The trilateration solver: places the corners of an n-corner contour from the
// known distances between them (sides and diagonals).
//
// One side is laid as a base at (0, 0)-(0, L); the other corners are placed one at a
// time by the law of cosines from two corners already placed, choosing between the
// two mirror positions by the relative misfit of every known distance and refusing
// positions whose sides cross. Every usable base side is tried, first forward around
// the contour and then backward; the best complete placement is turned so that AB
// points up, the corners run clockwise and the smallest X and Y are 0.
//
// Corner k is the corner whose name has number k + 1 (A is 0); side k joins corners
// k and k + 1, the closing side corners n - 1 and 0. Distances are in centimetres; a
// distance that is not greater than 0, not a number, or exactly kUnset is unknown.

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/numbers.h"
#include "platform/progress.h"

namespace quodrel {

class CLineArray;
class CPointArray;

class CAlgoBuild {
 public:
  // Progress (0..100) is reported for more than 10 corners.
  explicit CAlgoBuild(ProgressSink& progress = ProgressSink::Null());

  // n corners, no distance known.
  void Init(int n);
  // Stores d for the pair (both orders); 1, storing nothing, when i or j is outside
  // the corners, else 0.
  int SetDistance(int i, int j, double d);
  // Runs the construction; 2 when some triangle it tried cannot exist, else 0. The
  // coordinates are then read with GetX and GetY: corner 0 at (0, 0) and the others
  // at kUnset when no complete placement was found.
  int PlacePoints();
  double GetX(int i) const;
  double GetY(int i) const;

  // Whether two sides of the attempt in progress cross (every corner placed).
  bool HasCrossingSides() const;
  // Whether a side at corner pos crosses a side that shares no corner with it, pos
  // counting as placed; only sides with both ends placed take part.
  bool SidesCrossAt(int pos);

  // Init with the contour's corner count, the measured lengths of the lines (a line
  // naming a corner outside the contour is ignored, a later line for a pair replaces
  // an earlier one), PlacePoints, and the coordinates into the contour's corners.
  // True when PlacePoints returned 2.
  bool Build(const CLineArray& lines, CPointArray& contour);
  // Build for a caller that reads only the coordinates: an attempt whose misfit can
  // no longer beat the best one is given up early, so whether some later triangle of
  // it could not exist is not found out. The coordinates are those of Build.
  void BuildCoordinates(const CLineArray& lines, CPointArray& contour);

  static bool IsUnknown(double d) { return !(d > 0) || d == kUnset; }
  // The two-argument arctangent.
  static double Atan2(double y, double x) { return std::atan2(y, x); }

 private:
  enum class Direction { Forward, Backward };

  // The known distances of the passes: the misfit sums run over these in the order
  // in which a walk over the whole matrix would meet them, so they add the same terms
  // in the same order while skipping the unknown entries.
  struct KnownPair {
    int i;
    int j;
    double d;
    int id = -1;  // the pair's slot in pairTerms_, shared by (i, j) and (j, i)
  };

  double& DistAt(int i, int j) { return Dist[Index(i, j)]; }
  double DistAt(int i, int j) const { return Dist[Index(i, j)]; }
  // The measured distance, kUnset where it is unknown.
  double WorkAt(int i, int j) const {
    const double d = DistAt(i, j);
    return IsUnknown(d) ? kUnset : d;
  }
  size_t Index(int i, int j) const {
    return static_cast<size_t>(i) * static_cast<size_t>(Count) + static_cast<size_t>(j);
  }
  int NextCorner(int k) const { return k + 1 == Count ? 0 : k + 1; }
  int PrevCorner(int k) const { return k == 0 ? Count - 1 : k - 1; }

  void Prepare();
  void PlaceTriangle();
  bool StructureHolds() const;
  void IndexKnownDistances();
  void RunPasses();
  // One attempt from the base side; true when it is accepted, which ends the pass.
  bool Attempt(Direction direction, int base);
  void ResetAttempt();
  // Steps from pos, in the pass's direction, to the next corner that has two placed
  // partners and is not placed itself (0: pos is one); -1 when there is none.
  int StepsToReadyCorner(Direction direction, int pos) const;
  // Tries to place pos from two placed corners; true when pos was placed.
  bool PlacementStep(Direction direction, int pos);
  void MarkPlaced(Direction direction, int pos, bool storesImplied);
  // The distance of two placed corners in the attempt: the measured one, or the one
  // implied when the later of the two was placed from a best position (forward it
  // is kept for the pair (earlier, later), backward for (later, earlier)); kUnset
  // when neither is known.
  double AttemptDistance(Direction direction, int i, int j) const;
  // |d - |P_i P_j|| * 100 / d.
  double Term(const KnownPair& pair) const {
    const double dx = WorkX[pair.i] - WorkX[pair.j];
    const double dy = WorkY[pair.i] - WorkY[pair.j];
    return std::fabs(pair.d - std::sqrt(dx * dx + dy * dy)) * 100 / pair.d;
  }
  // The misfit of pos's position as far as the choice of a position reads it: the
  // same integer part and the same side of 0.01 as PositionMisfit.
  double DecidingMisfit(Direction direction, int pos) const;
  double PositionMisfit(Direction direction, int pos) const;
  double CompleteMisfit() const;
  // Whether the attempt in progress is bound to be refused: the terms of its placed
  // pairs already add up to at least the best misfit (and 0.001), whatever the
  // corners still to come add.
  bool CannotWin() const;
  bool SidesCross(int a, int b) const;
  void MarkSide(int k);
  bool SideHeightsMeet(int a, int b) const;
  long long Band(double y) const;
  void Normalise();

  ProgressSink& progress_;
  int result_ = 0;
  bool keepsResultCode_ = true;  // every attempt runs to its end (see BuildCoordinates)
  double bestTotal_ = 0;         // misfit of the best complete placement so far

  // The solver's state, in the order of its description; n x n matrices row by row.
  std::vector<unsigned char> Placed;  // placed in the attempt in progress
  std::vector<double> X, Y;           // result coordinates
  std::vector<double> WorkX, WorkY;   // coordinates of the attempt in progress
  std::vector<double> Dist;           // measured distances; 0 where nothing was given
  // Dist with kUnset for the unknown ones is read through WorkAt; the distances an
  // attempt implies from placed corners are derived when read (AttemptDistance).
  std::vector<int> DiagonalCount;  // known distances to corners that are not neighbours
  int Count = 0;
  bool Success = false;

  std::vector<KnownPair> orderedPairs_;    // every (i, j) with a known distance, row by row
  std::vector<KnownPair> ascendingPairs_;  // those with i < j
  std::vector<int> partnerStart_;          // per corner, its run in partners_ (n + 1 entries)
  std::vector<int> partners_;              // other corners at a known distance, ascending
  std::vector<int> partnerPair_;           // the pair of each entry of partners_
  std::vector<int> selfPair_;              // per corner, the pair of a distance to itself, or -1
  std::vector<int> upperCursor_;           // per corner, while indexing: its next pair with a later corner
  std::vector<double> pairTerms_;          // misfit terms of the placed pairs of the attempt
  int placedCount_ = 0;

  // Per attempt: the order in which the corners were placed, whether a corner's
  // placement implied distances to the corners placed before it, how many of its
  // partners are placed, and the corners ready for a placement step (unplaced with
  // two placed partners) as a bit set.
  std::vector<int> placedOrder_;
  std::vector<unsigned char> impliesDistances_;
  std::vector<int> placedPartners_;
  std::vector<unsigned long long> ready_;
  // The misfit terms of the placed pairs summed as the position misfit counts them
  // (forward both orders and the distances of a corner to itself, backward i < j).
  double placedMisfit_ = 0;
  // The same terms once each (pairs i < j), as the complete misfit adds them.
  double placedTotal_ = 0;
  // The height range of every side whose ends are placed (an empty range otherwise);
  // two sides can only cross where their ranges meet. Off when a coordinate is not
  // a finite number.
  std::vector<double> sideLow_, sideHigh_;
  // The placed sides by height: bucket b holds the sides whose range meets a band
  // [i h, (i + 1) h) with i mod the bucket count = b.
  double bandHeight_ = 1;
  std::vector<std::vector<int>> bands_;
  std::vector<int> seenSide_;  // the query in which a side was last looked at
  int query_ = 0;
  bool finiteCoordinates_ = true;
  bool sidesIndexed_ = false;  // the ranges belong to the attempt in progress
  std::vector<int> scratch_;   // the placed partners of the corner being placed
};

}  // namespace quodrel
