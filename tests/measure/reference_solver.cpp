// The solver as it stood before (see reference_solver.h).
#include "reference_solver.h"

#include <algorithm>
#include <cmath>

#include "geometry/shared_functions.h"
#include "platform/numbers.h"

namespace quodrel::reference {

// ---- algo_build.cpp

CAlgoBuild::CAlgoBuild(ProgressSink& progress) : progress_(progress) {}

// Zero, negative and NaN lengths all count as unknown, since !(d > 0) holds for each, as does
// kUnset. This lets Dist keep 0 for pairs never given.
bool CAlgoBuild::IsUnknown(double d) { return !(d > 0) || d == kUnset; }

double CAlgoBuild::Atan2(double y, double x) { return std::atan2(y, x); }

// A negative n gives zero corners. The matrix is Count × Count, row by row, all 0, so every pair
// starts unknown.
void CAlgoBuild::Init(int n) {
  Count = n < 0 ? 0 : n;
  Dist.assign(static_cast<size_t>(Count) * static_cast<size_t>(Count), 0.0);
}

// Both entries are written so the matrix stays symmetric. i == j is accepted and lands on the
// diagonal, which MarkPlaced also scores.
int CAlgoBuild::SetDistance(int i, int j, double d) {
  if (i < 0 || j < 0 || i >= Count || j >= Count) return 1;
  DistAt(i, j) = d;
  DistAt(j, i) = d;
  return 0;
}

// An index out of range, or a call before Prepare has sized X and Y, yields 0.
double CAlgoBuild::GetX(int i) const { return i >= 0 && i < Count && i < static_cast<int>(X.size()) ? X[i] : 0; }
double CAlgoBuild::GetY(int i) const { return i >= 0 && i < Count && i < static_cast<int>(Y.size()) ? Y[i] : 0; }

bool CAlgoBuild::Build(const CLineArray& lines, CPointArray& contour) {
  Init(contour.GetCount());
  for (const CLine* line : lines)
    SetDistance(PointNumberByName(line->P1) - 1, PointNumberByName(line->P2) - 1, line->Length);
  const int code = PlacePoints();
  // The corners are written back whatever the outcome, so a failed run leaves corner 0 at (0, 0)
  // and the rest at kUnset.
  for (int k = 0; k < Count; ++k) {
    CPoint* corner = contour.GetItem(k);
    corner->X = GetX(k);
    corner->Y = GetY(k);
  }
  return code == 2;
}

int CAlgoBuild::PlacePoints() {
  // Both flags are reset because the object can be reused; the three-corner case skips the
  // structure check and the passes.
  result_ = 0;
  Success = false;
  Prepare();
  if (Count == 0) return result_;
  if (Count == 3) {
    PlaceTriangle();
  } else if (StructureHolds()) {
    IndexKnownDistances();
    RunPasses();
  }
  if (Success) Normalise();
  return result_;
}

// Every attempt restarts from initialWork_, the snapshot taken here with unknown entries turned to
// kUnset. DiagonalCount counts known lengths between corners that are not neighbours. For example,
// a square with only the diagonal 0–2 gives {1, 0, 1, 0}.
void CAlgoBuild::Prepare() {
  const int n = Count;
  const auto size = static_cast<size_t>(n);
  X.assign(size, kUnset);
  Y.assign(size, kUnset);
  if (n > 0) X[0] = Y[0] = 0;
  Placed.assign(size, 0);
  WorkX.assign(size, kUnset);
  WorkY.assign(size, kUnset);
  Work = Dist;
  for (double& d : Work)
    if (IsUnknown(d)) d = kUnset;
  initialWork_ = Work;
  DiagonalCount.assign(size, 0);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing side
      if (IsUnknown(DistAt(i, j))) continue;
      ++DiagonalCount[i];
      ++DiagonalCount[j];
    }
  }
}

