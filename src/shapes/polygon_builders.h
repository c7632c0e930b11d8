#pragma once
// Polygon cut-outs: one built from its measured sides and diagonals, one taken
// from another project file, and one placed by hand. Each appends its own copy of
// the polygon to the inner contours, names the corners of the inner contours after
// the outline's last corner and returns minus the polygon's area, or a negative
// code, changing nothing.

#include <string>

namespace quodrel {

class CLineArray;
class CPointArray;

inline constexpr double kPolygonCornerMissing = -1;  // P1, or a given P2, is not on the outline
inline constexpr double kPolygonNoPoint = -2;        // from one corner: a corner could not be constructed
inline constexpr double kPolygonTooSteep = -3;       // from one corner: l3 - l2 exceeds the first side
inline constexpr double kPolygonNotRebuilt = -4;     // the polygon could not be rebuilt from its lines
inline constexpr double kPolygonFirstApart = -5;     // from two corners: l1 and l2 do not meet
inline constexpr double kPolygonSecondApart = -6;    // from two corners: the first side and l3 do not meet

inline constexpr double kFilePolygonCornerMissing = -1;     // `name` is not on the outline
inline constexpr double kFilePolygonOwnCornerMissing = -2;  // name2 is not a corner of the polygon
inline constexpr double kFilePolygonFirstApart = -3;        // l1 and l2 do not meet
inline constexpr double kFilePolygonSecondApart = -4;       // the polygon's side and l3 do not meet

// Rebuilds the polygon of n corners from its lines (the first one is the side
// between its first two corners) and lays that side on the contour as the first
// side of a rectangular cut-out is laid (offsets l1, l2, l3 from one or two
// corners, typeOtstup), the polygon to the right of it. With useTarget the
// polygon is built into target instead of being attached (the outline's inner
// contours are named again all the same; a target is rebuilt also in check-only
// mode). 0 with checkOnly, the contour unchanged.
double ApplyPolygonFigure(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                          double l3, int n, const CLineArray* lines, int typeOtstup, CPointArray* target,
                          bool useTarget, bool checkOnly);

// Lays the points (the shape's own, named A, B, ... by the caller) on the side
// from the corner `name` to the next one: their corner name2 l1 from the side's
// first corner and l2 from its second, the next one l3 from the second. Works on
// a copy unless inPlace is set, which only moves the points and returns 0;
// noAttach leaves the inner contours as they are.
double ApplyPolygonFile(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                        double l3, CPointArray& points, bool noAttach, bool inPlace);

// Appends a copy of the points, already placed, as a hole.
double AddHoleFromFigure(CPointArray& contour, const CPointArray& points);

}  // namespace quodrel
