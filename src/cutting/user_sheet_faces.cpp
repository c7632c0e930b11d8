/*
 * Splits a region bounded by an outline and holes into the parts that touch each other only at
 * points. HolesCutThrough decides whether a split is needed: for each hole it gathers the distinct
 * places where that hole's corners come within `touch` of another ring's edges, or where another
 * ring's corners come within `touch` of the hole's edges. WalkParts first orients the rings so the
 * region lies left of every edge. It then inserts touching corners into the edges they touch and
 * merges corners that coincide into shared places. Finally it walks the directed edges into closed
 * boundaries.
 */
#include "cutting/user_sheet_faces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "geometry/ring_place.h"

namespace quodrel {

namespace {

// Per-axis tolerance for two corners being one place; also the grid step for the place keys in
// WalkParts.
constexpr double kSamePlace = 1e-6;

using Ring = std::vector<CFloatPoint>;

Ring RingOf(const CFloatPointArray& list) {
  Ring ring;
  ring.reserve(static_cast<size_t>(list.GetCount()));
  for (const CFloatPoint* p : list) ring.emplace_back(p->X, p->Y);
  return ring;
}

// Shoelace sum, positive for a counterclockwise ring with Y up: the square (0,0),(1,0),(1,1),(0,1)
// gives 0+1+1+0 = 2.
double TwiceSignedArea(const Ring& ring) {
  double twice = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const CFloatPoint& a = ring[i];
    const CFloatPoint& b = ring[(i + 1) % ring.size()];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return twice;
}

// Compares each axis separately, so this is a square tolerance, not a distance.
bool SamePlace(const CFloatPoint& a, const CFloatPoint& b) {
  return std::fabs(a.X - b.X) <= kSamePlace && std::fabs(a.Y - b.Y) <= kSamePlace;
}

// The box of the ring, widened by the margin.
struct Box {
  double MinX, MinY, MaxX, MaxY;
  bool Holds(const CFloatPoint& p) const { return p.X >= MinX && p.X <= MaxX && p.Y >= MinY && p.Y <= MaxY; }
};

Box BoxOf(const Ring& ring, double margin) {
  // Starts inverted, so an empty ring gives a box that holds no point.
  Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const CFloatPoint& p : ring) {
    box.MinX = std::min(box.MinX, p.X - margin);
    box.MinY = std::min(box.MinY, p.Y - margin);
    box.MaxX = std::max(box.MaxX, p.X + margin);
    box.MaxY = std::max(box.MaxY, p.Y + margin);
  }
  return box;
}

// Whether p comes within `touch` of an edge of the ring. An edge whose box, grown
// by twice that, does not hold p is farther.
bool NearRing(const CFloatPoint& p, const Ring& ring, double touch) {
  // The box test only skips edges cheaply; widening by twice `touch` keeps every edge within
  // `touch` for the distance check.
  const double margin = 2 * touch;
  for (size_t i = 0; i < ring.size(); ++i) {
    const CFloatPoint& a = ring[i];
    const CFloatPoint& b = ring[(i + 1) % ring.size()];
    if (p.X < std::min(a.X, b.X) - margin || p.X > std::max(a.X, b.X) + margin || p.Y < std::min(a.Y, b.Y) - margin ||
        p.Y > std::max(a.Y, b.Y) + margin)
      continue;
    if (DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y) <= touch) return true;
  }
  return false;
}

