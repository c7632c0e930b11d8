#pragma once
// Circular and elliptic cut-outs: polygons of n points placed by offsets from one
// or two corners and appended to the inner contours. The polygon's angles step by
// 2 * 3.14 / n, so its last gap is a little wider than the others; each point is
// rounded to 0.0001 as it is made, and a point within 0.1 of an earlier one is
// left out. length receives the polygon's perimeter, which counts as curved
// length (0 first, and 0 unless a hole was added). They return 0, also in
// check-only mode, where nothing changes, or a negative code, changing nothing.

#include <string>

#include "shapes/design_version.h"

namespace quodrel {

class CPointArray;

inline constexpr double kRoundCornerMissing = -1;  // P1, or a given second corner, is not on the outline
inline constexpr double kRoundNoPoint = -2;        // fewer than 3 points, or no centre (one corner)
inline constexpr double kEllipseFirstApart = -3;   // from two corners: l1 and l2 do not meet
inline constexpr double kEllipseSecondApart = -4;  // from two corners: the first side and l3 do not meet
inline constexpr double kEllipseNotRebuilt = -5;   // from two corners: the polygon was not rebuilt

// The circle is placed on the side from the corner `name` to the next one; name2,
// when given, must name a corner but plays no part. From one corner the centre
// lies l1 along the side and l2 + radius to its right; from two corners
// (typeOtstup 1) l1 from the corner and l2 from the next one. Its first point is
// the one nearest the side, the others following round the circle as the side
// runs, so that the drawing turned gives the same circle turned; in a design older
// than LaysCirclesFromTheirSide accepts, the points lie as on a side running up,
// whichever way the side runs (the first one left of the centre). The corners of
// the inner contours are named after the outline's last corner.
double CutCircle(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                 double radius, int n, double& length, int typeOtstup, bool checkOnly,
                 const DesignVersion& version = DesignVersion());

// The semi-axes a and b. From one corner, a lies across the side (to name2, or to
// the next corner) and b along it, the centre l1 along the side and l2 + a to its
// right; the first point is the one nearest the side, whichever way the side runs.
// From two corners the polygon is rebuilt from its own sides and the diagonals of
// its first point, then laid with its first point l1 from P1 and l2 from P2 and its
// second point l3 from P2. The corners of the inner contours are named after the
// outline's last corner; in a design older than NamesEveryCorner accepts, every
// outline corner after the first is named anew too.
double CutEllipse(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                  double l3, double a, double b, int n, double& length, int typeOtstup, bool checkOnly,
                  const DesignVersion& version = DesignVersion());

}  // namespace quodrel
