/*
 * Tracks where each wall of a contour comes from while shapes reshape it, then names each corner
 * after the wall that starts there. The constructor stamps every corner's Wall with a drawing
 * origin and names the edges. Around each shape, Before snapshots the edges and After gives
 * corners left at Wall 0 a new origin and renames every edge. Finish runs last and swaps origins
 * for names. names_ holds names by the unordered pair of end origins and is shared across these
 * calls.
 */
#include "shapes/wall_origins.h"

#include <cmath>
#include <cstring>

#include "geometry/point_array.h"
#include "geometry/wall_keys.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

// A corner of the drawing: its ring and index below this mark; a corner a shape
// made has it clear.
constexpr std::uint64_t kDrawingCorner = std::uint64_t{1} << 63;
// A corner this close to an edge's line lies on it; an edge running along another
// for less than this does not run along it.
constexpr double kAlong = 1e-3;

// Keys a parameter by its exact bit pattern, so 0.0 and -0.0 give different keys.
std::uint64_t BitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Calls visit(ring, index, outline) for every corner of the outline and of the
// inner contours.
template <class Visit>
void EachCorner(CPointArray& contour, Visit visit) {
  // The outline comes first, then each inner contour in order, and After counts new corners in
  // this same order.
  for (int i = 0; i < contour.GetCount(); ++i) visit(contour, i, true);
  for (CPointArray* inner : *contour.InnerContours)
    for (int i = 0; i < inner->GetCount(); ++i) visit(*inner, i, false);
}

}  // namespace

std::uint64_t WallNames::PairOf(std::uint64_t from, std::uint64_t to) {
  // The smaller origin goes first, so PairOf(a, b) equals PairOf(b, a) and the key does not depend
  // on which end comes first.
  return KeyHash().Add(std::min(from, to)).Add(std::max(from, to)).Value();
}

WallNames::WallNames(CPointArray& contour) {
  std::uint64_t ring = 0;
  const auto mark = [&](CPointArray& corners) {
    for (int k = 0; k < corners.GetCount(); ++k)
      corners[k]->Wall = kDrawingCorner | (ring << 32) | static_cast<std::uint64_t>(k);
    ++ring;
  };
  mark(contour);
  for (CPointArray* inner : *contour.InnerContours) mark(*inner);
  EachCorner(contour, [this](CPointArray& corners, int i, bool outline) {
    const std::uint64_t from = corners[i]->Wall;
    const std::uint64_t to = corners.NextCyclic(i)->Wall;
    // Outline edges take the drawing's wall by their index; inner edges take a cut-out name from
    // their two origins.
    names_[PairOf(from, to)] = outline ? DrawingWall(i) : CutOutWall(from, to);
  });
}

void WallNames::Before(const CPointArray& contour) {
  // Each edge is kept with its ends' coordinates and origins and its current name, which is 0 when
  // its pair has none.
  before_.clear();
  EachCorner(const_cast<CPointArray&>(contour), [this](CPointArray& corners, int i, bool) {
    const CPoint& a = *corners[i];
    const CPoint& b = *corners.NextCyclic(i);
    const auto named = names_.find(PairOf(a.Wall, b.Wall));
    before_.push_back(
        {CFloatPoint(a.X, a.Y), CFloatPoint(b.X, b.Y), a.Wall, b.Wall, named == names_.end() ? 0 : named->second});
  });
}