// The corners of `from` within `touch` of an edge of the ring, between the edge's
// ends, become corners of the ring there.
void TakeTouches(Ring& ring, const Ring& from, double touch) {
  // Corners outside the ring's box widened by `touch` cannot be within `touch` of any edge, so
  // only the rest are tried per edge.
  const Box near = BoxOf(ring, touch);
  std::vector<const CFloatPoint*> candidates;
  for (const CFloatPoint& p : from)
    if (near.Holds(p)) candidates.push_back(&p);
  if (candidates.empty()) return;
  Ring result;
  for (size_t i = 0; i < ring.size(); ++i) {
    const CFloatPoint a = ring[i];
    const CFloatPoint b = ring[(i + 1) % ring.size()];
    result.push_back(a);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    // A zero-length edge keeps its start and takes no corners.
    if (length2 == 0) continue;
    std::vector<std::pair<double, const CFloatPoint*>> between;
    for (const CFloatPoint* p : candidates) {
      if (SamePlace(*p, a) || SamePlace(*p, b)) continue;
      // t is the projection of p onto the edge. The open range (0,1) excludes the ends. For
      // a=(0,0), b=(10,0), p=(4,0.0005) and touch 0.001, t=0.4, the foot is (4,0) at distance
      // 0.0005, so p is inserted.
      const double t = ((p->X - a.X) * dx + (p->Y - a.Y) * dy) / length2;
      if (t > 0 && t < 1 && std::hypot(a.X + t * dx - p->X, a.Y + t * dy - p->Y) <= touch) between.push_back({t, p});
    }
    // Sorting by t puts the inserted corners in the edge's own direction.
    std::sort(between.begin(), between.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
    for (const auto& [t, p] : between)
      if (!SamePlace(*p, result.back())) result.push_back(*p);
  }
  // The ring now carries the touching corners of `from`, so both rings share these places once
  // corners are merged.
  ring = std::move(result);
}

// The places where the corners of one ring come within `touch` of the other ring,
// either way; places within `touch` of each other are one.
void AddMeetings(const Ring& a, const Ring& b, double touch, std::vector<CFloatPoint>& places) {
  // Merges places within `touch`, so a meeting found from both rings' corners counts once.
  const auto add = [&places, touch](const CFloatPoint& p) {
    for (const CFloatPoint& q : places)
      if (std::hypot(p.X - q.X, p.Y - q.Y) <= touch) return;
    places.push_back(p);
  };
  const Box nearA = BoxOf(a, touch);
  const Box nearB = BoxOf(b, touch);
  for (const CFloatPoint& p : a)
    if (nearB.Holds(p) && NearRing(p, b, touch)) add(p);
  for (const CFloatPoint& p : b)
    if (nearA.Holds(p) && NearRing(p, a, touch)) add(p);
}

// The angle (radians, in (0, 2π]) by which the direction from p to `from` turns
// clockwise onto the direction from p to `to`.
double ClockwiseTurn(const CFloatPoint& p, const CFloatPoint& from, const CFloatPoint& to) {
  const double back = std::atan2(from.Y - p.Y, from.X - p.X);
  const double ahead = std::atan2(to.Y - p.Y, to.X - p.X);
  // Example: p at the origin, from (1,0), to (0,1). back=0 and ahead=π/2, so fmod gives −π/2 and
  // the result is 3π/2. Turning straight back gives 0, which is raised to 2π, so going back is the
  // last choice.
  const double turn = std::fmod(back - ahead, 2 * M_PI);
  return turn <= 0 ? turn + 2 * M_PI : turn;
}

}  // namespace

// Each hole is checked against the outline and every other hole. The answer is true as soon as one
// hole has two separate meeting places; one place alone only pinches the region.
bool HolesCutThrough(const CFloatPointArray& outline, const std::vector<const CFloatPointArray*>& holes, double touch) {
  if (holes.empty()) return false;
  std::vector<Ring> rings{RingOf(outline)};
  for (const CFloatPointArray* hole : holes) rings.push_back(RingOf(*hole));
  for (size_t h = 1; h < rings.size(); ++h) {
    std::vector<CFloatPoint> places;
    for (size_t r = 0; r < rings.size(); ++r)
      if (r != h) AddMeetings(rings[h], rings[r], touch, places);
    if (places.size() >= 2) return true;
  }
  return false;
}

