// Geometry of a contour: turning, moving, rounding, shrinking, the box, distances,
// angles, perimeter and area, and the corners inside a horizontal band.
#include <cmath>

#include "geometry/point_array.h"
#include "geometry/point_list_helpers.h"
#include "geometry/shared_functions.h"

namespace quodrel {

// The zero test is exact, so even a tiny angle turns every corner. The inner contours' own inner
// contours are not visited here, unlike Shift, which recurses.
bool CPointArray::Rotate(double angle, bool radians) {
  if (angle == 0) return false;
  for (CPoint* corner : *this) corner->Rotate(angle, radians);
  for (CPointArray* inner : *InnerContours)
    for (CPoint* corner : *inner) corner->Rotate(angle, radians);
  return true;
}

// Shift moves by minus its arguments, so the first call brings the centre to the origin and the
// last brings it back. Angles are taken in degrees (radians false), and inner contours are not
// turned.
void CPointArray::RotateAbout(const CFloatPoint& centre, double angle) {
  for (CPoint* corner : *this) {
    corner->Shift(centre.X, centre.Y);
    corner->Rotate(angle, false);
    corner->Shift(-centre.X, -centre.Y);
  }
}

// Calling Shift on each inner contour recurses, which is how every level is reached.
void CPointArray::Shift(double dx, double dy) {
  for (CPoint* corner : *this) corner->Shift(dx, dy);
  for (CPointArray* inner : *InnerContours) inner->Shift(dx, dy);
}

void CPointArray::RoundCoords(int digit) {
  for (CPoint* corner : *this) corner->RoundCoords(digit);
  for (CPointArray* inner : *InnerContours)
    for (CPoint* corner : *inner) corner->RoundCoords(digit);
}

// The free function is named with its namespace because, inside this member, the plain name would
// find only the member. X2 and Y2 take the same factors as X and Y, and the recursion below
// reaches every level.
void CPointArray::ApplyShrink(double kx, double ky, int formula, bool reverse) {
  for (CPoint* corner : *this) {
    corner->X = quodrel::ApplyShrink(corner->X, kx, formula, reverse);
    corner->Y = quodrel::ApplyShrink(corner->Y, ky, formula, reverse);
    corner->X2 = quodrel::ApplyShrink(corner->X2, kx, formula, reverse);
    corner->Y2 = quodrel::ApplyShrink(corner->Y2, ky, formula, reverse);
  }
  for (CPointArray* inner : *InnerContours) inner->ApplyShrink(kx, ky, formula, reverse);
}

// An empty contour leaves all four values at kUnset; the first corner replaces them.
void CPointArray::BoundingBox(CFloatPoint& min, CFloatPoint& max) const {
  detail::StartBox(min, max);
  detail::ExtendBoxByItems(min, max, Entries());
}

// Mathematically this is the plain Euclidean distance: (0,0) to (3,4) gives dx 0.3 and dy 0.4,
// then sqrt(0.25) = 0.5, times 10 = 5.
double CPointArray::Distance(double x1, double y1, double x2, double y2) {
  const double dx = 0.1 * (x2 - x1);
  const double dy = 0.1 * (y2 - y1);
  return 10 * std::sqrt(dx * dx + dy * dy);
}

double CPointArray::PointDistance(const CFloatPoint& p1, const CFloatPoint& p2) {
  return Distance(p1.X, p1.Y, p2.X, p2.Y);
}

double CPointArray::DistanceByIndex(int i, int j) const {
  const CPoint* a = GetItem(i);
  const CPoint* b = GetItem(j);
  if (a->IsUnknown() || b->IsUnknown()) return 0;
  return Distance(a->X, a->Y, b->X, b->Y);
}

double CPointArray::VectorAngle(const CFloatPoint& p0, const CFloatPoint& p1, const CFloatPoint& p2, bool radians) {
  const double g = PointDistance(p0, p1);
  const double h = PointDistance(p0, p2);
  return AngleOfRays((p1.X - p0.X) * (p2.X - p0.X) + (p1.Y - p0.Y) * (p2.Y - p0.Y), g, h, radians);
}

// In a one-corner contour the corner is its own neighbour, so both rays have length 0.
double CPointArray::CornerAngle(int index, bool radians) const {
  const CPoint* corner = GetItem(index);
  const CPoint* prev = PrevCyclic(index);
  const CPoint* next = NextCyclic(index);
  if (corner->IsUnknown() || prev->IsUnknown() || next->IsUnknown()) return 0;
  return VectorAngle(CFloatPoint(corner), CFloatPoint(prev), CFloatPoint(next), radians);
}

// With two corners both sides A-B and B-A are counted, so (0,0) and (3,4) give 10. The unset test
// here is HasUnsetCoords, while DistanceByIndex, used by HolesPerimeter, tests IsUnknown.
double CPointArray::Perimeter() const {
  const int n = GetCount();
  if (n < 2) return 0;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const CPoint* a = Entries()[static_cast<size_t>(i)];
    const CPoint* b = Entries()[static_cast<size_t>(i + 1 == n ? 0 : i + 1)];
    // A part-built contour still has corners at the unset position; their sides are
    // not known yet and add nothing.
    if (a->HasUnsetCoords() || b->HasUnsetCoords()) continue;
    sum += Distance(a->X, a->Y, b->X, b->Y);
  }
  return sum;
}

double CPointArray::HolesPerimeter() const {
  double sum = 0;
  for (const CPointArray* inner : *InnerContours) {
    const int n = inner->GetCount();
    if (n < 2) continue;
    for (int i = 0; i < n; ++i) sum += inner->DistanceByIndex(i, i + 1 == n ? 0 : i + 1);
  }
  return sum;
}

// Unplaced corners are included. Example: (0,0), (4,0), (4,3) give the terms 0, 4*(0-3) and 0, so
// the area is |-12|/2 = 6.
double CPointArray::Area() const { return detail::RingArea(Entries(), 0, Entries().size()); }

double COptionPointArray::TotalArea() const {
  double sum = 0;
  for (const CPointArray* inner : *this) sum += inner->Area();
  return sum;
}

double CPointArray::HeronArea(double a, double b, double c) { return TriangleAreaOfSides(a, b, c); }

// Law of cosines: a 3, b 4 and 90 degrees give sqrt(9 + 16 - 0) = 5.
double CPointArray::ThirdSide(double a, double b, double angle) {
  return std::sqrt(a * a + b * b - 2 * a * b * std::cos(AngleInRadians(angle, false)));
}

// SameValue lets a Y just outside either bound, within its default tolerance, still count.
CFloatPointArray CPointArray::PointsInBand(double y1, double y2) const {
  CFloatPointArray band;
  for (const CPoint* corner : *this) {
    const double y = corner->Y;
    if ((y >= y1 || SameValue(y, y1)) && (y <= y2 || SameValue(y, y2))) band.AddPoint(corner->X, y, corner->Name, true);
  }
  return band;
}

}  // namespace quodrel
