/*
 * Rulers keep their drawn ends and derive the shown ends from them: Rotate resets and turns them,
 * ApplyShrink then scales only the shown ends, and RotateAll turns each ruler by its own change of
 * orientation.
 */
#include "art/ruler.h"

#include <cmath>

#include "geometry/shared_functions.h"

namespace quodrel {

bool CRuler::HitTest(double x, double y) const { return IsPointOnSegment(x, y, CurX1, CurY1, CurX2, CurY2); }

void CRuler::Rotate(double angle) {
  // Starting from the drawn ends each time keeps turns from adding up and discards any earlier
  // shrink.
  CurX1 = X1;
  CurY1 = Y1;
  CurX2 = X2;
  CurY2 = Y2;
  if (angle == 0) return;
  const double a = AngleInRadians(angle, false);
  const double c = std::cos(a);
  const double s = std::sin(a);
  TurnCoords(CurX1, CurY1, c, s);
  TurnCoords(CurX2, CurY2, c, s);
}

CRuler* CRullerArray::AddRuler(const CFloatPoint& corner1, const CFloatPoint& corner2, const CFloatPoint& upVector) {
  if (corner1.X == corner2.X && corner1.Y == corner2.Y) return nullptr;
  auto* ruler = new CRuler(corner1.X, corner1.Y, corner2.X, corner2.Y);
  ruler->BaseUpVector = upVector;
  Add(ruler);
  return ruler;
}

void CRullerArray::ApplyShrink(double kx, double ky, int formula, bool reverse) {
  for (CRuler* r : *this) {
    r->CurX1 = quodrel::ApplyShrink(r->CurX1, kx, formula, reverse);
    r->CurX2 = quodrel::ApplyShrink(r->CurX2, kx, formula, reverse);
    r->CurY1 = quodrel::ApplyShrink(r->CurY1, ky, formula, reverse);
    r->CurY2 = quodrel::ApplyShrink(r->CurY2, ky, formula, reverse);
  }
}

void CRullerArray::RotateAll(const CFloatPoint& upVector) {
  for (CRuler* r : *this) {
    // Each ruler's turn is measured from its own BaseUpVector, so rulers made under different
    // orientations all end up aligned.
    r->Rotate(UpVectorTurn(r->BaseUpVector, upVector));
  }
}

}  // namespace quodrel
