#pragma once
// A triangle or a rectangle standing on the side from a named corner to the next
// one: outward a bay added to the ceiling (its corners on the left of the side's
// direction, the outside of a clockwise contour), inward a notch taken out of it.
// Its base starts l1 from the corner along the side; the far end of the base is
// not held to the side's length. The corner is looked up on the outline, then on
// the inner contours. With checkOnly set nothing changes.

#include <string>

namespace quodrel {

class CPointArray;

// Sides a (the base on the contour's side), b (apex to the far end of the base) and
// c (near end of the base to the apex). Returns the triangle's area, negative
// inward; -2 when l1 exceeds the side (rounded to 0.01); -3 when a, b and c form
// no triangle or the apex cannot be constructed; 0 when no contour holds the name,
// and in check-only mode when the shape fits.
double AddTriangle(CPointArray& contour, const std::string& name, double l1, double a, double b, double c, bool outward,
                   bool checkOnly);

// Side a on the contour's side, depth b. Returns a * b, negative inward, and the
// codes of AddTriangle (without the test of the sides).
double AddRect(CPointArray& contour, const std::string& name, double l1, double a, double b, bool outward,
               bool checkOnly);

}  // namespace quodrel
