#include "shapes/cut_boundary.h"

#include <algorithm>
#include <cmath>

#include "geometry/ceiling_region.h"
#include "geometry/clip_polygon.h"

namespace quodrel {

namespace {

// A point this close to a line (cm) lies on it.
constexpr double kOnLine = kAlongWall;
// A contour of the clipper's result with less area than this (cm²) is a sliver.
constexpr double kSliver = 1e-6;

// A stretch along a straight piece, as distances from its start.
struct Span {
  double From;
  double To;
};

// Joins the overlapping spans (sorted afterwards); returns their length.
double Join(std::vector<Span>& spans) {
  if (spans.empty()) return 0;
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.From < b.From; });
  size_t kept = 0;
  for (size_t k = 1; k < spans.size(); ++k) {
    if (spans[k].From <= spans[kept].To)
      spans[kept].To = std::max(spans[kept].To, spans[k].To);
    else
      spans[++kept] = spans[k];
  }
  spans.resize(kept + 1);
  double length = 0;
  for (const Span& s : spans) length += s.To - s.From;
  return length;
}

// The parts covered an odd number of times: where the spans are two sides of
// something without area (a spike, a sliver) they cancel.
std::vector<Span> OddParts(const std::vector<Span>& spans) {
  std::vector<double> ends;
  ends.reserve(2 * spans.size());
  for (const Span& s : spans) ends.insert(ends.end(), {s.From, s.To});
  std::sort(ends.begin(), ends.end());
  std::vector<Span> odd;
  for (size_t k = 0; k + 1 < ends.size(); k += 2)
    if (ends[k + 1] > ends[k]) odd.push_back({ends[k], ends[k + 1]});
  return odd;
}

// The length two lists of joined spans share.
double Shared(const std::vector<Span>& a, const std::vector<Span>& b) {
  double length = 0;
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    length += std::max(0.0, std::min(a[i].To, b[j].To) - std::max(a[i].From, b[j].From));
    if (a[i].To < b[j].To)
      ++i;
    else
      ++j;
  }
  return length;
}

// A box wide enough for the farthest a piece may lie from another it runs along.
struct Box {
  double MinX, MinY, MaxX, MaxY;
  static Box Of(const CFloatPoint& a, const CFloatPoint& b, double margin) {
    return {std::min(a.X, b.X) - margin, std::min(a.Y, b.Y) - margin, std::max(a.X, b.X) + margin,
            std::max(a.Y, b.Y) + margin};
  }
  bool Overlaps(const Box& o) const { return MaxX >= o.MinX && o.MaxX >= MinX && MaxY >= o.MinY && o.MaxY >= MinY; }
};

// A straight piece with its length and box.
struct Piece {
  CFloatPoint A;
  CFloatPoint B;
  double Length;
  Box Bounds;
  Piece(const CFloatPoint& a, const CFloatPoint& b, double margin = kHolesMeet)
      : A(a), B(b), Length(std::hypot(b.X - a.X, b.Y - a.Y)), Bounds(Box::Of(a, b, margin)) {}
};

double DistanceToLine(const CFloatPoint& p, const Piece& line) {
  return std::fabs((line.B.X - line.A.X) * (p.Y - line.A.Y) - (line.B.Y - line.A.Y) * (p.X - line.A.X)) / line.Length;
}

// Where the piece runs along the other one (its ends within `near` of the other's
// line): as distances from the piece's start, and from the other's start when asked.
bool Along(const Piece& piece, const Piece& other, Span& onPiece, Span* onOther = nullptr, double near = kOnLine) {
  if (piece.Length == 0 || other.Length == 0 || !piece.Bounds.Overlaps(other.Bounds)) return false;
  if (DistanceToLine(piece.A, other) > near || DistanceToLine(piece.B, other) > near) return false;
  const double ux = (piece.B.X - piece.A.X) / piece.Length, uy = (piece.B.Y - piece.A.Y) / piece.Length;
  const double t0 = (other.A.X - piece.A.X) * ux + (other.A.Y - piece.A.Y) * uy;
  const double t1 = (other.B.X - piece.A.X) * ux + (other.B.Y - piece.A.Y) * uy;
  onPiece = {std::max(0.0, std::min(t0, t1)), std::min(piece.Length, std::max(t0, t1))};
  if (onPiece.To <= onPiece.From) return false;
  if (onOther) {
    const double vx = (other.B.X - other.A.X) / other.Length, vy = (other.B.Y - other.A.Y) / other.Length;
    const double s0 = (piece.A.X - other.A.X) * vx + (piece.A.Y - other.A.Y) * vy;
    const double s1 = (piece.B.X - other.A.X) * vx + (piece.B.Y - other.A.Y) * vy;
    *onOther = {std::max(0.0, std::min(s0, s1)), std::min(other.Length, std::max(s0, s1))};
  }
  return true;
}

