#include "cutting/clip_into_pieces.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_set>
#include <vector>

#include "geometry/ceiling_region.h"
#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// Y within [low, high], the ends taken as the band's corner search takes them.
bool InBand(double y, double low, double high) {
  return (y >= low || SameValue(y, low)) && (y <= high || SameValue(y, high));
}

ClipContour ContourOf(const std::vector<CFloatPoint*>& points, size_t begin, size_t end) {
  ClipContour contour;
  contour.VertexCount = static_cast<int>(end - begin);
  for (size_t i = begin; i < end; ++i) contour.Vertices.push_back({points[i]->X, points[i]->Y});
  return contour;
}

// A piece as a clipper polygon: its outer run and each inner run (a run starts at a
// flagged point) as contours of their own, so that the inner runs are holes.
ClipPolygon PiecePolygon(const CFloatPointArray& piece) {
  ClipPolygon polygon;
  const std::vector<CFloatPoint*>& points = piece.Entries();
  size_t begin = 0;
  for (size_t i = 1; i <= points.size(); ++i) {
    if (i == points.size() || points[i]->Flag) {
      polygon.Contours.push_back(ContourOf(points, begin, i));
      begin = i;
    }
  }
  polygon.ContourCount = static_cast<int>(polygon.Contours.size());
  polygon.HoleFlags.assign(polygon.Contours.size(), 0);
  return polygon;
}

ClipPolygon Intersection(const ClipPolygon& a, const ClipPolygon& b) {
  ClipPolygon result;
  if (!ClipPolygons(ClipIntersection, a, b, result)) throw std::bad_alloc();
  return result;
}

// Appends the run's points that the piece does not hold yet (0.01); the first
// point appended starts the run (flagged), the others are not flagged. Returns the
// number of points appended.
int AppendRun(CFloatPointArray& piece, const CFloatPointArray& run) {
  int appended = 0;
  for (const CFloatPoint* p : run) {
    CFloatPoint copy(*p);
    copy.Flag = appended == 0;
    if (piece.AddPointCopy(copy, true) >= 0) ++appended;
  }
  return appended;
}

// Every point of the piece is a point of the ring (CFloatPointArray::FindByCoords:
// the same place at 0.01).
bool IsRingItself(const CFloatPointArray& piece, const CFloatPointArray& ring) {
  if (piece.IsEmpty()) return true;
  // Most pieces go round the hole: their first point tells.
  if (!ring.FindByCoords(piece[0]->X, piece[0]->Y)) return false;
  struct Place {
    double X, Y;
    bool operator==(const Place& other) const { return X == other.X && Y == other.Y; }
  };
  struct PlaceHash {
    size_t operator()(const Place& p) const { return std::hash<double>()(p.X) * 31 + std::hash<double>()(p.Y); }
  };
  // At 0.01, with -0 as 0 (they are equal places).
  const auto placeOf = [](const CFloatPoint& p) { return Place{RoundTo(p.X, -2) + 0.0, RoundTo(p.Y, -2) + 0.0}; };
  std::unordered_set<Place, PlaceHash> places;
  places.reserve(static_cast<size_t>(ring.GetCount()));
  for (const CFloatPoint* p : ring) places.insert(placeOf(*p));
  return std::all_of(piece.begin(), piece.end(), [&](const CFloatPoint* p) { return places.count(placeOf(*p)) > 0; });
}

// Appends the hole's ring as an inner run of the piece, its first point flagged,
// unless every point of the piece is a point of the ring (0.01): then the piece is
// the hole itself (false). A hole that touches the piece's outline keeps the
// corner it touches in its run, so that the run still goes all round the hole.
bool AppendHole(CFloatPointArray& piece, const CFloatPointArray& ring) {
  if (IsRingItself(piece, ring)) return false;
  bool first = true;
  for (const CFloatPoint* p : ring) {
    CFloatPoint copy(*p);
    copy.Flag = first;
    first = false;
    piece.AddPointCopy(copy, false);
  }
  return true;
}

const CPoint* PointNear(const CPointArray& points, double x, double y) {
  for (const CPoint* c : points)
    if (SameValue(c->X, x, kSamePlace) && SameValue(c->Y, y, kSamePlace)) return c;
  return nullptr;
}

// A seam point's name; one lying on a corner has none and stands for the corner
// at the point (0.1: the outer ring, then each inner contour in turn).
std::string SeamName(const CeilingRegion& region, const CPoint& seam) {
  if (!seam.Name.empty()) return seam.Name;
  const CPoint* corner = region.CornerIndex().AtTenths(seam.X, seam.Y);
  return corner ? corner->Name : std::string();
}

