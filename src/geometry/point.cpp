#include "geometry/point.h"

#include "geometry/float_point.h"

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
      Angle(0) {}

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
  }
  return *this;
}

}  // namespace quodrel
