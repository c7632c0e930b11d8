// The clipping of user film sheets: a sheet less the sheets before it, and what is
// left of it inside the ceiling.

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <unordered_map>

#include "cutting/ceiling_corners.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_faces.h"
#include "geometry/ceiling_region.h"
#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "geometry/ring_place.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

constexpr double kOnEdge = 1e-6;
constexpr double kMeet = 0.01;  // parts left out that come this close meet
// A corner this close to another edge of its own ring touches it: the layout turns
// and rounds each piece to 0.01, which could move the two across each other.
constexpr double kTouch = 0.02;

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
    if (x >= std::min(a.X, b.X) - kOnEdge && x <= std::max(a.X, b.X) + kOnEdge && y >= std::min(a.Y, b.Y) - kOnEdge &&
        y <= std::max(a.Y, b.Y) + kOnEdge) {
      const double cross = (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X);
      if (std::fabs(cross) <= kOnEdge * std::max(std::hypot(b.X - a.X, b.Y - a.Y), 1.0)) return Side::On;
    }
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
  const std::vector<CFloatPoint*>& outline = piece.Entries();
  // A vertex outside the outer ring by no more than kTouch lies on it: a hole along
  // a wall (a sheet drawn flush with it, kept at 0.0001 cm) leaves its corners on
  // the wall to that precision only.
  const auto nearOutline = [&](const CFloatPoint& p) {
    for (size_t i = 0; i < outer; ++i) {
      const CFloatPoint& a = *outline[i];
      const CFloatPoint& b = *outline[(i + 1) % outer];
      if (DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y) <= kTouch) return true;
    }
    return false;
  };
  bool anyInside = false;
  for (const CFloatPoint* p : ring) {
    const Side side = SideOfRing(outline, outer, p->X, p->Y);
    if (side == Side::Outside && !nearOutline(*p)) return false;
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

// The box of the first `count` points.
struct PointsBox {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  // The box lies within this one grown by the margin.
  bool Within(const PointsBox& other, double margin) const {
    return MinX >= other.MinX - margin && MaxX <= other.MaxX + margin && MinY >= other.MinY - margin &&
           MaxY <= other.MaxY + margin;
  }
};
PointsBox BoxOfPoints(const std::vector<CFloatPoint*>& points, size_t count) {
  PointsBox box;
  for (size_t i = 0; i < count; ++i) {
    const CFloatPoint& p = *points[i];
    if (i == 0) box = {p.X, p.Y, p.X, p.Y};
    box.MinX = std::min(box.MinX, p.X), box.MaxX = std::max(box.MaxX, p.X);
    box.MinY = std::min(box.MinY, p.Y), box.MaxY = std::max(box.MaxY, p.Y);
  }
  return box;
}

// The holes inside each piece: each hole goes to the smallest piece around it. A
// hole reaching beyond the box of a piece's outer ring (by more than kTouch) has
// a vertex outside that ring, and lies in it no more than RingLiesIn says.
std::vector<std::vector<const CFloatPointArray*>> HolesOfPieces(
    const CFloatPointArrayArray& pieces, const std::vector<std::unique_ptr<CFloatPointArray>>& holes) {
  std::vector<std::vector<const CFloatPointArray*>> inside(static_cast<size_t>(pieces.GetCount()));
  std::vector<PointsBox> outerBoxes;
  std::vector<double> areas;
  for (const CFloatPointArray* piece : pieces) {
    outerBoxes.push_back(BoxOfPoints(piece->Entries(), OuterCount(*piece)));
    areas.push_back(piece->Area(true));
  }
  for (const std::unique_ptr<CFloatPointArray>& hole : holes) {
    int best = -1;
    double bestArea = 0;
    const PointsBox holeBox = BoxOfPoints(hole->Entries(), hole->Entries().size());
    for (int i = 0; i < pieces.GetCount(); ++i) {
      const double area = areas[static_cast<size_t>(i)];
      if (hole->IsEmpty() || !holeBox.Within(outerBoxes[static_cast<size_t>(i)], kTouch)) continue;
      if (RingLiesIn(*hole, *pieces[i]) && (best < 0 || area < bestArea)) {
        best = i;
        bestArea = area;
      }
    }
    if (best >= 0) inside[static_cast<size_t>(best)].push_back(hole.get());
  }
  return inside;
}

// Twice the signed area of the points from begin to end taken as a ring.
double TwiceSignedArea(const std::vector<CFloatPoint*>& points, size_t begin, size_t end) {
  double twice = 0;
  for (size_t i = begin; i < end; ++i) {
    const CFloatPoint& a = *points[i];
    const CFloatPoint& b = *points[i + 1 < end ? i + 1 : begin];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return twice;
}

bool SamePlace(const CFloatPoint& a, const CFloatPoint& b) {
  return SameValue(a.X, b.X, kOnEdge) && SameValue(a.Y, b.Y, kOnEdge);
}

// The ring's corners, each corner that touches another edge of the ring inside it
// (within kTouch: the ring passes that point twice) added to that edge as well.
std::vector<CFloatPoint> WithTouchesOnEdges(const CFloatPointArray& ring) {
  std::vector<CFloatPoint> points;
  const int n = ring.GetCount();
  for (int i = 0; i < n; ++i) {
    const CFloatPoint& a = *ring[i];
    const CFloatPoint& b = *ring[(i + 1) % n];
    points.push_back(a);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0) continue;
    std::vector<std::pair<double, const CFloatPoint*>> touches;
    for (const CFloatPoint* p : ring) {
      // Within kTouch of the edge, p lies in its box grown by that (twice, for the rounding).
      if (p->X < std::min(a.X, b.X) - 2 * kTouch || p->X > std::max(a.X, b.X) + 2 * kTouch ||
          p->Y < std::min(a.Y, b.Y) - 2 * kTouch || p->Y > std::max(a.Y, b.Y) + 2 * kTouch)
        continue;
      if (SamePlace(*p, a) || SamePlace(*p, b)) continue;
      const double t = ((p->X - a.X) * dx + (p->Y - a.Y) * dy) / length2;
      if (t > 0 && t < 1 && std::hypot(a.X + t * dx - p->X, a.Y + t * dy - p->Y) <= kTouch) touches.push_back({t, p});
    }
    std::sort(touches.begin(), touches.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
    for (const auto& touch : touches) points.push_back(*touch.second);
  }
  return points;
}

// The points of a path by the cells of a grid, two kOnEdge wide, that they lie
// in: a point at the place of another (SamePlace) lies in its cell or one beside.
// Points too far out for a cell (or no place at all) are kept aside and always
// looked at.
class PlaceCells {
 public:
  // The first point of the path (by index) at the place of p.
  std::optional<size_t> FirstAt(const CFloatPoint& p, const std::vector<CFloatPoint*>& path) const {
    std::optional<size_t> first;
    const auto look = [&](size_t i) {
      if ((!first || i < *first) && SamePlace(p, *path[i])) first = i;
    };
    const std::optional<Cell> at = CellOf(p);
    if (!at) {
      for (size_t i = 0; i < path.size() && !first; ++i) look(i);
      return first;
    }
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        const auto cell = cells_.find({at->first + dx, at->second + dy});
        if (cell != cells_.end())
          for (const size_t i : cell->second) look(i);
      }
    for (const size_t i : aside_) look(i);
    return first;
  }
  // Point i of the path is p.
  void Add(const CFloatPoint& p, size_t i) {
    const std::optional<Cell> at = CellOf(p);
    (at ? cells_[*at] : aside_).push_back(i);
  }
  // The points of the path from `from` on, p among them, are left out.
  void DropFrom(const CFloatPoint& p, size_t from) {
    const std::optional<Cell> at = CellOf(p);
    std::vector<size_t>& indices = at ? cells_[*at] : aside_;
    while (!indices.empty() && indices.back() >= from) indices.pop_back();
  }

 private:
  using Cell = std::pair<long long, long long>;
  struct CellHash {
    size_t operator()(const Cell& c) const { return std::hash<long long>()(c.first * 1000003 + c.second); }
  };
  static std::optional<Cell> CellOf(const CFloatPoint& p) {
    constexpr double kWidth = 2 * kOnEdge;
    constexpr double kFarthest = 1e15;
    const double x = std::floor(p.X / kWidth), y = std::floor(p.Y / kWidth);
    if (!(std::fabs(x) < kFarthest && std::fabs(y) < kFarthest)) return std::nullopt;
    return Cell{static_cast<long long>(x), static_cast<long long>(y)};
  }
  std::unordered_map<Cell, std::vector<size_t>, CellHash> cells_;
  std::vector<size_t> aside_;
};

// The loops of a ring that passes a point more than once, each passing it once:
// the parts of a region that meet in a point only, or a hole the ring runs around.
std::vector<std::unique_ptr<CFloatPointArray>> SplitAtPinches(const CFloatPointArray& ring) {
  std::vector<std::unique_ptr<CFloatPointArray>> loops;
  std::vector<CFloatPoint> points = WithTouchesOnEdges(ring);
  std::vector<CFloatPoint*> path;
  const auto closeLoop = [&loops](const std::vector<CFloatPoint*>& points, size_t begin) {
    auto loop = std::make_unique<CFloatPointArray>();
    for (size_t i = begin; i < points.size(); ++i) loop->AddPoint(points[i]->X, points[i]->Y, {}, false);
    loops.push_back(std::move(loop));
  };
  PlaceCells cells;
  for (CFloatPoint& point : points) {
    CFloatPoint* p = &point;
    const std::optional<size_t> same = cells.FirstAt(*p, path);
    if (!same) {
      cells.Add(*p, path.size());
      path.push_back(p);
      continue;
    }
    const size_t k = *same;
    closeLoop(path, k);
    for (size_t i = k + 1; i < path.size(); ++i) cells.DropFrom(*path[i], k + 1);
    path.resize(k + 1);
  }
  closeLoop(path, 0);
  return loops;
}

// The distance from p to the segment a-b.
double DistanceToSegment(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  return quodrel::DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y);
}

