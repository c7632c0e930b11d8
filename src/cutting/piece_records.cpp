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
#include "geometry/ring_relations.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// A vertex this close to the outline of another piece lies on it, and one this
// close to a vertex is that vertex. The sheets are kept at 0.0001 and the pieces
// are their crossings with the ceiling; a crossing of nearly parallel edges may
// slide along them, but stays on both.
constexpr double kOnOutline = 0.01;

// A sheet keeps at most this many spare records.
constexpr size_t kSpareRecords = 16;

// A piece laying from another side goes back to the wall its side is to lie on
// when it runs along it for this many centimetres (or has the side's two ends): a
// piece that only touches the wall keeps the side it has.
constexpr double kBackOnWall = 10;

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

// Where the record of a recomputed piece comes from.
struct Origin {
  bool Found = false;
  int Index = -1;
  bool Copy = false;  // a copy of a record another piece took (a piece cut in two)
};

// The earlier piece of each recomputed piece, as PutRecordsInPieceOrder tells.
std::vector<Origin> MatchPieces(const CFloatPointArrayArray& now, const CFloatPointArrayArray& moved, bool turned) {
  const int count = now.GetCount();
  std::vector<Origin> origins(static_cast<size_t>(count));
  std::vector<bool> taken(static_cast<size_t>(moved.GetCount()), false);
  const auto take = [&](int j, int k) {
    origins[static_cast<size_t>(j)] = {true, k, false};
    taken[static_cast<size_t>(k)] = true;
  };
  const auto open = [&](int j) { return !origins[static_cast<size_t>(j)].Found; };
  for (int j = 0; j < count; ++j)
    for (int k = 0; k < moved.GetCount(); ++k)
      if (!taken[static_cast<size_t>(k)] && SameOutline(*moved[k], *now[j])) {
        take(j, k);
        break;
      }
  if (turned)
    for (int j = 0; j < count; ++j)
      for (int k = 0; k < moved.GetCount() && open(j); ++k)
        if (!taken[static_cast<size_t>(k)] && NearlySameOutline(*moved[k], *now[j])) take(j, k);
  // The overlaps of the pieces left with the earlier pieces, the largest first (a
  // length typed after a turn builds the drawing anew, turned back, and changed).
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
    if (open(overlap.Now)) origins[static_cast<size_t>(overlap.Now)] = {true, overlap.Before, true};
  return origins;
}

// The piece's vertices at the two places, when it has a vertex at each and their
// names differ.
std::optional<std::pair<int, int>> VerticesAt(const CFloatPointArray& piece, const CFloatPoint& first,
                                              const CFloatPoint& second) {
  int a = -1, b = -1;
  for (int i = 0; i < piece.GetCount(); ++i) {
    if (a < 0 && Near(*piece[i], first)) a = i;
    if (b < 0 && Near(*piece[i], second)) b = i;
  }
  if (a < 0 || b < 0 || a == b || piece[a]->Name.empty() || piece[b]->Name.empty() || piece[a]->Name == piece[b]->Name)
    return std::nullopt;
  return std::make_pair(a, b);
}

// The vertices of the piece the side names; false when it names no two.
bool SideVertices(const std::string& side, const CFloatPointArray& piece, int& i1, int& i2) {
  std::string first, second;
  SplitLineName(side, first, second);
  i1 = first.empty() ? -1 : piece.IndexOfName(first);
  i2 = second.empty() ? -1 : piece.IndexOfName(second);
  return i1 >= 0 && i2 >= 0 && i1 != i2;
}

// The two sides of the piece run the same way (either way, within a hundredth of a radian).
bool Parallel(const CFloatPointArray& piece, const std::pair<int, int>& a, const std::pair<int, int>& b) {
  const double ax = piece[a.second]->X - piece[a.first]->X, ay = piece[a.second]->Y - piece[a.first]->Y;
  const double bx = piece[b.second]->X - piece[b.first]->X, by = piece[b.second]->Y - piece[b.first]->Y;
  const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
  return !(lengths > 0) || std::fabs(rings::Cross(ax, ay, bx, by)) <= 0.01 * lengths;
}

std::string SideName(const CFloatPointArray& piece, const std::pair<int, int>& side) {
  return piece[side.first]->Name + piece[side.second]->Name;
}

