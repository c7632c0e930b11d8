#include "cutting/user_sheet_seams.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "cutting/layout_measures.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "cutting/vector_shov.h"
#include "geometry/point_array.h"
#include "geometry/ring_place.h"
#include "geometry/shared_functions.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// A point this close to an edge lies on it: the seam points are the crossings of
// the line with the contour's own edges.
constexpr double kOnEdge = 1e-6;
// A piece's edge this close to the ceiling's outline or a hole, over kLeastAlong
// at least, runs along it: the pieces are the sheets clipped by the ceiling, their
// corners near a corner of the ceiling put onto it.
constexpr double kAlongWall = 0.005;
constexpr double kLeastAlong = 0.05;
// A piece's edge this close to a piece of another sheet meets it: the sheets'
// pieces are cleaned of slivers of no area, which leaves their edges a little apart
// where they meet.
constexpr double kMeetingGap = 1;

using Segment = UserSheetSeams::Edge;

// Whether the point lies inside the contour's outer ring and outside its holes,
// on none of their edges.
bool Inside(const CPointArray& contour, double x, double y) {
  if (PlaceInRing(contour, x, y, kOnEdge) != RingPlace::Inside) return false;
  for (const CPointArray* inner : *contour.InnerContours)
    if (inner->GetCount() >= 3 && PlaceInRing(*inner, x, y, kOnEdge) != RingPlace::Outside) return false;
  return true;
}