// Whether a corner of the ceiling or of a hole lies in the ceiling less its holes
// or on its edges: not outside the walls (the corner of a hole across a wall) and
// not inside a hole (a wall's corner in a hole, a corner of a hole in the one built
// against it).
bool InCeilingLessHoles(const CPointArray& ceiling, const CPoint& corner) {
  constexpr double kNear = 1e-3;
  if (ceiling.GetCount() >= 3 && PlaceInRing(ceiling, corner.X, corner.Y, kNear) == RingPlace::Outside) return false;
  for (const CPointArray* hole : *ceiling.InnerContours)
    if (hole->GetCount() >= 3 && PlaceInRing(*hole, corner.X, corner.Y, kNear) == RingPlace::Inside) return false;
  return true;
}

// Puts the vertices of the ring that the naming takes for one corner of the ceiling
// or of its inner contours (CeilingCornerAt) onto that corner where the ring has
// two or more of them, so that no piece has two vertices of one name a little
// apart: the strips, named the same way, would join them. A vertex that is the only
// one beside its corner stays where it is: moved, its edges would reach into the
// pieces beside. So does one beside a corner outside the ceiling less its holes:
// the vertex there is where a side of the piece leaves it.
void PutOntoCorners(CFloatPointArray& ring, const CPointArray& ceiling, const CeilingCorners& ceilingCorners) {
  std::vector<const CPoint*> corners;
  corners.reserve(static_cast<size_t>(ring.GetCount()));
  std::unordered_map<const CPoint*, int> vertices;  // of the ring on each corner
  for (const CFloatPoint* p : ring) {
    corners.push_back(ceilingCorners.At(p->X, p->Y));
    if (corners.back()) ++vertices[corners.back()];
  }
  for (size_t k = 0; k < corners.size(); ++k) {
    const CPoint* corner = corners[k];
    if (!corner || vertices[corner] < 2) continue;
    if (!InCeilingLessHoles(ceiling, *corner)) continue;
    ring[static_cast<int>(k)]->X = corner->X;
    ring[static_cast<int>(k)]->Y = corner->Y;
  }
}

