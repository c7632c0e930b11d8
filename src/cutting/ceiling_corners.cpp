#include "cutting/ceiling_corners.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// A vertex this close to a corner lies on it; as the naming takes it.
constexpr double kOnCorner = 0.001;

bool On(const CPoint& c, double x, double y) { return SameValue(c.X, x, kOnCorner) && SameValue(c.Y, y, kOnCorner); }

// At the same tenths, as CPointArray::FindByCoords compares.
bool AtTenths(const CPoint& c, double x, double y) {
  return RoundTo(c.X, -1) == RoundTo(x, -1) && RoundTo(c.Y, -1) == RoundTo(y, -1);
}

}  // namespace

CeilingCorners::CeilingCorners(const CPointArray& ceiling) {
  int order = 0;
  const auto add = [&](const CPointArray& ring, bool outer) {
    for (const CPoint* c : ring) {
      const Corner corner{c->X, order++, outer, c};
      (std::isnan(c->X) ? others_ : byX_).push_back(corner);
    }
  };
  add(ceiling, true);
  for (const CPointArray* inner : *ceiling.InnerContours) add(*inner, false);
  std::stable_sort(byX_.begin(), byX_.end(), [](const Corner& a, const Corner& b) { return a.X < b.X; });
}

const CPoint* CeilingCorners::At(double x, double y) const {
  // Two values at the same tenths lie less than a tenth apart (and a few units of
  // their last digit, for values too large for tenths).
  const double reach = 0.25 + 1e-9 * std::fabs(x);
  std::vector<const Corner*> near;
  const auto from =
      std::lower_bound(byX_.begin(), byX_.end(), x - reach, [](const Corner& c, double value) { return c.X < value; });
  for (auto it = from; it != byX_.end() && it->X <= x + reach; ++it) near.push_back(&*it);
  for (const Corner& c : others_) near.push_back(&c);
  std::sort(near.begin(), near.end(), [](const Corner* a, const Corner* b) { return a->Order < b->Order; });
  // The corner it lies on, the outline's first; else the first at its tenths.
  for (bool (*match)(const CPoint&, double, double) : {On, AtTenths})
    for (const bool outer : {true, false})
      for (const Corner* c : near)
        if (c->Outer == outer && match(*c->Point, x, y)) return c->Point;
  return nullptr;
}

}  // namespace quodrel
