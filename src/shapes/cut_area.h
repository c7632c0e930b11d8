#pragma once
// What the holes of a ceiling really cut out of it: the area of the outline less
// the union of its inner contours as far as they lie within it, and the length of
// a hole's curve where it runs through the ceiling. Also the tests that tell a
// shape's result apart from one that cuts nothing or turns the room inside out.

#include <vector>

#include "geometry/float_point.h"

namespace quodrel {

class CPointArray;

// The outline's area less the part of it that the inner contours cover, a point
// covered by several holes counted once (cm²). Slits and rings without area cut
// nothing. While the holes lie within the outline and apart from one another this
// is the outline's area less the sum of theirs, to the last digit.
double CeilingArea(const CPointArray& contour);

// The length of the polyline (closed: its last point joined to its first) where it
// runs inside the outline and outside the first earlierHoles inner contours; a
// stretch along the edge of such a hole counts as inside that hole, one along the
// outline as inside the ceiling.
double LengthWithinCeiling(const CPointArray& contour, const std::vector<CFloatPoint>& polyline, bool closed,
                           int earlierHoles);

// The length of the polyline measured as every contour measure of the program is.
double PolylineLength(const std::vector<CFloatPoint>& polyline, bool closed);

// True when the ring covers nothing of the outline: less than 0.01 cm² of it.
bool CoversNothingOf(const CPointArray& outline, const CPointArray& ring);

// True when no two sides of the ring cross or touch other than the two neighbours
// at the corner they share.
bool IsSimpleRing(const CPointArray& ring);

// The shoelace area with its sign: positive when the corners run anticlockwise.
double SignedArea(const CPointArray& ring);

}  // namespace quodrel
