/*
 * Copying, turning, shifting, rounding and swapping of a corner's chosen position and its optional
 * second candidate. The copy constructor and copy assignment reset the entered angle to 0, so
 * SwapContents and AssignAll are the only members here that carry Angle across. Each transform
 * touches X2 and Y2 only while HasAlt is set.
 */
#include "geometry/point.h"

#include "geometry/float_point.h"

#include <utility>

namespace quodrel {

CFloatPoint::CFloatPoint(const CPoint* corner) : X(corner->X), Y(corner->Y) {}

CPoint::CPoint(const CPoint& other)
    : X(other.X),
      Y(other.Y),
      X2(other.X2),
      Y2(other.Y2),
      Name(other.Name),
      Label(other.Label),
      HasAlt(other.HasAlt),
      Swapped(other.Swapped),
      Angle(0),
      Wall(other.Wall) {}

CPoint& CPoint::operator=(const CPoint& other) {
  if (this != &other) {
    X = other.X;
    Y = other.Y;
    X2 = other.X2;
    Y2 = other.Y2;
    Name = other.Name;
    Label = other.Label;
    HasAlt = other.HasAlt;
    Swapped = other.Swapped;
    Angle = 0;
    Wall = other.Wall;
  }
  return *this;
}

// The cosine and sine are computed once and shared, so both candidates turn by exactly the same
// angle.
void CPoint::Rotate(double angle, bool radians) {
  const double a = AngleInRadians(angle, radians);
  const double c = std::cos(a);
  const double s = std::sin(a);
  TurnCoords(X, Y, c, s);
  if (HasAlt) TurnCoords(X2, Y2, c, s);
}

void CPoint::Shift(double dx, double dy) {
  X -= dx;
  Y -= dy;
  if (HasAlt) {
    X2 -= dx;
    Y2 -= dy;
  }
}

void CPoint::RoundCoords(int digit) {
  X = RoundTo(X, digit);
  Y = RoundTo(Y, digit);
  if (HasAlt) {
    X2 = RoundTo(X2, digit);
    Y2 = RoundTo(Y2, digit);
  }
}

// Without a second candidate there is nothing to exchange, and Swapped stays as it is.
void CPoint::SwapPositions() {
  if (!HasAlt) return;
  std::swap(X, X2);
  std::swap(Y, Y2);
  Swapped = !Swapped;
}

void CPoint::SwapContents(CPoint& other) noexcept {
  std::swap(X, other.X);
  std::swap(Y, other.Y);
  std::swap(X2, other.X2);
  std::swap(Y2, other.Y2);
  Name.swap(other.Name);
  Label.swap(other.Label);
  std::swap(HasAlt, other.HasAlt);
  std::swap(Swapped, other.Swapped);
  std::swap(Angle, other.Angle);
  std::swap(Wall, other.Wall);
}

// The assignment zeroes Angle, so it is copied from the source afterwards.
void CPoint::AssignAll(const CPoint& other) {
  *this = other;
  Angle = other.Angle;
}

}  // namespace quodrel
