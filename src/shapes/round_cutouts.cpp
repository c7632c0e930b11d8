#include "shapes/round_cutouts.h"

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "shapes/builder_frame.h"
#include "shapes/side_points.h"

namespace quodrel {

namespace {

constexpr FirstSideCodes kEllipseCodes{kRoundNoPoint, kRoundNoPoint, kRoundNoPoint, kEllipseFirstApart,
                                       kEllipseSecondApart};

// The n points (a cos t, b sin t) about the origin, t stepping by 2 * 3.14 / n.
std::vector<CFloatPoint> RoundPoints(double a, double b, int n) {
  std::vector<CFloatPoint> points;
  points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = 2 * i * 3.14 / n;
    points.emplace_back(a * std::cos(t), b * std::sin(t));
  }
  return points;
}

// Mirrors the polygon left to right and moves its origin to the centre.
void MirrorOnto(CPointArray& polygon, const CFloatPoint& centre) {
  for (CPoint* p : polygon) {
    p->X = centre.X - p->X;
    p->Y = centre.Y + p->Y;
  }
}

// The polygon's sides, its closing side and the diagonals from its first point,
// named after its points, each to 0.01.
CLineArray OwnLines(const CPointArray& polygon) {
  CLineArray lines;
  const int n = polygon.GetCount();
  const auto add = [&](int i, int j) {
    lines.AddLine(polygon[i]->Name + polygon[j]->Name, RoundTo(polygon.DistanceByIndex(i, j), -2), false);
  };
  for (int i = 0; i + 1 < n; ++i) add(i, i + 1);
  add(n - 1, 0);
  for (int j = 2; j <= n - 2; ++j) add(0, j);
  return lines;
}

// The turn that puts semi-axis a across the side P1 -> P2, with the first point
// nearest the side. It follows the side's direction all round, so the drawing
// turned by any angle gives the same ellipse or circle turned with it, its
// corners in the same places and order.
double AcrossTheSide(const SideFrame& side) {
  const double dx = side.P2.X - side.P1.X;
  const double dy = side.P2.Y - side.P1.Y;
  const double level = CPointArray::VectorAngle(side.P1, side.P2, CFloatPoint(side.P2.X, side.P1.Y), false);
  const double turn = level - 90;
  const double across = dx != 0 && dy != 0 && (dx > 0) != (dy > 0) ? -turn : turn;
  const bool runsDown = dy < 0 || (dy == 0 && dx < 0);
  return runsDown ? across + 180 : across;
}

}  // namespace

double CutCircle(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                 double radius, int n, double& length, int typeOtstup, bool checkOnly, const DesignVersion& version) {
  length = 0;
  const CPoint* p1 = contour.FindByName(name);
  if (!p1 || (!name2.empty() && !contour.FindByName(name2))) return kRoundCornerMissing;
  if (n < 3) return kRoundNoPoint;
  auto hole = NewHole(contour);
  AddHoleCorners(*hole, RoundPoints(radius, radius, n));
  const SideFrame side(*p1, *contour.NextOf(p1));
  CFloatPoint centre;
  const bool placed = typeOtstup == kFromTwoCorners ? CircleCorner(side.P1, l1, side.P2, l2, false, centre)
                                                    : OffsetPoint(side, l1, l2 + radius, centre);
  if (!placed) return kRoundNoPoint;
  if (checkOnly) return 0;
  if (LaysCirclesFromTheirSide(version)) {
    const double turn = AcrossTheSide(side);
    if (turn != 0) hole->Rotate(turn, false);
  }
  MirrorOnto(*hole, centre);
  length = hole->Perimeter();
  AttachHole(contour, std::move(hole));
  return 0;
}

double CutEllipse(CPointArray& contour, const std::string& name, const std::string& name2, double l1, double l2,
                  double l3, double a, double b, int n, double& length, int typeOtstup, bool checkOnly,
                  const DesignVersion& version) {
  length = 0;
  const CPoint* p1 = nullptr;
  const CPoint* p2 = nullptr;
  if (!FindSide(contour, name, name2, p1, p2)) return kRoundCornerMissing;
  if (n < 3) return kRoundNoPoint;
  auto hole = std::make_unique<CPointArray>();
  AddHoleCorners(*hole, RoundPoints(a, b, n));
  const SideFrame side(*p1, *p2);
  if (typeOtstup == kFromTwoCorners) {
    // Points merged into fewer than three make no polygon to rebuild.
    if (hole->GetCount() < 3) return kEllipseNotRebuilt;
    const double firstSide = hole->DistanceByIndex(0, 1);
    CFloatPoint e0, e1;
    const double placed = PlaceFirstSide(side, typeOtstup, l1, l2, l3, firstSide, kEllipseCodes, e0, e1);
    if (placed != 0) return placed;
    auto rebuilt = std::make_unique<CPointArray>();
    if (!RebuildFromLines(*rebuilt, hole->GetCount(), firstSide, OwnLines(*hole))) return kEllipseNotRebuilt;
    if (checkOnly) return 0;
    TurnAndMove(*rebuilt, ClockwiseFromUp(e0, e1), e0);
    hole = std::move(rebuilt);
  } else {
    const double turn = AcrossTheSide(side);
    if (turn != 0) hole->Rotate(turn, false);
    CFloatPoint centre;
    if (!OffsetPoint(side, l1, l2 + a, centre)) return kRoundNoPoint;
    if (checkOnly) return 0;
    MirrorOnto(*hole, centre);
  }
  length = hole->Perimeter();
  if (NamesEveryCorner(version)) {
    AttachHole(contour, std::move(hole));
    return 0;
  }
  contour.InnerContours->Add(std::move(hole));
  contour.RenameFrom(0);
  return 0;
}

}  // namespace quodrel
