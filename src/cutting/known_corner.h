#pragma once
// Whether a point of a strip is a corner of the ceiling or a vertex of a user film
// sheet, so that drawings mark and name only the new points.

namespace quodrel {

class CPointArray;
class CUserPolotnoArray;

// True when (x, y) is a corner of the result contour or of one of its inner
// contours (both rounded to 0.1), or a vertex of a visible piece of one of the
// first n user sheets (all sheets when n is negative; 0.01). False without a result
// contour.
bool IsKnownCorner(const CPointArray* resultContour, const CUserPolotnoArray* userSheets, int n, double x, double y);

}  // namespace quodrel