// A corner with no diagonal is open when the length between its two neighbours is also unknown. In
// the square with diagonal 0–2, corners 1 and 3 both see 0–2 known, so open is 0 and the structure
// holds.
bool CAlgoBuild::StructureHolds() const {
  const int n = Count;
  if (n < 3) return false;
  if (IsUnknown(DistAt(n - 1, 0))) return false;
  int open = 0;
  for (int k = 0; k < n; ++k) {
    if (DiagonalCount[k] != 0) continue;
    const int prev = k == 0 ? n - 1 : k - 1;
    if (IsUnknown(DistAt(prev, NextCorner(k)))) ++open;
  }
  return open <= 1;
}

// partners_ holds, per corner, the corners at a known length in ascending order, the corner itself
// excluded. The closing entry partnerStart_[n] lets partnerStart_[pos + 1] bound the last corner's
// run too.
void CAlgoBuild::IndexKnownDistances() {
  const int n = Count;
  orderedPairs_.clear();
  ascendingPairs_.clear();
  partners_.clear();
  partnerStart_.assign(static_cast<size_t>(n) + 1, 0);
  for (int i = 0; i < n; ++i) {
    partnerStart_[i] = static_cast<int>(partners_.size());
    for (int j = 0; j < n; ++j) {
      const double d = DistAt(i, j);
      if (IsUnknown(d)) continue;
      orderedPairs_.push_back({i, j, d});
      if (i < j) ascendingPairs_.push_back({i, j, d});
      if (i != j) partners_.push_back(j);
    }
  }
  partnerStart_[n] = static_cast<int>(partners_.size());
  terms_.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0.0);
}

void CAlgoBuild::RunPasses() {
  const int n = Count;
  bestTotal_ = kUnset;
  int counter = 0;

  if (n > 10) progress_.SetPosition(0);
  // Bases run from corner 0 up to n − 3 before skipping. A skip may carry s to n − 2, whose upper
  // corner n − 1 exists, while n − 1 itself is refused.
  for (int s = -1;;) {
    if (s >= n - 3) break;
    ++s;
    // Both passes share counter over 2n, since each pass can try up to n bases. For n = 25, the
    // fifth attempt reports 100·4/50 = 8.
    if (n > 20) progress_.SetPosition((100 * counter++) / (2 * n));
    while (s < n && DiagonalCount[s] < 1) ++s;
    if (s >= n - 1) break;
    if (Attempt(Direction::Forward, s)) break;
  }

  // The backward pass runs only when the best total left by the forward pass is above 0.01.
  if (!(bestTotal_ > 0.01)) return;
  for (int m = n; m > 1;) {
    --m;
    if (n > 10) progress_.SetPosition((100 * counter++) / (2 * n));
    while (m >= 1 && DiagonalCount[m] < 1) --m;
    if (m == 0) break;
    if (Attempt(Direction::Backward, m)) break;
  }
}

// Corner 1 goes on the positive y axis, and corner 2 is found by the law of cosines at corner 1.
// For a = 3, b = 4, c = 5 the cosine is 0, alpha is π/2, and corner 2 lands at (4, 3). A cosine
// outside [−1, 1] means the three lengths break the triangle inequality.
void CAlgoBuild::PlaceTriangle() {
  if (IsUnknown(DistAt(0, 1))) return;
  const double a = WorkAt(0, 1);
  X[1] = 0;
  Y[1] = a;
  const double b = WorkAt(1, 2);
  const double c = WorkAt(0, 2);
  // Corner 1 is already set here, but Success stays false, so Normalise does not run.
  if (IsUnknown(b) || IsUnknown(c)) return;
  const double cosine = (a * a + b * b - c * c) / (2 * a * b);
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
      if (d > M_PI)
        d -= 2 * M_PI;
      else if (d < -M_PI)
        d += 2 * M_PI;
      turning += d;
      previous = current;
    }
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
  // After the shift the smallest x and y are exactly 0 and no coordinate is negative.
  for (int k = 0; k < n; ++k) {
    X[k] -= minX;
    Y[k] -= minY;
  }
}

// ---- algo_build_attempt.cpp

