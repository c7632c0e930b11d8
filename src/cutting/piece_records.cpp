#include "cutting/piece_records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "cutting/user_polotno.h"
#include "geometry/clip_polygon.h"
#include "geometry/clipper.h"
#include "geometry/ring_place.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// A vertex this close to the outline of another piece lies on it, and one this
// close to a vertex is that vertex. The sheets are kept at 0.0001 and the pieces
// are their crossings with the ceiling; a crossing of nearly parallel edges may
// slide along them, but stays on both.
constexpr double kOnOutline = 0.01;

// The distance from the point to the nearest edge of any ring of the piece (a ring
// of one point is that point).
double DistanceToOutline(const CFloatPoint& p, const CFloatPointArray& piece) {
  double least = std::numeric_limits<double>::infinity();
  for (const RingSpan& ring : piece.Rings())
    for (int i = ring.First; i < ring.End; ++i) {
      const int next = i + 1 < ring.End ? i + 1 : ring.First;
      least = std::fmin(least, DistanceToSegment(p.X, p.Y, piece[i]->X, piece[i]->Y, piece[next]->X, piece[next]->Y));
    }
  return least;
}

bool EveryVertexOn(const CFloatPointArray& vertices, const CFloatPointArray& outline) {
  for (const CFloatPoint* p : vertices)
    if (!(DistanceToOutline(*p, outline) <= kOnOutline)) return false;
  return true;
}

bool Near(const CFloatPoint& a, const CFloatPoint& b) {
  return std::fabs(a.X - b.X) <= kOnOutline && std::fabs(a.Y - b.Y) <= kOnOutline;
}

// The two pieces have the same vertices in the same order, the second perhaps
// starting elsewhere: a piece no edit touched, recomputed.
bool SameVertices(const CFloatPointArray& a, const CFloatPointArray& b) {
  const int n = a.GetCount();
  if (n == 0 || b.GetCount() != n) return false;
  for (int shift = 0; shift < n; ++shift) {
    if (!Near(*a[0], *b[shift])) continue;
    int i = 1;
    while (i < n && Near(*a[i], *b[(i + shift) % n])) ++i;
    if (i == n) return true;
  }
  return false;
}

bool SameBox(const CFloatPointArray& a, const CFloatPointArray& b) {
  CFloatPoint minA, maxA, minB, maxB;
  a.BoundingBox(minA, maxA);
  b.BoundingBox(minB, maxB);
  return Near(minA, minB) && Near(maxA, maxB);
}

// The area a piece covers (cm²): its outer ring less its inner rings; and the
// length of all its rings.
struct Extent {
  double Area = 0;
  double Length = 0;
};

Extent ExtentOf(const CFloatPointArray& piece) {
  Extent extent;
  extent.Area = piece.Area(true);
  for (const RingSpan& ring : piece.Rings())
    for (int i = ring.First; i < ring.End; ++i)
      extent.Length += SegmentLength(*piece[i], *piece[i + 1 < ring.End ? i + 1 : ring.First]);
  return extent;
}

// The two pieces have the same outline: every vertex of each lies on the other's,
// and they cover the same area (a piece that grew over a neighbour whose edges all
// ran along its own has every vertex on the other's outline too).
bool SameOutline(const CFloatPointArray& a, const CFloatPointArray& b) {
  if (a.IsEmpty() || b.IsEmpty()) return false;
  if (SameVertices(a, b)) return true;
  if (!SameBox(a, b)) return false;
  const Extent ea = ExtentOf(a);
  const Extent eb = ExtentOf(b);
  if (!(std::fabs(ea.Area - eb.Area) <= kOnOutline * std::fmax(ea.Length, eb.Length))) return false;
  return EveryVertexOn(a, b) && EveryVertexOn(b, a);
}

// The area and the centre of the outer ring of a piece (up to its first flagged
// vertex after the first).
struct Footprint {
  double Area = 0;
  double X = 0;
  double Y = 0;
};

Footprint FootprintOf(const CFloatPointArray& piece) {
  Footprint f;
  if (piece.IsEmpty()) return f;
  const int end = piece.Rings().front().End;
  double twice = 0;
  for (int i = 0; i < end; ++i) {
    const CFloatPoint& a = *piece[i];
    const CFloatPoint& b = *piece[i + 1 < end ? i + 1 : 0];
    const double cross = a.X * b.Y - b.X * a.Y;
    twice += cross;
    f.X += (a.X + b.X) * cross;
    f.Y += (a.Y + b.Y) * cross;
  }
  if (std::fabs(twice) < 1e-9) return f;
  f.Area = std::fabs(twice) / 2;
  f.X /= 3 * twice;
  f.Y /= 3 * twice;
  return f;
}