// Puts back into the ring every corner of the ceiling or of its holes, and every
// corner of the sheet's rest, that lies on one of its edges between the edge's
// ends. The clipper leaves out a corner inside a horizontal run of edges but keeps
// one on any other edge, so that without this a piece would hold such a corner or
// not as the drawing is turned, and a reference side naming it would be lost with
// the turn (where two sheets meet on a side of the piece, say).
// The corners PutBackCornersOnEdges puts back: those of the ceiling and of its
// holes, then those of the sheet's rest, in that order; found by X.
class EdgeCorners {
 public:
  EdgeCorners(const CPointArray& ceiling, const CFloatPointArrayArray& rest) {
    const auto addRing = [this](const CPointArray& corners8) {
      for (const CPoint* c : corners8) corners_.emplace_back(c->X, c->Y);
    };
    addRing(ceiling);
    for (const CPointArray* inner : *ceiling.InnerContours)
      if (inner->GetCount() >= 3) addRing(*inner);
    for (const CFloatPointArray* list : rest)
      for (const CFloatPoint* p : *list) corners_.emplace_back(p->X, p->Y);
    for (size_t k = 0; k < corners_.size(); ++k)
      if (!std::isnan(corners_[k].X)) byX_.push_back(k);
    std::stable_sort(byX_.begin(), byX_.end(), [this](size_t a, size_t b) { return corners_[a].X < corners_[b].X; });
  }

