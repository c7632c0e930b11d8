#include "shapes/cut_area.h"

#include <algorithm>
#include <cmath>

#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "geometry/point_array.h"
#include "shapes/cut_boundary.h"

namespace quodrel {

namespace {

// Areas that agree to this (cm²) are the same area: the clipper's own rounding
// stays far below it for any room the program draws.
constexpr double kSameArea = 1e-6;
// A ring sharing less than this with the outline (cm²) covers nothing of it.
constexpr double kNothingCovered = 0.01;
// A point this close to an edge (cm) lies on it.
constexpr double kOnEdge = 1e-6;
// The step along a side of a hole, from a corner on a wall, after which a side at
// a slant of a degree or more lies farther than kOnEdge from it (cm).
constexpr double kStep = 0.01;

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

// The part of the outline that the rings cover, each point once (and, when asked,
// that part itself); false when the clipper ran out of memory.
bool CoveredArea(const CPointArray& outline, const std::vector<const CPointArray*>& rings, double& covered,
                 ClipPolygon* taken = nullptr) {
  ClipPolygon united = RingPolygon(*rings.front());
  for (size_t k = 1; k < rings.size(); ++k)
    if (!ClipPolygons(ClipUnion, united, RingPolygon(*rings[k]), united)) return false;
  ClipPolygon common;
  if (!ClipPolygons(ClipIntersection, RingPolygon(outline), united, common)) return false;
  covered = AreaOf(common);
  if (taken) *taken = std::move(common);
  return true;
}

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  static Box Of(const CFloatPoint& a, const CFloatPoint& b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
  }
  bool Overlaps(const Box& o) const {
    return MaxX + kOnEdge >= o.MinX && o.MaxX + kOnEdge >= MinX && MaxY + kOnEdge >= o.MinY && o.MaxY + kOnEdge >= MinY;
  }
  bool Holds(const CFloatPoint& p) const {
    return p.X >= MinX - kOnEdge && p.X <= MaxX + kOnEdge && p.Y >= MinY - kOnEdge && p.Y <= MaxY + kOnEdge;
  }
  bool Meets(const CFloatPoint& a, const CFloatPoint& b) const {
    return std::max(a.X, b.X) >= MinX - kOnEdge && std::min(a.X, b.X) <= MaxX + kOnEdge &&
           std::max(a.Y, b.Y) >= MinY - kOnEdge && std::min(a.Y, b.Y) <= MaxY + kOnEdge;
  }
};

// A ring as points, with its box.
struct Ring {
  std::vector<CFloatPoint> Points;
  Box Bounds;

