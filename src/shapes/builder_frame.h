#pragma once
// What the builders of cut-outs and polygons share: the side a shape is measured
// from, the first two corners placed by offsets from one or two contour corners,
// the turn that lays a rebuilt polygon on them, and the way a finished hole joins
// the contour. Centimetres, x to the right and y up; left and right of a
// direction are taken in that frame.

#include <memory>
#include <string>
#include <vector>

#include "geometry/float_point.h"
#include "geometry/point.h"

namespace quodrel {

class CLineArray;
class CPointArray;

// The side from P1 to P2: its length, the unit vector along it and the unit
// normal to its right.
struct SideFrame {
  CFloatPoint P1;
  CFloatPoint P2;
  double Length = 0;
  CFloatPoint Along;
  CFloatPoint Right;

  SideFrame(const CPoint& p1, const CPoint& p2);
  // P1 + along * Along + across * Right.
  CFloatPoint At(double along, double across) const;
  // A side of no length has no direction: nothing is measured from it.
  bool HasDirection() const { return Length > 0; }
};

// P1 is the corner named name; P2 the corner named name2 or, when name2 is empty,
// the corner after P1. False when a named corner is not on the outline.
bool FindSide(const CPointArray& contour, const std::string& name, const std::string& name2, const CPoint*& p1,
              const CPoint*& p2);

// The point `along` the side from P1 and `across` it to the right, as the
// crossing of the circle of radius across about P1 + along * Along with the
// circle about P1 through the point (its left one). False when they do not meet,
// as for along = 0, where both share their centre.
bool OffsetPoint(const SideFrame& side, double along, double across, CFloatPoint& point);

// The first corner of a shape placed from one corner: l1 along the side and l2 to
// its right; P1 itself when both are 0. False when it cannot be constructed.
bool FirstOffsetCorner(const SideFrame& side, double l1, double l2, CFloatPoint& corner);

// The codes a builder gives for the failures of PlaceFirstSide.
struct FirstSideCodes {
  double NoPoint;      // one corner: a construction found no point
  double TooSteep;     // one corner: l3 - l2 exceeds the first side
  double NoRun;        // one corner: l2 - l3 exceeds the first side (its run along the side has no root)
  double FirstApart;   // two corners: the circles for the first corner do not meet
  double SecondApart;  // two corners: the circles for the second corner do not meet
};

// The offset variants of the shape (CFigure::TypeOtstup); the hand-placed one is
// built as from one corner.
inline constexpr int kFromTwoCorners = 1;

// The first side k1 -> k2 (of the given length) of a shape placed on the side.
// From one corner: k1 = FirstOffsetCorner(l1, l2), k2 l3 to the right of the side
// and further along it. From two corners (typeOtstup 1): k1 l1 from P1 and l2 from
// P2, k2 `length` from k1 and l3 from P2, both the right crossings. 0 when built,
// else the code.
double PlaceFirstSide(const SideFrame& side, int typeOtstup, double l1, double l2, double l3, double length,
                      const FirstSideCodes& codes, CFloatPoint& k1, CFloatPoint& k2);

// The direction from -> to as the clockwise angle from +y, in degrees (0 up, 90
// right, 180 down, 270 left).
double ClockwiseFromUp(const CFloatPoint& from, const CFloatPoint& to);

// Turns the polygon clockwise by the angle (degrees) about the origin, unless it
// is 0, then moves the origin to `to`.
void TurnAndMove(CPointArray& polygon, double angle, const CFloatPoint& to);

// Fills the polygon with n corners A, B, ... rebuilt from its measured lines,
// corner A at the origin and B at (0, firstSide). False unless every corner was
// placed; fewer than three corners are never built.
bool RebuildFromLines(CPointArray& polygon, int n, double firstSide, const CLineArray& lines);

// An empty hole whose automatic names continue after the outline's last corner.
std::unique_ptr<CPointArray> NewHole(const CPointArray& contour);
// Adds the points with automatic names, rounded to 0.0001; a point within 0.1 of a
// corner already in the hole is left out.
void AddHoleCorners(CPointArray& hole, const std::vector<CFloatPoint>& points);
// Appends the hole to the inner contours and names the corners of every inner
// contour after the outline's last corner; the outline keeps its names.
void AttachHole(CPointArray& contour, std::unique_ptr<CPointArray> hole);

}  // namespace quodrel