// The two pieces are one piece whose outline changed a little: a cut-out made
// anew on the turned ceiling puts its corners elsewhere along its curve. Their
// areas differ by at most a tenth and their centres lie within a tenth of the
// piece's size of each other.
bool NearlySameOutline(const CFloatPointArray& a, const CFloatPointArray& b) {
  const Footprint fa = FootprintOf(a);
  const Footprint fb = FootprintOf(b);
  const double larger = std::fmax(fa.Area, fb.Area);
  if (!(larger > 0) || std::fabs(fa.Area - fb.Area) > 0.1 * larger) return false;
  return std::hypot(fa.X - fb.X, fa.Y - fb.Y) <= 0.1 * std::sqrt(larger);
}

// The region of a piece for the clipper: its outer ring less its inner rings (read
// even-odd); cut lines cover nothing.
ClipPolygon RegionOf(const CFloatPointArray& piece) {
  ClipPolygon region;
  for (const RingSpan& ring : piece.Rings()) {
    if (ring.Count() < 3) continue;
    ClipContour contour;
    for (int i = ring.First; i < ring.End; ++i) contour.Vertices.push_back({piece[i]->X, piece[i]->Y});
    contour.VertexCount = static_cast<int>(contour.Vertices.size());
    region.Contours.push_back(std::move(contour));
    region.HoleFlags.push_back(0);
  }
  region.ContourCount = static_cast<int>(region.Contours.size());
  return region;
}

// The area (cm²) the two regions share.
double OverlapArea(const ClipPolygon& a, const ClipPolygon& b) {
  ClipPolygon shared;
  if (!ClipPolygons(ClipIntersection, a, b, shared)) return 0;
  return std::fmax(ResultArea(shared), 0);
}

bool BoxesMeet(const CFloatPointArray& a, const CFloatPointArray& b) {
  CFloatPoint minA, maxA, minB, maxB;
  a.BoundingBox(minA, maxA);
  b.BoundingBox(minB, maxB);
  return minA.X <= maxB.X && minB.X <= maxA.X && minA.Y <= maxB.Y && minB.Y <= maxA.Y;
}

// The name of the piece's vertex nearest to the point; with `within`, only of a
// vertex at the point (kOnOutline).
std::string NameAt(const CFloatPointArray& piece, const CFloatPoint& point, bool within) {
  const CFloatPoint* nearest = nullptr;
  double least = std::numeric_limits<double>::infinity();
  for (const CFloatPoint* p : piece) {
    if (within && !Near(*p, point)) continue;
    const double d = std::hypot(p->X - point.X, p->Y - point.Y);
    if (d < least) {
      least = d;
      nearest = p;
    }
  }
  return nearest ? nearest->Name : std::string();
}

// The side of the earlier piece named after the vertices of the piece it became
// (`moved` is the earlier piece turned, vertex for vertex) where its two corners
// lie: at those places, or, through a turn, nearest to them. Empty when the
// earlier piece lacks a corner of the side, or the piece lacks it, or the two fall
// on one vertex.
std::string SideNow(const std::string& side, const CFloatPointArray& before, const CFloatPointArray& moved,
                    const CFloatPointArray& now, bool turned) {
  std::string first, second;
  SplitLineName(side, first, second);
  const int i1 = before.IndexOfName(first);
  const int i2 = before.IndexOfName(second);
  if (i1 < 0 || i2 < 0 || first.empty() || second.empty()) return {};
  const std::string name1 = NameAt(now, *moved[i1], !turned);
  const std::string name2 = NameAt(now, *moved[i2], !turned);
  if (name1.empty() || name2.empty() || name1 == name2) return {};
  return name1 + name2;
}

// A sheet keeps at most this many pieces it no longer has.
constexpr size_t kKeptPieces = 16;

// The places of the side's two corners in the piece (`moved` is the piece turned,
// vertex for vertex); false when the piece lacks one.
bool SidePlaces(const std::string& side, const CFloatPointArray& piece, const CFloatPointArray& moved,
                CFloatPoint& first, CFloatPoint& second) {
  std::string name1, name2;
  SplitLineName(side, name1, name2);
  const int i1 = piece.IndexOfName(name1);
  const int i2 = piece.IndexOfName(name2);
  if (i1 < 0 || i2 < 0 || name1.empty() || name2.empty()) return false;
  first = *moved[i1];
  second = *moved[i2];
  return true;
}