bool CAlgoBuild::Attempt(Direction direction, int base) {
  const int n = Count;
  const bool forward = direction == Direction::Forward;
  std::fill(Placed.begin(), Placed.end(), 0);
  // Distances implied by an earlier attempt depend on that attempt's placements, so they must not
  // leak into this one.
  Work = initialWork_;  // distances implied in earlier attempts are dropped
  std::fill(WorkX.begin(), WorkX.end(), kUnset);
  std::fill(WorkY.begin(), WorkY.end(), kUnset);
  placedCount_ = 0;

  // The base side: forward corner s at the origin and s + 1 above it, backward m
  // at the origin and m - 1 above it; an unknown length is laid as it is (kUnset).
  const int origin = base;
  const int upper = forward ? base + 1 : base - 1;
  WorkX[origin] = 0;
  WorkY[origin] = 0;
  WorkX[upper] = 0;
  WorkY[upper] = forward ? WorkAt(base, base + 1) : WorkAt(base - 1, base);
  MarkPlaced(origin);
  MarkPlaced(upper);

  // The walk starts past the upper corner and wraps. Forward with n = 5 and base 3, upper is 4 and
  // pos starts at 0.
  int pos = forward ? (base + 2 >= n ? 0 : base + 2) : (base - 2 < 0 ? n - 1 : base - 2);
  // A whole round over the corners without a placement leaves the state as it was,
  // so no later step could place anything either.
  int idle = 0;
  const long long maxSteps = static_cast<long long>(n) * n;
  // The loop bounds are n² steps and one idle round. A corner that cannot be placed yet is retried
  // after others have added implied distances.
  for (long long step = 0; step < maxSteps && placedCount_ < n && idle < n; ++step) {
    if (!Placed[pos] && PlacementStep(direction, pos))
      idle = 0;
    else
      ++idle;
    pos = forward ? (pos + 1 == n ? 0 : pos + 1) : (pos == 0 ? n - 1 : pos - 1);
  }
  if (placedCount_ < n) return false;

  const double total = CompleteMisfit();
  // A near-exact total (< 0.001) is always considered; otherwise the total must beat the best so
  // far. With a best of 0.5, a total of 0.3 is stored and the pass goes on, while 0.0005 is stored
  // and ends the pass.
  if (!(total < 0.001) && !(total < bestTotal_)) return false;
  if (HasCrossingSides()) return false;
  X = WorkX;
  Y = WorkY;
  Success = true;
  bestTotal_ = total;
  return total < 0.001;
}

