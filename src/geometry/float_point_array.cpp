#include "geometry/float_point_array.h"

#include <cmath>

#include "platform/numbers.h"

namespace quodrel {

double SegmentLength(const CFloatPoint& p1, const CFloatPoint& p2) {
  return std::sqrt((p2.X - p1.X) * (p2.X - p1.X) + (p2.Y - p1.Y) * (p2.Y - p1.Y));
}

CFloatPoint* CFloatPointArray::FindByCoords(double x, double y) const {
  const double rx = RoundTo(x, -2);
  const double ry = RoundTo(y, -2);
  for (CFloatPoint* p : *this)
    if (RoundTo(p->X, -2) == rx && RoundTo(p->Y, -2) == ry) return p;
  return nullptr;
}

int CFloatPointArray::AddPoint(double x, double y, const std::string& name, bool unique) {
  if (unique && FindByCoords(x, y)) return -1;
  return Add(new CFloatPoint(x, y, name));
}

}  // namespace quodrel
