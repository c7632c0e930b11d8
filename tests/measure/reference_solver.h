#pragma once
// The contour construction as it stood before the search was made cheaper, kept
// word for word (own namespace) so that the tests can hold the faster code to
// the same corners, misfits and texts bit for bit.
#include <cstddef>
#include <vector>

#include "platform/progress.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"

namespace quodrel::reference {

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

  static bool IsUnknown(double d);
  // The two-argument arctangent.
  static double Atan2(double y, double x);

 private:
  enum class Direction { Forward, Backward };

  // The known distances of the passes: the misfit sums run over these in the order
  // in which a walk over the whole matrix would meet them, so they add the same terms
  // in the same order while skipping the unknown entries.
  struct KnownPair {
    int i;
    int j;
    double d;
  };

  double& DistAt(int i, int j) { return Dist[Index(i, j)]; }
  double DistAt(int i, int j) const { return Dist[Index(i, j)]; }
  double& WorkAt(int i, int j) { return Work[Index(i, j)]; }
  double WorkAt(int i, int j) const { return Work[Index(i, j)]; }
  size_t Index(int i, int j) const {
    return static_cast<size_t>(i) * static_cast<size_t>(Count) + static_cast<size_t>(j);
  }
  int NextCorner(int k) const { return k + 1 == Count ? 0 : k + 1; }

  void Prepare();
  void PlaceTriangle();
  bool StructureHolds() const;
  void IndexKnownDistances();
  void RunPasses();
  // One attempt from the base side; true when it is accepted, which ends the pass.
  bool Attempt(Direction direction, int base);
  // Tries to place pos from two placed corners; true when pos was placed.
  bool PlacementStep(Direction direction, int pos);
  void MarkPlaced(int pos);
  double Term(const KnownPair& pair) const;
  double PositionMisfit(Direction direction, int pos) const;
  double CompleteMisfit() const;
  bool SidesCross(int a, int b) const;
  void Normalise();

  ProgressSink& progress_;
  int result_ = 0;
  double bestTotal_ = 0;  // misfit of the best complete placement so far

  // The solver's state, in the order of its description; n x n matrices row by row.
  std::vector<unsigned char> Placed;  // placed in the attempt in progress
  std::vector<double> X, Y;           // result coordinates
  std::vector<double> WorkX, WorkY;   // coordinates of the attempt in progress
  std::vector<double> Dist;           // measured distances; 0 where nothing was given
  std::vector<double> Work;           // Dist with kUnset for unknown ones, plus implied distances
  std::vector<int> DiagonalCount;     // known distances to corners that are not neighbours
  int Count = 0;
  bool Success = false;

  std::vector<KnownPair> orderedPairs_;    // every (i, j) with a known distance, row by row
  std::vector<KnownPair> ascendingPairs_;  // those with i < j
  std::vector<int> partnerStart_;          // per corner, its run in partners_ (n + 1 entries)
  std::vector<int> partners_;              // other corners at a known distance, ascending
  std::vector<double> initialWork_;        // Work at the start of every attempt
  std::vector<double> terms_;              // misfit terms of the placed pairs of the attempt
  int placedCount_ = 0;
};

}  // namespace quodrel::reference