std::uint64_t WallNames::Inherited(const CFloatPoint& a, const CFloatPoint& b, std::uint64_t from, std::uint64_t to,
                                   const std::unordered_map<std::uint64_t, bool>& present) const {
  const auto kept = names_.find(PairOf(from, to));
  // An edge whose two ends were joined before keeps that name, whether the shape moved it or not.
  if (kept != names_.end()) return kept->second;
  std::uint64_t name = 0;
  double longest = kAlong;
  for (const Edge& e : before_) {
    // Edges whose pair still exists are skipped, since their name passes on through the lookup
    // above. One vanished edge can name several new pieces.
    if (e.Name == 0 || present.count(PairOf(e.From, e.To))) continue;
    const double length = std::hypot(e.B.X - e.A.X, e.B.Y - e.A.Y);
    if (!(length > kAlong)) continue;
    const double ux = (e.B.X - e.A.X) / length, uy = (e.B.Y - e.A.Y) / length;
    const auto off = [&](const CFloatPoint& c) { return std::fabs((c.X - e.A.X) * uy - (c.Y - e.A.Y) * ux); };
    // Both ends must lie within kAlong of the old edge's line; off is the perpendicular distance
    // from the cross product with the unit direction.
    if (!(off(a) <= kAlong && off(b) <= kAlong)) continue;
    const double ta = (a.X - e.A.X) * ux + (a.Y - e.A.Y) * uy;
    const double tb = (b.X - e.A.X) * ux + (b.Y - e.A.Y) * uy;
    // This is the overlap of the projected span with [0, length]. Against old (0,0)-(10,0), new
    // (2,0)-(5,0) shares 3, while (12,0)-(15,0) gets -2 and is passed over. The longest overlap
    // above kAlong wins.
    const double shared = std::fmin(std::fmax(ta, tb), length) - std::fmax(std::fmin(ta, tb), 0.0);
    if (shared > longest) {
      longest = shared;
      name = e.Name;
    }
  }
  return name;
}

void WallNames::After(CPointArray& contour, std::uint64_t shapeKey) {
  std::uint64_t count = 0;
  EachCorner(contour, [&](CPointArray& corners, int i, bool) {
    // A corner a shape made comes with Wall 0. It is keyed by the shape and its place among the
    // new corners, with bit 63 cleared so it never reads as a drawing corner.
    if (corners[i]->Wall == 0) corners[i]->Wall = KeyHash().Add(shapeKey).Add(count++).Value() & ~kDrawingCorner;
  });
  std::unordered_map<std::uint64_t, bool> present;
  EachCorner(contour, [&](CPointArray& corners, int i, bool) {
    present[PairOf(corners[i]->Wall, corners.NextCyclic(i)->Wall)] = true;
  });
  std::unordered_map<std::uint64_t, std::uint64_t> names;
  EachCorner(contour, [&](CPointArray& corners, int i, bool outline) {
    const CPoint& a = *corners[i];
    const CPoint& b = *corners.NextCyclic(i);
    std::uint64_t name = Inherited(CFloatPoint(a.X, a.Y), CFloatPoint(b.X, b.Y), a.Wall, b.Wall, present);
    // When nothing is inherited, the edge gets a new name from its ends' origins.
    if (name == 0) name = outline ? MadeWall(a.Wall, b.Wall) : CutOutWall(a.Wall, b.Wall);
    names[PairOf(a.Wall, b.Wall)] = name;
  });
  // Names of vanished edges are dropped here.
  names_ = std::move(names);
  before_.clear();
}

void WallNames::Finish(CPointArray& contour) const {
  const auto finish = [this](CPointArray& corners, bool outline) {
    std::vector<std::uint64_t> walls;
    walls.reserve(static_cast<size_t>(corners.GetCount()));
    for (int i = 0; i < corners.GetCount(); ++i) {
      const std::uint64_t from = corners[i]->Wall;
      const std::uint64_t to = corners.NextCyclic(i)->Wall;
      const auto named = names_.find(PairOf(from, to));
      // All names are gathered before any is written, because the last corner's edge reads corner
      // 0's Wall, which would otherwise already be a name.
      walls.push_back(named != names_.end() ? named->second : outline ? MadeWall(from, to) : CutOutWall(from, to));
    }
    for (int i = 0; i < corners.GetCount(); ++i) corners[i]->Wall = walls[static_cast<size_t>(i)];
  };
  finish(contour, true);
  for (CPointArray* inner : *contour.InnerContours) finish(*inner, false);
}

std::uint64_t ShapeKey(const CFigure& shape, int sameBefore) {
  // Not the points a shape counts or its chosen piece, which the application
  // itself may write, nor its own outline, which a turn turns.
  KeyHash key;
  key.Add(static_cast<std::uint64_t>(shape.Type)).Add(static_cast<std::uint64_t>(shape.Placement));
  key.Add(static_cast<std::uint64_t>(shape.TypeOtstup)).Add(shape.Name).Add(shape.Name2);
  for (const double p : shape.Params) key.Add(BitsOf(p));
  // sameBefore separates otherwise identical shapes in one list: the second of two equal shapes
  // gets 1 and so a different key.
  return key.Add(static_cast<std::uint64_t>(sameBefore)).Value();
}

}  // namespace quodrel
