#include "shapes/arc_geometry.h"

#include <cmath>
#include <numbers>

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "shapes/side_points.h"

namespace quodrel {

namespace {

// The correction by the relative error converges slowly for arcs barely longer
// than their chord (a few thousand passes); past this many passes the height is
// found by halving its interval instead.
constexpr int kMaxCorrections = 100000;
constexpr int kMaxHalvings = 200;

double LengthAt(const CFloatPoint& t1, const CFloatPoint& t2, double halfChord, double height, bool outward) {
  ArcCircle arc;
  return ArcThrough(t1, t2, halfChord, height, outward, arc) ? arc.Length : 0;
}

// The arc grows with its height, from the chord itself at no height: widen the
// interval until its top is long enough, then halve it until the length rounds to
// the wanted whole centimetre.
double BisectHeight(const CFloatPoint& t1, const CFloatPoint& t2, double halfChord, double height, double length,
                    bool outward) {
  const double target = RoundTo(length, 0);
  double low = 0;
  double high = std::isfinite(height) && height > 0 ? height : halfChord;
  for (int i = 0; i < kMaxHalvings && LengthAt(t1, t2, halfChord, high, outward) < length; ++i) high *= 2;
  for (int i = 0; i < kMaxHalvings; ++i) {
    const double middle = (low + high) / 2;
    const double a = LengthAt(t1, t2, halfChord, middle, outward);
    if (RoundTo(a, 0) == target) return middle;
    (a < length ? low : high) = middle;
  }
  return (low + high) / 2;
}

}  // namespace

bool ArcThrough(const CFloatPoint& t1, const CFloatPoint& t2, double halfChord, double height, bool outward,
                ArcCircle& arc) {
  if (!(height > 0) || !(halfChord > 0)) return false;
  const double radius = (halfChord * halfChord + height * height) / (2 * height);
  if (!std::isfinite(radius)) return false;
  // Less than a half circle: the centre lies opposite the bulge, so on the right of
  // the chord for an outward arc; more than a half circle: on the bulge's side.
  const bool centreOnRight = outward ? height < radius : height > radius;
  CFloatPoint centre;
  if (!CircleCorner(t1, radius, t2, radius, !centreOnRight, centre)) return false;
  const double angle = CPointArray::VectorAngle(centre, t1, t2, true);
  arc.Centre = centre;
  arc.Radius = radius;
  arc.Length = height > radius ? 2 * std::numbers::pi * radius - angle * radius : angle * radius;
  return true;
}

double RefineArcHeight(const CFloatPoint& t1, const CFloatPoint& t2, double halfChord, double height, double length,
                       bool outward) {
  const double target = RoundTo(length, 0);
  double a = LengthAt(t1, t2, halfChord, height, outward);
  for (int pass = 0; RoundTo(a, 0) != target; ++pass) {
    if (pass == kMaxCorrections) return BisectHeight(t1, t2, halfChord, height, length, outward);
    height -= height * (a - length) / length;
    a = LengthAt(t1, t2, halfChord, height, outward);
  }
  return height;
}

bool ArcPoints(const ArcCircle& arc, const CFloatPoint& t1, const CFloatPoint& t2, int countPoint, bool outward,
               std::vector<CFloatPoint>& points) {
  if (countPoint < 2) return false;
  const double step = arc.Length / (countPoint - 1);
  points.clear();
  points.push_back(t1);
  // Seen from the point towards the centre, an outward arc goes on to the left.
  for (int k = 0; k < countPoint - 2; ++k) {
    CFloatPoint next;
    if (!CircleCorner(points.back(), step, arc.Centre, arc.Radius, outward, next)) return false;
    points.push_back(next);
  }
  points.push_back(t2);
  return true;
}

}  // namespace quodrel
