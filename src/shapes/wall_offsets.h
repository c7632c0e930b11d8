#pragma once
// The offset course of the walls that the level and the moved wall follow, and
// the working copy they change: the contour itself changes only when the whole
// walk succeeded.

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

// A copy of the contour's corners (every field, the entered angles too) without
// its inner contours.
CPointArray WorkingCopy(const CPointArray& contour);
// Puts the corners of the working copy in place of the contour's; the inner
// contours stay.
void AdoptCorners(CPointArray& contour, CPointArray& work);

}  // namespace quodrel