  // The corners whose X lies from x0 to x1, in their order (none is left out that
  // lies on an edge within that reach).
  std::vector<const CFloatPoint*> Between(double x0, double x1) const {
    std::vector<size_t> found;
    auto it = std::lower_bound(byX_.begin(), byX_.end(), x0, [this](size_t k, double x) { return corners_[k].X < x; });
    for (; it != byX_.end() && corners_[*it].X <= x1; ++it) found.push_back(*it);
    std::sort(found.begin(), found.end());
    std::vector<const CFloatPoint*> corners;
    corners.reserve(found.size());
    for (const size_t k : found) corners.push_back(&corners_[k]);
    return corners;
  }

 private:
  std::vector<CFloatPoint> corners_;
  std::vector<size_t> byX_;
};

void PutBackCornersOnEdges(CFloatPointArray& ring, const EdgeCorners& corners) {
  for (int i = 0; i < ring.GetCount(); ++i) {
    const CFloatPoint a = *ring[i];
    const CFloatPoint b = *ring.NextCyclic(i);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0) continue;
    std::vector<std::pair<double, const CFloatPoint*>> between;
    // A corner on the edge lies within its reach along X.
    const double reach = kOnEdge + 1e-9 * (std::fabs(a.X) + std::fabs(b.X));
    for (const CFloatPoint* corner : corners.Between(std::min(a.X, b.X) - reach, std::max(a.X, b.X) + reach)) {
      const CFloatPoint& p = *corner;
      const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2;
      if (t > 0 && t < 1 && !SamePlace(p, a) && !SamePlace(p, b) &&
          std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y) <= kOnEdge)
        between.push_back({t, &p});
    }
    std::sort(between.begin(), between.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
    for (const auto& [t, p] : between) {
      if (SamePlace(*p, *ring[i])) continue;  // a corner listed twice
      ring.Insert(++i, std::make_unique<CFloatPoint>(p->X, p->Y));
    }
  }
}

// Whether p lies in the triangle a b c or on its edges (and is none of its corners).
bool InTriangle(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& c) {
  if (SamePlace(p, a) || SamePlace(p, b) || SamePlace(p, c)) return false;
  if (p.X < std::min({a.X, b.X, c.X}) - kOnEdge || p.X > std::max({a.X, b.X, c.X}) + kOnEdge ||
      p.Y < std::min({a.Y, b.Y, c.Y}) - kOnEdge || p.Y > std::max({a.Y, b.Y, c.Y}) + kOnEdge)
    return false;
  const auto side = [&p](const CFloatPoint& u, const CFloatPoint& v) {
    return (v.X - u.X) * (p.Y - u.Y) - (v.Y - u.Y) * (p.X - u.X);
  };
  const double d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
  const bool negative = d1 < -kOnEdge || d2 < -kOnEdge || d3 < -kOnEdge;
  const bool positive = d1 > kOnEdge || d2 > kOnEdge || d3 > kOnEdge;
  return !(negative && positive);
}

