// Anchoring an art image to the sides of the contour: the perpendicular foot from
// its centre on a side, and the distance to it.

#include <cmath>

#include "art/image_edit.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// How far the side's line and the sum of distances may miss the point that
// names the side.
constexpr double kSideTolerance = 6;

double Dist(const CFloatPoint& a, const CPoint& b) { return Distance(a.X, a.Y, b.X, b.Y); }

bool IsNone(const CFloatPoint& p) { return p.X == 0 && p.Y == 0; }

// The foot of the perpendicular from c on the side q-r; (0, 0) when it falls
// outside the side (distance sums compared at 0.1).
CFloatPoint FootOnSide(const CFloatPoint& c, const CPoint& q, const CPoint& r) {
  const double a = q.Y - r.Y;
  const double b = r.X - q.X;
  const double c1 = -(q.X * a + q.Y * b);
  const double c2 = -(b * c.X - a * c.Y);
  double fx, fy;
  if (RoundTo(a, -1) == 0) {
    fy = -c1 / b;
    fx = (-c2 + a * fy) / b;
  } else if (RoundTo(b, -1) != 0) {
    fy = (b * c1 - a * c2) / (-a * a - b * b);
    fx = (-b * fy - c1) / a;
  } else {
    fx = -c1 / a;
    fy = (-c2 - b * fx) / -a;
  }
  const CFloatPoint foot(fx, fy);
  const double along = RoundTo(Dist(foot, q) + Dist(foot, r), -1);
  if (along > RoundTo(Distance(q.X, q.Y, r.X, r.Y), -1)) return {};
  return foot;
}

}  // namespace

CFloatPoint CImageEdit::FootPointOnSide(double sx, double sy, const CPointArray& contour) const {
  const int n = contour.GetCount();
  const CFloatPoint s(sx, sy);
  for (int i = 0; i < n; ++i) {
    const CPoint& q = *contour.GetItem(i);
    const CPoint& r = *contour.NextCyclic(i);
    // The side's line through its corners cut to whole centimetres.
    const double x1 = std::trunc(q.X), y1 = std::trunc(q.Y);
    const double x2 = std::trunc(r.X), y2 = std::trunc(r.Y);
    const double length = Distance(x1, y1, x2, y2);
    if (length == 0) continue;
    const double dl = std::fabs(sx * (y1 - y2) + sy * (x2 - x1) + x1 * y2 - x2 * y1) / length;
    const double de = RoundTo(Dist(s, q) + Dist(s, r) - Distance(q.X, q.Y, r.X, r.Y), -1);
    if (de <= kSideTolerance && dl <= kSideTolerance) return FootOnSide(Center, q, r);
  }
  return {};
}

bool CImageEdit::CalcAnchorOffsets(const CPointArray& contour) {
  const auto anchor = [&](const std::string& side, CFloatPoint& point, double& offset) {
    if (side.empty()) return false;
    std::string first, second;
    SplitLineName(side, first, second);
    const auto find = [&](const std::string& name) {
      CPoint* corner = contour.FindByName(name);
      return corner ? corner : contour.InnerContours->FindByName(name);
    };
    const CPoint* q = find(first);
    const CPoint* r = find(second);
    point = q && r ? FootPointOnSide((q->X + r->X) / 2, (q->Y + r->Y) / 2, contour) : CFloatPoint();
    if (IsNone(point)) {
      offset = 0;
      return false;
    }
    offset = Distance(point.X, point.Y, Center.X, Center.Y);
    return true;
  };
  const bool holds1 = anchor(AnchorSide1, AnchorPoint1, Offset1);
  const bool holds2 = anchor(AnchorSide2, AnchorPoint2, Offset2);
  return holds1 || holds2;
}

bool CImageEdit::SetAnchorOffset(double offset, bool first, const CPointArray& contour, const CFloatPoint& v) {
  const std::string& side = first ? AnchorSide1 : AnchorSide2;
  const CFloatPoint p = first ? AnchorPoint1 : AnchorPoint2;
  const double o = first ? Offset1 : Offset2;
  if (side.empty() || IsNone(p)) return false;
  const double k = o == 0 ? 0 : offset / o;
  const CFloatPoint target(p.X + (Center.X - p.X) * k, p.Y + (Center.Y - p.Y) * k);
  MoveTo(target.X - (Center.X - PosX), target.Y - (Center.Y - PosY), false, false);
  TurnCorners(WorkingAngle(v));
  CalcAnchorOffsets(contour);
  CalcMidPoints();
  UpdateBox();
  return true;
}

}  // namespace quodrel
