// The corners of a contour and its holes found by their place answer as a scan of
// every corner in list order does (the outline, then each hole in turn): the first
// within a distance, the first at the same tenths. Corners are put where scans
// and indexes part most easily: repeated, a hair apart, on either side of a
// rounding boundary of the tenths, at -0 and 0, and no number at all.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "geometry/corner_places.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {
namespace {

const CPoint* ScanNear(const CPointArray& contour, double x, double y, double within) {
  const auto near = [&](const CPointArray& ring) -> const CPoint* {
    for (const CPoint* c : ring)
      if (SameValue(c->X, x, within) && SameValue(c->Y, y, within)) return c;
    return nullptr;
  };
  if (const CPoint* c = near(contour)) return c;
  for (const CPointArray* inner : *contour.InnerContours)
    if (const CPoint* c = near(*inner)) return c;
  return nullptr;
}

const CPoint* ScanTenths(const CPointArray& contour, double x, double y) {
  if (const CPoint* c = contour.FindByCoords(x, y)) return c;
  return contour.InnerContours->FindByCoords(x, y);
}

// A coordinate near one of a few places, as corners of holes laid over each other
// and cut-outs built edge to edge have them.
double Near(std::mt19937& random) {
  static const double kPlaces[] = {0, -0.0, 12.35, -12.35, 100.05, 344.35, -344.34996, 0.0004, 1e7};
  std::uniform_int_distribution<size_t> place(0, std::size(kPlaces) - 1);
  std::uniform_int_distribution<int> kind(0, 5);
  std::uniform_real_distribution<double> hair(-0.002, 0.002);
  const double at = kPlaces[place(random)];
  switch (kind(random)) {
    case 0: return at;
    case 1: return std::nextafter(at, 1e300);
    case 2: return std::nextafter(at, -1e300);
    case 3: return at + 0.001;
    case 4: return at - 0.001;
    default: return at + hair(random);
  }
}

TEST(CornerPlaces, AnswerAsAScanInListOrder) {
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> holes(0, 4), corners(1, 30), dice(0, 49);
  int found = 0, tenths = 0;
  for (int round = 0; round < 200; ++round) {
    CPointArray contour;
    int name = 0;
    const auto fill = [&](CPointArray& ring) {
      for (int k = corners(random); k > 0; --k) {
        const double x = dice(random) == 0 ? std::numeric_limits<double>::quiet_NaN() : Near(random);
        ring.AddPoint(CPointArray::NameOfIndex(name++), x, Near(random));
      }
    };
    fill(contour);
    for (int h = holes(random); h > 0; --h) {
      auto ring = std::make_unique<CPointArray>();
      fill(*ring);
      contour.InnerContours->Add(std::move(ring));
    }
    const CornerPlaces places(contour);
    for (int q = 0; q < 200; ++q) {
      const double x = Near(random), y = Near(random);
      for (const double within : {0.001, 1e-6, 0.0}) {
        const CPoint* scanned = ScanNear(contour, x, y, within);
        EXPECT_EQ(places.Near(x, y, within), scanned) << x << " " << y << " " << within;
        found += scanned != nullptr;
      }
      const CPoint* atTenths = ScanTenths(contour, x, y);
      EXPECT_EQ(places.AtTenths(x, y), atTenths) << x << " " << y;
      tenths += atTenths != nullptr;
    }
  }
  // The queries find corners, not only miss them.
  EXPECT_GT(found, 1000);
  EXPECT_GT(tenths, 1000);
}

}  // namespace
}  // namespace quodrel