// Puts the record's side on the piece. `current`: the side it has, when the piece
// still has it where it was.
//
// A record without a side remembered keeps its side where it was. Else it takes
// the piece's stretch along the wall its side lay on, else the piece's longest
// stretch along the outline or a sheet edge, and remembers the side it had.
//
// A record that remembers a side takes that side back as soon as the piece has its
// two ends; else the side it noted when that lies on the wall; else, back on its
// wall, the side off it that it noted on leaving it, when the piece has that again
// running another way; else it stays on the stretch of that wall it lies on (a
// short one only while it has not the side it noted). Else it lays from the side it
// noted, while the piece has that (unless it lay off its wall beside that side
// before the edit and still has its own); else, laid off its wall, it stays on the
// wall or sheet edge it lay on while the piece runs along it; else it goes back to
// a stretch along its wall when the piece has one of some length (kBackOnWall), or
// any stretch of it when it lay on it; else the longest stretch. It keeps
// remembering, and notes the side it laid from whenever it leaves it (on the wall
// or off it) and keeps the note while it keeps its side. So an edit taken back (a
// sheet moved up and down again, a length typed and undone) gives back the side
// each piece had, and a small one (a corner dragged a little, a turn) leaves it.
void PlaceSide(CVectorShov& record, const SideMemory& side, std::optional<std::pair<int, int>> current,
               const CFloatPointArray& piece, const CUserPolotno& sheet, const PieceWalls& walls) {
  const std::string& wanted = side.WantedText;
  std::optional<std::string> staying;
  const auto take = [&](const std::pair<int, int>& vertices, const std::string& remembered) {
    const bool kept = staying && current &&
                      std::minmax(vertices.first, vertices.second) == std::minmax(current->first, current->second);
    record.LineRaskroy = SideName(piece, vertices);
    record.RememberedWall = kept ? *staying : remembered;
  };
  // The side along one stretch of a wall, named by its ends.
  const auto along = [&](const std::pair<int, int>& vertices) {
    const SideWall wall = walls.WallOfSide(piece, vertices.first, vertices.second, &sheet);
    return wall.On != SideWall::None && wall.AlongOneStretch ? std::optional<SideWall>(wall) : std::nullopt;
  };
  if (current && side.Current.On != SideWall::None) {
    const std::optional<SideWall> now = along(*current);
    if (!now || !now->Is(side.Current)) current.reset();
  }
  const auto standIn = [&](const SideWall* first) {
    const std::pair<int, int> longest = walls.StandIn(piece, &sheet);
    const std::optional<SideWall> itself = along(longest);
    take(longest, PieceWalls::WithLaidEnds(wanted, first ? first : itself ? &*itself : nullptr));
  };
  if (!side.Remembers) {
    if (current) return take(*current, {});
    if (const std::optional<std::pair<int, int>> on = walls.SideOn(piece, side.Wanted)) return take(*on, wanted);
    if (piece.GetCount() >= 2) standIn(nullptr);
    return;
  }
  // The side to go back to when the piece loses the one it takes now: the side it
  // laid from in place of the remembered one, as long as it has it; else the one
  // it noted before.
  const bool laidElsewhere = side.Current.On != SideWall::None && !side.Current.Is(side.Wanted);
  // A side on that wall other than the remembered one (a stretch of it an earlier
  // edit put the piece on) is noted too, so that an edit that takes the stretch
  // away, undone, finds it again by the names of its ends.
  const bool elsewhereOnWall = side.Current.On != SideWall::None && side.Current.Is(side.Wanted) &&
                               (side.Current.First != side.Wanted.First || side.Current.Second != side.Wanted.Second);
  const SideWall* noted = side.Laid.First != 0 ? &side.Laid : nullptr;
  const SideWall* had = laidElsewhere || elsewhereOnWall ? &side.Current : nullptr;
  const std::string leaving = PieceWalls::WithLaidEnds(wanted, had ? had : noted);
  // A piece that keeps its side keeps what it noted.
  staying = PieceWalls::WithLaidEnds(wanted, noted ? noted : had);
  if (const std::optional<std::pair<int, int>> exact = walls.SameEnds(piece, side.Wanted)) return take(*exact, leaving);
  const std::optional<std::pair<int, int>> laid = walls.SameEnds(piece, side.Laid, true);
  const auto onWanted = [&](const std::pair<int, int>& vertices) {
    const std::optional<SideWall> wall = along(vertices);
    return wall && wall->Is(side.Wanted);
  };
  // The side it noted on the wall it is to lie on (the stretch it lay on before an
  // edit now undone; a piece whose stretch of the wall the edit took away notes that
  // stretch, to find it when the edit is undone), else the stretch of that wall it
  // lies on, however short: it stays there, so that one layout and the next agree.
  if (laid && onWanted(*laid))
    return take(*laid, elsewhereOnWall && !current ? leaving : PieceWalls::WithLaidEnds(wanted, &side.Laid));
  // It has the side it had, on its own wall.
  const bool onItsWall = current && side.Current.On != SideWall::None && !laidElsewhere;
  // Back on its wall with the side it left off the wall noted, running another
  // way: an edit that took that side away is undone, and the piece has it again.
  if (onItsWall && laid && !onWanted(*laid) && along(*laid) && !Parallel(piece, *laid, *current))
    return take(*laid, PieceWalls::WithLaidEnds(wanted, &side.Laid));
  if (onItsWall && (!laid || SegmentLength(*piece[current->first], *piece[current->second]) >= kBackOnWall))
    return take(*current, leaving);
  // A noted side the piece had before the edit and did not lay from, while it lay
  // off its wall, is no side the edit took away: while the piece has the side it
  // laid from, it keeps that.
  if (laid && current && laidElsewhere && side.LaidThere) return take(*current, *staying);
  // A piece leaving a stretch of its wall notes that stretch, to find it again.
  if (laid) return take(*laid, elsewhereOnWall ? leaving : PieceWalls::WithLaidEnds(wanted, &side.Laid));
  if (current && laidElsewhere) return take(*current, *staying);
  if (laidElsewhere)
    if (const std::optional<std::pair<int, int>> on = walls.SideOn(piece, side.Current)) return take(*on, leaving);
  if (const std::optional<std::pair<int, int>> on = walls.SideOn(piece, side.Wanted, kBackOnWall))
    return take(*on, leaving);
  // It lay on that wall, whose stretch an edit moved: it stays on the wall.
  if (side.Current.On != SideWall::None && !laidElsewhere)
    if (const std::optional<std::pair<int, int>> on = walls.SideOn(piece, side.Wanted)) return take(*on, leaving);
  if (piece.GetCount() >= 2) standIn(had ? had : noted);
}

