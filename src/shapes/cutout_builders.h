#pragma once
// Rectangular and triangular cut-outs placed by offsets from one or two corners
// (TypeOtstup 0 from one corner, 1 from two corners, 2 placed by hand: built as
// from one corner). The shape stands on its first side K1 -> K2 (length a) and
// lies to the right of it. From one corner, K1 lies l1 along the side P1 -> P2
// and l2 to its right, K2 l3 to its right; from two corners, K1 lies l1 from P1
// and l2 from P2, and K2 l3 from P2. P2 is the corner name2, or the corner after
// P1 when name2 is empty.
//
// Each appends its hole to the contour's inner contours, names the corners of
// the inner contours after the outline's last corner and returns minus the hole's
// area. With checkOnly set it runs every construction, changes nothing and
// returns 0. The failures change nothing; their codes are below.

#include <string>

namespace quodrel {

class CPointArray;

inline constexpr double kCutoutCornerMissing = -1;  // P1, or a given P2, is not on the outline
inline constexpr double kCutoutNoPoint = -2;        // a corner could not be constructed
inline constexpr double kCutoutTooSteep = -3;       // from one corner: |l3 - l2| exceeds a
inline constexpr double kCutoutFirstApart = -4;     // from two corners: l1 and l2 do not meet
inline constexpr double kCutoutSecondApart = -5;    // from two corners: a and l3 do not meet
// A triangle whose sides a, b, c form none (also in check-only mode).
inline constexpr double kCutoutNoTriangle = kCutoutNoPoint;

// Corners K1, K2 (a), K3 (b), K4, the rectangle to the right of K1 -> K2.
double CutRect(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2, double l3,
               double a, double b, int typeOtstup, bool checkOnly);

// Corners K1, K2 (K1K2 = a), K3 with K2K3 = b and K3K1 = c.
double CutTriangle(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                   double l3, double a, double b, double c, int typeOtstup, bool checkOnly);

}  // namespace quodrel
