#pragma once
// A corner of a ceiling contour.

#include <string>

#include "platform/numbers.h"

namespace quodrel {

class CPoint {
 public:
  double X = kUnset;   // chosen position; kUnset = not placed
  double Y = kUnset;
  double X2 = kUnset;  // the other candidate of a circle intersection (while HasAlt)
  double Y2 = kUnset;
  std::string Name;    // A..Z, A1..Z1, ...; empty = not placed or unnamed
  std::string Label;   // the explicit name given when the corner was added
  bool HasAlt = false;
  bool Swapped = false;  // toggled each time the two candidates are exchanged
  double Angle = 0;      // inner angle entered for the corner, degrees; 0 = none

  // Default: not placed, no name, Angle unset.
  CPoint() : Angle(kUnset) {}
  // Not placed, named.
  explicit CPoint(std::string name) : Name(std::move(name)) {}
  CPoint(std::string name, double x, double y) : X(x), Y(y), Name(std::move(name)) {}
  // A copy loses the entered angle (Angle 0); everything else is copied.
  CPoint(const CPoint& other);
  CPoint& operator=(const CPoint& other);

  // Not placed: empty name, or X or Y exactly kUnset.
  bool IsUnknown() const { return Name.empty() || X == kUnset || Y == kUnset; }
};

}  // namespace quodrel
