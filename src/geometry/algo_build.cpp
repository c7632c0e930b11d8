// The trilateration solver: distances, preparation, the structure check, the
// forward and backward passes and the entry the building driver calls.
#include "geometry/algo_build.h"

#include <algorithm>
#include <cmath>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"

namespace quodrel {

CAlgoBuild::CAlgoBuild(ProgressSink& progress) : progress_(progress) {}

// A negative n counts as 0. Every entry starts at 0, which IsUnknown treats as unknown.
void CAlgoBuild::Init(int n) {
  Count = n < 0 ? 0 : n;
  Dist.assign(static_cast<size_t>(Count) * static_cast<size_t>(Count), 0.0);
}

int CAlgoBuild::SetDistance(int i, int j, double d) {
  if (i < 0 || j < 0 || i >= Count || j >= Count) return 1;
  DistAt(i, j) = d;
  DistAt(j, i) = d;
  return 0;
}

double CAlgoBuild::GetX(int i) const { return i >= 0 && i < Count && i < static_cast<int>(X.size()) ? X[i] : 0; }
double CAlgoBuild::GetY(int i) const { return i >= 0 && i < Count && i < static_cast<int>(Y.size()) ? Y[i] : 0; }

// Only this build may give attempts up early. The flag is set back so that later Build and
// PlacePoints calls run every attempt to its end.
void CAlgoBuild::BuildCoordinates(const CLineArray& lines, CPointArray& contour) {
  keepsResultCode_ = false;
  Build(lines, contour);
  keepsResultCode_ = true;
}

bool CAlgoBuild::Build(const CLineArray& lines, CPointArray& contour) {
  Init(contour.GetCount());
  // Names are numbered from 1, hence the minus 1. A corner outside the contour makes SetDistance
  // return 1 and store nothing.
  for (const CLine* line : lines)
    SetDistance(PointNumberByName(line->P1) - 1, PointNumberByName(line->P2) - 1, line->Length);
  const int code = PlacePoints();
  for (int k = 0; k < Count; ++k) {
    CPoint* corner = contour.GetItem(k);
    corner->X = GetX(k);
    corner->Y = GetY(k);
  }
  return code == 2;
}

int CAlgoBuild::PlacePoints() {
  result_ = 0;
  Success = false;
  Prepare();
  // With no corners nothing is placed, and the result is 0.
  if (Count == 0) return result_;
  // With more than three corners, a failed structure check leaves Success false: corner 0 stays at
  // (0, 0) and the others at kUnset.
  if (Count == 3) {
    PlaceTriangle();
  } else if (StructureHolds()) {
    IndexKnownDistances();
    RunPasses();
    // The side ranges belong to this run; clearing the flag keeps the next run from taking them as
    // its own.
    sidesIndexed_ = false;
  }
  if (Success) Normalise();
  return result_;
}

void CAlgoBuild::Prepare() {
  const int n = Count;
  const auto size = static_cast<size_t>(n);
  X.assign(size, kUnset);
  Y.assign(size, kUnset);
  // Corner 0 is fixed before any attempt, so even a failed run reports it at the origin.
  if (n > 0) X[0] = Y[0] = 0;
  Placed.assign(size, 0);
  WorkX.assign(size, kUnset);
  WorkY.assign(size, kUnset);
  DiagonalCount.assign(size, 0);
  for (int i = 0; i < n; ++i) {
    // Starting at i + 2 skips the side to the next corner, and the pair (0, n - 1) is the closing
    // side. Only diagonals are counted: with 5 corners, (1, 3) counts for corners 1 and 3.
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing side
      if (IsUnknown(DistAt(i, j))) continue;
      ++DiagonalCount[i];
      ++DiagonalCount[j];
    }
  }
}

bool CAlgoBuild::StructureHolds() const {
  const int n = Count;
  if (n < 3) return false;
  if (IsUnknown(DistAt(n - 1, 0))) return false;
  int open = 0;
  for (int k = 0; k < n; ++k) {
    if (DiagonalCount[k] != 0) continue;
    const int prev = k == 0 ? n - 1 : k - 1;
    // A corner without diagonals can only be placed when the distance between its two neighbours
    // is known. At most one corner may lack it.
    if (IsUnknown(DistAt(prev, NextCorner(k)))) ++open;
  }
  return open <= 1;
}

