#pragma once
// The offset course of the walls that the level and the moved wall follow, and
// the working copy they change: the contour itself changes only when the whole
// walk succeeded.

#include <optional>

#include "geometry/float_point.h"
#include "geometry/point_array.h"

namespace quodrel {

// A side moved by the distance to its left (or right): the points straight off
// its two ends.
struct OffsetSegment {
  CFloatPoint First;
  CFloatPoint Second;
};

inline CFloatPoint At(const CPoint* corner) { return CFloatPoint(corner->X, corner->Y); }

inline void MoveTo(CPoint* corner, const CFloatPoint& to) {
  corner->X = to.X;
  corner->Y = to.Y;
}

// The offset of the side from -> to; false for a side of no length.
bool OffsetOfSide(const CFloatPoint& from, const CFloatPoint& to, double distance, bool left, OffsetSegment& offset);

// The number of corners strictly between i1 and i2, walking forward.
int CornersBetween(int i1, int i2, int count);

// Walks `steps` corners from the one at index `at`, each between the side before
// it, whose offset is `previous`, and the side after it: place(before, after)
// gives where the corner goes on the offset course, or nothing (it stays);
// moving(corner) is told each corner just before it moves, and `last` receives
// its former position. On return `previous` holds the last side's offset and `at`
// the index of the corner after the walk. False when a side has no length.
template <class Place, class Moving>
bool WalkCorners(CPointArray& work, int& at, int steps, double distance, bool left, OffsetSegment& previous,
                 CFloatPoint& last, Place place, Moving moving) {
  for (int k = 0; k < steps; ++k) {
    CPoint* corner = work.GetItem(at);
    const int next = at + 1 == work.GetCount() ? 0 : at + 1;
    OffsetSegment segment;
    if (!OffsetOfSide(At(corner), At(work.GetItem(next)), distance, left, segment)) return false;
    if (const std::optional<CFloatPoint> to = place(previous, segment)) {
      moving(*corner);
      last = At(corner);
      MoveTo(corner, *to);
    }
    previous = segment;
    at = next;
  }
  return true;
}

// A copy of the contour's corners (every field, the entered angles too) without
// its inner contours.
CPointArray WorkingCopy(const CPointArray& contour);
// Puts the corners of the working copy in place of the contour's; the inner
// contours stay.
void AdoptCorners(CPointArray& contour, CPointArray& work);

}  // namespace quodrel
