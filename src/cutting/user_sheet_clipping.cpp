// The clipping of user film sheets: a sheet less the sheets before it, and what is
// left of it inside the ceiling.

#include <algorithm>
#include <cmath>
#include <new>

#include "cutting/user_polotno.h"
#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

constexpr double kOnEdge = 1e-6;

// Square metres at two decimals are 0: below 50 cm².
bool IsZeroInSquareMetres(double areaCm2) { return RoundTo(areaCm2 * 0.0001, -2) == 0; }

ClipPolygon ToClip(const CFloatPointArrayArray& lists) {
  ClipPolygon polygon;
  lists.ToClipPolygon(polygon);
  return polygon;
}

ClipPolygon Clip(ClipOperation op, const ClipPolygon& a, const ClipPolygon& b) {
  ClipPolygon result;
  if (!ClipPolygons(op, a, b, result)) throw std::bad_alloc();
  return result;
}

std::unique_ptr<CFloatPointArray> ListOf(const ClipContour& contour) {
  auto list = std::make_unique<CFloatPointArray>();
  const size_t n = std::min(static_cast<size_t>(std::max(contour.VertexCount, 0)), contour.Vertices.size());
  list->Reserve(static_cast<int>(n));
  for (size_t v = 0; v < n; ++v) list->AddPoint(contour.Vertices[v].X, contour.Vertices[v].Y, {}, false);
  return list;
}

// Where the point lies against the ring of the first `count` points of the list.
enum class Side { Outside, On, Inside };

Side SideOfRing(const std::vector<CFloatPoint*>& ring, size_t count, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    const CFloatPoint& a = *ring[i];
    const CFloatPoint& b = *ring[j];
    const double cross = (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X);
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    if (std::fabs(cross) <= kOnEdge * std::max(len, 1.0) && x >= std::min(a.X, b.X) - kOnEdge &&
        x <= std::max(a.X, b.X) + kOnEdge && y >= std::min(a.Y, b.Y) - kOnEdge && y <= std::max(a.Y, b.Y) + kOnEdge)
      return Side::On;
    if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
  }
  return inside ? Side::Inside : Side::Outside;
}

size_t OuterCount(const CFloatPointArray& piece) {
  size_t n = 1;
  const std::vector<CFloatPoint*>& points = piece.Entries();
  while (n < points.size() && !points[n]->Flag) ++n;
  return points.empty() ? 0 : n;
}

// Every vertex of the ring lies inside the piece's outer ring or on it, one at least inside.
bool RingLiesIn(const CFloatPointArray& ring, const CFloatPointArray& piece) {
  const size_t outer = OuterCount(piece);
  if (outer < 3) return false;
  bool anyInside = false;
  for (const CFloatPoint* p : ring) {
    const Side side = SideOfRing(piece.Entries(), outer, p->X, p->Y);
    if (side == Side::Outside) return false;
    anyInside = anyInside || side == Side::Inside;
  }
  if (anyInside) return true;
  // All on the outline: the middle of the ring's first edge decides.
  const CFloatPoint& a = *ring[0];
  const CFloatPoint& b = *ring[ring.GetCount() > 1 ? 1 : 0];
  return SideOfRing(piece.Entries(), outer, (a.X + b.X) / 2, (a.Y + b.Y) / 2) == Side::Inside;
}

// Appends the ring as an inner part: its first point flagged.
void AppendInnerRun(CFloatPointArray& piece, const CFloatPointArray& ring) {
  bool first = true;
  for (const CFloatPoint* p : ring) {
    const int i = piece.AddPoint(p->X, p->Y, p->Name, false);
    piece[i]->Flag = first;
    first = false;
  }
}

// The parts of the segment a-b inside the piece's outer ring, as one- or two-point runs.
void AppendCutLine(CFloatPointArray& piece, const CFloatPoint& a, const CFloatPoint& b) {
  const size_t outer = OuterCount(piece);
  if (outer < 3) return;
  const std::vector<CFloatPoint*>& ring = piece.Entries();
  if (a.X == b.X && a.Y == b.Y) {
    if (SideOfRing(ring, outer, a.X, a.Y) != Side::Outside) {
      CFloatPointArray run;
      run.AddPoint(a.X, a.Y, a.Name, false);
      AppendInnerRun(piece, run);
    }
    return;
  }
  std::vector<double> ts{0, 1};
  for (size_t i = 0; i < outer; ++i) {
    const CFloatPoint& p = *ring[i];
    const CFloatPoint& q = *ring[(i + 1) % outer];
    const double d = (b.X - a.X) * (q.Y - p.Y) - (b.Y - a.Y) * (q.X - p.X);
    if (d == 0) continue;
    const double t = ((p.X - a.X) * (q.Y - p.Y) - (p.Y - a.Y) * (q.X - p.X)) / d;
    const double u = ((p.X - a.X) * (b.Y - a.Y) - (p.Y - a.Y) * (b.X - a.X)) / d;
    if (t > 0 && t < 1 && u >= 0 && u <= 1) ts.push_back(t);
  }
  std::sort(ts.begin(), ts.end());
  const auto at = [&a, &b](double t) { return CFloatPoint(a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t); };
  for (size_t k = 0; k + 1 < ts.size(); ++k) {
    if (ts[k + 1] - ts[k] < 1e-9) continue;
    const CFloatPoint mid = at((ts[k] + ts[k + 1]) / 2);
    if (SideOfRing(ring, outer, mid.X, mid.Y) != Side::Inside) continue;
    CFloatPointArray run;
    CFloatPoint s = at(ts[k]);
    CFloatPoint e = at(ts[k + 1]);
    if (ts[k] == 0) s.Name = a.Name;
    if (ts[k + 1] == 1) e.Name = b.Name;
    run.AddPoint(RoundTo(s.X, -4), RoundTo(s.Y, -4), s.Name, false);
    run.AddPoint(RoundTo(e.X, -4), RoundTo(e.Y, -4), e.Name, false);
    AppendInnerRun(piece, run);
  }
}

}  // namespace

