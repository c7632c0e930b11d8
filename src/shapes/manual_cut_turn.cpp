#include "shapes/manual_cut_turn.h"

#include "geometry/shared_functions.h"

namespace quodrel {

double CutTurnAngle(const CFloatPoint& anchor, const CFloatPoint& previous, const CFloatPoint& now) {
  const CFloatPoint& a = anchor;
  const CFloatPoint& c = previous;
  double angle = AngleAtVertex(a.X, a.Y, now.X, now.Y, c.X, c.Y);
  // The bearing of the previous position seen from the anchor, clockwise from up.
  double bearing = AngleAtVertex(a.X, a.Y, c.X, c.Y, a.X, c.Y);
  if (a.X < c.X && a.Y > c.Y)
    bearing = 180 - bearing;
  else if (a.X > c.X && a.Y > c.Y)
    bearing = bearing - 180;
  else if (a.X > c.X && a.Y < c.Y)
    bearing = -bearing;
  // The new position in a frame turned so that the previous one lies straight up:
  // left of the anchor means the mouse went anticlockwise.
  CFloatPoint t(now.X - a.X, now.Y - a.Y);
  t.Rotate(-bearing, false);
  if (a.X > t.X + a.X) angle = -angle;
  return angle;
}

}  // namespace quodrel