  explicit Ring(const CPointArray& ring) {
    Points.reserve(static_cast<size_t>(ring.GetCount()));
    for (const CPoint* p : ring) Points.emplace_back(p->X, p->Y);
    if (Points.empty()) return;
    Bounds = {Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
    for (const CFloatPoint& p : Points) {
      Bounds.MinX = std::min(Bounds.MinX, p.X);
      Bounds.MinY = std::min(Bounds.MinY, p.Y);
      Bounds.MaxX = std::max(Bounds.MaxX, p.X);
      Bounds.MaxY = std::max(Bounds.MaxY, p.Y);
    }
  }
  const CFloatPoint& At(size_t k) const { return Points[k]; }
  const CFloatPoint& After(size_t k) const { return Points[k + 1 == Points.size() ? 0 : k + 1]; }
};

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// True when p lies within kOnEdge of the segment a-b.
bool OnSegment(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  if (!Box::Of(a, b).Holds(p)) return false;
  const double ex = b.X - a.X, ey = b.Y - a.Y;
  const double squared = ex * ex + ey * ey;
  double t = squared > 0 ? ((p.X - a.X) * ex + (p.Y - a.Y) * ey) / squared : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = p.X - (a.X + t * ex), dy = p.Y - (a.Y + t * ey);
  return dx * dx + dy * dy <= kOnEdge * kOnEdge;
}

// A segment with its length.
struct Segment {
  const CFloatPoint& A;
  const CFloatPoint& B;
  double Length;
};

// The side of the line through the segment that p lies on (0: on it).
int SideOf(const Segment& s, const CFloatPoint& p) {
  const double c = Cross(s.B.X - s.A.X, s.B.Y - s.A.Y, p.X - s.A.X, p.Y - s.A.Y);
  return std::fabs(c) <= kOnEdge * s.Length ? 0 : (c > 0 ? 1 : -1);
}

// Two segments meet when each one's ends lie on both sides of the other's line,
// or an end lies on the other segment.
bool SegmentsMeet(const Segment& u, const Segment& v) {
  const int s1 = SideOf(u, v.A), s2 = SideOf(u, v.B), s3 = SideOf(v, u.A), s4 = SideOf(v, u.B);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  return (s1 == 0 && OnSegment(v.A, u.A, u.B)) || (s2 == 0 && OnSegment(v.B, u.A, u.B)) ||
         (s3 == 0 && OnSegment(u.A, v.A, v.B)) || (s4 == 0 && OnSegment(u.B, v.A, v.B));
}

enum class Where { Inside, Outside, OnEdge };

// Where the point lies against the ring (the even-odd rule).
Where Locate(const Ring& ring, const CFloatPoint& p) {
  if (ring.Points.size() < 3 || !ring.Bounds.Holds(p)) return Where::Outside;
  bool inside = false;
  for (size_t k = 0; k < ring.Points.size(); ++k) {
    const CFloatPoint& a = ring.At(k);
    const CFloatPoint& b = ring.After(k);
    if (OnSegment(p, a, b)) return Where::OnEdge;
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) inside = !inside;
  }
  return inside ? Where::Inside : Where::Outside;
}

// The fractions along p -> q where it meets the sides of the ring.
void Crossings(const CFloatPoint& p, const CFloatPoint& q, const Ring& ring, std::vector<double>& at) {
  if (ring.Points.size() < 2 || !ring.Bounds.Meets(p, q)) return;
  const double dx = q.X - p.X, dy = q.Y - p.Y;
  const double squared = dx * dx + dy * dy;
  if (squared == 0) return;
  const auto add = [&](double t) {
    if (t > 0 && t < 1) at.push_back(t);
  };
  const Box span = Box::Of(p, q);
  for (size_t k = 0; k < ring.Points.size(); ++k) {
    const CFloatPoint& a = ring.At(k);
    const CFloatPoint& b = ring.After(k);
    if (!span.Overlaps(Box::Of(a, b))) continue;
    const double ex = b.X - a.X, ey = b.Y - a.Y;
    const double den = Cross(dx, dy, ex, ey);
    const double wx = a.X - p.X, wy = a.Y - p.Y;
    if (std::fabs(den) > 1e-12 * std::sqrt(squared * (ex * ex + ey * ey))) {
      const double u = Cross(wx, wy, dx, dy) / den;
      if (u >= -1e-12 && u <= 1 + 1e-12) add(Cross(wx, wy, ex, ey) / den);
    } else if (std::fabs(Cross(wx, wy, dx, dy)) <= kOnEdge * std::sqrt(squared)) {
      // In line: where the side begins and ends along p -> q.
      add((wx * dx + wy * dy) / squared);
      add(((b.X - p.X) * dx + (b.Y - p.Y) * dy) / squared);
    }
  }
}

// True when the ring lies within the outline, its sides meeting none of the
// outline's.
bool WithinOutline(const Ring& outline, const Ring& ring) {
  if (ring.Points.empty() || !outline.Bounds.Overlaps(ring.Bounds)) return false;
  for (size_t i = 0; i < outline.Points.size(); ++i) {
    const Box side = Box::Of(outline.At(i), outline.After(i));
    if (!side.Overlaps(ring.Bounds)) continue;
    const Segment u{outline.At(i), outline.After(i), CPointArray::PointDistance(outline.At(i), outline.After(i))};
    for (size_t j = 0; j < ring.Points.size(); ++j) {
      if (!side.Overlaps(Box::Of(ring.At(j), ring.After(j)))) continue;
      if (SegmentsMeet(u, {ring.At(j), ring.After(j), CPointArray::PointDistance(ring.At(j), ring.After(j))}))
        return false;
    }
  }
  return Locate(outline, ring.At(0)) == Where::Inside;
}

// True when the ring lies within the outline and only touches it: its corners
// inside or on the outline's sides, the middle of each of its sides inside (none
// runs along a wall), none of its sides crossing one of the outline's, and no
// corner of the outline inside the ring. What the clipper makes of a corner that
// touches a wall within rounding (a cut-out placed against it) is left aside so.
bool TouchesOnly(const Ring& outline, const Ring& ring) {
  if (ring.Points.empty() || !outline.Bounds.Overlaps(ring.Bounds)) return false;
  const size_t n = ring.Points.size();
  // The point of the side from p towards q a short step from p: a side that leaves
  // a wall at a slant of a degree or more is clear of it there.
  const auto leavesTheWall = [&](const CFloatPoint& p, const CFloatPoint& q) {
    const double length = CPointArray::PointDistance(p, q);
    const double t = length > kStep ? kStep / length : 1;
    return Locate(outline, CFloatPoint(p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t)) == Where::Inside;
  };
  for (size_t j = 0; j < n; ++j) {
    const Where corner = Locate(outline, ring.At(j));
    if (corner == Where::Outside) return false;
    if (corner == Where::OnEdge &&
        !(leavesTheWall(ring.At(j), ring.After(j)) && leavesTheWall(ring.At(j), ring.At((j + n - 1) % n))))
      return false;
    const CFloatPoint middle((ring.At(j).X + ring.After(j).X) / 2, (ring.At(j).Y + ring.After(j).Y) / 2);
    if (Locate(outline, middle) != Where::Inside) return false;
  }
  for (size_t i = 0; i < outline.Points.size(); ++i) {
    if (Locate(ring, outline.At(i)) == Where::Inside) return false;
    const Box side = Box::Of(outline.At(i), outline.After(i));
    if (!side.Overlaps(ring.Bounds)) continue;
    const Segment u{outline.At(i), outline.After(i), CPointArray::PointDistance(outline.At(i), outline.After(i))};
    for (size_t j = 0; j < ring.Points.size(); ++j) {
      if (!side.Overlaps(Box::Of(ring.At(j), ring.After(j)))) continue;
      const Segment v{ring.At(j), ring.After(j), CPointArray::PointDistance(ring.At(j), ring.After(j))};
      if (SideOf(u, v.A) * SideOf(u, v.B) < 0 && SideOf(v, u.A) * SideOf(v, u.B) < 0) return false;
    }
  }
  return true;
}

// True when a side of the ring runs along a side of the outline (both its ends
// within kAlongWall of the outline side's line, the two overlapping).
bool AlongAWall(const Ring& outline, const Ring& ring) {
  for (size_t i = 0; i < outline.Points.size(); ++i) {
    const CFloatPoint& a = outline.At(i);
    const CFloatPoint& b = outline.After(i);
    const double length = CPointArray::PointDistance(a, b);
    const Box& r = ring.Bounds;
    if (length == 0 || std::max(a.X, b.X) + kAlongWall < r.MinX || std::min(a.X, b.X) - kAlongWall > r.MaxX ||
        std::max(a.Y, b.Y) + kAlongWall < r.MinY || std::min(a.Y, b.Y) - kAlongWall > r.MaxY)
      continue;
    const double ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length;
    const auto off = [&](const CFloatPoint& p) { return std::fabs(Cross(ux, uy, p.X - a.X, p.Y - a.Y)); };
    const auto along = [&](const CFloatPoint& p) { return (p.X - a.X) * ux + (p.Y - a.Y) * uy; };
    for (size_t j = 0; j < ring.Points.size(); ++j) {
      const CFloatPoint& p = ring.At(j);
      const CFloatPoint& q = ring.After(j);
      if (off(p) > kAlongWall || off(q) > kAlongWall) continue;
      const double from = std::max(0.0, std::min(along(p), along(q)));
      const double to = std::min(length, std::max(along(p), along(q)));
      if (to > from) return true;
    }
  }
  return false;
}

// The length of p -> q inside the ceiling and outside the earlier holes.
double SegmentWithin(const CFloatPoint& p, const CFloatPoint& q, const Ring& outline, const std::vector<Ring>& holes) {
  std::vector<double> at{0, 1};
  Crossings(p, q, outline, at);
  for (const Ring& hole : holes) Crossings(p, q, hole, at);
  std::sort(at.begin(), at.end());
  const double length = CPointArray::PointDistance(p, q);
  double within = 0;
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    const double span = at[k + 1] - at[k];
    if (span <= 0) continue;
    const double t = (at[k] + at[k + 1]) / 2;
    const CFloatPoint middle(p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t);
    if (Locate(outline, middle) == Where::Outside) continue;
    const bool covered = std::any_of(holes.begin(), holes.end(),
                                     [&](const Ring& hole) { return Locate(hole, middle) != Where::Outside; });
    if (!covered) within += span == 1 ? length : length * span;
  }
  return within;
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

void AddStretches(const ContourCurve& curve, std::vector<CurveStretch>& stretches) {
  const std::vector<CFloatPoint>& p = curve.Points;
  for (size_t k = 0; k + 1 < p.size(); ++k) stretches.push_back({p[k], p[k + 1]});
  if (curve.Closed && p.size() > 2) stretches.push_back({p.back(), p.front()});
}

// The holes that cut (three corners or more and some area), by their index among
// the inner contours, in groups: holes whose boxes overlap, directly or through
// others, are one group.
struct HoleGroups {
  std::vector<int> Index;
  std::vector<Ring> Shapes;
  std::vector<std::vector<size_t>> Members;  // of each group, positions in Index

