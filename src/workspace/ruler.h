#pragma once
// A ruler of the art page: the segment as drawn, as currently shown, and the
// layout's orientation when it was made.

#include "geometry/float_point.h"
#include "geometry/object_array.h"

namespace quodrel {

class CRuler {
 public:
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;              // ends as drawn
  double CurX1 = 0, CurY1 = 0, CurX2 = 0, CurY2 = 0;  // ends as shown
  CFloatPoint BaseUpVector;

  CRuler() = default;
  CRuler(double x1, double y1, double x2, double y2)
      : X1(x1), Y1(y1), X2(x2), Y2(y2), CurX1(x1), CurY1(y1), CurX2(x2), CurY2(y2) {}
};

class CRullerArray : public CObectArray<CRuler> {};

}  // namespace quodrel
