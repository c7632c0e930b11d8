/*
 * Decides whether an outline can be a room: at least three corners, every one placed with finite
 * coordinates, positive area, no two corners at one place, no zero angle, and no non-neighbouring
 * sides meeting. MayBecomeRoomOutline runs the same tests only around a freshly placed corner k
 * and skips anything that involves unplaced corners, so a placement can be dropped early.
 */
#include "geometry/room_outline.h"

#include <cmath>
#include <vector>

#include "geometry/point_array.h"
#include "geometry/ring_relations.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

bool Placed(const CPoint* corner) {
  return !corner->IsUnknown() && std::isfinite(corner->X) && std::isfinite(corner->Y);
}

bool AllPlaced(const CPointArray& outline) {
  for (const CPoint* corner : outline)
    if (!Placed(corner)) return false;
  return true;
}

// Two corners coincide when their distance rounds to zero at two decimals, so corners 0.004 cm
// apart count as one place.
bool AtOnePlace(const CPointArray& outline, int i, int j) { return RoundTo(outline.DistanceByIndex(i, j), -2) == 0; }

rings::Segment SideOf(const CFloatPoint& a, const CFloatPoint& b) { return {a, b, std::hypot(b.X - a.X, b.Y - a.Y)}; }

bool TwoCornersAtOnePlace(const CPointArray& outline) {
  const int n = outline.GetCount();
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (AtOnePlace(outline, i, j)) return true;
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
      // For i == 0 the last side shares corner 0 with it; starting j at i + 2 already skips every
      // other neighbouring pair.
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
  // Rejects outlines whose area, rounded to 0.01, is not above zero.
  if (RoundTo(outline.Area(), -2) <= 0) return false;
  return !TwoCornersAtOnePlace(outline) && !AFlatCorner(outline) && !SidesMeet(outline);
}

bool MayBecomeRoomOutline(const CPointArray& outline, int k) {
  const int n = outline.GetCount();
  // An out-of-range k or an unplaced corner k gives no grounds to reject, so the answer is true.
  if (k < 0 || k >= n || !Placed(outline[k])) return true;
  const auto prev = [n](int i) { return i == 0 ? n - 1 : i - 1; };
  const auto next = [n](int i) { return i + 1 == n ? 0 : i + 1; };
  const auto placed = [&](int i) { return Placed(outline[i]); };
  for (int i = 0; i < n; ++i)
    if (i != k && placed(i) && AtOnePlace(outline, i, k)) return false;
  // Only a corner whose two neighbours are placed has an angle, and k's neighbours are checked
  // because placing k changes their angles.
  for (int c : {prev(k), k, next(k)})
    if (placed(c) && placed(prev(c)) && placed(next(c)) && RoundTo(outline.CornerAngle(c, false), -2) == 0)
      return false;
  for (int a : {prev(k), k}) {
    const int b = next(a);
    if (!placed(a) || !placed(b)) continue;
    const CFloatPoint from(outline[a]), to(outline[b]);
    const rings::Box box = rings::Box::Of(from, to);
    for (int i = 0; i < n; ++i) {
      const int j = next(i);
      // Skips sides sharing a corner with side a-b, since neighbours always meet there.
      if (i == a || i == b || j == a || j == b || !placed(i) || !placed(j)) continue;
      const CFloatPoint p(outline[i]), q(outline[j]);
      if (box.Overlaps(rings::Box::Of(p, q)) && rings::SegmentsMeet(SideOf(from, to), SideOf(p, q))) return false;
    }
  }
  return true;
}

}  // namespace quodrel