// Cleans the lists of a difference (holes: which are the region's holes). A vertex
// whose triangle with its two neighbours holds no area (below 50 cm²) goes, and
// the test starts again; the last two vertices of a list are not tested. It goes
// only where that keeps the region sound: the region may not grow by more than
// rounding gives (it would reach into the sheets before), the new edge may cross
// no other edge (no corner lies in the triangle), and the triangle it leaves out
// stays below 50 cm² with the parts left out that it meets.
void CleanDifference(std::vector<std::unique_ptr<CFloatPointArray>>& lists, const std::vector<bool>& holes,
                     LeftOutParts& leftOut) {
  constexpr double kGrowth = 0.01;  // cm², what rounding may add
  const auto crossesNothing = [&lists](const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& c) {
    for (const std::unique_ptr<CFloatPointArray>& list : lists)
      for (const CFloatPoint* p : *list)
        if (p != &a && p != &b && p != &c && InTriangle(*p, a, b, c)) return false;
    return true;
  };
  for (size_t l = 0; l < lists.size(); ++l) {
    CFloatPointArray& list = *lists[l];
    int pos = 0;
    while (pos <= list.GetCount() - 3) {
      const CFloatPoint& prev = *list.PrevCyclic(pos);
      const CFloatPoint& v = *list[pos];
      const CFloatPoint& next = *list.NextCyclic(pos);
      bool removed = false;
      if (CUserPolotnoArray::IsZeroInSquareMetres(CFloatPointArray::TriangleArea(prev, v, next))) {
        // Removing v takes the triangle off the ring's signed area: the ring's own
        // area changes by -sense * triangle, the region's the same way round an
        // outline and the other way round a hole.
        const double sense = TwiceSignedArea(list.Entries(), 0, list.Entries().size()) < 0 ? -1 : 1;
        const double triangle = (v.X - prev.X) * (next.Y - prev.Y) - (v.Y - prev.Y) * (next.X - prev.X);
        const double growth = -sense * triangle * 0.5 * (holes[l] ? -1 : 1);
        const double loss = std::max(-growth, 0.0);
        const std::vector<CFloatPoint> triangle3{prev, v, next};
        if (growth <= kGrowth && (loss <= kGrowth || leftOut.Allows(triangle3, loss)) &&
            crossesNothing(prev, v, next)) {
          if (loss > kGrowth) leftOut.Add(triangle3, loss);
          list.Delete(pos);
          pos = 0;
          removed = true;
        }
      }
      if (!removed) ++pos;
    }
  }
}

// Whether p lies inside the ring (even-odd).
bool InsideRing(const CFloatPoint& p, const std::vector<CFloatPoint>& ring) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    if ((ring[i].Y > p.Y) != (ring[j].Y > p.Y) &&
        p.X < (ring[j].X - ring[i].X) * (p.Y - ring[i].Y) / (ring[j].Y - ring[i].Y) + ring[i].X)
      inside = !inside;
  return inside;
}

// Whether the segments a-b and c-d cross inside both.
bool SegmentsCross(const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& c, const CFloatPoint& d) {
  const auto turn = [](const CFloatPoint& u, const CFloatPoint& v, const CFloatPoint& w) {
    return (v.X - u.X) * (w.Y - u.Y) - (v.Y - u.Y) * (w.X - u.X);
  };
  return ((turn(a, b, c) > 0) != (turn(a, b, d) > 0)) && ((turn(c, d, a) > 0) != (turn(c, d, b) > 0));
}

