/*
 * Two sorted indexes of a corner list let place lookups skip most corners while still answering
 * with the earliest corner in list order. Each entry keeps the corner's position in the list. Near
 * binary-searches an X window in byX_ and keeps the matching entry with the smallest position.
 * AtTenths binary-searches byTenths_, whose equal rounded places are ordered by position, so the
 * first hit is already the earliest.
 */
#include "geometry/corner_places.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// The outline's corners come first, then each inner contour's in turn, so a corner's index here is
// its place in a scan.
std::vector<const CPoint*> CornersOf(const CPointArray& contour) {
  std::vector<const CPoint*> corners(contour.begin(), contour.end());
  for (const CPointArray* inner : *contour.InnerContours) corners.insert(corners.end(), inner->begin(), inner->end());
  return corners;
}

}  // namespace

CornerPlaces::CornerPlaces(const CPointArray& contour) { Index(CornersOf(contour)); }

CornerPlaces::CornerPlaces(const std::vector<const CPoint*>& corners) { Index(corners); }

void CornerPlaces::Index(const std::vector<const CPoint*>& corners) {
  byX_.reserve(corners.size());
  byTenths_.reserve(corners.size());
  // k counts skipped corners too, so Order stays the corner's index in the full list.
  for (size_t k = 0; k < corners.size(); ++k) {
    const CPoint* c = corners[k];
    // A coordinate that is no number matches nothing.
    if (std::isnan(c->X) || std::isnan(c->Y)) continue;
    byX_.push_back({c->X, c->Y, k, c});
    byTenths_.push_back({RoundTo(c->X, -1), RoundTo(c->Y, -1), k, c});
  }
  // Ties in X may end up in any order; Near does not depend on it, because it compares Order
  // itself.
  std::sort(byX_.begin(), byX_.end(), [](const Entry& a, const Entry& b) { return a.X < b.X; });
  std::sort(byTenths_.begin(), byTenths_.end(), [](const Entry& a, const Entry& b) {
    return a.X != b.X ? a.X < b.X : a.Y != b.Y ? a.Y < b.Y : a.Order < b.Order;
  });
}

const CPoint* CornerPlaces::Near(double x, double y, double within) const {
  // The stretch of X looked at is a little wider than `within`, past the rounding
  // of its ends; each corner in it is then tested as a scan tests it.
  const double reach = within * (1 + 1e-9) + std::fabs(x) * 1e-15;
  auto it = std::lower_bound(byX_.begin(), byX_.end(), x - reach, [](const Entry& e, double v) { return e.X < v; });
  const Entry* first = nullptr;
  for (; it != byX_.end() && it->X <= x + reach; ++it)
    if (SameValue(it->X, x, within) && SameValue(it->Y, y, within) && (!first || it->Order < first->Order))
      first = &*it;
  return first ? first->Corner : nullptr;
}

const CPoint* CornerPlaces::AtTenths(double x, double y) const {
  const double rx = RoundTo(x, -1);
  const double ry = RoundTo(y, -1);
  // lower_bound lands on the first entry at or after (rx, ry); entries with equal places are
  // sorted by Order, so that entry is the earliest corner there.
  const auto it = std::lower_bound(byTenths_.begin(), byTenths_.end(), std::pair{rx, ry},
                                   [](const Entry& e, const std::pair<double, double>& v) {
                                     return e.X != v.first ? e.X < v.first : e.Y < v.second;
                                   });
  return it != byTenths_.end() && it->X == rx && it->Y == ry ? it->Corner : nullptr;
}

}  // namespace quodrel
