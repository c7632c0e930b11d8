#include "geometry/room_outline.h"

#include <cmath>
#include <vector>

#include "geometry/point_array.h"
#include "geometry/ring_relations.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

bool AllPlaced(const CPointArray& outline) {
  for (const CPoint* corner : outline)
    if (corner->IsUnknown() || !std::isfinite(corner->X) || !std::isfinite(corner->Y)) return false;
  return true;
}

bool TwoCornersAtOnePlace(const CPointArray& outline) {
  const int n = outline.GetCount();
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (RoundTo(outline.DistanceByIndex(i, j), -2) == 0) return true;
  return false;
}

bool AFlatCorner(const CPointArray& outline) {
  for (int i = 0; i < outline.GetCount(); ++i)
    if (RoundTo(outline.CornerAngle(i, false), -2) == 0) return true;
  return false;
}

// Two sides that do not share a corner cross, touch or overlap.
bool SidesMeet(const CPointArray& outline) {
  const rings::Ring ring(outline);
  const size_t n = ring.Points.size();
  std::vector<rings::Box> boxes;
  std::vector<double> lengths;
  boxes.reserve(n);
  lengths.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    const CFloatPoint& a = ring.At(k);
    const CFloatPoint& b = ring.After(k);
    boxes.push_back(rings::Box::Of(a, b));
    lengths.push_back(std::hypot(b.X - a.X, b.Y - a.Y));
  }
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours at the first corner
      if (!boxes[i].Overlaps(boxes[j])) continue;
      if (rings::SegmentsMeet({ring.At(i), ring.After(i), lengths[i]}, {ring.At(j), ring.After(j), lengths[j]}))
        return true;
    }
  return false;
}

}  // namespace

bool IsRoomOutline(const CPointArray& outline) {
  if (outline.GetCount() < 3 || !AllPlaced(outline)) return false;
  if (RoundTo(outline.Area(), -2) <= 0) return false;
  return !TwoCornersAtOnePlace(outline) && !AFlatCorner(outline) && !SidesMeet(outline);
}

}  // namespace quodrel
