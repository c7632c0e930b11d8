/*
 * Reports what later shapes left of a curve. CurveLengthLeft scales the curve's reported length by
 * the share of its polyline that MeasureCurveOnOutline still finds along the outline. PointsLeft
 * counts the given points that still have a corner of the outline or of an inner contour within
 * kCurveOnOutline; the second overload copies another contour's corners and passes them to the
 * first.
 */
#include "shapes/curves_left.h"

#include <algorithm>

#include "geometry/point_array.h"

namespace quodrel {

double CurveLengthLeft(const CPointArray& contour, const ContourCurve& curve) {
  const CurveOnOutline on = MeasureCurveOnOutline(contour, curve);
  constexpr double kWhole = 1e-6;  // a curve this near its whole length (cm) is whole
  // An empty polyline (Whole and Along both 0) also lands here, so the division below never sees
  // zero.
  if (on.Whole - on.Along <= kWhole) return curve.Length;
  // Example: Whole 20, Along 15, Length 21 gives 21 * 15 / 20 = 15.75.
  return curve.Length * on.Along / on.Whole;
}

int PointsLeft(const CPointArray& contour, const std::vector<CFloatPoint>& points) {
  if (points.empty()) return 0;
  // The corners by X, so that only those within reach across are compared.
  std::vector<CFloatPoint> corners;
  const auto take = [&corners](const CPointArray& ring) {
    for (const CPoint* p : ring) corners.emplace_back(p->X, p->Y);
  };
  take(contour);
  for (const CPointArray* inner : *contour.InnerContours) take(*inner);
  const auto byX = [](const CFloatPoint& a, const CFloatPoint& b) { return a.X < b.X; };
  std::sort(corners.begin(), corners.end(), byX);
  int left = 0;
  for (const CFloatPoint& p : points) {
    // The search starts at the first corner with X at least p.X minus kCurveOnOutline, and the
    // loop stops past p.X plus it.
    auto it = std::lower_bound(corners.begin(), corners.end(), CFloatPoint(p.X - kCurveOnOutline, 0), byX);
    for (; it != corners.end() && it->X <= p.X + kCurveOnOutline; ++it)
      if (CPointArray::PointDistance(*it, p) <= kCurveOnOutline) {
        ++left;
        // A point counts once however many corners lie near it.
        break;
      }
  }
  return left;
}

int PointsLeft(const CPointArray& contour, const CPointArray& corners) {
  std::vector<CFloatPoint> points;
  points.reserve(static_cast<size_t>(corners.GetCount()));
  for (const CPoint* p : corners) points.emplace_back(p->X, p->Y);
  return PointsLeft(contour, points);
}

}  // namespace quodrel