// Whether part a comes within kMeet of part b at one of its corners, lies in it,
// or crosses it.
bool PartsMeet(const std::vector<CFloatPoint>& a, const std::vector<CFloatPoint>& b) {
  if (a.empty() || b.empty()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    const CFloatPoint& p = a[k];
    if (b.size() >= 3 && InsideRing(p, b)) return true;
    for (size_t i = 0; i < b.size(); ++i) {
      const CFloatPoint& u = b[i];
      const CFloatPoint& v = b[(i + 1) % b.size()];
      if (DistanceToSegment(p, u, v) <= kMeet || SegmentsCross(p, a[(k + 1) % a.size()], u, v)) return true;
    }
  }
  return false;
}

}  // namespace

bool CUserPolotnoArray::IsZeroInSquareMetres(double areaCm2) { return RoundTo(areaCm2 * 0.0001, -2) == 0; }

bool CUserPolotnoArray::HasZeroArea(const CFloatPointArray& piece) { return IsZeroInSquareMetres(piece.Area(true)); }

bool LeftOutParts::Allows(const std::vector<CFloatPoint>& corners, double area) const {
  // The parts that meet the new one, and those they meet, in turn.
  const auto meet = [](const std::vector<CFloatPoint>& a, const std::vector<CFloatPoint>& b) {
    return PartsMeet(a, b) || PartsMeet(b, a);
  };
  std::vector<bool> joined(parts_.size(), false);
  std::vector<const std::vector<CFloatPoint>*> front{&corners};
  double total = area;
  while (!front.empty()) {
    const std::vector<CFloatPoint>* part = front.back();
    front.pop_back();
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (joined[i] || !meet(*part, parts_[i].Corners)) continue;
      joined[i] = true;
      total += parts_[i].Area;
      front.push_back(&parts_[i].Corners);
    }
  }
  return CUserPolotnoArray::IsZeroInSquareMetres(total);
}

void LeftOutParts::Add(std::vector<CFloatPoint> corners, double area) { parts_.push_back({std::move(corners), area}); }

LeftOutParts LeftOutParts::Since(size_t count) const {
  LeftOutParts later;
  if (count < parts_.size()) later.parts_.assign(parts_.begin() + static_cast<std::ptrdiff_t>(count), parts_.end());
  return later;
}

CFloatPointArrayArray CUserPolotnoArray::SubtractSheets(const CFloatPointArrayArray& a,
                                                        const CFloatPointArrayArray& b) {
  LeftOutParts leftOut;
  return SubtractSheets(a, b, leftOut);
}

CFloatPointArrayArray CUserPolotnoArray::SubtractSheets(const CFloatPointArrayArray& a, const CFloatPointArrayArray& b,
                                                        LeftOutParts& leftOut, bool clean) {
  const ClipPolygon difference = Clip(ClipDifference, ToClip(a), ToClip(b));
  std::vector<std::unique_ptr<CFloatPointArray>> lists;
  std::vector<bool> holes;
  const size_t contours =
      std::min(static_cast<size_t>(std::max(difference.ContourCount, 0)), difference.Contours.size());
  for (size_t c = 0; c < contours; ++c) {
    std::unique_ptr<CFloatPointArray> list = ListOf(difference.Contours[c]);
    if (list->GetCount() <= 2) continue;
    lists.push_back(std::move(list));
    holes.push_back(c < difference.HoleFlags.size() && difference.HoleFlags[c] != 0);
  }
  if (clean) CleanDifference(lists, holes, leftOut);
  CFloatPointArrayArray cleaned;
  for (std::unique_ptr<CFloatPointArray>& list : lists)
    if (list->GetCount() >= 3) cleaned.Add(std::move(list));
  return cleaned;
}

ClipPolygon CUserPolotnoArray::CeilingOf(const CPointArray& ceiling) {
  // Holes that meet are left out once, as the union of each group, and the part of
  // a hole outside the walls covers nothing.
  const CeilingRegion region(ceiling);
  if (!region.Plain()) return region.Operand();
  CFloatPointArrayArray rings = ceiling.ToFloatContours();
  for (int k = rings.GetCount() - 1; k >= 0; --k)
    if (rings[k]->GetCount() < 3) rings.Delete(k);
  return ToClip(rings);
}