// Where the segment a-b crosses the edges of the rings, as t from 0 (a) to 1 (b), in
// order, with 0 and 1.
std::vector<double> Crossings(const CFloatPoint& a, const CFloatPoint& b,
                              const std::vector<const CPointArray*>& rings) {
  std::vector<double> cuts{0, 1};
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  for (const CPointArray* ring : rings) {
    const int n = ring->GetCount();
    for (int i = 0; i < n; ++i) {
      const CPoint& p = *(*ring)[i];
      const CPoint& q = *(*ring)[(i + 1) % n];
      const double ex = q.X - p.X, ey = q.Y - p.Y;
      const double denominator = dx * ey - dy * ex;
      if (denominator == 0) continue;
      const double t = ((p.X - a.X) * ey - (p.Y - a.Y) * ex) / denominator;
      const double u = ((p.X - a.X) * dy - (p.Y - a.Y) * dx) / denominator;
      if (t > 0 && t < 1 && u >= 0 && u <= 1) cuts.push_back(t);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

// The point at t along a-b: a or b themselves at the ends, else a new point named
// after the end it lies within 0.1 of (the walk's own tolerance).
CFloatPoint PointAt(const CFloatPoint& a, const CFloatPoint& b, double t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  CFloatPoint p(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y));
  const auto near = [&p](const CFloatPoint& end) { return std::hypot(p.X - end.X, p.Y - end.Y) < 0.1; };
  if (near(a))
    p.Name = a.Name;
  else if (near(b))
    p.Name = b.Name;
  return p;
}

using Interval = std::pair<double, double>;

// The values of t in [0, 1] where the linear value v0 + t (v1 - v0) lies in [low, high].
Interval Within(double v0, double v1, double low, double high) {
  const double slope = v1 - v0;
  if (slope == 0) return v0 >= low && v0 <= high ? Interval{0, 1} : Interval{1, 0};
  double t1 = (low - v0) / slope;
  double t2 = (high - v0) / slope;
  if (t1 > t2) std::swap(t1, t2);
  return {std::max(t1, 0.0), std::min(t2, 1.0)};
}

// The part of the segment e (as t from 0 to 1) that lies within `across` of the
// line of the segment f and beside f (up to `margin` past its ends); empty when none.
Interval Beside(const Segment& e, const Segment& f, double across, double margin) {
  const double fx = f.B.X - f.A.X, fy = f.B.Y - f.A.Y;
  const double length = std::hypot(fx, fy);
  if (length == 0) return {1, 0};
  // The distance from the line and the position along it, both linear in t.
  const auto off = [&](const CFloatPoint& p) { return (fx * (p.Y - f.A.Y) - fy * (p.X - f.A.X)) / length; };
  const auto along = [&](const CFloatPoint& p) { return ((p.X - f.A.X) * fx + (p.Y - f.A.Y) * fy) / length; };
  const Interval near = Within(off(e.A), off(e.B), -across, across);
  const Interval beside = Within(along(e.A), along(e.B), -margin, length + margin);
  return {std::max(near.first, beside.first), std::min(near.second, beside.second)};
}

// The part of the segment e (as t from 0 to 1) that lies within `distance` of the
// segment f: one interval, as the distance to a segment grows both ways from its
// least along a line; empty when none.
Interval Near(const Segment& e, const Segment& f, double distance) {
  const auto disc = [&](const CFloatPoint& c) {
    // |e.A + t (e.B - e.A) - c|^2 <= distance^2
    const double dx = e.B.X - e.A.X, dy = e.B.Y - e.A.Y;
    const double ox = e.A.X - c.X, oy = e.A.Y - c.Y;
    const double a = dx * dx + dy * dy;
    const double b = 2 * (ox * dx + oy * dy);
    const double k = ox * ox + oy * oy - distance * distance;
    if (a == 0) return k <= 0 ? Interval{0, 1} : Interval{1, 0};
    const double d = b * b - 4 * a * k;
    if (d < 0) return Interval{1, 0};
    const double root = std::sqrt(d);
    return Interval{std::max((-b - root) / (2 * a), 0.0), std::min((-b + root) / (2 * a), 1.0)};
  };
  Interval near{1, 0};
  for (const Interval& part : {Beside(e, f, distance, 0), disc(f.A), disc(f.B)}) {
    if (part.second < part.first) continue;
    near = near.second < near.first ? part
                                    : Interval{std::min(near.first, part.first), std::max(near.second, part.second)};
  }
  return near;
}

// Whether the boxes of the two segments come within `distance` of each other (a
// quick test before the exact one).
bool BoxesNear(const Segment& e, const Segment& f, double distance) {
  return std::max(e.A.X, e.B.X) + distance >= std::min(f.A.X, f.B.X) &&
         std::max(f.A.X, f.B.X) + distance >= std::min(e.A.X, e.B.X) &&
         std::max(e.A.Y, e.B.Y) + distance >= std::min(f.A.Y, f.B.Y) &&
         std::max(f.A.Y, f.B.Y) + distance >= std::min(e.A.Y, e.B.Y);
}

// The intervals joined where they overlap, in order.
std::vector<Interval> Joined(std::vector<Interval> parts) {
  std::sort(parts.begin(), parts.end());
  std::vector<Interval> joined;
  for (const Interval& part : parts) {
    if (part.second <= part.first) continue;
    if (!joined.empty() && part.first <= joined.back().second)
      joined.back().second = std::max(joined.back().second, part.second);
    else
      joined.push_back(part);
  }
  return joined;
}

// The measure of what the intervals `in` cover and `out` do not.
double CoveredOutside(const std::vector<Interval>& in, const std::vector<Interval>& out) {
  double measure = 0;
  const std::vector<Interval> cuts = Joined(out);
  for (const Interval& part : Joined(in)) {
    double left = part.second - part.first;
    for (const Interval& cut : cuts)
      left -= std::max(0.0, std::min(part.second, cut.second) - std::max(part.first, cut.first));
    measure += left;
  }
  return measure;
}

// The parts of the segment e (as t from 0 to 1) that lie outside the contour's
// outer ring or inside one of its holes, or run along their edges: a piece's edge
// there is no line where it meets another piece, as across the sliver of a hole
// that the cleaning of the sheets left in a piece.
std::vector<Interval> OutsideCeiling(const Segment& e, const CPointArray& contour,
                                     const std::vector<const CPointArray*>& rings) {
  std::vector<Interval> outside;
  const std::vector<double> cuts = Crossings(e.A, e.B, rings);
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double middle = (cuts[k] + cuts[k + 1]) / 2;
    if (!Inside(contour, e.A.X + middle * (e.B.X - e.A.X), e.A.Y + middle * (e.B.Y - e.A.Y)))
      outside.push_back({cuts[k], cuts[k + 1]});
  }
  return outside;
}

// The edges of every ring of three points or more of the list.
void AddRingEdges(const CFloatPointArray& piece, std::vector<Segment>& edges) {
  for (const RingSpan& ring : piece.Rings()) {
    if (ring.Count() < 3) continue;
    for (int i = ring.First; i < ring.End; ++i)
      edges.push_back({*piece[i], *piece[i + 1 < ring.End ? i + 1 : ring.First]});
  }
}

}  // namespace

