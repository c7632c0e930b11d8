/*
 * Builds rectangular and triangular holes on the outline. Each builder first places the first side
 * K1 -> K2 through PlaceOnSide. PlaceOnSide finds the corners P1 and P2 and hands them to
 * PlaceFirstSide together with this file's failure codes. The builder then constructs the
 * remaining corners with CircleCorner, and Finish attaches the hole. A failing step returns its
 * negative code before Finish runs, so the contour changes only at that last step.
 */
#include "shapes/cutout_builders.h"

#include <cmath>

#include "geometry/point_array.h"
#include "shapes/builder_frame.h"
#include "shapes/side_points.h"

namespace quodrel {

namespace {

// The failure codes handed to PlaceFirstSide; kCutoutTooSteep fills two of the five slots.
constexpr FirstSideCodes kCodes{kCutoutNoPoint, kCutoutTooSteep, kCutoutTooSteep, kCutoutFirstApart,
                                kCutoutSecondApart};

// Places the first side of the cut-out; 0 or a code.
double PlaceOnSide(const CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                   double l3, double a, int typeOtstup, CFloatPoint& k1, CFloatPoint& k2) {
  const CPoint* p1 = nullptr;
  const CPoint* p2 = nullptr;
  // A missing corner stops the build before any placement; p1 and p2 are dereferenced only after
  // FindSide succeeds.
  if (!FindSide(contour, name, name2, p1, p2)) return kCutoutCornerMissing;
  return PlaceFirstSide(SideFrame(*p1, *p2), typeOtstup, l1, l2, l3, a, kCodes, k1, k2);
}

// Adds the finished hole, unless only checking; returns the result of the build.
double Finish(CPointArray& contour, const std::vector<CFloatPoint>& corners, double area, bool checkOnly) {
  // Check-only mode returns 0 only after every construction has succeeded, so 0 means success
  // there and nothing is attached.
  if (checkOnly) return 0;
  auto hole = NewHole(contour);
  AddHoleCorners(*hole, corners);
  AttachHole(contour, std::move(hole));
  // Minus the area tells the caller how much the ceiling lost; a 100 by 50 rectangle returns
  // -5000.
  return -area;
}

}  // namespace

double CutRect(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2, double l3,
               double a, double b, int typeOtstup, bool checkOnly) {
  CFloatPoint k1, k2;
  const double placed = PlaceOnSide(contour, name, name2, l1, l2, l3, a, typeOtstup, k1, k2);
  // Any non-zero result of placement is already a failure code and passes straight out.
  if (placed != 0) return placed;
  // K3 lies the diagonal from K1 and b from K2; for example a = 3 and b = 4 give a diagonal of 5.
  const double diagonal = std::sqrt(a * a + b * b);
  CFloatPoint k3, k4;
  if (!CircleCorner(k1, diagonal, k2, b, false, k3)) return kCutoutNoPoint;
  // From two corners, K4 is found a from K3 and b from K1; otherwise it is found b from K1 and the
  // diagonal from K2.
  const bool fourth = typeOtstup == kFromTwoCorners ? CircleCorner(k3, a, k1, b, true, k4)
                                                    : CircleCorner(k1, b, k2, diagonal, false, k4);
  if (!fourth) return kCutoutNoPoint;
  return Finish(contour, {k1, k2, k3, k4}, a * b, checkOnly);
}

double CutTriangle(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                   double l3, double a, double b, double c, int typeOtstup, bool checkOnly) {
  // Heron's formula, where s is half the perimeter. A side at least as long as the other two
  // together makes a factor <= 0, and the build fails before the contour is searched. For example,
  // sides 3, 4, 5 give s = 6 and area sqrt(6*3*2*1) = 6.
  const double s = (a + b + c) * 0.5;
  if (s - a <= 0 || s - b <= 0 || s - c <= 0) return kCutoutNoTriangle;
  const double area = std::sqrt(s * (s - a) * (s - b) * (s - c));
  CFloatPoint k1, k2;
  const double placed = PlaceOnSide(contour, name, name2, l1, l2, l3, a, typeOtstup, k1, k2);
  if (placed != 0) return placed;
  CFloatPoint k3;
  // K3 is found c from K1 and b from K2.
  if (!CircleCorner(k1, c, k2, b, false, k3)) return kCutoutNoPoint;
  return Finish(contour, {k1, k2, k3}, area, checkOnly);
}

}  // namespace quodrel