// The name of the corner the point lies on (kSamePlace; the first of the outer
// ring, then of each inner contour in turn): two corners closer than 0.1 (a wall
// cut just short of a corner by a user's sheet) keep their own names instead of
// both taking the first one's, which would cut the second out of the piece with
// the sliver of film it bounds. Failing that, a seam point within kSamePlace wins
// over the first corner at the point (0.1): where a corner lies beside a seam
// (closer than 0.1 without lying on it), the seam's crossings beside it keep their
// own names instead of taking the corner's, which would make them duplicates and
// cut them out of the piece. So does a named crossing of edges of holes and walls
// within kSamePlace, after the seam points (a corner of the outline without a name
// is one such crossing). Failing a corner, the seam point at the point (0.1);
// empty when none. The corners and crossings are looked up by place, the seam
// points (few, and more with every line of the walk) one by one.
std::string NameAt(const CeilingRegion& region, const CPointArray* seamPoints, double x, double y) {
  const CornerPlaces& corners = region.CornerIndex();
  if (const CPoint* c = corners.Near(x, y, kSamePlace); c && !c->Name.empty()) return c->Name;
  if (seamPoints)
    if (const CPoint* c = PointNear(*seamPoints, x, y)) return SeamName(region, *c);
  if (const CPoint* c = region.CrossingIndex().Near(x, y, kSamePlace); c && !c->Name.empty()) return c->Name;
  if (const CPoint* corner = corners.AtTenths(x, y)) return corner->Name;
  if (seamPoints)
    if (const CPoint* c = seamPoints->FindByCoords(x, y)) return SeamName(region, *c);
  return {};
}

void NameVertices(CFloatPointArrayArray& pieces, const CeilingRegion& region, const CPointArray* seamPoints) {
  for (CFloatPointArray* piece : pieces)
    for (CFloatPoint* p : *piece) p->Name = NameAt(region, seamPoints, p->X, p->Y);
}

// The clipper leaves a vertex of no shape now and then where an edge of the band
// runs along a wall: one repeated, or lying on the straight edge between its
// neighbours, or the tip of a spike of no width. Such a vertex stands on no corner
// and no seam point; it goes, so that the piece's outline is left as it is. Named
// vertices stay as the clipper gives them.
void RemoveShapelessVertices(CFloatPointArray& piece) {
  // Up to the clipper's arithmetic (cm).
  constexpr double kNoWidth = 1e-7;
  std::vector<CFloatPoint*>& v = piece.Entries();
  const auto shapeless = [](const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& c) {
    const double ux = b.X - a.X, uy = b.Y - a.Y, wx = c.X - b.X, wy = c.Y - b.Y;
    const double longest = std::max(std::hypot(ux, uy), std::hypot(wx, wy));
    return longest <= kNoWidth || std::hypot(ux, uy) <= kNoWidth || std::hypot(wx, wy) <= kNoWidth ||
           std::fabs(ux * wy - uy * wx) <= kNoWidth * longest;
  };
  for (size_t k = 0; v.size() > 3 && k < v.size();) {
    const size_t n = v.size();
    if (v[k]->Name.empty() && shapeless(*v[(k + n - 1) % n], *v[k], *v[(k + 1) % n])) {
      delete v[k];
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
      k = k > 0 ? k - 1 : 0;
    } else {
      ++k;
    }
  }
}

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  bool Overlaps(const Box& o) const { return MinX <= o.MaxX && o.MinX <= MaxX && MinY <= o.MaxY && o.MinY <= MaxY; }
};

Box BoxOf(const CFloatPointArray& points) {
  CFloatPoint min, max;
  points.BoundingBox(min, max);
  return {min.X, min.Y, max.X, max.Y};
}

// Whether the clipper finds something common to the piece and the polygon; pieces
// whose boxes do not meet the polygon's have nothing in common with it.
bool Meet(const CFloatPointArray& piece, const Box& pieceBox, const ClipPolygon& polygon, const Box& box) {
  return pieceBox.Overlaps(box) && Intersection(PiecePolygon(piece), polygon).ContourCount != 0;
}