CFloatPointArrayArray CUserPolotnoArray::BuildSheetSeams(const CFloatPointArrayArray& rest) const {
  CFloatPointArrayArray pieces;
  if (!BaseContour || rest.IsEmpty()) return pieces;
  const ClipPolygon inside = Clip(ClipIntersection, ceiling_, ToClip(rest));

  // The outer contours are the pieces; every hole (of the ceiling or between the
  // sheets) is an inner part of the smallest piece around it.
  std::vector<std::unique_ptr<CFloatPointArray>> holes;
  const size_t contours = std::min(static_cast<size_t>(std::max(inside.ContourCount, 0)), inside.Contours.size());
  const CeilingCorners ceilingCorners(*BaseContour);
  const EdgeCorners edgeCorners(*BaseContour, rest);
  for (size_t c = 0; c < contours; ++c) {
    std::unique_ptr<CFloatPointArray> list = ListOf(inside.Contours[c]);
    if (list->GetCount() < 3) continue;
    PutOntoCorners(*list, *BaseContour, ceilingCorners);
    PutBackCornersOnEdges(*list, edgeCorners);
    // Parts that meet in a point are parts of their own. A loop turning the other
    // way than the ring as a whole runs around a hole when the ring is an outline,
    // and is a part of the region enclosed by a hole (an island) when it is a hole.
    const bool hole = c < inside.HoleFlags.size() && inside.HoleFlags[c] != 0;
    const double sense = TwiceSignedArea(list->Entries(), 0, list->Entries().size());
    for (std::unique_ptr<CFloatPointArray>& loop : SplitAtPinches(*list)) {
      if (loop->GetCount() < 3) continue;
      const double area = TwiceSignedArea(loop->Entries(), 0, loop->Entries().size());
      if (area == 0) continue;
      if (((area < 0) != (sense < 0)) != hole)
        holes.push_back(std::move(loop));
      else
        pieces.Add(std::move(loop));
    }
  }
  // A piece whose holes cut it through falls into parts of their own, as it would
  // come from the clipper in another turn of the drawing.
  std::vector<std::vector<const CFloatPointArray*>> holesOf = HolesOfPieces(pieces, holes);
  for (int i = pieces.GetCount() - 1; i >= 0; --i) {
    std::vector<const CFloatPointArray*>& own = holesOf[static_cast<size_t>(i)];
    if (!HolesCutThrough(*pieces[i], own, kTouch)) continue;
    const double sense = TwiceSignedArea(pieces[i]->Entries(), 0, pieces[i]->Entries().size());
    std::vector<std::unique_ptr<CFloatPointArray>> parts, partHoles;
    for (std::unique_ptr<CFloatPointArray>& walked : WalkParts(*pieces[i], own, kTouch))
      for (std::unique_ptr<CFloatPointArray>& loop : SplitAtPinches(*walked)) {
        const double area = loop->GetCount() < 3 ? 0 : TwiceSignedArea(loop->Entries(), 0, loop->Entries().size());
        if (area == 0) continue;
        ((area < 0) == (sense < 0) ? parts : partHoles).push_back(std::move(loop));
      }
    CFloatPointArrayArray split;
    for (std::unique_ptr<CFloatPointArray>& part : parts) split.Add(std::move(part));
    const std::vector<std::vector<const CFloatPointArray*>> splitHoles = HolesOfPieces(split, partHoles);
    for (int k = 0; k < split.GetCount(); ++k)
      for (const CFloatPointArray* hole : splitHoles[static_cast<size_t>(k)]) AppendInnerRun(*split[k], *hole);
    const int count = split.GetCount();
    pieces.Delete(i);
    for (int k = count - 1; k >= 0; --k) pieces.Insert(i, split.Take(k));
    holesOf.erase(holesOf.begin() + i);
    holesOf.insert(holesOf.begin() + i, static_cast<size_t>(count), {});
  }
  for (int i = 0; i < pieces.GetCount(); ++i)
    for (const CFloatPointArray* hole : holesOf[static_cast<size_t>(i)]) AppendInnerRun(*pieces[i], *hole);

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
