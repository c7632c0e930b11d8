// The ring of placed corners that trials keep for the choice between two points:
// it must choose as the walk over every corner does, also where the two areas are
// equal or rounding alone tells them apart, and after corners joined one by one.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "geometry/circle_build_engine.h"
#include "room_fixtures.h"

namespace quodrel {
namespace {

using circle_build::Layout;
using circle_build::PlacedRing;
using circle_build::Spot;
using circle_build::Spots;

bool SameSpot(const Spot& a, const Spot& b) {
  return std::memcmp(&a.X, &b.X, sizeof a.X) == 0 && std::memcmp(&a.Y, &b.Y, sizeof a.Y) == 0 &&
         std::memcmp(&a.X2, &b.X2, sizeof a.X2) == 0 && std::memcmp(&a.Y2, &b.Y2, sizeof a.Y2) == 0 &&
         a.HasAlt == b.HasAlt && a.Swapped == b.Swapped;
}

enum class Offer { Random, EqualAreas, Mirrored };

TEST(PlacedRing, ChoosesAsTheWalkOverEveryCorner) {
  std::mt19937 random(3107);
  std::uniform_real_distribution<double> unit(0, 1);
  const CLineArray noLines;
  int decided = 0;
  int open = 0;
  for (int round = 0; round < 600; ++round) {
    const int n = 5 + static_cast<int>(random() % 120);
    const test::Room room = round % 3 == 0 ? test::StarRoom(n, 600, 400) : test::RandomConvexRoom(n, random);
    // Far from the origin now and then, where the sums lose their last digits.
    const double shift = round % 4 == 0 ? 1e6 * unit(random) : 0;
    const CPointArray contour = test::UnplacedContour(n);
    const Layout layout(contour, noLines);
    Spots spots(static_cast<size_t>(n));
    const int k = static_cast<int>(random() % n);
    std::vector<int> later;
    for (int i = 0; i < n; ++i) {
      if (i == k || random() % 5 == 0) continue;
      if (random() % 2) later.push_back(i);
      spots[static_cast<size_t>(i)].X = room[i].x + shift;
      spots[static_cast<size_t>(i)].Y = room[i].y + shift;
    }
    // The ring from the corners placed first; the others join one by one.
    Spots first = spots;
    for (int i : later) first[static_cast<size_t>(i)] = Spot{};
    PlacedRing ring(layout, first);
    std::shuffle(later.begin(), later.end(), random);
    for (int i : later) {
      first[static_cast<size_t>(i)] = spots[static_cast<size_t>(i)];
      ring.Join(layout, first, i);
    }
    // Two points for k: anywhere, on a parallel to the line of its placed
    // neighbours (equal areas), or mirrored about that line.
    const auto offer = static_cast<Offer>(round % 3);
    int p = (k + n - 1) % n;
    while (p != k && spots[static_cast<size_t>(p)].X == kUnset) p = (p + n - 1) % n;
    int q = (k + 1) % n;
    while (q != k && spots[static_cast<size_t>(q)].X == kUnset) q = (q + 1) % n;
    const Spot& sp = spots[static_cast<size_t>(p)];
    const Spot& sq = spots[static_cast<size_t>(q)];
    Spot candidate;
    candidate.HasAlt = true;
    candidate.X = room[k].x + shift + 50 * (unit(random) - 0.5);
    candidate.Y = room[k].y + shift + 50 * (unit(random) - 0.5);
    if (offer == Offer::Random || p == k || p == q) {
      candidate.X2 = room[k].x + shift + 300 * (unit(random) - 0.5);
      candidate.Y2 = room[k].y + shift + 300 * (unit(random) - 0.5);
    } else if (offer == Offer::EqualAreas) {
      const double t = std::nearbyint(8 * (unit(random) - 0.5)) / 4;
      candidate.X2 = candidate.X + t * (sq.X - sp.X);
      candidate.Y2 = candidate.Y + t * (sq.Y - sp.Y);
    } else {
      candidate.X2 = sp.X + sq.X - candidate.X;
      candidate.Y2 = sp.Y + sq.Y - candidate.Y;
    }
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " corners, corner " << k);
    Spots walked = spots;
    Spots ringed = spots;
    circle_build::Choose(layout, walked, k, candidate, {}, false);
    ringed[static_cast<size_t>(k)].TakePositions(candidate);
    (ring.CompareAreas(layout, ringed, k) == 0 ? open : decided)++;
    ringed[static_cast<size_t>(k)] = spots[static_cast<size_t>(k)];
    circle_build::Choose(layout, ringed, k, candidate, {}, false, &ring);
    ASSERT_TRUE(SameSpot(walked[static_cast<size_t>(k)], ringed[static_cast<size_t>(k)]));
  }
  // Both ways of deciding were taken.
  EXPECT_GT(decided, 300);
  EXPECT_GT(open, 50);
}

}  // namespace
}  // namespace quodrel
