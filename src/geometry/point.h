#pragma once
// A corner of a ceiling contour.

#include <cstdint>
#include <string>

#include "platform/numbers.h"

namespace quodrel {

class CPoint {
 public:
  double X = kUnset;  // chosen position; kUnset = not placed
  double Y = kUnset;
  double X2 = kUnset;  // the other candidate of a circle intersection (while HasAlt)
  double Y2 = kUnset;
  std::string Name;   // A..Z, A1..Z1, ...; empty = not placed or unnamed
  std::string Label;  // the explicit name given when the corner was added
  bool HasAlt = false;
  bool Swapped = false;  // toggled each time the two candidates are exchanged
  double Angle = 0;      // inner angle entered for the corner, degrees; 0 = none
  // The name of the wall from this corner to the next of its ring (geometry/
  // wall_keys.h; 0: not named), given when the shapes are applied; while they are,
  // where the corner comes from.
  std::uint64_t Wall = 0;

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
  // X or Y is exactly kUnset (the name is not looked at).
  bool HasUnsetCoords() const { return X == kUnset || Y == kUnset; }

  // Turns the corner about the origin, x' = x cos a + y sin a, y' = y cos a - x sin a
  // (degrees unless radians is set); the second position turns too when there is one.
  void Rotate(double angle, bool radians);
  // X -= dx, Y -= dy; the second position moves with it when there is one.
  void Shift(double dx, double dy);
  // Rounds X and Y (and X2, Y2 when there is a second position) to 10^digit.
  void RoundCoords(int digit);
  // With a second position: exchanges (X, Y) with (X2, Y2) and toggles Swapped.
  void SwapPositions();
  // Exchanges every field with another corner, the entered angle included.
  void SwapContents(CPoint& other) noexcept;
  // Overwrites every field with those of another corner, the entered angle included.
  void AssignAll(const CPoint& other);
};

}  // namespace quodrel
