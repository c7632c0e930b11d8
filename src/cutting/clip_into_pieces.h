#pragma once
// One band of a cutting layout cut out of the ceiling: the band's intersection with
// the contour and its inner contours, every vertex named after the corner or seam
// point it lies on, the holes inside the band folded into the pieces as inner runs,
// the pieces of open inner lines added, degenerate pieces dropped.

#include "geometry/float_point_array.h"

namespace quodrel {

class CeilingRegion;
class CPointArray;

// A clipper vertex lies where its corner or seam point lies, up to the rounding of
// the seam points (0.0001) and the clipper's arithmetic. Coordinates rounded to 0.1
// miss such a pair when the two fall on either side of a rounding boundary
// (-344.34996 against -344.35), so a point this close counts as the same place;
// the seam points are told apart as closely.
inline constexpr double kSamePlace = 0.001;

// The pieces of the band inside the contour and outside its holes, in the
// clipper's order; possibly none. contour: the ceiling with its inner contours
// (three or more corners: holes; one or two: open lines or points). band: a
// four-corner rectangle (minX, low), (minX, high), (maxX, high), (maxX, low).
// seamPoints: searched for names after the contour (may be null). With fallback
// set, a piece with a vertex that stands on no corner and no seam point has its
// Flag cleared; it stays as it is cut (no list of the band's named points, which
// would reach past the ceiling and cross itself).
// What is cut is the ceiling less its holes (CeilingRegion, its sides meeting as
// in a layout's frame): holes that meet are cut round once, as one region, and
// the part of a hole outside the walls cuts nothing; the points where edges of
// holes cross one another or a wall are named on after the seam points.
// Memory running out inside the clipper throws std::bad_alloc.
CFloatPointArrayArray ClipIntoPieces(const CPointArray& contour, const CPointArray& band, const CPointArray* seamPoints,
                                     bool fallback);

// The same with the ceiling less its holes worked out once for many bands; the
// crossings take their names from `region` (none until it has named them).
CFloatPointArrayArray ClipIntoPieces(const CeilingRegion& region, const CPointArray& band,
                                     const CPointArray* seamPoints, bool fallback);

// A band over the contour's width: (minX, low), (minX, high), (maxX, high), (maxX, low).
CPointArray MakeBand(double minX, double maxX, double low, double high);

}  // namespace quodrel
