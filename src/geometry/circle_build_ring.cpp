// The ring of placed corners that a trial keeps for the choice between the two
// points of a corner.
#include <algorithm>
#include <cmath>

#include "geometry/circle_build_engine.h"

namespace quodrel::circle_build {

namespace {

// A little more than the unit round-off of a double.
constexpr double kRoundOff = 1.2e-16;

double Magnitude(double x) { return std::fabs(x); }

}  // namespace

PlacedRing::PlacedRing(const Layout& layout, const Spots& spots) {
  const int n = layout.Count();
  placed_.assign((static_cast<size_t>(n) + 63) / 64, 0);
  for (int k = 0; k < n; ++k) {
    if (!layout.IsPlaced(spots, k)) continue;
    placed_[static_cast<size_t>(k) / 64] |= 1ULL << (k % 64);
    ++count_;
  }
  // The sum from scratch, with the bound of a plain sum of its terms.
  double magnitudes = 0;
  for (int k = 0; k < n && count_ > 0; ++k) {
    if (!Holds(k)) continue;
    const Spot& s = spots[static_cast<size_t>(k)];
    const Spot& prev = spots[static_cast<size_t>(Neighbour(k, -1))];
    const Spot& next = spots[static_cast<size_t>(Neighbour(k, 1))];
    sum_ += s.X * (prev.Y - next.Y);
    magnitudes += Magnitude(s.X) * (Magnitude(prev.Y) + Magnitude(next.Y));
    maxX_ = std::max(maxX_, Magnitude(s.X));
    maxY_ = std::max(maxY_, Magnitude(s.Y));
  }
  error_ = (count_ + 3) * kRoundOff * magnitudes;
  usable_ = std::isfinite(sum_) && std::isfinite(magnitudes);
}

bool PlacedRing::Holds(int k) const { return placed_[static_cast<size_t>(k) / 64] >> (k % 64) & 1; }

int PlacedRing::Neighbour(int k, int direction) const {
  const int words = static_cast<int>(placed_.size());
  if (direction > 0) {
    // The first ring corner after k, else the first one from corner 0.
    for (int pass = 0; pass < 2; ++pass) {
      const int from = pass == 0 ? k + 1 : 0;
      for (int w = from / 64; w < words; ++w) {
        unsigned long long bits = placed_[static_cast<size_t>(w)];
        if (w == from / 64) bits &= from % 64 == 0 ? ~0ULL : ~0ULL << (from % 64);
        if (bits) return w * 64 + __builtin_ctzll(bits);
      }
    }
    return k;
  }
  // The last ring corner before k, else the last one of all.
  for (int pass = 0; pass < 2; ++pass) {
    const int from = pass == 0 ? k - 1 : words * 64 - 1;
    for (int w = from / 64; from >= 0 && w >= 0; --w) {
      unsigned long long bits = placed_[static_cast<size_t>(w)];
      if (w == from / 64 && from % 64 != 63) bits &= (1ULL << (from % 64 + 1)) - 1;
      if (bits) return w * 64 + 63 - __builtin_clzll(bits);
    }
  }
  return k;
}

void PlacedRing::Join(const Layout& layout, const Spots& spots, int k) {
  if (Holds(k) || !layout.IsPlaced(spots, k)) return;
  const Spot& c = spots[static_cast<size_t>(k)];
  if (count_ > 0) {
    const Spot& p = spots[static_cast<size_t>(Neighbour(k, -1))];
    const Spot& q = spots[static_cast<size_t>(Neighbour(k, 1))];
    // The terms of p and q change and the term of k comes in.
    const double delta = p.X * (q.Y - c.Y) + q.X * (c.Y - p.Y) + c.X * (p.Y - q.Y);
    const double size = Magnitude(p.X) * (Magnitude(q.Y) + Magnitude(c.Y)) +
                        Magnitude(q.X) * (Magnitude(c.Y) + Magnitude(p.Y)) +
                        Magnitude(c.X) * (Magnitude(p.Y) + Magnitude(q.Y));
    sum_ += delta;
    error_ += 6 * kRoundOff * size + 2 * kRoundOff * Magnitude(sum_);
    usable_ = usable_ && std::isfinite(sum_) && std::isfinite(error_);
  }
  placed_[static_cast<size_t>(k) / 64] |= 1ULL << (k % 64);
  ++count_;
  maxX_ = std::max(maxX_, Magnitude(c.X));
  maxY_ = std::max(maxY_, Magnitude(c.Y));
}

int PlacedRing::CompareAreas(const Layout& layout, const Spots& spots, int k) const {
  // Both polygons need three corners: the ring two besides k, placed either way.
  if (!usable_ || count_ < 2 || Holds(k) || layout.Name(k).empty()) return 0;
  const Spot& c = spots[static_cast<size_t>(k)];
  if (c.X == kUnset || c.Y == kUnset || c.X2 == kUnset || c.Y2 == kUnset) return 0;
  if (!std::isfinite(c.X) || !std::isfinite(c.Y) || !std::isfinite(c.X2) || !std::isfinite(c.Y2)) return 0;
  const Spot& p = spots[static_cast<size_t>(Neighbour(k, -1))];
  const Spot& q = spots[static_cast<size_t>(Neighbour(k, 1))];
  // The bound of the walk over the placed corners that the exact areas take: m
  // terms of at most 2 |X|max |Y|max each.
  const double m = count_ + 1;
  const double maxX = std::max({maxX_, Magnitude(c.X), Magnitude(c.X2)});
  const double maxY = std::max({maxY_, Magnitude(c.Y), Magnitude(c.Y2)});
  const double walk = (m + 3) * kRoundOff * 2 * m * maxX * maxY;
  const auto lane = [&](double x, double y, double& radius) {
    const double delta = p.X * (q.Y - y) + q.X * (y - p.Y) + x * (p.Y - q.Y);
    const double size = Magnitude(p.X) * (Magnitude(q.Y) + Magnitude(y)) +
                        Magnitude(q.X) * (Magnitude(y) + Magnitude(p.Y)) +
                        Magnitude(x) * (Magnitude(p.Y) + Magnitude(q.Y));
    const double total = sum_ + delta;
    radius = error_ + 6 * kRoundOff * size + 2 * kRoundOff * Magnitude(total) + walk;
    return Magnitude(total);
  };
  double r1 = 0;
  double r2 = 0;
  const double a1 = lane(c.X, c.Y, r1);
  const double a2 = lane(c.X2, c.Y2, r2);
  // The radii themselves carry rounding; a margin of a few units more covers it.
  const double margin = (r1 + r2) * (1 + 1e-6);
  if (!std::isfinite(margin)) return 0;
  if (a1 + margin < a2) return -1;
  if (a2 + margin < a1) return 1;
  return 0;
}

}  // namespace quodrel::circle_build
