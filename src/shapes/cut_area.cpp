#include "shapes/cut_area.h"

#include <algorithm>
#include <cmath>

#include "geometry/clip_polygon.h"
#include "geometry/ceiling_region.h"
#include "geometry/clipper.h"
#include "geometry/point_array.h"
#include "geometry/ring_relations.h"
#include "shapes/cut_boundary.h"

namespace quodrel {

namespace {

using rings::Box;
using rings::Locate;
using rings::Ring;
using rings::SegmentsMeet;
using rings::SegmentWithin;
using rings::Where;

// Areas that agree to this (cm²) are the same area: the clipper's own rounding
// stays far below it for any room the program draws.
constexpr double kSameArea = 1e-6;
// A ring sharing less than this with the outline (cm²) covers nothing of it.
constexpr double kNothingCovered = 0.01;

// The ring alone (without inner contours of its own) as a clipper operand.
ClipPolygon RingPolygon(const CPointArray& ring) {
  ClipPolygon polygon;
  ring.ToClipPolygon(polygon, true, false);
  return polygon;
}

// The area of a clipper result: its outer contours less its holes.
double AreaOf(const ClipPolygon& polygon) {
  double area = 0;
  for (size_t c = 0; c < polygon.Contours.size(); ++c) {
    const std::vector<ClipVertex>& v = polygon.Contours[c].Vertices;
    double sum = 0;
    for (size_t k = 0; k < v.size(); ++k) {
      const ClipVertex& a = v[k];
      const ClipVertex& b = v[(k + 1) % v.size()];
      sum += a.X * b.Y - b.X * a.Y;
    }
    const bool hole = c < polygon.HoleFlags.size() && polygon.HoleFlags[c] != 0;
    area += (hole ? -1 : 1) * std::fabs(sum) / 2;
  }
  return area;
}

// The part of the outline that the ring covers; false when the clipper ran out of
// memory.
bool CoveredArea(const CPointArray& outline, const CPointArray& ring, double& covered) {
  ClipPolygon common;
  if (!ClipPolygons(ClipIntersection, RingPolygon(outline), RingPolygon(ring), common)) return false;
  covered = AreaOf(common);
  return true;
}

// Lengths that agree to this (cm) are the same length.
constexpr double kSameLength = 1e-6;

double PolylineLength(const std::vector<CFloatPoint>& polyline, bool closed) {
  double length = 0;
  for (size_t k = 0; k + 1 < polyline.size(); ++k) length += CPointArray::PointDistance(polyline[k], polyline[k + 1]);
  if (closed && polyline.size() > 2) length += CPointArray::PointDistance(polyline.back(), polyline.front());
  return length;
}

// The length of the polyline where it runs inside the outline and outside the
// first earlierHoles inner contours; a stretch along the edge of such a hole counts
// as inside that hole, one along the outline as inside the ceiling.
double LengthWithinCeiling(const CPointArray& contour, const std::vector<CFloatPoint>& polyline, bool closed,
                           int earlierHoles) {
  const Ring outline(contour);
  std::vector<Ring> holes;
  for (int k = 0; k < earlierHoles && k < contour.InnerContours->GetCount(); ++k) {
    const CPointArray& inner = *contour.InnerContours->GetItem(k);
    if (inner.GetCount() >= 3) holes.emplace_back(inner);
  }
  double length = 0;
  for (size_t k = 0; k + 1 < polyline.size(); ++k)
    length += SegmentWithin(polyline[k], polyline[k + 1], outline, holes);
  if (closed && polyline.size() > 2) length += SegmentWithin(polyline.back(), polyline.front(), outline, holes);
  return length;
}

// A curve of a hole measured alone: as far as it runs inside the outline and
// outside the inner contours before its own; all of it (its length as reported)
// where it does so whole.
double CurveAlone(const CPointArray& contour, const ContourCurve& curve) {
  const double whole = PolylineLength(curve.Points, curve.Closed);
  const double within = curve.Ring < 0 ? whole : LengthWithinCeiling(contour, curve.Points, curve.Closed, curve.Ring);
  return within == whole || whole == 0 ? curve.Length : curve.Length * within / whole;
}

// The closed perimeter of an inner contour as the plain measure takes it.
double RingPerimeter(const CPointArray& ring) {
  const int n = ring.GetCount();
  double sum = 0;
  if (n >= 2)
    for (int i = 0; i < n; ++i) sum += ring.DistanceByIndex(i, i + 1 == n ? 0 : i + 1);
  return sum;
}

bool Placed(const CPointArray& ring) {
  return std::none_of(ring.begin(), ring.end(), [](const CPoint* p) { return p->HasUnsetCoords(); });
}

// The area the ring encloses as the layouts cut it (EnclosedArea); one with
// corners not placed yet keeps its shoelace area.
double EnclosedRingArea(const CPointArray& ring) { return Placed(ring) ? EnclosedArea(ring) : ring.Area(); }

void AddStretches(const ContourCurve& curve, std::vector<CurveStretch>& stretches) {
  const std::vector<CFloatPoint>& p = curve.Points;
  for (size_t k = 0; k + 1 < p.size(); ++k) stretches.push_back({p[k], p[k + 1]});
  if (curve.Closed && p.size() > 2) stretches.push_back({p.back(), p.front()});
}

// A group of holes that meet one another or the outline, with what they take
// from the outline.
struct TakenPart {
  std::vector<int> Rings;  // inner contour indices
  ClipPolygon Taken;
};

// D's boundary where the groups that meet something change it; the plain
// figures stay where they agree to kSameLength.
void MeasureBoundary(const CPointArray& contour, const std::vector<TakenPart>& parts,
                     const std::vector<ContourCurve>& holeCurves, const std::vector<ContourCurve>& wallCurves,
                     CutMeasures& m) {
  const COptionPointArray& inner = *contour.InnerContours;
  std::vector<CFloatPoint> outline;
  for (const CPoint* p : contour) outline.emplace_back(p->X, p->Y);
  std::vector<CurveStretch> onWalls;
  for (const ContourCurve& curve : wallCurves) AddStretches(curve, onWalls);
  std::vector<double> alone(holeCurves.size());
  for (size_t c = 0; c < holeCurves.size(); ++c) alone[c] = CurveAlone(contour, holeCurves[c]);

  std::vector<bool> ringChanged(static_cast<size_t>(inner.GetCount())), curveChanged(holeCurves.size());
  double cutouts = 0, curves = 0, wall = 0, wallCurvesCut = 0;
  for (const TakenPart& part : parts) {
    const auto holds = [&](int ring) {
      return std::find(part.Rings.begin(), part.Rings.end(), ring) != part.Rings.end();
    };
    std::vector<CurveStretch> onHoles;
    double plainCurves = 0;
    for (size_t c = 0; c < holeCurves.size(); ++c)
      if (holds(holeCurves[c].Ring)) {
        AddStretches(holeCurves[c], onHoles);
        plainCurves += alone[c];
      }
    double plainCutouts = 0;
    for (int ring : part.Rings) plainCutouts += RingPerimeter(*inner.GetItem(ring));
    const CutBoundary b = MeasureCutBoundary(part.Taken, outline, onWalls, onHoles);
    if (std::fabs(b.Cutout - plainCutouts) > kSameLength) {
      for (int ring : part.Rings) ringChanged[static_cast<size_t>(ring)] = true;
      cutouts += b.Cutout;
    }
    if (std::fabs(b.CutoutCurves - plainCurves) > kSameLength) {
      for (size_t c = 0; c < holeCurves.size(); ++c)
        if (holds(holeCurves[c].Ring)) curveChanged[c] = true;
      curves += b.CutoutCurves;
    }
    wall += b.Wall;
    wallCurvesCut += b.WallCurves;
  }
  if (wall > kSameLength) m.Perimeter -= wall;
  if (wallCurvesCut > kSameLength) m.WallCurvesCut = wallCurvesCut;
  if (std::find(ringChanged.begin(), ringChanged.end(), true) != ringChanged.end()) {
    for (int k = 0; k < inner.GetCount(); ++k)
      if (!ringChanged[static_cast<size_t>(k)]) cutouts += RingPerimeter(*inner.GetItem(k));
    m.CutoutPerimeter = cutouts;
  }
  if (std::find(curveChanged.begin(), curveChanged.end(), true) != curveChanged.end()) {
    for (size_t c = 0; c < holeCurves.size(); ++c)
      if (!curveChanged[c]) curves += alone[c];
    m.CutoutCurves = curves;
  }
}

}  // namespace

CutMeasures MeasureCut(const CPointArray& contour, const std::vector<ContourCurve>& holeCurves,
                       const std::vector<ContourCurve>& wallCurves) {
  CutMeasures m;
  const double holesArea = contour.InnerContours->TotalArea();
  const double outlineArea = EnclosedRingArea(contour);
  m.Area = outlineArea - holesArea;
  m.CutArea = holesArea;
  m.Perimeter = contour.Perimeter();
  m.CutoutPerimeter = contour.HolesPerimeter();
  for (const ContourCurve& curve : holeCurves) m.CutoutCurves += CurveAlone(contour, curve);
  if (contour.GetCount() < 3) return m;
  const CeilingRegion region(contour);
  if (region.Groups().empty()) return m;

  const bool placed = Placed(contour);
  std::vector<TakenPart> parts;
  double covered = 0;
  for (const CeilingRegion::Group& group : region.Groups()) {
    const COptionPointArray& inner = *contour.InnerContours;
    if (group.Where == CeilingRegion::Lies::Apart) {
      covered += EnclosedRingArea(*inner.GetItem(group.Members.front()));
      continue;
    }
    covered += AreaOf(group.Taken);
    if (placed &&
        std::all_of(group.Members.begin(), group.Members.end(), [&inner](int k) { return Placed(*inner.GetItem(k)); }))
      parts.push_back({group.Members, group.Taken});
  }
  if (std::fabs(covered - holesArea) > kSameArea) {
    m.Area = outlineArea - covered;
    m.CutArea = covered;
  }
  if (!parts.empty()) MeasureBoundary(contour, parts, holeCurves, wallCurves, m);
  return m;
}

CurveOnOutline MeasureCurveOnOutline(const CPointArray& contour, const ContourCurve& curve) {
  std::vector<CFloatPoint> outline;
  for (const CPoint* p : contour) outline.emplace_back(p->X, p->Y);
  std::vector<CurveStretch> stretches;
  AddStretches(curve, stretches);
  return {PolylineLength(curve.Points, curve.Closed), LengthAlongOutline(stretches, outline, kCurveOnOutline)};
}

bool CoversNothingOf(const CPointArray& outline, const CPointArray& ring) {
  if (ring.GetCount() < 3 || outline.GetCount() < 3) return false;
  const Ring room(outline);
  for (const CPoint* p : ring)
    if (Locate(room, CFloatPoint(p->X, p->Y)) == Where::Inside) return false;
  double covered = 0;
  if (!CoveredArea(outline, ring, covered)) return false;
  return covered < kNothingCovered;
}

bool IsSimpleRing(const CPointArray& ring) {
  const Ring r(ring);
  const size_t n = r.Points.size();
  if (n < 4) return true;
  std::vector<Box> boxes;
  std::vector<double> lengths;
  for (size_t k = 0; k < n; ++k) {
    boxes.push_back(Box::Of(r.At(k), r.After(k)));
    lengths.push_back(std::hypot(r.After(k).X - r.At(k).X, r.After(k).Y - r.At(k).Y));
  }
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours across the closing corner
      if (!boxes[i].Overlaps(boxes[j])) continue;
      if (SegmentsMeet({r.At(i), r.After(i), lengths[i]}, {r.At(j), r.After(j), lengths[j]})) return false;
    }
  }
  return true;
}

