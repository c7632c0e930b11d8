// One attempt of the trilateration solver: the base side, the placement of the
// other corners one by one, and the misfits that choose between mirror positions.
#include <algorithm>
#include <cmath>

#include "geometry/algo_build.h"
#include "platform/numbers.h"

namespace quodrel {

bool CAlgoBuild::Attempt(Direction direction, int base) {
  const int n = Count;
  const bool forward = direction == Direction::Forward;
  ResetAttempt();

  // The base side: forward corner s at the origin and s + 1 above it, backward m
  // at the origin and m - 1 above it; an unknown length is laid as it is (kUnset).
  const int origin = base;
  const int upper = forward ? base + 1 : base - 1;
  WorkX[origin] = 0;
  WorkY[origin] = 0;
  WorkX[upper] = 0;
  WorkY[upper] = forward ? WorkAt(base, base + 1) : WorkAt(base - 1, base);
  MarkPlaced(direction, origin, false);
  MarkPlaced(direction, upper, false);

  int pos = forward ? (base + 2 >= n ? 0 : base + 2) : (base - 2 < 0 ? n - 1 : base - 2);
  const auto advance = [&](int steps) { pos = forward ? (pos + steps) % n : ((pos - steps) % n + n) % n; };
  // A step at a corner that is placed, or has fewer than two placed partners,
  // changes nothing; such steps are counted without being taken. A whole round over
  // the corners without a placement leaves the state as it was, so no later step
  // could place anything either.
  long long step = 0;
  int idle = 0;
  const long long maxSteps = static_cast<long long>(n) * n;
  while (placedCount_ < n) {
    const int skipped = StepsToReadyCorner(direction, pos);
    if (skipped < 0 || step + skipped >= maxSteps || idle + skipped >= n) break;
    step += skipped + 1;
    idle += skipped;
    advance(skipped);
    if (PlacementStep(direction, pos)) {
      idle = 0;
      // Given up only where the result code is settled or not asked for.
      if ((!keepsResultCode_ || result_ == 2) && CannotWin()) return false;
    } else {
      ++idle;
    }
    advance(1);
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

void CAlgoBuild::ResetAttempt() {
  std::fill(Placed.begin(), Placed.end(), 0);
  std::fill(WorkX.begin(), WorkX.end(), kUnset);
  std::fill(WorkY.begin(), WorkY.end(), kUnset);
  placedCount_ = 0;
  std::fill(placedOrder_.begin(), placedOrder_.end(), -1);
  std::fill(impliesDistances_.begin(), impliesDistances_.end(), 0);
  std::fill(placedPartners_.begin(), placedPartners_.end(), 0);
  std::fill(ready_.begin(), ready_.end(), 0);
  placedMisfit_ = 0;
  placedTotal_ = 0;
  std::fill(sideLow_.begin(), sideLow_.end(), HUGE_VAL);
  std::fill(sideHigh_.begin(), sideHigh_.end(), -HUGE_VAL);
  for (std::vector<int>& band : bands_) band.clear();
  finiteCoordinates_ = true;
  sidesIndexed_ = true;
}

int CAlgoBuild::StepsToReadyCorner(Direction direction, int pos) const {
  const int n = Count;
  const int words = static_cast<int>(ready_.size());
  if (direction == Direction::Forward) {
    // The first ready corner at pos or after it, else the first one from corner 0.
    for (int pass = 0; pass < 2; ++pass) {
      const int from = pass == 0 ? pos : 0;
      for (int w = from / 64; w < words; ++w) {
        unsigned long long bits = ready_[w];
        if (w == from / 64) bits &= ~0ULL << (from % 64);
        if (bits) {
          const int k = w * 64 + __builtin_ctzll(bits);
          return (k - pos + n) % n;
        }
      }
    }
    return -1;
  }
  // The first ready corner at pos or before it, else the first one from the last corner.
  for (int pass = 0; pass < 2; ++pass) {
    const int from = pass == 0 ? pos : n - 1;
    for (int w = from / 64; w >= 0; --w) {
      unsigned long long bits = ready_[w];
      if (w == from / 64 && from % 64 != 63) bits &= (1ULL << (from % 64 + 1)) - 1;
      if (bits) {
        const int k = w * 64 + 63 - __builtin_clzll(bits);
        return (pos - k + n) % n;
      }
    }
  }
  return -1;
}

bool CAlgoBuild::PlacementStep(Direction direction, int pos) {
  const bool forward = direction == Direction::Forward;
  double bestErr = kUnset;
  double bestX = kUnset;
  double bestY = kUnset;
  bool endedEarly = false;

  // Candidate pairs (t, o): forward o and t ascending, backward both descending. The
  // distances to the unplaced pos are the measured ones, so only pos's placed
  // partners take part.
  const int* first = partners_.data() + partnerStart_[pos];
  const int* last = partners_.data() + partnerStart_[pos + 1];
  scratch_.clear();
  if (forward) {
    for (const int* k = first; k != last; ++k)
      if (Placed[*k]) scratch_.push_back(*k);
  } else {
    for (const int* k = last; k != first;)
      if (Placed[*--k]) scratch_.push_back(*k);
  }
  const size_t count = scratch_.size();
  for (size_t oi = 0; oi < count && !endedEarly; ++oi) {
    const int o = scratch_[oi];
    for (size_t ti = 0; ti < count; ++ti) {
      const int t = scratch_[ti];
      if (t == o) continue;
      const double a = AttemptDistance(direction, t, o);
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
      const double misfit1 = DecidingMisfit(direction, pos);
      WorkX[pos] = x2;
      WorkY[pos] = y2;
      const double misfit2 = DecidingMisfit(direction, pos);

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
    // Placed at the best position, pos implies its distances to the corners placed
    // before it where none was measured.
    WorkX[pos] = bestX;
    WorkY[pos] = bestY;
    MarkPlaced(direction, pos, true);
    return true;
  }
  if (!endedEarly) return false;
  // Without a best position an early end leaves pos at the position it took.
  MarkPlaced(direction, pos, false);
  return true;
}

double CAlgoBuild::AttemptDistance(Direction direction, int i, int j) const {
  const double measured = WorkAt(i, j);
  if (!IsUnknown(measured)) return measured;
  const bool forward = direction == Direction::Forward;
  const int later = forward ? j : i;
  const int earlier = forward ? i : j;
  if (placedOrder_[later] < placedOrder_[earlier] || !impliesDistances_[later]) return kUnset;
  const double dx = WorkX[earlier] - WorkX[later];
  const double dy = WorkY[earlier] - WorkY[later];
  return std::sqrt(dx * dx + dy * dy);
}

void CAlgoBuild::MarkPlaced(Direction direction, int pos, bool storesImplied) {
  const bool forward = direction == Direction::Forward;
  Placed[pos] = 1;
  placedOrder_[pos] = placedCount_++;
  impliesDistances_[pos] = storesImplied;
  ready_[static_cast<size_t>(pos) / 64] &= ~(1ULL << (pos % 64));
  if (!std::isfinite(WorkX[pos]) || !std::isfinite(WorkY[pos])) finiteCoordinates_ = false;
  // The terms of pos with the corners placed before it stay fixed for the rest of
  // the attempt.
  for (int k = partnerStart_[pos]; k < partnerStart_[pos + 1]; ++k) {
    const int j = partners_[k];
    if (!Placed[j]) {
      if (++placedPartners_[j] >= 2) ready_[static_cast<size_t>(j) / 64] |= 1ULL << (j % 64);
      continue;
    }
    const double term = Term({pos, j, DistAt(pos, j)});
    pairTerms_[static_cast<size_t>(partnerPair_[static_cast<size_t>(k)])] = term;
    placedMisfit_ += term;
    if (forward) placedMisfit_ += term;
    placedTotal_ += term;
  }
  // A distance given from a corner to itself counts as well (forward only).
  if (selfPair_[pos] >= 0) {
    double& term = pairTerms_[static_cast<size_t>(selfPair_[pos])];
    term = Term({pos, pos, DistAt(pos, pos)});
    if (forward) placedMisfit_ += term;
  }
  MarkSide(PrevCorner(pos));
  MarkSide(pos);
}

double CAlgoBuild::DecidingMisfit(Direction direction, int pos) const {
  const bool forward = direction == Direction::Forward;
  double sum = placedMisfit_;
  for (int k = partnerStart_[pos]; k < partnerStart_[pos + 1]; ++k) {
    const int j = partners_[k];
    if (!Placed[j]) continue;
    const double term = Term({pos, j, DistAt(pos, j)});
    sum += term;
    if (forward) sum += term;
  }
  if (forward && !IsUnknown(DistAt(pos, pos))) sum += Term({pos, pos, DistAt(pos, pos)});
  // This sum and PositionMisfit's add the same terms, none of them negative, in
  // different orders; each lies within k * 2^-53 of their exact sum (k terms, k
  // at most the known pairs), relatively. Where that leaves the integer part or the
  // side of 0.01 open, the sum is taken in PositionMisfit's order.
  const auto terms = static_cast<double>((forward ? orderedPairs_ : ascendingPairs_).size());
  const double slack = sum * (terms + 1) * 4.5e-16;
  const double low = sum - slack;
  const double high = sum + slack;
  if (std::isfinite(high) && std::trunc(low) == std::trunc(high) && (low < 0.01) == (high < 0.01)) return sum;
  return PositionMisfit(direction, pos);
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
      sum += pairTerms_[static_cast<size_t>(p.id)];
    }
  }
  return sum;
}

bool CAlgoBuild::CannotWin() const {
  // The terms are never negative and stay fixed once both corners are placed. The
  // running sum and the complete one add them in different orders; each lies within
  // k * 2^-53 of its exact sum (k terms), relatively, which the margin covers.
  const double margin = 1 - 4.5e-16 * (static_cast<double>(ascendingPairs_.size()) + 2);
  const double low = placedTotal_ * margin;
  return low >= 0.001 && low >= bestTotal_;
}

double CAlgoBuild::CompleteMisfit() const {
  double sum = 0;
  for (const KnownPair& p : ascendingPairs_) sum += pairTerms_[static_cast<size_t>(p.id)];
  return sum;
}

}  // namespace quodrel