bool CAlgoBuild::PlacementStep(Direction direction, int pos) {
  const bool forward = direction == Direction::Forward;
  double bestErr = kUnset;
  double bestX = kUnset;
  double bestY = kUnset;
  bool endedEarly = false;

  // Candidate pairs (t, o): forward o and t ascending, backward both descending. The
  // distances to the unplaced pos are the measured ones, so only pos's partners
  // take part.
  const int* first = partners_.data() + partnerStart_[pos];
  const int* last = partners_.data() + partnerStart_[pos + 1];
  const long long count = last - first;
  // Only partners of pos take part, so b and c are measured lengths. a may be an implied length
  // from earlier placements.
  for (long long oi = 0; oi < count && !endedEarly; ++oi) {
    const int o = forward ? first[oi] : last[-1 - oi];
    if (!Placed[o]) continue;
    for (long long ti = 0; ti < count; ++ti) {
      const int t = forward ? first[ti] : last[-1 - ti];
      if (t == o || !Placed[t]) continue;
      const double a = WorkAt(t, o);
      if (IsUnknown(a)) continue;
      const double b = WorkAt(o, pos);
      const double c = WorkAt(t, pos);
      // Law of cosines for the angle at o between o→t and o→pos. A cosine outside [−1, 1] marks
      // the result as 2 but only skips this pair.
      const double cosine = (a * a + b * b - c * c) / (2 * a * b);
      if (!(std::fabs(cosine) <= 1)) {
        result_ = 2;
        continue;
      }
      const double alpha = std::acos(cosine);
      // heading is measured from the y axis, as in Normalise. Coincident corners take π/2 so that
      // atan2 is not asked about a zero vector.
      const double heading =
          WorkX[t] == WorkX[o] && WorkY[t] == WorkY[o] ? M_PI / 2 : Atan2(WorkX[t] - WorkX[o], WorkY[t] - WorkY[o]);
      // The two candidates mirror each other across the line through o and t, both at distance b
      // from o.
      const double phi1 = alpha - heading;
      const double phi2 = -alpha - heading;
      const double x1 = WorkX[o] - b * std::sin(phi1);
      const double y1 = WorkY[o] + b * std::cos(phi1);
      const double x2 = WorkX[o] - b * std::sin(phi2);
      const double y2 = WorkY[o] + b * std::cos(phi2);

      WorkX[pos] = x1;
      WorkY[pos] = y1;
      const double misfit1 = PositionMisfit(direction, pos);
      WorkX[pos] = x2;
      WorkY[pos] = y2;
      const double misfit2 = PositionMisfit(direction, pos);

      bool takeFirst;
      // Misfits are compared in whole units. On a tie, the cyclic order of t, o and pos picks the
      // side, differently per direction.
      if (std::trunc(misfit1) != std::trunc(misfit2)) {
        takeFirst = std::trunc(misfit1) < std::trunc(misfit2);
      } else if (forward) {
        takeFirst = (t < o && o < pos) || (o < pos && pos < t);
      } else {
        takeFirst = (t < pos && pos < o) || (pos < o && o < t) || (o < t && t < pos);
      }
      WorkX[pos] = takeFirst ? x1 : x2;
      WorkY[pos] = takeFirst ? y1 : y2;
      // The second position's misfit decides, whichever position was taken.
      const double e = misfit2;
      // A later pair must beat the best by at least one whole unit. A candidate whose sides cross
      // placed sides is never kept as best.
      if (std::trunc(e) < std::trunc(bestErr) && !SidesCrossAt(pos)) {
        bestErr = e;
        bestX = WorkX[pos];
        bestY = WorkY[pos];
      }
      if (e < 0.01) {
        endedEarly = true;
        break;
      }
    }
  }

  // Below this bound a best position was recorded. Every placed corner at an unknown length then
  // gets the length to pos, so later steps can use it as a base side a.
  if (bestErr < 100000) {
    WorkX[pos] = bestX;
    WorkY[pos] = bestY;
    for (int t = 0; t < Count; ++t) {
      if (t == pos || !Placed[t] || !IsUnknown(WorkAt(t, pos))) continue;
      const double dx = WorkX[t] - WorkX[pos];
      const double dy = WorkY[t] - WorkY[pos];
      (forward ? WorkAt(t, pos) : WorkAt(pos, t)) = std::sqrt(dx * dx + dy * dy);
    }
  } else if (!endedEarly) {
    return false;
  }
  // Without a best position an early end leaves pos at the position it took.
  MarkPlaced(pos);
  return true;
}

// The coordinates of pos must be final before this call, since the cached terms use them. Stale
// entries from earlier attempts are never read, because a pair's term is rewritten when its second
// corner is placed.
void CAlgoBuild::MarkPlaced(int pos) {
  Placed[pos] = 1;
  ++placedCount_;
  // The terms of pos with the corners placed before it stay fixed for the rest of
  // the attempt.
  for (int k = partnerStart_[pos]; k < partnerStart_[pos + 1]; ++k) {
    const int j = partners_[k];
    if (!Placed[j]) continue;
    const double term = Term({pos, j, DistAt(pos, j)});
    terms_[Index(pos, j)] = term;
    terms_[Index(j, pos)] = term;
  }
  // A distance given from a corner to itself counts as well.
  if (!IsUnknown(DistAt(pos, pos))) terms_[Index(pos, pos)] = Term({pos, pos, DistAt(pos, pos)});
}

// |d - |P_i P_j|| * 100 / d.
double CAlgoBuild::Term(const KnownPair& pair) const {
  const double dx = WorkX[pair.i] - WorkX[pair.j];
  const double dy = WorkY[pair.i] - WorkY[pair.j];
  return std::fabs(pair.d - std::sqrt(dx * dx + dy * dy)) * 100 / pair.d;
}

