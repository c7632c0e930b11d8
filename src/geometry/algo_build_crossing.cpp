// Crossing checks of the trilateration solver on the attempt in progress.
//
// Two sides are tested through the height of the crossing point of their lines
// alone: they count as crossing when that height lies within the heights of both
// sides. A horizontal side therefore "crosses" every side that spans its height;
// such placements are refused and the building driver falls back to the circle
// builders, which is the behaviour that existing designs were built with.
#include <algorithm>
#include <cmath>

#include "geometry/algo_build.h"

namespace quodrel {

namespace {

bool Within(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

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
    y = (k2 * (k1 * x1 - y1) - k1 * (k2 * x3 - y3)) / (k1 - k2);
  }
  return Within(y, y1, y2) && Within(y, y3, y4);
}

}  // namespace

bool CAlgoBuild::SidesCross(int a, int b) const {
  const int a2 = NextCorner(a);
  const int b2 = NextCorner(b);
  return SegmentsCross(WorkX[a], WorkY[a], WorkX[a2], WorkY[a2], WorkX[b], WorkY[b], WorkX[b2], WorkY[b2]);
}

long long CAlgoBuild::Band(double y) const {
  // Far-out corners (lengths that do not fit together) share the outermost bands:
  // the clamp keeps the order of the bands, so sides that overlap in height still
  // meet in one of them.
  constexpr double kOutermost = 4.0e18;
  const double band = std::floor(y / bandHeight_);
  if (!(band > -kOutermost)) return static_cast<long long>(-kOutermost);
  if (band > kOutermost) return static_cast<long long>(kOutermost);
  return static_cast<long long>(band);
}

void CAlgoBuild::MarkSide(int k) {
  const int next = NextCorner(k);
  if (!Placed[k] || !Placed[next]) return;
  sideLow_[k] = std::min(WorkY[k], WorkY[next]);
  sideHigh_[k] = std::max(WorkY[k], WorkY[next]);
  if (!finiteCoordinates_) return;
  const auto count = static_cast<long long>(bands_.size());
  const long long first = Band(sideLow_[k]);
  const long long last = std::min(Band(sideHigh_[k]), first + count - 1);
  for (long long b = first; b <= last; ++b) bands_[static_cast<size_t>(((b % count) + count) % count)].push_back(k);
}

bool CAlgoBuild::SideHeightsMeet(int a, int b) const {
  return sideLow_[a] <= sideHigh_[b] && sideLow_[b] <= sideHigh_[a];
}

bool CAlgoBuild::HasCrossingSides() const {
  const int n = Count;
  if (n <= 3 || static_cast<int>(WorkX.size()) != n) return false;
  // In an attempt every side is in the height index once every corner is placed.
  const bool indexed = sidesIndexed_ && finiteCoordinates_ && placedCount_ == n;
  for (int i = 0; i <= n - 2; ++i) {
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing side meets side 0 at corner 0
      if (indexed && !SideHeightsMeet(i, j)) continue;
      if (SidesCross(i, j)) return true;
    }
  }
  return false;
}

bool CAlgoBuild::SidesCrossAt(int pos) {
  const int n = Count;
  if (pos < 0 || pos >= n || static_cast<int>(Placed.size()) != n) return false;
  const unsigned char wasPlaced = Placed[pos];
  Placed[pos] = 1;
  const auto placedSide = [&](int k) { return Placed[k] && Placed[NextCorner(k)]; };
  const auto sharesCorner = [&](int a, int b) {
    const int a2 = NextCorner(a);
    const int b2 = NextCorner(b);
    return a == b || a == b2 || a2 == b || a2 == b2;
  };
  // The sides at an unplaced pos are not in the height index, but they share a
  // corner with both sides tested.
  const bool indexed =
      sidesIndexed_ && !wasPlaced && finiteCoordinates_ && std::isfinite(WorkX[pos]) && std::isfinite(WorkY[pos]);
  bool crossing = false;
  const int sides[2] = {pos == 0 ? n - 1 : pos - 1, pos};
  for (int side : sides) {
    if (crossing || !placedSide(side)) continue;
    const int next = NextCorner(side);
    const double low = std::min(WorkY[side], WorkY[next]);
    const double high = std::max(WorkY[side], WorkY[next]);
    const auto test = [&](int other) {
      if (!sharesCorner(side, other) && placedSide(other) && SidesCross(side, other)) crossing = true;
    };
    if (!indexed) {
      for (int other = 0; other < n && !crossing; ++other) test(other);
      continue;
    }
    // Only the placed sides in the bands of this side's heights can meet it.
    ++query_;
    const auto count = static_cast<long long>(bands_.size());
    const long long firstBand = Band(low);
    const long long lastBand = std::min(Band(high), firstBand + count - 1);
    for (long long b = firstBand; b <= lastBand && !crossing; ++b) {
      for (int other : bands_[static_cast<size_t>(((b % count) + count) % count)]) {
        if (seenSide_[other] == query_) continue;
        seenSide_[other] = query_;
        if (!(sideLow_[other] <= high && low <= sideHigh_[other])) continue;
        test(other);
        if (crossing) break;
      }
    }
  }
  Placed[pos] = wasPlaced;
  return crossing;
}

}  // namespace quodrel