  explicit HoleGroups(const CPointArray& contour) {
    const COptionPointArray& inner = *contour.InnerContours;
    for (int k = 0; k < inner.GetCount(); ++k) {
      const CPointArray& ring = *inner.GetItem(k);
      if (ring.GetCount() < 3 || !(ring.Area() > 0)) continue;
      Index.push_back(k);
      Shapes.emplace_back(ring);
    }
    std::vector<size_t> group(Index.size());
    for (size_t k = 0; k < group.size(); ++k) group[k] = k;
    const auto root = [&](size_t k) {
      while (group[k] != k) k = group[k] = group[group[k]];
      return k;
    };
    for (size_t a = 0; a < Index.size(); ++a)
      for (size_t b = a + 1; b < Index.size(); ++b)
        if (Shapes[a].Bounds.Overlaps(Shapes[b].Bounds)) group[root(a)] = root(b);
    for (size_t g = 0; g < Index.size(); ++g) {
      if (root(g) != g) continue;
      Members.emplace_back();
      for (size_t k = 0; k < Index.size(); ++k)
        if (root(k) == g) Members.back().push_back(k);
    }
  }
};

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
  m.Area = contour.Area() - holesArea;
  m.CutArea = holesArea;
  m.Perimeter = contour.Perimeter();
  m.CutoutPerimeter = contour.HolesPerimeter();
  for (const ContourCurve& curve : holeCurves) m.CutoutCurves += CurveAlone(contour, curve);
  if (contour.GetCount() < 3) return m;
  const HoleGroups holes(contour);
  if (holes.Index.empty()) return m;