double CAlgoBuild::PositionMisfit(Direction direction, int pos) const {
  // Forward the sum runs over ordered pairs, so every pair counts twice; backward
  // over pairs i < j. pos counts as placed.
  const std::vector<KnownPair>& pairs = direction == Direction::Forward ? orderedPairs_ : ascendingPairs_;
  double sum = 0;
  for (const KnownPair& p : pairs) {
    if (p.i == pos || p.j == pos) {
      if ((p.i == pos || Placed[p.i]) && (p.j == pos || Placed[p.j])) sum += Term(p);
    } else if (Placed[p.i] && Placed[p.j]) {
      sum += terms_[Index(p.i, p.j)];
    }
  }
  return sum;
}

// Meaningful only once every corner is placed. Diagonal pairs have i == j and are not in
// ascendingPairs_, so they are left out.
double CAlgoBuild::CompleteMisfit() const {
  double sum = 0;
  for (const KnownPair& p : ascendingPairs_) sum += terms_[Index(p.i, p.j)];
  return sum;
}

// ---- algo_build_crossing.cpp

namespace {

bool Within(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// Truncation to thousandths: 2.0004 and 2.0009 both give 2000 and count as vertical.
bool IsVertical(double xa, double xb) { return std::trunc(1000 * xa) == std::trunc(1000 * xb); }

bool SegmentsCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  const bool firstVertical = IsVertical(x1, x2);
  const bool secondVertical = IsVertical(x3, x4);
  double y;
  if (firstVertical && secondVertical) return false;
  if (firstVertical) {
    y = y3 + (y4 - y3) * (x1 - x3) / (x4 - x3);
  } else if (secondVertical) {
    y = y1 + (y2 - y1) * (x3 - x1) / (x2 - x1);
  } else {
    const double k1 = (y2 - y1) / (x2 - x1);
    const double k2 = (y4 - y3) / (x4 - x3);
    if (k1 == k2) return false;
    // Both lines are written as y = k(x − x0) + y0 and solved for y at their crossing. The test
    // then compares only that y against both segments' y ranges.
    y = (k2 * (k1 * x1 - y1) - k1 * (k2 * x3 - y3)) / (k1 - k2);
  }
  return Within(y, y1, y2) && Within(y, y3, y4);
}

}  // namespace

// Side k runs from corner k to the next corner, so side n − 1 is the closing side.
bool CAlgoBuild::SidesCross(int a, int b) const {
  const int a2 = NextCorner(a);
  const int b2 = NextCorner(b);
  return SegmentsCross(WorkX[a], WorkY[a], WorkX[a2], WorkY[a2], WorkX[b], WorkY[b], WorkX[b2], WorkY[b2]);
}

bool CAlgoBuild::HasCrossingSides() const {
  const int n = Count;
  if (n <= 3 || static_cast<int>(WorkX.size()) != n) return false;
  for (int i = 0; i <= n - 2; ++i) {
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing side meets side 0 at corner 0
      if (SidesCross(i, j)) return true;
    }
  }
  return false;
}

bool CAlgoBuild::SidesCrossAt(int pos) {
  const int n = Count;
  if (pos < 0 || pos >= n || static_cast<int>(Placed.size()) != n) return false;
  const unsigned char wasPlaced = Placed[pos];
  // pos is marked placed for the check so that its two sides take part; the old flag is put back
  // before returning.
  Placed[pos] = 1;
  const auto placedSide = [&](int k) { return Placed[k] && Placed[NextCorner(k)]; };
  const auto sharesCorner = [&](int a, int b) {
    const int a2 = NextCorner(a);
    const int b2 = NextCorner(b);
    return a == b || a == b2 || a2 == b || a2 == b2;
  };
  bool crossing = false;
  // The two sides at pos: the one that ends at it and the one that starts from it.
  const int sides[2] = {pos == 0 ? n - 1 : pos - 1, pos};
  for (int side : sides) {
    if (crossing || !placedSide(side)) continue;
    for (int other = 0; other < n && !crossing; ++other)
      if (!sharesCorner(side, other) && placedSide(other) && SidesCross(side, other)) crossing = true;
  }
  Placed[pos] = wasPlaced;
  return crossing;
}

}  // namespace quodrel::reference