namespace {

// The side of the line through a-b that p lies on, 0 within kAlongWall of it.
int SideBeyondWall(const CFloatPoint& a, const CFloatPoint& b, double length, const CFloatPoint& p) {
  const double c = rings::Cross(b.X - a.X, b.Y - a.Y, p.X - a.X, p.Y - a.Y);
  return std::fabs(c) <= rings::kAlongWall * length ? 0 : (c > 0 ? 1 : -1);
}

}  // namespace

bool CrossesItself(const CPointArray& ring) {
  const Ring r(ring);
  const size_t n = r.Points.size();
  if (n < 4) return false;
  struct Side {
    size_t K;
    Box Bounds;
    double Length;
  };
  std::vector<Side> sides;
  sides.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    const double length = std::hypot(r.After(k).X - r.At(k).X, r.After(k).Y - r.At(k).Y);
    if (length > rings::kAlongWall) sides.push_back({k, Box::Of(r.At(k), r.After(k)), length});
  }
  // Sides sorted by their left ends: a side meets only those that start before its
  // right end.
  std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return a.Bounds.MinX < b.Bounds.MinX; });
  const auto neighbours = [n](size_t i, size_t j) {
    return i + 1 == j || j + 1 == i || (i == 0 && j == n - 1) || (j == 0 && i == n - 1);
  };
  for (size_t i = 0; i < sides.size(); ++i) {
    const Side& u = sides[i];
    for (size_t j = i + 1; j < sides.size() && sides[j].Bounds.MinX <= u.Bounds.MaxX; ++j) {
      const Side& v = sides[j];
      if (neighbours(u.K, v.K) || !u.Bounds.Overlaps(v.Bounds)) continue;
      const CFloatPoint &ua = r.At(u.K), &ub = r.After(u.K), &va = r.At(v.K), &vb = r.After(v.K);
      if (SideBeyondWall(ua, ub, u.Length, va) * SideBeyondWall(ua, ub, u.Length, vb) < 0 &&
          SideBeyondWall(va, vb, v.Length, ua) * SideBeyondWall(va, vb, v.Length, ub) < 0)
        return true;
    }
  }
  return false;
}

double SignedArea(const CPointArray& ring) {
  const int n = ring.GetCount();
  double sum = 0;
  for (int k = 0; k < n; ++k) {
    const CPoint* a = ring.GetItem(k);
    const CPoint* b = ring.GetItem(k + 1 == n ? 0 : k + 1);
    sum += a->X * b->Y - b->X * a->Y;
  }
  return sum / 2;
}

}  // namespace quodrel