// The side of a record of a piece as it lay (walls: as the piece was cut); of a
// spare record without its piece, the ends of the side it laid from for Current.
SideMemory MemoryOf(const CVectorShov& record, const CFloatPointArray* piece, const CUserPolotno& sheet,
                    const PieceWalls& walls) {
  SideMemory side;
  side.Remembers = !record.RememberedWall.empty();
  if (piece && SideVertices(record.LineRaskroy, *piece, side.First, side.Second))
    side.Current = walls.WallOfSide(*piece, side.First, side.Second, &sheet);
  else
    side.First = side.Second = -1;
  if (side.Remembers) {
    side.Wanted = walls.Recalled(record.RememberedWall, &side.Laid);
    if (!piece) side.Current = side.Laid;
    side.LaidThere = piece && side.Laid.First != 0 && side.First >= 0 && walls.SameEnds(*piece, side.Laid, true);
  } else {
    side.Wanted = side.Current;
  }
  side.WantedText =
      PieceWalls::WithLaidEnds(side.Remembers ? record.RememberedWall : walls.Remembered(side.Current), nullptr);
  return side;
}

}  // namespace

PiecesBefore::PiecesBefore(const CUserPolotno& sheet, const PieceWalls& walls) {
  if (sheet.Pieces) pieces_ = CFloatPointArrayArray(sheet.Pieces.get());
  if (!sheet.Shovs) return;
  const CVectorShovArray& records = *sheet.Shovs;
  for (int k = 0; k < records.GetCount(); ++k) {
    const CVectorShov& record = *records[k];
    if (k >= pieces_.GetCount()) {
      spares_.push_back(record);
      continue;
    }
    records_.push_back(record);
    sides_.push_back(MemoryOf(record, pieces_[k], sheet, walls));
  }
  for (const std::unique_ptr<CVectorShov>& record : records.Spares) spares_.push_back(*record);
}

