#include "shapes/manual_cut_turn.h"

#include "geometry/shared_functions.h"

namespace quodrel {

double CutTurnAngle(const CFloatPoint& anchor, const CFloatPoint& previous, const CFloatPoint& now) {
  const double angle = AngleAtVertex(anchor.X, anchor.Y, now.X, now.Y, previous.X, previous.Y);
  // The sense from the cross product of the two rays (the Y axis grows upwards): a
  // positive product is a turn anticlockwise. Deciding it from the bearing of the
  // previous position gets it backwards when that lies straight left of or below
  // the anchor.
  const double cross = (previous.X - anchor.X) * (now.Y - anchor.Y) - (previous.Y - anchor.Y) * (now.X - anchor.X);
  return cross > 0 ? -angle : angle;
}

}  // namespace quodrel
