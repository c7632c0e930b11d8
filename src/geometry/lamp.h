#pragma once
// Lamps and lamp groups.

#include <string>

#include "geometry/float_point.h"
#include "geometry/object_array.h"
#include "platform/numbers.h"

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
  // Turns every lamp of every group about the origin, as CFloatPoint::Rotate does.
  void Rotate(double angle, bool radians) {
    for (CLampArray* group : *this)
      for (CLamp* lamp : *group) lamp->Rotate(angle, radians);
  }
  // The first lamp, groups and lamps in order, whose number is the text read as an
  // integer; null when none matches or the text is not a number.
  CLamp* FindByNumber(const std::string& text) const {
    long long number = 0;
    if (!TextToInt(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), &number)) return nullptr;
    for (const CLampArray* group : *this)
      for (CLamp* lamp : *group)
        if (lamp->Number == number) return lamp;
    return nullptr;
  }
};

}  // namespace quodrel
