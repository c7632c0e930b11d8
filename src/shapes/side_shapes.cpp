#include "shapes/side_shapes.h"

#include <cmath>
#include <functional>
#include <vector>

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "shapes/inner_contour_search.h"
#include "shapes/side_points.h"

namespace quodrel {

namespace {

constexpr double kSideTooShort = -2;
constexpr double kNotConstructed = -3;

// Builds the new corners of a shape on the side from `from` to `to`, whose length
// (rounded to 0.01) is sideLength; false when they cannot be constructed.
using SidePlacer =
    std::function<bool(const CPoint& from, const CPoint& to, double sideLength, std::vector<CFloatPoint>& corners)>;

// Puts the new corners between the corner at index and the next one. Inserted
// points are named after the corner before them and the corners after them are
// named again; on the closing side they are appended with the names of their
// positions, and the inner contours are then named after them as after an
// insertion. A point on a corner already there (at 0.1) is left out.
void AddAfterCorner(CPointArray& contour, int index, const std::vector<CFloatPoint>& corners) {
  if (index < contour.GetCount() - 1) {
    int position = index + 1;
    for (const CFloatPoint& p : corners) position = contour.InsertNewPoint(position, p.X, p.Y);
    contour.RenameFrom(position - 1);
    return;
  }
  for (const CFloatPoint& p : corners) contour.AddAutoNamedXY(p.X, p.Y, false);
  NameInnerContoursAfterOutline(contour);
}

// The steps both shapes share: the corner, the side, the new corners, their
// insertion; area is the result of a shape that was added.
double BuildOnSide(CPointArray& contour, const std::string& name, double l1, bool checkOnly, const SidePlacer& place,
                   double area) {
  const int index = contour.IndexOfName(name);
  if (index < 0)
    return SearchInnerContours(
        contour, [&](CPointArray& inner) { return BuildOnSide(inner, name, l1, checkOnly, place, area); });
  const CPoint& corner = *contour.GetItem(index);
  const CPoint& next = *contour.NextCyclic(index);
  const double side = RoundTo(CornerDistance(corner, next), -2);
  if (l1 > side) return kSideTooShort;
  if (side == 0) return kNotConstructed;  // a side of no length has no direction
  std::vector<CFloatPoint> corners;
  if (!place(corner, next, side, corners)) return kNotConstructed;
  if (checkOnly) return 0;
  AddAfterCorner(contour, index, corners);
  return area;
}

}  // namespace

double AddTriangle(CPointArray& contour, const std::string& name, double l1, double a, double b, double c, bool outward,
                   bool checkOnly) {
  const double area = CPointArray::HeronArea(a, b, c);
  if (area == 0) return kNotConstructed;
  const auto place = [&](const CPoint& from, const CPoint& to, double side, std::vector<CFloatPoint>& corners) {
    const CFloatPoint nearEnd = PointAlong(from, to, l1 / side);
    const CFloatPoint farEnd = PointAlong(from, to, (l1 + a) / side);
    CFloatPoint apex;
    if (!CircleCorner(nearEnd, c, farEnd, b, outward, apex)) return false;
    corners = {nearEnd, apex, farEnd};
    return true;
  };
  return BuildOnSide(contour, name, l1, checkOnly, place, outward ? area : -area);
}

double AddRect(CPointArray& contour, const std::string& name, double l1, double a, double b, bool outward,
               bool checkOnly) {
  const auto place = [&](const CPoint& from, const CPoint& to, double side, std::vector<CFloatPoint>& corners) {
    const CFloatPoint nearEnd = PointAlong(from, to, l1 / side);
    const CFloatPoint farEnd = PointAlong(from, to, (l1 + a) / side);
    const double diagonal = std::sqrt(a * a + b * b);
    CFloatPoint overNear, overFar;
    if (!CircleCorner(nearEnd, b, farEnd, diagonal, outward, overNear)) return false;
    if (!CircleCorner(nearEnd, diagonal, farEnd, b, outward, overFar)) return false;
    corners = {nearEnd, overNear, overFar, farEnd};
    return true;
  };
  return BuildOnSide(contour, name, l1, checkOnly, place, outward ? a * b : -(a * b));
}

}  // namespace quodrel