CFloatPointArrayArray SeamPartsInside(const CFloatPointArrayArray& lines, const CPointArray& contour) {
  std::vector<const CPointArray*> rings{&contour};
  for (const CPointArray* inner : *contour.InnerContours)
    if (inner->GetCount() >= 3) rings.push_back(inner);
  CFloatPointArrayArray parts;
  for (const CFloatPointArray* line : lines) {
    std::unique_ptr<CFloatPointArray> run;
    const auto close = [&]() {
      if (run) parts.Add(std::move(run));
    };
    for (int i = 0; i + 1 < line->GetCount(); ++i) {
      const CFloatPoint& a = *(*line)[i];
      const CFloatPoint& b = *(*line)[i + 1];
      // Two seam points that lie closer than the walk tells apart may stand for a
      // line that crosses a corner of a hole: the segment is cut where it crosses.
      const std::vector<double> cuts = Crossings(a, b, rings);
      for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        if (cuts[k + 1] - cuts[k] <= 1e-12) continue;  // crossed at a corner
        const CFloatPoint from = PointAt(a, b, cuts[k]);
        const CFloatPoint to = PointAt(a, b, cuts[k + 1]);
        if (!Inside(contour, (from.X + to.X) / 2, (from.Y + to.Y) / 2)) {
          close();
          continue;
        }
        if (!run) {
          run = std::make_unique<CFloatPointArray>();
          run->AddPointCopy(from, false);
        }
        run->AddPointCopy(to, false);
      }
    }
    close();
  }
  return parts;
}

UserSheetSeams::UserSheetSeams(const CPointArray& ceiling, const CUserPolotnoArray& sheets, int formula)
    : ceiling_(ceiling), formula_(formula) {
  rings_.push_back(&ceiling);
  for (const CPointArray* inner : *ceiling.InnerContours)
    if (inner->GetCount() >= 3) rings_.push_back(inner);
  const auto addRing = [this](const CPointArray& ring) {
    const int n = ring.GetCount();
    for (int i = 0; i < n; ++i) {
      const CPoint& a = *ring[i];
      const CPoint& b = *ring[(i + 1) % n];
      walls_.push_back({CFloatPoint(a.X, a.Y), CFloatPoint(b.X, b.Y)});
    }
  };
  addRing(ceiling);
  for (const CPointArray* inner : *ceiling.InnerContours)
    if (inner->GetCount() >= 3) addRing(*inner);
  for (const CUserPolotno* sheet : sheets) {
    sheetEdges_.emplace_back();
    if (sheet->Pieces)
      for (const CFloatPointArray* piece : *sheet->Pieces) AddRingEdges(*piece, sheetEdges_.back());
  }
}

void UserSheetSeams::AddPiece(int sheet, const CFloatPointArray& piece, const LaidPiece& laid,
                              const CFloatPointArrayArray& seams, const CVectorShov& record) {
  if (!laid.Contour) return;
  // The seams by the band rule, with the strips running along X.
  CPointArray contour(laid.Contour.get());
  CFloatPointArrayArray lines(&seams);
  if (laid.Theta != 0) {
    contour.Rotate(-laid.Theta, false);
    lines.Rotate(-laid.Theta, false);
  }
  total_ += SeamBandLength({&contour, &lines, record.KoefX, record.KoefY, formula_, 0});

  // Half of the piece's outline where it meets a piece of another sheet (the other
  // half comes with that piece), each edge measured as it lies in the film.
  std::vector<Segment> edges;
  AddRingEdges(piece, edges);
  CFloatPointArray turned;
  for (const Segment& e : edges) {
    turned.AddPointCopy(e.A, false);
    turned.AddPointCopy(e.B, false);
  }
  turned.Rotate(-laid.Theta, false);
  for (size_t k = 0; k < edges.size(); ++k) {
    const Segment& e = edges[k];
    const double length = std::hypot(e.B.X - e.A.X, e.B.Y - e.A.Y);
    if (length == 0) continue;
    std::vector<Interval> meets;
    for (size_t other = 0; other < sheetEdges_.size(); ++other)
      if (static_cast<int>(other) != sheet)
        for (const Segment& f : sheetEdges_[other])
          if (BoxesNear(e, f, kMeetingGap)) meets.push_back(Near(e, f, kMeetingGap));
    if (meets.empty()) continue;
    std::vector<Interval> along;
    for (const Segment& wall : walls_) {
      if (!BoxesNear(e, wall, kAlongWall)) continue;
      const Interval part = Beside(e, wall, kAlongWall, kAlongWall);
      if ((part.second - part.first) * length >= kLeastAlong) along.push_back(part);
    }
    if (ceiling_.GetCount() >= 3)
      for (const Interval& part : OutsideCeiling(e, ceiling_, rings_)) along.push_back(part);
    const double share = CoveredOutside(meets, along);
    if (share <= 0) continue;
    const CFloatPoint& a = *turned[static_cast<int>(2 * k)];
    const CFloatPoint& b = *turned[static_cast<int>(2 * k + 1)];
    const double dx = ApplyShrink(b.X - a.X, record.KoefX, formula_, false);
    const double dy = ApplyShrink(b.Y - a.Y, record.KoefY, formula_, false);
    total_ += share * std::hypot(dx, dy) / 2;
  }
}

double UserSheetSeams::Length() const { return RoundTo(total_, -2); }

}  // namespace quodrel
