// One attempt of the trilateration solver: the base side, the placement of the
// other corners one by one, and the misfits that choose between mirror positions.
#include <cmath>

#include "geometry/algo_build.h"
#include "platform/numbers.h"

namespace quodrel {

bool CAlgoBuild::Attempt(Direction direction, int base) {
  const int n = Count;
  const bool forward = direction == Direction::Forward;
  std::fill(Placed.begin(), Placed.end(), 0);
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

  int pos = forward ? (base + 2 >= n ? 0 : base + 2) : (base - 2 < 0 ? n - 1 : base - 2);
  // A whole round over the corners without a placement leaves the state as it was,
  // so no later step could place anything either.
  int idle = 0;
  const long long maxSteps = static_cast<long long>(n) * n;
  for (long long step = 0; step < maxSteps && placedCount_ < n && idle < n; ++step) {
    if (!Placed[pos] && PlacementStep(direction, pos))
      idle = 0;
    else
      ++idle;
    pos = forward ? (pos + 1 == n ? 0 : pos + 1) : (pos == 0 ? n - 1 : pos - 1);
  }
  if (placedCount_ < n) return false;

  const double total = CompleteMisfit();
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
      const double cosine = (a * a + b * b - c * c) / (2 * a * b);
      if (!(std::fabs(cosine) <= 1)) {
        result_ = 2;
        continue;
      }
      const double alpha = std::acos(cosine);
      const double heading =
          WorkX[t] == WorkX[o] && WorkY[t] == WorkY[o] ? M_PI / 2 : Atan2(WorkX[t] - WorkX[o], WorkY[t] - WorkY[o]);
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

double CAlgoBuild::CompleteMisfit() const {
  double sum = 0;
  for (const KnownPair& p : ascendingPairs_) sum += terms_[Index(p.i, p.j)];
  return sum;
}

}  // namespace quodrel
