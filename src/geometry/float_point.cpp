/*
 * Rotate converts the angle to radians once and hands its cosine and sine to TurnCoords;
 * ApplyShrink runs the shared shrink rule on each coordinate in turn.
 */
#include "geometry/float_point.h"

#include "geometry/shared_functions.h"

namespace quodrel {

void CFloatPoint::Rotate(double angle, bool radians) {
  const double a = AngleInRadians(angle, radians);
  TurnCoords(X, Y, std::cos(a), std::sin(a));
}

void CFloatPoint::ApplyShrink(double kx, double ky, int formula, bool reverse) {
  X = quodrel::ApplyShrink(X, kx, formula, reverse);
  Y = quodrel::ApplyShrink(Y, ky, formula, reverse);
}

}  // namespace quodrel
