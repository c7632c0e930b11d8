/*
 * Helpers for offsetting walls: the parallel copy of a side, the corners strictly between two
 * indices, and a working copy swapped back into its contour.
 */
#include "shapes/wall_offsets.h"

#include <cmath>
#include <utility>

#include "shapes/side_points.h"

namespace quodrel {

bool OffsetOfSide(const CFloatPoint& from, const CFloatPoint& to, double distance, bool left, OffsetSegment& offset) {
  const double length = CPointArray::PointDistance(from, to);
  if (length == 0) return false;
  // reach is the diagonal, so each end lands distance off the side, square to it; length 4 and
  // distance 3 give 5.
  const double reach = std::sqrt(distance * distance + length * length);
  return CircleCorner(from, distance, to, reach, left, offset.First) &&
         CircleCorner(from, reach, to, distance, left, offset.Second);
}

// Counts forward around the end: i1 5, i2 1 and count 8 give 3 (corners 6, 7, 0).
int CornersBetween(int i1, int i2, int count) { return i1 < i2 ? i2 - i1 - 1 : count - i1 + i2 - 1; }

CPointArray WorkingCopy(const CPointArray& contour) {
  CPointArray work;
  work.Reserve(contour.GetCount() + 2);
  for (const CPoint* corner : contour) work.AddPointCopy(*corner)->AssignAll(*corner);
  return work;
}

void AdoptCorners(CPointArray& contour, CPointArray& work) { std::swap(contour.Entries(), work.Entries()); }

}  // namespace quodrel
