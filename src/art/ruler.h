#pragma once
// A ruler of the art page: the segment as drawn, as currently shown, and the
// layout's orientation when it was made. The shown ends follow the layout: they are
// the drawn ends turned by the change of orientation since the ruler was made, and
// shrunk while a sheet is drawn.

#include "geometry/float_point.h"
#include "geometry/object_array.h"
#include "art/up_vector.h"

namespace quodrel {

class CRuler {
 public:
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;              // ends as drawn
  double CurX1 = 0, CurY1 = 0, CurX2 = 0, CurY2 = 0;  // ends as shown
  CFloatPoint BaseUpVector;                           // (0, 0) until set

  CRuler() = default;
  CRuler(double x1, double y1, double x2, double y2)
      : X1(x1), Y1(y1), X2(x2), Y2(y2), CurX1(x1), CurY1(y1), CurX2(x2), CurY2(y2) {}

  // Whether the model point lies on the shown segment: within 6 units of its line
  // and between its ends (sums rounded to 0.1). False for a segment of length 0.
  bool HitTest(double x, double y) const;
  // Shown ends := drawn ends turned about the origin by the angle (degrees; positive
  // turns clockwise); an angle of 0 copies the drawn ends.
  void Rotate(double angle);
};

class CRullerArray : public CObectArray<CRuler> {
 public:
  // Appends a ruler from corner 1 to corner 2 made under the given layout
  // orientation; nothing (null) when the two corners share X and Y.
  CRuler* AddRuler(const CFloatPoint& corner1, const CFloatPoint& corner2, const CFloatPoint& upVector);
  // The film shrink rule on the shown ends; the drawn ends stay, so the next
  // RotateAll undoes it.
  void ApplyShrink(double kx, double ky, int formula, bool reverse);
  // Turns every ruler to the layout orientation: by the bearing of the vector less
  // the bearing of the ruler's own, 0 when the two are equal.
  void RotateAll(const CFloatPoint& upVector);
};

}  // namespace quodrel