// The holes lying within the band's height go into the piece they meet as inner
// runs; a piece made of the hole's own corners is that hole itself and goes. A
// group of holes that meet goes in as the outline of its union, where its first
// member is listed; the holes on the walls have shaped the outline already.
void FoldHoles(CFloatPointArrayArray& pieces, const CeilingRegion& region, double low, double high) {
  std::vector<const ClipPolygon*> holePolygons;
  std::vector<ClipPolygon> listed;
  std::vector<CFloatPointArray> holeRuns;
  std::vector<Box> holeBoxes;
  const COptionPointArray& inner = *region.Contour().InnerContours;
  listed.reserve(static_cast<size_t>(inner.GetCount()));
  const auto inBand = [low, high](double y) { return InBand(y, low, high); };
  for (int i = 0; i < inner.GetCount(); ++i) {
    const int g = region.GroupOf(i);
    const CeilingRegion::Group* group = g >= 0 ? &region.Groups()[static_cast<size_t>(g)] : nullptr;
    if (group && group->Where != CeilingRegion::Lies::Apart) {
      if (group->Where == CeilingRegion::Lies::OnWalls || !region.StartsGroup(i)) continue;
      for (const std::vector<CFloatPoint>& ring : group->Rings) {
        if (!std::all_of(ring.begin(), ring.end(), [&](const CFloatPoint& p) { return inBand(p.Y); })) continue;
        CFloatPointArray run;
        for (const CFloatPoint& p : ring) run.AddPoint(p.X, p.Y, p.Name, false);
        holePolygons.push_back(&group->Union);
        holeBoxes.push_back(BoxOf(run));
        holeRuns.push_back(std::move(run));
      }
      continue;
    }
    const CPointArray* ring = inner[i];
    const bool whole = std::all_of(ring->begin(), ring->end(), [&](const CPoint* c) { return inBand(c->Y); });
    if (!whole || ring->IsEmpty()) continue;
    // The whole ring, a corner it passes twice (holes meeting in a point) twice.
    CFloatPointArray run;
    for (const CPoint* c : *ring) run.AddPoint(c->X, c->Y, c->Name, false);
    listed.push_back(PiecePolygon(run));
    holePolygons.push_back(&listed.back());
    holeBoxes.push_back(BoxOf(run));
    holeRuns.push_back(std::move(run));
  }
  if (holeRuns.empty()) return;
  for (int p = 0; p < pieces.GetCount();) {
    CFloatPointArray& piece = *pieces[p];
    const Box pieceBox = BoxOf(piece);
    bool isHole = false;
    for (size_t h = 0; h < holeRuns.size(); ++h) {
      if (!Meet(piece, pieceBox, *holePolygons[h], holeBoxes[h])) continue;
      if (!AppendHole(piece, holeRuns[h])) {
        isHole = true;
        break;
      }
    }
    if (isHole)
      pieces.Delete(p);
    else
      ++p;
  }
}

// The holes the clipper left in the band that are no hole of the contour (holes
// meeting in a point, one part in the band and one across its edge) go into the
// piece they lie in as inner runs, as the holes of the contour do.
void FoldIslands(CFloatPointArrayArray& pieces, const std::vector<const CFloatPointArray*>& islands) {
  for (const CFloatPointArray* island : islands) {
    const int i = pieces.IndexOf(island);
    if (i < 0) continue;  // a hole of the contour, folded already
    const ClipPolygon polygon = PiecePolygon(*island);
    const Box box = BoxOf(*island);
    for (CFloatPointArray* piece : pieces) {
      if (piece == island || std::find(islands.begin(), islands.end(), piece) != islands.end()) continue;
      if (!Meet(*piece, BoxOf(*piece), polygon, box)) continue;
      AppendHole(*piece, *island);
      break;
    }
    pieces.Delete(i);
  }
}

// Open lines (inner contours of two corners) go, cut to the band's height, into
// every piece whose width holds the X of their first point in the band.
void AddOpenLines(CFloatPointArrayArray& pieces, const CPointArray& contour, const CPointArray* seamPoints,
                  const CFloatPoint& bandMin, const CFloatPoint& bandMax) {
  for (const CPointArray* inner : *contour.InnerContours) {
    if (inner->GetCount() != 2) continue;
    CFloatPointArray run = inner->PointsInBand(bandMin.Y, bandMax.Y);
    if (run.IsEmpty()) continue;
    if (run.GetCount() == 1) {
      const CPoint& a = *inner->GetItem(0);
      const CPoint& b = *inner->GetItem(1);
      for (const double y : {bandMin.Y, bandMax.Y}) {
        const auto c =
            CPointArray::IntersectSegments(a, b, CFloatPoint(bandMin.X, y), CFloatPoint(bandMax.X, y), false, false);
        if (!c) continue;
        const CPoint* seam = seamPoints ? seamPoints->FindByCoords(c->X, c->Y) : nullptr;
        run.AddPoint(c->X, c->Y, seam ? seam->Name : std::string(), true);
      }
    }
    const double x = RoundTo(run.First()->X, -2);
    for (CFloatPointArray* piece : pieces) {
      CFloatPoint min, max;
      piece->BoundingBox(min, max);
      if (x >= RoundTo(min.X, -2) && x <= RoundTo(max.X, -2)) AppendRun(*piece, run);
    }
  }
}

