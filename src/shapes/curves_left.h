#pragma once
// What later shapes leave of a curve that a shape made: a subtracted ceiling, a cut
// corner or another curve may take part or all of it off the contour again.

#include <vector>

#include "geometry/float_point.h"
#include "shapes/cut_area.h"

namespace quodrel {

class CPointArray;

// The length of a curve of the outline that still runs along the outline (within
// kCurveOnOutline): its length as its builder reported it where all of it does,
// else that length in the share of its polyline that does.
double CurveLengthLeft(const CPointArray& contour, const ContourCurve& curve);

// How many of the points are still corners of the contour, of its outline or of an
// inner contour: a corner lies within kCurveOnOutline of the point.
int PointsLeft(const CPointArray& contour, const std::vector<CFloatPoint>& points);
// The same for the corners of another contour, at the places they have there.
int PointsLeft(const CPointArray& contour, const CPointArray& corners);

}  // namespace quodrel