std::vector<Piece> PiecesOf(const std::vector<CurveStretch>& stretches) {
  std::vector<Piece> pieces;
  pieces.reserve(stretches.size());
  for (const CurveStretch& s : stretches) pieces.emplace_back(s.A, s.B);
  return pieces;
}

double AreaOf(const std::vector<ClipVertex>& v) {
  double sum = 0;
  for (size_t k = 0; k < v.size(); ++k) {
    const ClipVertex& a = v[k];
    const ClipVertex& b = v[(k + 1) % v.size()];
    sum += a.X * b.Y - b.X * a.Y;
  }
  return std::fabs(sum) / 2;
}

}  // namespace

double LengthAlongOutline(const std::vector<CurveStretch>& stretches, const std::vector<CFloatPoint>& outline,
                          double near) {
  std::vector<Piece> sides;
  sides.reserve(outline.size());
  for (size_t k = 0; k < outline.size(); ++k) sides.emplace_back(outline[k], outline[(k + 1) % outline.size()], near);
  double length = 0;
  std::vector<Span> along;
  Span span{0, 0};
  for (const CurveStretch& s : stretches) {
    const Piece stretch(s.A, s.B, near);
    along.clear();
    for (const Piece& side : sides) {
      if (!Along(stretch, side, span, nullptr, near)) continue;
      // A side that ends within near of an end of the stretch reaches that end: the
      // corners of a subtracted ceiling are rounded off the curve's own points.
      if (span.From <= near) span.From = 0;
      if (span.To >= stretch.Length - near) span.To = stretch.Length;
      along.push_back(span);
    }
    length += Join(along);
  }
  return length;
}

CutBoundary MeasureCutBoundary(const ClipPolygon& taken, const std::vector<CFloatPoint>& outline,
                               const std::vector<CurveStretch>& outlineCurves,
                               const std::vector<CurveStretch>& holeCurves) {
  std::vector<Piece> sides;
  sides.reserve(outline.size());
  for (size_t k = 0; k < outline.size(); ++k) sides.emplace_back(outline[k], outline[(k + 1) % outline.size()]);
  const std::vector<Piece> wallCurves = PiecesOf(outlineCurves);
  const std::vector<Piece> cutoutCurves = PiecesOf(holeCurves);

  CutBoundary boundary;
  std::vector<std::vector<Span>> removed(sides.size());  // of each side, as distances from its start
  std::vector<Span> wall, curve;
  Span span{0, 0}, onSide{0, 0};
  for (const ClipContour& contour : taken.Contours) {
    const std::vector<ClipVertex>& v = contour.Vertices;
    if (v.size() < 3 || AreaOf(v) < kSliver) continue;
    for (size_t k = 0; k < v.size(); ++k) {
      const ClipVertex& a = v[k];
      const ClipVertex& b = v[(k + 1) % v.size()];
      const Piece edge(CFloatPoint(a.X, a.Y), CFloatPoint(b.X, b.Y));
      if (edge.Length == 0) continue;
      wall.clear();
      for (size_t s = 0; s < sides.size(); ++s)
        if (Along(edge, sides[s], span, &onSide)) {
          wall.push_back(span);
          removed[s].push_back(onSide);
        }
      const double alongWall = Join(wall);
      boundary.Cutout += std::max(0.0, edge.Length - alongWall);
      curve.clear();
      // The sides of holes that meet another's run within kHolesMeet of it.
      for (const Piece& c : cutoutCurves)
        if (Along(edge, c, span, nullptr, kHolesMeet)) curve.push_back(span);
      if (!curve.empty()) boundary.CutoutCurves += std::max(0.0, Join(curve) - Shared(curve, wall));
    }
  }
  for (size_t s = 0; s < sides.size(); ++s) {
    if (removed[s].empty()) continue;
    const std::vector<Span> wallRemoved = OddParts(removed[s]);
    for (const Span& w : wallRemoved) boundary.Wall += w.To - w.From;
    curve.clear();
    for (const Piece& c : wallCurves)
      if (Along(sides[s], c, span)) curve.push_back(span);
    if (!curve.empty()) {
      Join(curve);
      boundary.WallCurves += Shared(wallRemoved, curve);
    }
  }
  return boundary;
}

}  // namespace quodrel