void CAlgoBuild::IndexKnownDistances() {
  const int n = Count;
  orderedPairs_.clear();
  ascendingPairs_.clear();
  partners_.clear();
  partnerPair_.clear();
  const auto size = static_cast<size_t>(n);
  partnerStart_.assign(size + 1, 0);
  selfPair_.assign(size, -1);
  upperCursor_.assign(size, -1);
  // Every known pair gets a slot when its row is read first; the distances are
  // symmetric, so row i meets (j, i), j < i, as the next of j's later partners.
  int pairs = 0;
  for (int i = 0; i < n; ++i) {
    partnerStart_[i] = static_cast<int>(partners_.size());
    for (int j = 0; j < n; ++j) {
      const double d = DistAt(i, j);
      if (IsUnknown(d)) continue;
      const int id = j < i ? partnerPair_[static_cast<size_t>(upperCursor_[j]++)] : pairs++;
      orderedPairs_.push_back({i, j, d, id});
      if (i < j) ascendingPairs_.push_back({i, j, d, id});
      if (i == j) {
        selfPair_[i] = id;
        continue;
      }
      // The cursor starts at the corner's first partner with a higher number; later rows advance
      // it in ascending order, which matches their ids.
      if (j > i && upperCursor_[i] < 0) upperCursor_[i] = static_cast<int>(partners_.size());
      partners_.push_back(j);
      partnerPair_.push_back(id);
    }
  }
  partnerStart_[n] = static_cast<int>(partners_.size());
  // One slot per unordered pair, self pairs included.
  pairTerms_.assign(static_cast<size_t>(pairs), 0.0);
  placedOrder_.assign(size, -1);
  impliesDistances_.assign(size, 0);
  placedPartners_.assign(size, 0);
  // A bit per corner, 64 to a word: 100 corners take 2 words.
  ready_.assign((size + 63) / 64, 0);
  sideLow_.assign(size, 0);
  sideHigh_.assign(size, 0);
  // Bands about as high as the mean measured side.
  double sides = 0;
  int measured = 0;
  for (int k = 0; k < n; ++k) {
    const double d = DistAt(k, NextCorner(k));
    if (IsUnknown(d) || !std::isfinite(d)) continue;
    sides += d;
    ++measured;
  }
  // Measured sides of 300, 400 and 500 give bands 400 high. With no side measured, the height is
  // 1.
  bandHeight_ = measured > 0 && sides > 0 ? sides / measured : 1;
  // The bucket count is at least 16, otherwise twice the corner count.
  bands_.assign(std::max<size_t>(16, 2 * size), {});
  seenSide_.assign(size, 0);
  query_ = 0;
}

void CAlgoBuild::RunPasses() {
  const int n = Count;
  bestTotal_ = kUnset;
  int counter = 0;

  if (n > 10) progress_.SetPosition(0);
  for (int s = -1;;) {
    // Forward bases are the corners from 0 upward that have a diagonal. The first accepted attempt
    // ends the pass.
    if (s >= n - 3) break;
    ++s;
    // Progress spans both passes as counter / (2n) percent: with 25 corners the fifth step shows
    // 8.
    if (n > 20) progress_.SetPosition((100 * counter++) / (2 * n));
    while (s < n && DiagonalCount[s] < 1) ++s;
    if (s >= n - 1) break;
    if (Attempt(Direction::Forward, s)) break;
  }

  // The backward pass runs only when bestTotal_ is above 0.01.
  if (!(bestTotal_ > 0.01)) return;
  for (int m = n; m > 1;) {
    --m;
    if (n > 10) progress_.SetPosition((100 * counter++) / (2 * n));
    while (m >= 1 && DiagonalCount[m] < 1) --m;
    if (m == 0) break;
    if (Attempt(Direction::Backward, m)) break;
  }
}

void CAlgoBuild::PlaceTriangle() {
  // AB is laid up the Y axis and C is placed by the law of cosines at B. With a = 3, b = 4, c = 5
  // the cosine is 0, so C lands at (4, 3).
  if (IsUnknown(DistAt(0, 1))) return;
  const double a = WorkAt(0, 1);
  X[1] = 0;
  Y[1] = a;
  const double b = WorkAt(1, 2);
  const double c = WorkAt(0, 2);
  // B is placed already, but Success stays false, so the result is not normalised.
  if (IsUnknown(b) || IsUnknown(c)) return;
  const double cosine = (a * a + b * b - c * c) / (2 * a * b);
  // An impossible triangle, such as sides of 1, 1 and 3, places nothing more and returns 2.
  if (std::fabs(cosine) > 1) {
    result_ = 2;
    return;
  }
  const double alpha = std::acos(cosine);
  X[2] = X[1] + b * std::sin(alpha);
  Y[2] = Y[1] - b * std::cos(alpha);
  Success = true;
}

void CAlgoBuild::Normalise() {
  const int n = Count;
  // Corner 0 to the origin and corner 1 straight above it.
  const double theta = X[1] == X[0] && Y[1] == Y[0] ? 0 : -Atan2(X[1] - X[0], Y[1] - Y[0]);
  if (theta != 0) {
    const double x0 = X[0];
    const double y0 = Y[0];
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    for (int k = 0; k < n; ++k) {
      const double x = X[k] - x0;
      const double y = Y[k] - y0;
      X[k] = x * c + y * s;
      Y[k] = y * c - x * s;
    }
  }
  // Clockwise: a contour that turns left on the whole is mirrored about the vertical
  // through corner 0 (the closing side takes no part in the sum).
  if (n > 3) {
    // The direction of the side from k - 1 to k; a side of zero length counts as 0.
    const auto direction = [&](int k) {
      const double dx = X[k] - X[k - 1];
      const double dy = Y[k] - Y[k - 1];
      return dx == 0 && dy == 0 ? 0.0 : Atan2(dy, dx);
    };
    double turning = 0;
    double previous = direction(1);
    for (int k = 2; k < n; ++k) {
      const double current = direction(k);
      double d = current - previous;
      // Each turn is brought into (-π, π], so a step across the ±π cut does not count as a full
      // turn.
      if (d > M_PI)
        d -= 2 * M_PI;
      else if (d < -M_PI)
        d += 2 * M_PI;
      turning += d;
      previous = current;
    }
    // After the rotation corners 0 and 1 share their X, so only corners 2 on are reflected.
    if (turning > 0)
      for (int k = 2; k < n; ++k) X[k] = 2 * X[0] - X[k];
  }
  // Touch both axes from the positive side.
  double minX = X[0];
  double minY = Y[0];
  for (int k = 1; k < n; ++k) {
    minX = std::min(minX, X[k]);
    minY = std::min(minY, Y[k]);
  }
  for (int k = 0; k < n; ++k) {
    X[k] -= minX;
    Y[k] -= minY;
  }
}

}  // namespace quodrel
