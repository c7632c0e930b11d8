#include "shapes/curve_builders.h"

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "shapes/arc_geometry.h"
#include "shapes/inner_contour_search.h"
#include "shapes/side_points.h"

namespace quodrel {

namespace {

constexpr double kArcBuilt = 1;
constexpr double kSideTooShort = -2;
constexpr double kNotConstructed = -3;
constexpr double kRounded = 1;

// The height of the arc from its length is close to 3/16 of (L3² - L2²) under the
// root; stored designs were drawn with exactly this factor.
constexpr double kHeightFromLength = 0.18750117188232425;

// The length of the sides walked from the corner at start, count sides forward,
// wrapping after the last corner.
double SidesLength(const CPointArray& contour, int start, int count) {
  const int n = contour.GetCount();
  double length = 0;
  for (int k = 0; k < count; ++k) length += contour.DistanceByIndex((start + k) % n, (start + k + 1) % n);
  return length;
}

// The corners of those sides as the path of a curve on the contour.
void TakePath(const CPointArray& contour, int start, int sides, CurvePath* path) {
  if (!path) return;
  const int n = contour.GetCount();
  path->Ring = &contour;
  path->Closed = sides >= n;
  path->Points.clear();
  const int count = path->Closed ? n : sides + 1;
  for (int k = 0; k < count; ++k) path->Points.emplace_back(contour.GetItem((start + k) % n));
}

struct ArcInput {
  const std::string& Name;
  int CountPoint;
  double L1, L2, L3, H;
  bool Outward;
  bool CheckOnly;
  CurvePath* Path;
};

double BuildArc(CPointArray& contour, const ArcInput& in, double& arcLength, bool& onInnerContour) {
  const int index = contour.IndexOfName(in.Name);
  if (index < 0)
    return SearchInnerContours(
        contour, [&](CPointArray& inner) { return BuildArc(inner, in, arcLength, onInnerContour); }, &onInnerContour);

  const CPoint& corner = *contour.GetItem(index);
  const CPoint& next = *contour.NextCyclic(index);
  const double side = RoundTo(CornerDistance(corner, next), -2);
  if (in.L1 > side) return kSideTooShort;
  // Values the parameter panel refuses, from files only.
  if (in.CountPoint < 2 || side == 0 || in.L1 < 0 || !(in.L2 > 0) || in.L3 < 0 || (in.L3 != 0 && in.L3 <= in.L2))
    return kNotConstructed;

  const CFloatPoint t1 = PointAlong(corner, next, in.L1 / side);
  const CFloatPoint t2 = PointAlong(corner, next, (in.L1 + in.L2) / side);
  const double halfChord = in.L2 * 0.5;
  double height = in.H;
  if (in.L3 != 0) {
    height = std::sqrt((in.L3 * in.L3 - in.L2 * in.L2) * kHeightFromLength);
    if (!in.CheckOnly) height = RefineArcHeight(t1, t2, halfChord, height, in.L3, in.Outward);
  }

  ArcCircle arc;
  std::vector<CFloatPoint> points;
  if (!ArcThrough(t1, t2, halfChord, height, in.Outward, arc)) return kNotConstructed;
  if (!ArcPoints(arc, t1, t2, in.CountPoint, in.Outward, points)) return kNotConstructed;
  if (in.CheckOnly || std::trunc(in.L3) == 0) arcLength = arc.Length;
  if (in.CheckOnly) return kArcBuilt;

  const int before = contour.GetCount();
  if (index < before - 1) {
    int position = index + 1;
    for (const CFloatPoint& p : points) position = contour.InsertNewPoint(position, p.X, p.Y);
  } else {
    for (const CFloatPoint& p : points) contour.AddAutoNamedXY(p.X, p.Y, false);
  }
  const int added = contour.GetCount() - before;
  RenameFromSecondCorner(contour);

  // The polyline now in the contour: from T1, or from the corner itself when T1
  // lies on it, to T2, or to the next corner when T2 lies on that.
  const bool fromCorner = in.L1 == 0;
  const bool toNext = in.L1 + in.L2 == side;
  const int sides = added - 1 + (fromCorner ? 1 : 0) + (toNext ? 1 : 0);
  if (sides > 0) TakePath(contour, fromCorner ? index : index + 1, sides, in.Path);
  if (std::trunc(in.L3) != 0) arcLength = sides > 0 ? SidesLength(contour, fromCorner ? index : index + 1, sides) : 0;
  return kArcBuilt;
}

struct RoundInput {
  const std::string& Name;
  int CountPoint;
  double L1, L2;
  bool Outward;
  bool CheckOnly;
  bool KeepsFirstName;  // a rounded first corner leaves its name to the curve's first point
  CurvePath* Path;
};

// The quadratic Bézier curve from a through control to b in count points; a
// point on an earlier one (at 0.1) is left out.
std::vector<CFloatPoint> BezierPoints(const CFloatPoint& a, const CFloatPoint& control, const CFloatPoint& b,
                                      int count) {
  std::vector<CFloatPoint> points;
  for (int k = 0; k < count; ++k) {
    const double t = static_cast<double>(k) / (count - 1);
    const double u = 1 - t;
    const CFloatPoint p(u * u * a.X + 2 * t * u * control.X + t * t * b.X,
                        u * u * a.Y + 2 * t * u * control.Y + t * t * b.Y);
    bool repeated = false;
    for (const CFloatPoint& earlier : points)
      repeated = repeated || (RoundTo(earlier.X, -1) == RoundTo(p.X, -1) && RoundTo(earlier.Y, -1) == RoundTo(p.Y, -1));
    if (!repeated) points.push_back(p);
  }
  return points;
}

double BuildRounding(CPointArray& contour, const RoundInput& in, double& curveLength, bool& onInnerContour) {
  const int index = contour.IndexOfName(in.Name);
  if (index < 0)
    return SearchInnerContours(
        contour, [&](CPointArray& inner) { return BuildRounding(inner, in, curveLength, onInnerContour); },
        &onInnerContour);
  if (in.CountPoint < 2) return kSideTooShort;  // from files only

  const CPoint& corner = *contour.GetItem(index);
  const CPoint& prev = *contour.PrevCyclic(index);
  const CPoint& next = *contour.NextCyclic(index);
  const double before = RoundTo(CornerDistance(prev, corner), -2);
  if (in.L1 > before || before == 0) return kSideTooShort;
  const CFloatPoint a = PointAlong(prev, corner, (before - in.L1) / before);
  const double after = RoundTo(CornerDistance(corner, next), -2);
  if (in.L2 > after || after == 0) return kSideTooShort;
  const CFloatPoint b = PointAlong(corner, next, in.L2 / after);
  if (in.CheckOnly) return 0;

  // Inward, the control point is the corner mirrored across the line a-b.
  CFloatPoint control(corner.X, corner.Y);
  if (!in.Outward && !CircleCorner(a, in.L2, b, in.L1, false, control)) return kSideTooShort;

  const std::vector<CFloatPoint> points = BezierPoints(a, control, b, in.CountPoint);
  std::string firstName = index == 0 && in.KeepsFirstName ? corner.Name : std::string();
  contour.Delete(index);
  for (size_t k = 0; k < points.size(); ++k)
    contour.Insert(index + static_cast<int>(k),
                   std::make_unique<CPoint>(k == 0 ? std::move(firstName) : std::string(), points[k].X, points[k].Y));
  for (size_t k = 1; k < points.size(); ++k) curveLength += CPointArray::PointDistance(points[k - 1], points[k]);
  contour.RenameFrom(0);
  if (in.Path) *in.Path = {&contour, points, false};
  return kRounded;
}

// A check leaves the contour exactly as it was: it runs on a copy, whose corners
// may then be named again.
template <class Build>
double OnCopyWhenChecking(CPointArray& contour, bool checkOnly, Build build) {
  if (!checkOnly) return build(contour);
  CPointArray copy(&contour);
  return build(copy);
}

}  // namespace

double AddArc(CPointArray& contour, const std::string& name, int countPoint, double l1, double l2, double l3, double h,
              bool outward, double& arcLength, bool& onInnerContour, bool checkOnly, CurvePath* path) {
  arcLength = 0;
  const ArcInput in{name, countPoint, l1, l2, l3, h, outward, checkOnly, checkOnly ? nullptr : path};
  return OnCopyWhenChecking(contour, checkOnly,
                            [&](CPointArray& c) { return BuildArc(c, in, arcLength, onInnerContour); });
}

double AddCurvedSection(CPointArray& contour, const std::string& name, const std::string& name2, int& intermediateCount,
                        bool& onInnerContour, CurvePath* path) {
  const int i = contour.IndexOfName(name);
  const int j = contour.IndexOfName(name2);
  if (i < 0 && j < 0) {
    for (CPointArray* inner : *contour.InnerContours) {
      bool nested = false;
      const double length = AddCurvedSection(*inner, name, name2, intermediateCount, nested, path);
      if (length > 0) {
        onInnerContour = true;
        return length;
      }
    }
    return 0;
  }
  if (i < 0 || j < 0) return 0;
  const int n = contour.GetCount();
  // From a corner to itself the whole contour is curved.
  const int sides = i == j ? n : (i < j ? j - i : n - i + j);
  const double length = SidesLength(contour, i, sides);
  if (length > 0) {
    intermediateCount = sides - 1;
    TakePath(contour, i, sides, path);
  }
  return length;
}

double RoundCorner(CPointArray& contour, const std::string& name, int countPoint, double l1, double l2, bool outward,
                   double& curveLength, bool& onInnerContour, bool checkOnly, const DesignVersion& version,
                   CurvePath* path) {
  curveLength = 0;
  const RoundInput in{
      name, countPoint, l1, l2, outward, checkOnly, NamesEveryCorner(version), checkOnly ? nullptr : path};
  return OnCopyWhenChecking(contour, checkOnly,
                            [&](CPointArray& c) { return BuildRounding(c, in, curveLength, onInnerContour); });
}

}  // namespace quodrel