  const Ring outline(contour);
  const bool placed = Placed(contour);
  std::vector<TakenPart> parts;
  double covered = 0;
  for (const std::vector<size_t>& members : holes.Members) {
    const Ring& alone = holes.Shapes[members.front()];
    if (members.size() == 1 && (WithinOutline(outline, alone) || TouchesOnly(outline, alone)) &&
        !AlongAWall(outline, alone)) {
      covered += contour.InnerContours->GetItem(holes.Index[members.front()])->Area();
      continue;
    }
    TakenPart part;
    std::vector<const CPointArray*> rings;
    for (size_t k : members) {
      part.Rings.push_back(holes.Index[k]);
      rings.push_back(contour.InnerContours->GetItem(holes.Index[k]));
    }
    double area = 0;
    if (!CoveredArea(contour, rings, area, &part.Taken)) return m;
    covered += area;
    if (placed && std::all_of(rings.begin(), rings.end(), [](const CPointArray* r) { return Placed(*r); }))
      parts.push_back(std::move(part));
  }
  if (std::fabs(covered - holesArea) > kSameArea) {
    m.Area = contour.Area() - covered;
    m.CutArea = covered;
  }
  if (!parts.empty()) MeasureBoundary(contour, parts, holeCurves, wallCurves, m);
  return m;
}

bool CoversNothingOf(const CPointArray& outline, const CPointArray& ring) {
  if (ring.GetCount() < 3 || outline.GetCount() < 3) return false;
  const Ring room(outline);
  for (const CPoint* p : ring)
    if (Locate(room, CFloatPoint(p->X, p->Y)) == Where::Inside) return false;
  double covered = 0;
  if (!CoveredArea(outline, {&ring}, covered)) return false;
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