std::unique_ptr<CFloatPointArray> CopyOf(const CFloatPointArray& piece) {
  auto copy = std::make_unique<CFloatPointArray>();
  for (const CFloatPoint* p : piece) copy->AddPointCopy(*p, false);
  return copy;
}

// The piece whose side went lays its strips from the side given instead still (the
// piece is the same but for a vertex between two others: its side's corner).
bool StillStandsIn(const KeptPiece& kept, const CFloatPointArray& piece, const CVectorShov& record) {
  CFloatPoint first, second;
  return kept.SideTaken && SidePlaces(record.LineRaskroy, piece, piece, first, second) && Near(first, kept.StandIn1) &&
         Near(second, kept.StandIn2);
}

// Where the record of a recomputed piece comes from.
struct Origin {
  enum Source { None, Before, Kept } From = None;
  int Index = -1;
  bool Copy = false;  // a copy of a record another piece took (a piece cut in two)
};

// The origin of each recomputed piece, as PutRecordsInPieceOrder tells.
std::vector<Origin> MatchPieces(const CFloatPointArrayArray& now, const CFloatPointArrayArray& moved,
                                const std::vector<KeptPiece>& kept, bool turned) {
  const int count = now.GetCount();
  std::vector<Origin> origins(static_cast<size_t>(count));
  std::vector<bool> taken(static_cast<size_t>(moved.GetCount()), false);
  const auto take = [&](int j, int k) {
    origins[static_cast<size_t>(j)] = {Origin::Before, k, false};
    taken[static_cast<size_t>(k)] = true;
  };
  const auto open = [&](int j) { return origins[static_cast<size_t>(j)].From == Origin::None; };
  for (int j = 0; j < count; ++j)
    for (int k = 0; k < moved.GetCount(); ++k)
      if (!taken[static_cast<size_t>(k)] && SameOutline(*moved[k], *now[j])) {
        take(j, k);
        break;
      }
  std::vector<bool> back(kept.size(), false);
  for (int j = 0; j < count; ++j)
    for (size_t e = 0; e < kept.size() && open(j); ++e)
      if (!back[e] && !kept[e].SideTaken && SameOutline(*kept[e].Outline, *now[j])) {
        origins[static_cast<size_t>(j)] = {Origin::Kept, static_cast<int>(e), false};
        back[e] = true;
      }
  if (turned) {
    for (int j = 0; j < count; ++j)
      for (int k = 0; k < moved.GetCount() && open(j); ++k)
        if (!taken[static_cast<size_t>(k)] && NearlySameOutline(*moved[k], *now[j])) take(j, k);
    return origins;
  }
  // The overlaps of the pieces left with the earlier pieces, the largest first.
  struct Overlap {
    double Area;
    int Now;
    int Before;
  };
  std::vector<Overlap> overlaps;
  std::vector<ClipPolygon> regions(static_cast<size_t>(moved.GetCount()));
  for (int j = 0; j < count; ++j) {
    if (!open(j)) continue;
    const ClipPolygon region = RegionOf(*now[j]);
    for (int k = 0; k < moved.GetCount(); ++k) {
      if (!BoxesMeet(*now[j], *moved[k])) continue;
      ClipPolygon& earlier = regions[static_cast<size_t>(k)];
      if (earlier.Contours.empty()) earlier = RegionOf(*moved[k]);
      const double area = OverlapArea(region, earlier);
      if (area > 0) overlaps.push_back({area, j, k});
    }
  }
  std::stable_sort(overlaps.begin(), overlaps.end(),
                   [](const Overlap& a, const Overlap& b) { return a.Area > b.Area; });
  for (const Overlap& overlap : overlaps)
    if (open(overlap.Now) && !taken[static_cast<size_t>(overlap.Before)]) take(overlap.Now, overlap.Before);
  for (const Overlap& overlap : overlaps)
    if (open(overlap.Now)) origins[static_cast<size_t>(overlap.Now)] = {Origin::Before, overlap.Before, true};
  return origins;
}

}  // namespace

PiecesBefore::PiecesBefore(const CUserPolotno& sheet) {
  if (sheet.Pieces) pieces_ = CFloatPointArrayArray(sheet.Pieces.get());
  if (sheet.Shovs)
    for (const CVectorShov* record : *sheet.Shovs) records_.push_back(*record);
}