bool CUserPolotnoArray::HasZeroArea(const CFloatPointArray& piece) { return IsZeroInSquareMetres(piece.Area(true)); }

CFloatPointArrayArray CUserPolotnoArray::SubtractSheets(const CFloatPointArrayArray& a, const CFloatPointArrayArray& b) {
  const ClipPolygon difference = Clip(ClipDifference, ToClip(a), ToClip(b));
  CFloatPointArrayArray lists;
  const size_t contours =
      std::min(static_cast<size_t>(std::max(difference.ContourCount, 0)), difference.Contours.size());
  for (size_t c = 0; c < contours; ++c) {
    std::unique_ptr<CFloatPointArray> list = ListOf(difference.Contours[c]);
    if (list->GetCount() <= 2) continue;
    // A vertex whose triangle with its neighbours holds no area goes, and the test
    // starts again; the last two vertices are not tested.
    int pos = 0;
    while (pos <= list->GetCount() - 3) {
      const CFloatPoint& v = *(*list)[pos];
      if (IsZeroInSquareMetres(CFloatPointArray::TriangleArea(*list->PrevCyclic(pos), v, *list->NextCyclic(pos)))) {
        list->Delete(pos);
        pos = 0;
      } else {
        ++pos;
      }
    }
    if (list->GetCount() >= 3) lists.Add(std::move(list));
  }
  return lists;
}

CFloatPointArrayArray CUserPolotnoArray::BuildSheetSeams(const CFloatPointArrayArray& rest) const {
  CFloatPointArrayArray pieces;
  if (!BaseContour || rest.IsEmpty()) return pieces;
  CFloatPointArrayArray ceiling = BaseContour->ToFloatContours();
  for (int k = ceiling.GetCount() - 1; k >= 0; --k)
    if (ceiling[k]->GetCount() < 3) ceiling.Delete(k);
  const ClipPolygon inside = Clip(ClipIntersection, ToClip(ceiling), ToClip(rest));

  // The outer contours are the pieces; every hole (of the ceiling or between the
  // sheets) is an inner part of the smallest piece around it.
  std::vector<std::unique_ptr<CFloatPointArray>> holes;
  const size_t contours = std::min(static_cast<size_t>(std::max(inside.ContourCount, 0)), inside.Contours.size());
  for (size_t c = 0; c < contours; ++c) {
    std::unique_ptr<CFloatPointArray> list = ListOf(inside.Contours[c]);
    if (list->GetCount() < 3) continue;
    const bool hole = c < inside.HoleFlags.size() && inside.HoleFlags[c] != 0;
    if (hole)
      holes.push_back(std::move(list));
    else
      pieces.Add(std::move(list));
  }
  for (const std::unique_ptr<CFloatPointArray>& hole : holes) {
    CFloatPointArray* best = nullptr;
    double bestArea = 0;
    for (CFloatPointArray* piece : pieces) {
      const double area = piece->Area(true);
      if (RingLiesIn(*hole, *piece) && (!best || area < bestArea)) {
        best = piece;
        bestArea = area;
      }
    }
    if (best) AppendInnerRun(*best, *hole);
  }

  // The cut lines of the ceiling (inner contours of one or two corners).
  for (const CPointArray* inner : *BaseContour->InnerContours) {
    if (inner->GetCount() < 1 || inner->GetCount() > 2) continue;
    const CFloatPoint a((*inner)[0]->X, (*inner)[0]->Y, (*inner)[0]->Name);
    const CPoint* last = (*inner)[inner->GetCount() - 1];
    const CFloatPoint b(last->X, last->Y, last->Name);
    for (CFloatPointArray* piece : pieces) AppendCutLine(*piece, a, b);
  }
  return pieces;
}

}  // namespace quodrel
