#include "shapes/builder_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "geometry/circle_build.h"
#include "geometry/point_array.h"
#include "shapes/inner_contour_search.h"
#include "shapes/side_points.h"

namespace quodrel {

SideFrame::SideFrame(const CPoint& p1, const CPoint& p2)
    : P1(p1.X, p1.Y), P2(p2.X, p2.Y), Length(CornerDistance(p1, p2)) {
  if (Length > 0) {
    Along = CFloatPoint((p2.X - p1.X) / Length, (p2.Y - p1.Y) / Length);
    Right = CFloatPoint(Along.Y, -Along.X);
  }
}

CFloatPoint SideFrame::At(double along, double across) const {
  return CFloatPoint(P1.X + along * Along.X + across * Right.X, P1.Y + along * Along.Y + across * Right.Y);
}

bool FindSide(const CPointArray& contour, const std::string& name, const std::string& name2, const CPoint*& p1,
              const CPoint*& p2) {
  p1 = contour.FindByName(name);
  if (!p1) return false;
  p2 = name2.empty() ? contour.NextOf(p1) : contour.FindByName(name2);
  return p2 != nullptr;
}

bool OffsetPoint(const SideFrame& side, double along, double across, CFloatPoint& point) {
  if (!side.HasDirection()) return false;
  return CircleCorner(side.At(along, 0), across, side.P1, std::sqrt(along * along + across * across), true, point);
}

bool FirstOffsetCorner(const SideFrame& side, double l1, double l2, CFloatPoint& corner) {
  if (l1 != 0) return OffsetPoint(side, l1, l2, corner);
  if (l2 != 0) {
    if (!side.HasDirection()) return false;
    return CircleCorner(side.At(l2, 0), std::sqrt(2 * l2 * l2), side.P1, l2, true, corner);
  }
  corner = side.P1;
  return true;
}

double PlaceFirstSide(const SideFrame& side, int typeOtstup, double l1, double l2, double l3, double length,
                      const FirstSideCodes& codes, CFloatPoint& k1, CFloatPoint& k2) {
  if (typeOtstup == kFromTwoCorners) {
    if (!CircleCorner(side.P1, l1, side.P2, l2, false, k1)) return codes.FirstApart;
    if (!CircleCorner(k1, length, side.P2, l3, false, k2)) return codes.SecondApart;
    return 0;
  }
  if (!FirstOffsetCorner(side, l1, l2, k1)) return codes.NoPoint;
  // The second corner lies l3 off the side; the first side climbs or falls by the
  // difference, which it cannot do when it is shorter.
  const double rise = l3 - l2;
  if (rise > length) return codes.TooSteep;
  if (-rise > length) return codes.NoRun;
  const double run = std::sqrt(length * length - rise * rise);
  if (!CircleCorner(side.At(l1 + run, 0), l3, k1, length, true, k2)) return codes.NoPoint;
  return 0;
}

double ClockwiseFromUp(const CFloatPoint& from, const CFloatPoint& to) {
  const double angle = CPointArray::VectorAngle(from, to, CFloatPoint(from.X, from.Y + 1), false);
  return to.X < from.X ? 360 - angle : angle;
}

void TurnAndMove(CPointArray& polygon, double angle, const CFloatPoint& to) {
  if (angle != 0) polygon.Rotate(angle, false);
  polygon.Shift(-to.X, -to.Y);
}

namespace {

// The last polygon rebuilt on this thread: an ellipse is rebuilt from the same
// lines by its preview, its check and its cut, and a polygon of 1,000 corners
// takes a noticeable time to build. What the build reads of a line is its ends and
// its length; what it leaves in a corner, its positions.
struct RebuiltPolygon {
  struct Line {
    std::string P1, P2;
    double Length;
  };
  struct Corner {
    double X, Y, X2, Y2;
    bool HasAlt, Swapped;
  };
  int N = 0;
  double FirstSide = 0;
  std::vector<Line> Lines;
  std::vector<Corner> Corners;

  static std::vector<Line> LinesOf(const CLineArray& lines) {
    std::vector<Line> key;
    key.reserve(static_cast<size_t>(lines.GetCount()));
    for (const CLine* line : lines) key.push_back({line->P1, line->P2, line->Length});
    return key;
  }
  // Whether it was built with these inputs (bit for bit).
  bool BuiltFrom(int n, double firstSide, const std::vector<Line>& lines) const {
    return N == n && std::memcmp(&FirstSide, &firstSide, sizeof firstSide) == 0 && Lines.size() == lines.size() &&
           std::equal(Lines.begin(), Lines.end(), lines.begin(), [](const Line& a, const Line& b) {
             return a.P1 == b.P1 && a.P2 == b.P2 && std::memcmp(&a.Length, &b.Length, sizeof a.Length) == 0;
           });
  }
};

thread_local RebuiltPolygon lastRebuilt;

}  // namespace

bool RebuildFromLines(CPointArray& polygon, int n, double firstSide, const CLineArray& lines) {
  if (n < 3) return false;
  std::vector<RebuiltPolygon::Line> key = RebuiltPolygon::LinesOf(lines);
  if (lastRebuilt.BuiltFrom(n, firstSide, key)) {
    // The corners as the build added them, at the positions it gave them.
    polygon.Clear();
    for (int k = 0; k < static_cast<int>(lastRebuilt.Corners.size()); ++k) {
      const RebuiltPolygon::Corner& c = lastRebuilt.Corners[static_cast<size_t>(k)];
      CPoint* corner = polygon.AddPoint(CPointArray::NameOfIndex(k), c.X, c.Y);
      corner->X2 = c.X2;
      corner->Y2 = c.Y2;
      corner->HasAlt = c.HasAlt;
      corner->Swapped = c.Swapped;
    }
  } else {
    BuildFromLines(polygon, 0, 0, 0, 0, firstSide, n, lines);
    lastRebuilt.N = n;
    lastRebuilt.FirstSide = firstSide;
    lastRebuilt.Lines = std::move(key);
    lastRebuilt.Corners.clear();
    for (const CPoint* corner : polygon)
      lastRebuilt.Corners.push_back({corner->X, corner->Y, corner->X2, corner->Y2, corner->HasAlt, corner->Swapped});
  }
  for (const CPoint* corner : polygon)
    if (corner->HasUnsetCoords()) return false;
  return polygon.GetCount() == n;
}

std::unique_ptr<CPointArray> NewHole(const CPointArray& contour) {
  return std::make_unique<CPointArray>(contour.IsEmpty() ? std::string() : contour.Last()->Name);
}

void AddHoleCorners(CPointArray& hole, const std::vector<CFloatPoint>& points) {
  for (const CFloatPoint& p : points) hole.AddAutoNamedXY(p.X, p.Y, false);
}

void AttachHole(CPointArray& contour, std::unique_ptr<CPointArray> hole) {
  contour.InnerContours->Add(std::move(hole));
  NameInnerContoursAfterOutline(contour);
}

}  // namespace quodrel