void PiecesBefore::PutRecordsInPieceOrder(CUserPolotno& sheet, double turn) const {
  if (!sheet.Pieces || !sheet.Shovs) return;
  const bool turned = turn != 0;
  CFloatPointArrayArray moved(&pieces_);
  std::vector<KeptPiece>& kept = sheet.Kept;
  if (turned) {
    moved.Rotate(turn, false);
    for (KeptPiece& piece : kept) {
      piece.Outline->Rotate(turn, false);
      piece.StandIn1.Rotate(turn, false);
      piece.StandIn2.Rotate(turn, false);
    }
  }
  const CFloatPointArrayArray& now = *sheet.Pieces;
  const std::vector<Origin> origins = MatchPieces(now, moved, kept, turned);
  const int known = std::min(moved.GetCount(), static_cast<int>(records_.size()));
  std::vector<bool> taken(static_cast<size_t>(known), false);
  std::vector<bool> back(kept.size(), false);
  std::vector<KeptPiece> sidesTaken;
  std::vector<std::unique_ptr<CVectorShov>> records;
  for (int j = 0; j < now.GetCount(); ++j) {
    const CFloatPointArray& piece = *now[j];
    auto record = std::make_unique<CVectorShov>(*sheet.Shovs->Template);
    record->LineRaskroy.clear();
    const Origin& origin = origins[static_cast<size_t>(j)];
    const int k = origin.Index;
    if (origin.From == Origin::Before && k < known) {
      const CVectorShov& was = records_[static_cast<size_t>(k)];
      *record = was;
      record->LineRaskroy.clear();
      if (!origin.Copy) taken[static_cast<size_t>(k)] = true;
      CFloatPoint first, second;
      const bool hadSide = SidePlaces(was.LineRaskroy, *pieces_[k], *moved[k], first, second);
      // A side the edit took comes back with the piece as it was, unless it was
      // changed since.
      for (size_t e = 0; e < kept.size() && hadSide && !turned && record->LineRaskroy.empty(); ++e) {
        const KeptPiece& keptPiece = kept[e];
        if (back[e] || !keptPiece.SideTaken || !Near(first, keptPiece.StandIn1) || !Near(second, keptPiece.StandIn2) ||
            !SameOutline(*keptPiece.Outline, piece))
          continue;
        record->LineRaskroy =
            SideNow(keptPiece.Record.LineRaskroy, *keptPiece.Outline, *keptPiece.Outline, piece, false);
        back[e] = !record->LineRaskroy.empty();
      }
      if (record->LineRaskroy.empty())
        record->LineRaskroy = SideNow(was.LineRaskroy, *pieces_[k], *moved[k], piece, turned);
      if (record->LineRaskroy.empty() && hadSide && !turned && piece.GetCount() >= 2)
        sidesTaken.push_back({CopyOf(*moved[k]), was, true, *piece[0], *piece[1]});
    } else if (origin.From == Origin::Kept) {
      const KeptPiece& keptPiece = kept[static_cast<size_t>(k)];
      *record = keptPiece.Record;
      record->LineRaskroy =
          SideNow(keptPiece.Record.LineRaskroy, *keptPiece.Outline, *keptPiece.Outline, piece, turned);
      back[static_cast<size_t>(k)] = true;
    }
    if (record->LineRaskroy.empty() && piece.GetCount() >= 2) record->LineRaskroy = piece[0]->Name + piece[1]->Name;
    records.push_back(std::move(record));
  }
  sheet.Shovs->FreeItems();
  for (std::unique_ptr<CVectorShov>& record : records) sheet.Shovs->Add(std::move(record));

  // What the sheet keeps now: the pieces whose records no piece took, those whose
  // side went, then what it kept before and has not got back, the newest first; a
  // kept piece that is a piece of the sheet again goes, unless that piece still
  // lays its strips from the side given instead of the one that went.
  std::vector<KeptPiece> keep = std::move(sidesTaken);
  for (int k = 0; k < known; ++k)
    if (!taken[static_cast<size_t>(k)])
      keep.push_back({CopyOf(*moved[k]), records_[static_cast<size_t>(k)], false, {}, {}});
  for (size_t e = 0; e < kept.size(); ++e)
    if (!back[e]) keep.push_back(std::move(kept[e]));
  std::vector<KeptPiece> left;
  for (KeptPiece& piece : keep) {
    bool present = false;
    for (int j = 0; j < now.GetCount() && !present; ++j)
      present = SameOutline(*piece.Outline, *now[j]) && !StillStandsIn(piece, *now[j], *(*sheet.Shovs)[j]);
    if (!present && left.size() < kKeptPieces) left.push_back(std::move(piece));
  }
  kept = std::move(left);
}

}  // namespace quodrel
