#pragma once
// The circle of an arc on a chord, the height that gives an arc of a wanted
// length, and the points that draw it. Lengths in centimetres, x to the right and y
// up; an outward arc bulges to the left of the chord's direction.

#include <vector>

#include "geometry/float_point.h"

namespace quodrel {

struct ArcCircle {
  CFloatPoint Centre;
  double Radius = 0;
  double Length = 0;  // along the circle from one end of the chord to the other
};

// The circle through t1 and t2 (halfChord apart from their middle) whose arc
// stands height off the chord: the centre lies on the far side of the chord while
// the arc is less than a half circle, on the bulge's side when it is more. False
// when no such circle exists (a height of 0 or less, a chord of no length).
bool ArcThrough(const CFloatPoint& t1, const CFloatPoint& t2, double halfChord, double height, bool outward,
                ArcCircle& arc);

// The height whose arc is length long to the whole centimetre, starting from
// height: each pass corrects it by the relative error of the length, as stored
// designs were drawn; after a bound of passes the height is halved in on instead.
double RefineArcHeight(const CFloatPoint& t1, const CFloatPoint& t2, double halfChord, double height, double length,
                       bool outward);

// countPoint points from t1 to t2, both included: each next point is one arc
// length / (countPoint - 1) away from the one before, in a straight line, on the
// circle. False when a step is longer than the circle is wide.
bool ArcPoints(const ArcCircle& arc, const CFloatPoint& t1, const CFloatPoint& t2, int countPoint, bool outward,
               std::vector<CFloatPoint>& points);

}  // namespace quodrel
