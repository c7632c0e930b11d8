#pragma once
// What the holes of a ceiling really cut out of it: D, the outline less the union
// of its inner contours. Its area, the part of its boundary on the outline (the
// room's perimeter) and the rest (the cut-outs' perimeter, with the part of it
// that runs along the curves of the holes). Also the tests that tell a shape's
// result apart from one that cuts nothing or turns the room inside out.

#include <vector>

#include "geometry/float_point.h"

namespace quodrel {

class CPointArray;

// A curve that a shape made on the contour: its points (closed: the last joined
// to the first) and its length as its builder reported it.
struct ContourCurve {
  int Ring = -1;  // a curve of a hole: the inner contour it was made on; -1: none found
  std::vector<CFloatPoint> Points;
  bool Closed = false;
  double Length = 0;
};

// What is cut (cm, cm²).
struct CutMeasures {
  double Area = 0;     // D's area
  double CutArea = 0;  // the outline's area less D's: what the holes take
  // D's boundary on the outline: the outline's perimeter less the stretches of wall
  // that holes remove (a hole's edge along a wall removes that wall).
  double Perimeter = 0;
  // The rest of D's boundary, and the slits (inner contours of one or two corners,
  // or of no area) as their closed perimeters.
  double CutoutPerimeter = 0;
  double CutoutCurves = 0;   // the part of that which runs along the given curves of holes
  double WallCurvesCut = 0;  // of the given curves of the outline, what the holes remove
};

// Measures D: a point covered by several holes is counted once, a hole's side
// along a wall (within kAlongWall) removes that wall and counts nowhere, slits
// and rings without area cut nothing, and a ring that crosses itself (the
// outline or a hole after a level) is read even-odd, as the layouts cut it
// (EnclosedArea). Holes that lie within the outline, clear of its walls, and meet
// no other hole give the plain measures to the last digit: the outline's area
// less the holes' areas, the outline's perimeter, the holes' perimeters, and each
// curve of a hole as far as it runs inside the outline and outside the inner
// contours before its own (at its reported length where it does so whole); so do
// holes whose figures agree with those to 0.000001, and a contour with corners
// not placed yet.
CutMeasures MeasureCut(const CPointArray& contour, const std::vector<ContourCurve>& holeCurves = {},
                       const std::vector<ContourCurve>& wallCurves = {});

// A curve of the outline as it was built (an ellipse's arc) against the contour's
// outline now (cm): its whole length, and the part that still runs along the
// outline, within kCurveOnOutline of it (a subtracted ceiling leaves the outline in
// whole centimetres). What the holes take of that part is MeasureCut's WallCurvesCut.
inline constexpr double kCurveOnOutline = 1;
struct CurveOnOutline {
  double Whole = 0;
  double Along = 0;
};
CurveOnOutline MeasureCurveOnOutline(const CPointArray& contour, const ContourCurve& curve);

// True when the ring covers nothing of the outline: less than 0.01 cm² of it.
bool CoversNothingOf(const CPointArray& outline, const CPointArray& ring);

// True when no two sides of the ring cross or touch other than the two neighbours
// at the corner they share.
bool IsSimpleRing(const CPointArray& ring);

// True when two sides of the ring that do not share a corner cross: the ends of
// each lie on either side of the other's line, farther than kAlongWall from it. A
// ring that only touches itself, or runs back along itself (a needle), does not.
bool CrossesItself(const CPointArray& ring);

// The shoelace area with its sign: positive when the corners run anticlockwise.
double SignedArea(const CPointArray& ring);

}  // namespace quodrel
