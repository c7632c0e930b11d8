#pragma once
// Lamps and lamp groups.

#include <string>

#include "geometry/float_point.h"
#include "geometry/object_array.h"

namespace quodrel {

class CLamp : public CFloatPoint {
 public:
  int Number = 0;
  std::string Side1;  // contour sides the lamp is dimensioned from; empty = unbound
  std::string Side2;
  double Dist1 = 0;  // distances to those sides, cm
  double Dist2 = 0;
  CFloatPoint Foot1;  // foot points of those distances
  CFloatPoint Foot2;
  bool NextBindFirst = true;
};

class CLampArray : public CObectArray<CLamp> {
 public:
  int FigureIndex = -1;  // index of the group's lamp shape in the shape list
  int NumberOffset = 0;
};

class CLampArrayArray : public CObectArray<CLampArray> {
 public:
  void FreeAll() { FreeItems(); }
};

}  // namespace quodrel