std::vector<std::unique_ptr<CFloatPointArray>> WalkParts(const CFloatPointArray& outline,
                                                         const std::vector<const CFloatPointArray*>& holes,
                                                         double touch) {
  std::vector<Ring> rings{RingOf(outline)};
  for (const CFloatPointArray* hole : holes) rings.push_back(RingOf(*hole));
  // Records the outline's own sense before it is reoriented, to restore it on the output parts.
  const bool clockwise = TwiceSignedArea(rings[0]) < 0;
  // The region on the left of every edge.
  for (size_t r = 0; r < rings.size(); ++r)
    if ((TwiceSignedArea(rings[r]) < 0) == (r == 0)) std::reverse(rings[r].begin(), rings[r].end());
  // Every ordered pair is processed, so a corner of either ring lying on the other's edge becomes
  // a corner of both.
  for (size_t r = 0; r < rings.size(); ++r)
    for (size_t s = 0; s < rings.size(); ++s)
      if (r != s) TakeTouches(rings[r], rings[s], touch);

  // The places, and the edges between them.
  std::vector<CFloatPoint> places;
  // Keys are coordinates rounded to multiples of kSamePlace: x=3.0000004 gives
  // llround(3000000.4)=3000000, the same key as 3.0.
  std::map<std::pair<long long, long long>, int> placeAt;
  const auto placeOf = [&](const CFloatPoint& p) {
    const std::pair<long long, long long> key{std::llround(p.X / kSamePlace), std::llround(p.Y / kSamePlace)};
    const auto found = placeAt.find(key);
    if (found != placeAt.end()) return found->second;
    places.push_back(p);
    return placeAt[key] = static_cast<int>(places.size()) - 1;
  };
  struct Edge {
    int From;
    int To;
    bool Walked = false;
  };
  std::vector<std::vector<int>> placesOfRings;
  for (const Ring& ring : rings) {
    placesOfRings.emplace_back();
    for (const CFloatPoint& p : ring) placesOfRings.back().push_back(placeOf(p));
  }
  std::vector<Edge> edges;
  // Sized only after every ring is mapped, when the number of places is final.
  std::vector<std::vector<int>> leaving(places.size());
  for (const std::vector<int>& ring : placesOfRings)
    for (size_t i = 0; i < ring.size(); ++i) {
      const int from = ring[i];
      const int to = ring[(i + 1) % ring.size()];
      // Consecutive corners merged into one place would make a zero-length edge, so none is kept.
      if (from == to) continue;
      leaving[static_cast<size_t>(from)].push_back(static_cast<int>(edges.size()));
      edges.push_back({from, to});
    }

  std::vector<std::unique_ptr<CFloatPointArray>> parts;
  // Each unwalked edge starts a new boundary; edges walked by earlier boundaries are skipped.
  for (size_t first = 0; first < edges.size(); ++first) {
    if (edges[first].Walked) continue;
    Ring part;
    size_t e = first;
    // Each step marks an edge walked, so edges.size()+1 steps bound the walk even if it never
    // returns to its first edge.
    for (size_t steps = 0; steps <= edges.size(); ++steps) {
      Edge& edge = edges[e];
      edge.Walked = true;
      const CFloatPoint& from = places[static_cast<size_t>(edge.From)];
      part.push_back(from);
      // Onto the edge that turns least clockwise from the way back.
      const CFloatPoint& at = places[static_cast<size_t>(edge.To)];
      int next = -1;
      double least = INFINITY;
      for (const int f : leaving[static_cast<size_t>(edge.To)]) {
        // The first edge stays a choice so the walk can close on it.
        if (edges[static_cast<size_t>(f)].Walked && static_cast<size_t>(f) != first) continue;
        // At a plain corner only one edge leaves, so the turn decides only where rings meet.
        const double turn = ClockwiseTurn(at, from, places[static_cast<size_t>(edges[static_cast<size_t>(f)].To)]);
        if (turn < least) {
          least = turn;
          next = f;
        }
      }
      // The boundary ends on returning to its first edge or when no edge is left to take.
      if (next < 0 || static_cast<size_t>(next) == first) break;
      e = static_cast<size_t>(next);
    }
    // Fewer than three corners enclose no area and are dropped.
    if (part.size() < 3) continue;
    // In the sense of the outline, as the clipper gives the other pieces.
    if (clockwise) std::reverse(part.begin() + 1, part.end());
    auto list = std::make_unique<CFloatPointArray>();
    for (const CFloatPoint& p : part) list->AddPoint(p.X, p.Y, {}, false);
    parts.push_back(std::move(list));
  }
  return parts;
}

}  // namespace quodrel