void PiecesBefore::PutRecordsInPieceOrder(CUserPolotno& sheet, double turn, const PieceWalls& walls) const {
  if (!sheet.Pieces || !sheet.Shovs) return;
  const bool turned = turn != 0;
  CFloatPointArrayArray moved(&pieces_);
  if (turned) moved.Rotate(turn, false);
  const CFloatPointArrayArray& now = *sheet.Pieces;
  const std::vector<Origin> origins = MatchPieces(now, moved, turned);
  const int known = std::min(moved.GetCount(), static_cast<int>(records_.size()));
  std::vector<bool> taken(static_cast<size_t>(known), false);
  std::vector<bool> spareTaken(spares_.size(), false);
  std::vector<std::unique_ptr<CVectorShov>> records;
  // A spare record the piece lies on the side of: the record of a piece that
  // comes back. Its side by the names of its ends (the side it remembers, or the
  // one it laid from), or along the wall it remembers; else the side it named,
  // which the piece, back as it was, has again by the same names.
  const auto takeSpare = [&](CVectorShov& record, const CFloatPointArray& piece) {
    for (size_t s = 0; s < spares_.size(); ++s) {
      if (spareTaken[s]) continue;
      const CVectorShov& spare = spares_[s];
      const SideMemory side = MemoryOf(spare, nullptr, sheet, walls);
      std::optional<std::pair<int, int>> laid = walls.SameEnds(piece, side.Current);
      int i1 = -1, i2 = -1;
      if (!laid && !side.Remembers && SideVertices(spare.LineRaskroy, piece, i1, i2)) laid = std::make_pair(i1, i2);
      if (!laid && !(side.Remembers && (walls.SameEnds(piece, side.Wanted) || walls.SideOn(piece, side.Wanted))))
        continue;
      record = spare;
      PlaceSide(record, side, laid, piece, sheet, walls);
      spareTaken[s] = true;
      return true;
    }
    return false;
  };
  for (int j = 0; j < now.GetCount(); ++j) {
    const CFloatPointArray& piece = *now[j];
    auto record = std::make_unique<CVectorShov>(*sheet.Shovs->Template);
    record->LineRaskroy.clear();
    const Origin& origin = origins[static_cast<size_t>(j)];
    const int k = origin.Index;
    // A piece that was not there, or a part of one cut in two, may be a piece
    // that comes back.
    const bool spare = (!origin.Found || origin.Copy) && takeSpare(*record, piece);
    if (!spare && origin.Found && k < known) {
      const CVectorShov& was = records_[static_cast<size_t>(k)];
      *record = was;
      if (!origin.Copy) taken[static_cast<size_t>(k)] = true;
      // The side where it was: its corners at their places, or its ends by their names.
      const SideMemory& side = sides_[static_cast<size_t>(k)];
      std::optional<std::pair<int, int>> current;
      if (side.First >= 0) current = VerticesAt(piece, *(*moved[k])[side.First], *(*moved[k])[side.Second]);
      if (!current) current = walls.SameEnds(piece, side.Current);
      PlaceSide(*record, side, current, piece, sheet, walls);
    }
    if (record->LineRaskroy.empty()) record->LineRaskroy = FirstSideName(piece);
    records.push_back(std::move(record));
  }
  CVectorShovArray& list = *sheet.Shovs;
  list.FreeItems();
  for (std::unique_ptr<CVectorShov>& record : records) list.Add(std::move(record));

  // The spare records: those of the pieces that are gone, remembering their walls,
  // then those kept before that no piece took.
  std::vector<std::unique_ptr<CVectorShov>> spares;
  for (int k = 0; k < known; ++k) {
    if (taken[static_cast<size_t>(k)]) continue;
    // It remembers the side it is to have, and the ends of the one it had.
    const SideMemory& side = sides_[static_cast<size_t>(k)];
    auto spare = std::make_unique<CVectorShov>(records_[static_cast<size_t>(k)]);
    spare->RememberedWall = PieceWalls::WithLaidEnds(side.WantedText, &side.Current);
    spares.push_back(std::move(spare));
  }
  for (size_t s = 0; s < spares_.size(); ++s)
    if (!spareTaken[s]) spares.push_back(std::make_unique<CVectorShov>(spares_[s]));
  if (spares.size() > kSpareRecords) spares.resize(kSpareRecords);
  list.Spares = std::move(spares);
}

}  // namespace quodrel