// Drops the points that repeat the name of the point before them in their run
// (the last point also when it repeats the run's first): the clipper's vertices of
// one corner. A name met again further on is kept: the points between the two lie
// on the outline, and dropping the second would cut them off with the area they
// bound. So is a point on the band's edge that repeats a corner off it (or the
// other way round): a seam passing beside a corner takes the corner's name where
// it crosses the outline, and the two points bound a sliver of the strip.
void RemoveRepeatedNames(CFloatPointArray& piece, double low, double high) {
  const auto onEdge = [low, high](const CFloatPoint* p) {
    return SameValue(p->Y, low, kSamePlace) || SameValue(p->Y, high, kSamePlace);
  };
  const auto sameCorner = [&onEdge](const CFloatPoint* a, const CFloatPoint* b) {
    return !a->Name.empty() && a->Name == b->Name && onEdge(a) == onEdge(b);
  };
  std::vector<CFloatPoint*>& points = piece.Entries();
  std::vector<CFloatPoint*> kept;
  kept.reserve(points.size());
  size_t runStart = 0;
  const auto closeRun = [&kept, &runStart, &sameCorner] {
    if (kept.size() >= runStart + 2 && sameCorner(kept.back(), kept[runStart])) {
      delete kept.back();
      kept.pop_back();
    }
  };
  for (CFloatPoint* p : points) {
    if (p->Flag && !kept.empty()) {
      closeRun();
      runStart = kept.size();
    }
    if (kept.size() > runStart && !p->Flag && sameCorner(p, kept.back())) {
      delete p;
      continue;
    }
    kept.push_back(p);
  }
  closeRun();
  points.swap(kept);
}

// A vertex without a name that stands on no corner (a corner may have none: older
// versions wrote the outline's first one so now and then).
bool HasUnplacedVertex(const CFloatPointArray& piece, const CeilingRegion& region) {
  const CornerPlaces& corners = region.CornerIndex();
  return std::any_of(piece.begin(), piece.end(), [&corners](const CFloatPoint* p) {
    return p->Name.empty() && !corners.Near(p->X, p->Y, kSamePlace) && !corners.AtTenths(p->X, p->Y);
  });
}

}  // namespace

CPointArray MakeBand(double minX, double maxX, double low, double high) {
  CPointArray band;
  band.AddPoint("A", minX, low);
  band.AddPoint("B", minX, high);
  band.AddPoint("C", maxX, high);
  band.AddPoint("D", maxX, low);
  return band;
}

CFloatPointArrayArray ClipIntoPieces(const CPointArray& contour, const CPointArray& band, const CPointArray* seamPoints,
                                     bool fallback) {
  CeilingRegion region(contour, kHolesMeetInLayout);
  if (seamPoints) region.NameCrossings(*seamPoints);
  return ClipIntoPieces(region, band, seamPoints, fallback);
}

CFloatPointArrayArray ClipIntoPieces(const CeilingRegion& region, const CPointArray& band,
                                     const CPointArray* seamPoints, bool fallback) {
  const CPointArray& contour = region.Contour();
  ClipPolygon clip;
  band.ToClipPolygon(clip, true, true);
  const ClipPolygon result = Intersection(region.Operand(), clip);
  CFloatPointArrayArray pieces;
  pieces.AddFromClipResult(result.ContourCount, result.Contours);
  if (pieces.IsEmpty()) return pieces;
  std::vector<const CFloatPointArray*> islands;
  for (size_t c = 0; c < result.HoleFlags.size() && c < static_cast<size_t>(pieces.GetCount()); ++c)
    if (result.HoleFlags[c] != 0) islands.push_back(pieces[static_cast<int>(c)]);

  NameVertices(pieces, region, seamPoints);
  for (CFloatPointArray* piece : pieces) RemoveShapelessVertices(*piece);
  CFloatPoint bandMin, bandMax;
  band.BoundingBox(bandMin, bandMax);
  FoldHoles(pieces, region, bandMin.Y, bandMax.Y);
  FoldIslands(pieces, islands);
  AddOpenLines(pieces, contour, seamPoints, bandMin, bandMax);

  // A piece with a vertex that stands on no corner and no seam point is a fallback
  // (its flag cleared); it stays as it is cut, within the ceiling less its holes.
  if (fallback)
    for (CFloatPointArray* piece : pieces)
      if (HasUnplacedVertex(*piece, region)) piece->Flag = false;

  for (CFloatPointArray* piece : pieces) RemoveRepeatedNames(*piece, bandMin.Y, bandMax.Y);
  for (int p = pieces.GetCount() - 1; p >= 0; --p)
    if (pieces[p]->GetCount() < 3) pieces.Delete(p);
  return pieces;
}

}  // namespace quodrel
