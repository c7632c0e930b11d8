#include "cutting/piece_records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "cutting/piece_overlap.h"
#include "cutting/user_polotno.h"
#include "geometry/clip_polygon.h"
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

// The piece's vertices at the two places, when it has a vertex at each and their
// names differ.
std::optional<std::pair<int, int>> VerticesAt(const CFloatPointArray& piece, const CFloatPoint& first,
                                              const CFloatPoint& second) {
  // Of two vertices near a place (an edge of next to no length), the nearer.
  int a = -1, b = -1;
  const auto nearer = [&](int i, int than, const CFloatPoint& place) {
    return Near(*piece[i], place) && (than < 0 || SegmentLength(*piece[i], place) < SegmentLength(*piece[than], place));
  };
  for (int i = 0; i < piece.GetCount(); ++i) {
    if (nearer(i, a, first)) a = i;
    if (nearer(i, b, second)) b = i;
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

std::string SideName(const CFloatPointArray& piece, const std::pair<int, int>& side) {
  return piece[side.first]->Name + piece[side.second]->Name;
}

bool SharesALine(const std::vector<SideLine>& a, const std::vector<SideLine>& b) {
  for (const SideLine& x : a)
    for (const SideLine& y : b)
      if (x.SameLine(y)) return true;
  return false;
}

// The sides a record remembers, oldest first: where it lay before edits moved it
// elsewhere, each to go back to as soon as the piece has it again.
class RememberedSides {
 public:
  RememberedSides(const CVectorShov& record, const PieceWalls& walls) : walls_(walls) {
    copy_ = PieceWalls::IsCopy(record.RememberedWall);
    for (const std::string& text : PieceWalls::SidesOf(record.RememberedWall)) {
      SideLine line = walls.Recalled(text);
      if (line.On == SideLine::None) continue;  // on a sheet that is gone
      texts_.push_back(text);
      lines_.push_back(line);
    }
  }
  bool IsCopy() const { return copy_; }
  const std::vector<SideLine>& Lines() const { return lines_; }
  // Remembers the side, the newest; the oldest go when the text would be too long.
  void Add(const SideLine& line) {
    const std::string text = walls_.Remembered(line);
    if (text.empty() || (!texts_.empty() && texts_.back() == text)) return;
    texts_.push_back(text);
    lines_.push_back(line);
    // The oldest go as TextOf leaves them out.
    const size_t kept = PieceWalls::SidesOf(Text()).size();
    texts_.erase(texts_.begin(), texts_.end() - static_cast<std::ptrdiff_t>(kept));
    lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(kept));
  }
  // Forgets side i and those remembered after it.
  void BackTo(size_t i) {
    texts_.resize(i);
    lines_.resize(i);
  }
  void Clear() { BackTo(0); }
  std::string Text() const { return PieceWalls::TextOf(texts_, copy_); }

 private:
  const PieceWalls& walls_;
  bool copy_ = false;
  std::vector<std::string> texts_;
  std::vector<SideLine> lines_;
};

// How much of the place from `first` to `second` the side of the piece from its
// vertex side.first to side.second lies along (cm): where a side lay, measured
// alike on every line it may take.
double Covered(const CFloatPointArray& piece, const std::pair<int, int>& side, const CFloatPoint& first,
               const CFloatPoint& second) {
  const CFloatPoint& a = *piece[side.first];
  const CFloatPoint& b = *piece[side.second];
  const double length = SegmentLength(a, b);
  if (!(length > 0)) return 0;
  const auto along = [&](const CFloatPoint& p) {
    return ((p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y)) / length;
  };
  const double t1 = along(first), t2 = along(second);
  return std::fmax(0, std::fmin(length, std::fmax(t1, t2)) - std::fmax(0, std::fmin(t1, t2)));
}

// Puts the record's side on the piece; memory: where it lay, its ends turned with
// the sheets since.
//
// Back on a side it remembers (the oldest first) as soon as the piece has vertices
// where that side's ends lay, forgetting it and those remembered after it. Else it
// stays where it was: its two ends still vertices of the piece on its line; else on
// the piece's stretch along a line it lay on (PieceWalls::LinesOfSide: the
// ceiling's wall first, then its own sheet's edge, then another's, the straight
// line several make up, those a hair off) that overlaps where it lay, of several
// the first that runs about as far along where it lay as any, remembering where it
// lay on the first when its ends moved or it took another. Else, on the stretch of
// a line it remembers nearest the place; else on the stretch of its line nearest
// the place, remembering where it lay; else the stand-in, remembering where it lay
// (a side on no line: where its ends lay). So an edit taken back (a shape deleted,
// a sheet moved back) gives back the side each piece had, and the record as it
// was.
void PlaceSide(CVectorShov& record, const SideMemory& memory, const CFloatPointArray& piece, const CUserPolotno& sheet,
               const PieceWalls& walls) {
  RememberedSides remembered(record, walls);
  const auto take = [&](const std::pair<int, int>& vertices) {
    record.LineRaskroy = SideName(piece, vertices);
    record.RememberedWall = remembered.Text();
  };
  const auto remember = [&](const SideLine& line) { remembered.Add(line); };
  const std::vector<SideLine> wanted = remembered.Lines();
  for (size_t i = 0; i < wanted.size(); ++i)
    if (const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, wanted[i]); on && on->Exact) {
      remembered.BackTo(i);
      return take(on->Side);
    }
  if (memory.HasEnds)
    if (const std::optional<std::pair<int, int>> same = VerticesAt(piece, memory.First, memory.Second)) {
      const std::vector<SideLine> lines = walls.LinesOfSide(piece, same->first, same->second, &sheet);
      // Still on the first line it lay on (the ceiling's wall before a sheet's edge).
      if ((memory.Lines.empty() && lines.empty()) ||
          (!memory.Lines.empty() && SharesALine({memory.Lines.front()}, lines)))
        return take(*same);
    }
  // Of the lines it lay on (a wall and a sheet's edge a hair apart, say), the first
  // along which the piece runs about as long where the side lay as along any:
  // never a stub of one while another bounds the piece there.
  std::vector<std::pair<const SideLine*, PieceWalls::OnLine>> overlapping;
  std::vector<double> covered;
  for (const SideLine& line : memory.Lines)
    if (const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, line); on && on->Overlaps) {
      overlapping.emplace_back(&line, *on);
      covered.push_back(Covered(piece, on->Side, memory.First, memory.Second));
    }
  if (!overlapping.empty()) {
    const double longest = *std::max_element(covered.begin(), covered.end());
    size_t k = 0;
    while (covered[k] < longest - PieceWalls::kNearlyOn) ++k;
    const auto& [line, on] = overlapping[k];
    if (!on.Exact || line != &memory.Lines.front()) remember(memory.Lines.front());
    return take(on.Side);
  }
  for (const SideLine& line : wanted)
    if (const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, line)) return take(on->Side);
  for (const SideLine& line : memory.Lines)
    if (const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, line)) {
      remember(line);
      return take(on->Side);
    }
  if (piece.GetCount() < 2) return;
  if (!memory.Lines.empty())
    remember(memory.Lines.front());
  else if (memory.HasEnds)
    remember(memory.Ends);
  take(walls.StandIn(piece, &sheet));
}

// A spare record taken by a piece that comes back: its side the newest it
// remembers that the piece has (its own side, for a copy), which it then forgets.
void PlaceSpare(CVectorShov& record, const CFloatPointArray& piece, const CUserPolotno& sheet,
                const PieceWalls& walls) {
  RememberedSides remembered(record, walls);
  record.LineRaskroy.clear();
  if (piece.GetCount() < 2) return;
  const std::vector<SideLine> sides = remembered.Lines();
  for (size_t i = sides.size(); i-- > 0;)
    if (const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, sides[i]); on && on->Overlaps) {
      remembered.BackTo(i);
      record.LineRaskroy = SideName(piece, on->Side);
      record.RememberedWall = remembered.Text();
      return;
    }
  record.LineRaskroy = SideName(piece, walls.StandIn(piece, &sheet));
  remembered.Clear();
  record.RememberedWall = remembered.Text();
}

// A copy of the record for a part of its piece cut in two: its side the part's
// stand-in; it remembers nothing but that it is a copy, and depends so on the part
// alone: the parts joined and cut again give the same copy.
void PlaceCopy(CVectorShov& record, const CFloatPointArray& piece, const CUserPolotno& sheet, const PieceWalls& walls) {
  record.RememberedWall = std::string(1, PieceWalls::kCopyMark);
  record.LineRaskroy.clear();
  if (piece.GetCount() >= 2) record.LineRaskroy = SideName(piece, walls.StandIn(piece, &sheet));
}

// Where the record's side lies on its piece (walls: as the piece was cut).
SideMemory MemoryOf(const CVectorShov& record, const CFloatPointArray& piece, const CUserPolotno& sheet,
                    const PieceWalls& walls) {
  SideMemory memory;
  int i1 = -1, i2 = -1;
  if (!SideVertices(record.LineRaskroy, piece, i1, i2)) return memory;
  memory.HasEnds = true;
  memory.First = *piece[i1];
  memory.Second = *piece[i2];
  memory.Lines = walls.LinesOfSide(piece, i1, i2, &sheet);
  memory.Ends = walls.EndsOfSide(piece, i1, i2);
  const std::pair<int, int> standIn = walls.StandIn(piece, &sheet);
  memory.Default = standIn.first == i1 && standIn.second == i2;
  return memory;
}

CFloatPoint Turned(const CFloatPoint& p, double turn) {
  CFloatPoint turned = p;
  if (turn != 0) turned.Rotate(turn, false);
  return turned;
}

// How well a record fits a piece: 2 when its side lies on the piece where the
// record would have it (where it lay, or the side it remembers), 1 when only the
// side it lays from in place of the one it remembers does, 0 else. side: where it
// lay (none for a spare record).
int Fit(const CVectorShov& record, const SideMemory* side, const CFloatPointArray& piece, const PieceWalls& walls) {
  const auto lies = [&](const SideLine& line) {
    const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, line);
    return on && on->Overlaps;
  };
  const RememberedSides remembered(record, walls);
  for (const SideLine& line : remembered.Lines())
    if (lies(line)) return 2;
  if (side)
    for (const SideLine& line : side->Lines)
      if (lies(line)) return remembered.Lines().empty() ? 2 : 1;
  return 0;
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
    sides_.push_back(MemoryOf(record, *pieces_[k], sheet, walls));
  }
  for (const std::unique_ptr<CVectorShov>& record : records.Spares) spares_.push_back(*record);
}

std::vector<PiecesBefore::Match> PiecesBefore::MatchRecords(const CFloatPointArrayArray& now,
                                                            const CFloatPointArrayArray& moved, bool turned,
                                                            const PieceWalls& walls) const {
  const int count = now.GetCount();
  const int known = std::min(moved.GetCount(), static_cast<int>(records_.size()));
  std::vector<Match> matches(static_cast<size_t>(count));
  std::vector<bool> taken(static_cast<size_t>(known), false);
  std::vector<bool> spareTaken(spares_.size(), false);
  const auto open = [&](int j) { return matches[static_cast<size_t>(j)].From == Match::None; };
  const auto take = [&](int j, int k) {
    matches[static_cast<size_t>(j)] = {Match::Piece, k, false};
    taken[static_cast<size_t>(k)] = true;
  };
  // A piece no edit touched (turned with the sheets); through a turn, one of nearly
  // its area and centre (a cut-out made anew puts its corners elsewhere along its
  // curve).
  for (int j = 0; j < count; ++j)
    for (int k = 0; k < known && open(j); ++k)
      if (!taken[static_cast<size_t>(k)] && SameOutline(*moved[k], *now[j])) take(j, k);
  if (turned)
    for (int j = 0; j < count; ++j)
      for (int k = 0; k < known && open(j); ++k)
        if (!taken[static_cast<size_t>(k)] && NearlySameOutline(*moved[k], *now[j])) take(j, k);
  // The others: the record of an earlier piece it overlaps whose side lies on the
  // piece where the record would have it; then one whose side it lays from in
  // place of the one it remembers (or a copy's side) lies there, or a spare record
  // a side of which lies exactly there; then the record of the earlier piece it
  // overlaps most; then a spare record that remembers a side the piece has. A
  // spare goes to the piece that has the newest side it remembers (exactly first),
  // as that is the side it takes. Of two alike, one that was no copy (a copy gives
  // way to the record of a piece that comes back), then the larger overlap.
  struct Candidate {
    int Fit;
    bool Original;
    bool OfAPiece;
    // For a spare record, how new the side it remembers that the piece has (twice
    // its place among those it remembers, one more when it lies there exactly).
    int Newest;
    double Area;  // of the overlap; for a spare record, of the side's stretch
    int Now;
    int Before;
  };
  std::vector<Candidate> candidates;
  std::vector<ClipPolygon> regions(static_cast<size_t>(known));
  std::vector<std::vector<std::pair<double, int>>> overlaps(static_cast<size_t>(count));
  for (int j = 0; j < count; ++j) {
    if (!open(j)) continue;
    const CFloatPointArray& piece = *now[j];
    const ClipPolygon region = RegionOf(piece);
    for (int k = 0; k < known; ++k) {
      if (!BoxesMeet(piece, *moved[k])) continue;
      ClipPolygon& earlier = regions[static_cast<size_t>(k)];
      if (earlier.Contours.empty()) earlier = RegionOf(*moved[k]);
      const double area = OverlapArea(region, earlier);
      if (!(area > 0)) continue;
      overlaps[static_cast<size_t>(j)].emplace_back(area, k);
      if (taken[static_cast<size_t>(k)]) continue;
      const CVectorShov& record = records_[static_cast<size_t>(k)];
      // A record whose side lies on the piece where it would have it, then one
      // whose side it lays from instead lies there, come before a spare record.
      // A copy's side is no side of its own: it counts as one laid from instead.
      const bool copy = PieceWalls::IsCopy(record.RememberedWall);
      const int fit = std::min(Fit(record, &sides_[static_cast<size_t>(k)], piece, walls), copy ? 1 : 2);
      candidates.push_back({fit + 2, !copy, true, 0, area, j, k});
    }
    for (size_t s = 0; s < spares_.size(); ++s) {
      // The newest side it remembers that the piece has, as the spare would take.
      const RememberedSides remembered(spares_[s], walls);
      const std::vector<SideLine>& lines = remembered.Lines();
      for (size_t i = lines.size(); i-- > 0;)
        if (const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, lines[i]); on && on->Overlaps) {
          if (on->Shared > 0)
            candidates.push_back({on->Exact ? 3 : 1, true, false, static_cast<int>(2 * i) + (on->Exact ? 1 : 0),
                                  on->Shared, j, static_cast<int>(s)});
          break;
        }
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.Fit != b.Fit) return a.Fit > b.Fit;
    if (a.Original != b.Original) return a.Original;
    if (a.OfAPiece != b.OfAPiece) return a.OfAPiece;
    if (a.Newest != b.Newest) return a.Newest > b.Newest;
    return a.Area > b.Area;
  });
  for (const Candidate& c : candidates) {
    if (!open(c.Now)) continue;
    if (c.OfAPiece && !taken[static_cast<size_t>(c.Before)]) take(c.Now, c.Before);
    if (!c.OfAPiece && !spareTaken[static_cast<size_t>(c.Before)]) {
      matches[static_cast<size_t>(c.Now)] = {Match::Spare, c.Before, false};
      spareTaken[static_cast<size_t>(c.Before)] = true;
    }
  }
  // A part of a piece cut in two takes a copy of the record of the earlier piece it
  // overlaps most.
  for (int j = 0; j < count; ++j) {
    if (!open(j) || overlaps[static_cast<size_t>(j)].empty()) continue;
    const auto most =
        std::max_element(overlaps[static_cast<size_t>(j)].begin(), overlaps[static_cast<size_t>(j)].end());
    matches[static_cast<size_t>(j)] = {Match::Piece, most->second, true};
  }
  return matches;
}

void PiecesBefore::PutRecordsInPieceOrder(CUserPolotno& sheet, double turn, const PieceWalls& walls) const {
  if (!sheet.Pieces || !sheet.Shovs) return;
  CFloatPointArrayArray moved(&pieces_);
  if (turn != 0) moved.Rotate(turn, false);
  const CFloatPointArrayArray& now = *sheet.Pieces;
  const std::vector<Match> matches = MatchRecords(now, moved, turn != 0, walls);
  const int known = std::min(moved.GetCount(), static_cast<int>(records_.size()));
  std::vector<bool> taken(static_cast<size_t>(known), false);
  std::vector<bool> spareTaken(spares_.size(), false);
  std::vector<std::unique_ptr<CVectorShov>> records;
  for (int j = 0; j < now.GetCount(); ++j) {
    const CFloatPointArray& piece = *now[j];
    auto record = std::make_unique<CVectorShov>(*sheet.Shovs->Template);
    record->LineRaskroy.clear();
    record->RememberedWall.clear();
    const Match& match = matches[static_cast<size_t>(j)];
    if (match.From == Match::Spare) {
      *record = spares_[static_cast<size_t>(match.Index)];
      spareTaken[static_cast<size_t>(match.Index)] = true;
      PlaceSpare(*record, piece, sheet, walls);
    } else if (match.From == Match::Piece) {
      const int k = match.Index;
      *record = records_[static_cast<size_t>(k)];
      SideMemory side = sides_[static_cast<size_t>(k)];
      if (match.Copy) {
        PlaceCopy(*record, piece, sheet, walls);
      } else {
        taken[static_cast<size_t>(k)] = true;
        side.First = Turned(side.First, turn);
        side.Second = Turned(side.Second, turn);
        PlaceSide(*record, side, piece, sheet, walls);
      }
    }
    if (record->LineRaskroy.empty() && piece.GetCount() >= 2)
      record->LineRaskroy = SideName(piece, walls.StandIn(piece, &sheet));
    records.push_back(std::move(record));
  }

  // The spare records: those of the pieces that are gone, remembering their sides,
  // then those kept before that no piece took. A record that tells nothing is left
  // out: the copy a part of a piece cut in two took (the parts are one piece
  // again, or gone), and a copy of the template on the stand-in side of a piece
  // that is gone (a new piece takes as much; one joined to another piece is kept,
  // for when the two come apart again).
  const auto gone = [&](int k) {
    const ClipPolygon region = RegionOf(*moved[k]);
    for (int j = 0; j < now.GetCount(); ++j)
      if (BoxesMeet(*moved[k], *now[j]) && OverlapArea(region, RegionOf(*now[j])) > 0) return false;
    return true;
  };
  // Whether the copy of piece k would come back alike: the piece that overlaps
  // most of it now has a record of the same settings.
  const auto madeAgainAlike = [&](int k) {
    const ClipPolygon region = RegionOf(*moved[k]);
    int most = -1;
    double largest = 0;
    for (int j = 0; j < now.GetCount(); ++j) {
      if (!BoxesMeet(*moved[k], *now[j])) continue;
      const double area = OverlapArea(region, RegionOf(*now[j]));
      if (area > largest) {
        largest = area;
        most = j;
      }
    }
    return most < 0 || SameSettings(records_[static_cast<size_t>(k)], *records[static_cast<size_t>(most)]);
  };
  std::vector<std::unique_ptr<CVectorShov>> spares;
  for (int k = 0; k < known; ++k) {
    if (taken[static_cast<size_t>(k)]) continue;
    const SideMemory& side = sides_[static_cast<size_t>(k)];
    auto spare = std::make_unique<CVectorShov>(records_[static_cast<size_t>(k)]);
    // It remembers the side it had last, to find its piece by.
    RememberedSides remembered(*spare, walls);
    if (remembered.IsCopy()) {
      // A copy on its stand-in side, remembering nothing, is made again when the
      // parts come apart again (from the record of the piece that took its part),
      // unless the user set it otherwise; another remembers its side, to find it
      // then.
      if (side.Lines.empty() && !side.HasEnds) continue;
      if (side.Default && remembered.Lines().empty() && madeAgainAlike(k)) continue;
    } else if (remembered.Lines().empty() && side.Default && SameSettings(*spare, *sheet.Shovs->Template) && gone(k)) {
      continue;
    }
    if (!side.Lines.empty())
      remembered.Add(side.Lines.front());
    else if (side.HasEnds)
      remembered.Add(side.Ends);
    if (remembered.Lines().empty()) continue;  // nothing to find its piece by
    spare->RememberedWall = remembered.Text();
    spares.push_back(std::move(spare));
  }
  for (size_t s = 0; s < spares_.size(); ++s)
    if (!spareTaken[s] && !RememberedSides(spares_[s], walls).Lines().empty())
      spares.push_back(std::make_unique<CVectorShov>(spares_[s]));
  if (spares.size() > kSpareRecords) spares.resize(kSpareRecords);
  CVectorShovArray& list = *sheet.Shovs;
  list.FreeItems();
  for (std::unique_ptr<CVectorShov>& record : records) list.Add(std::move(record));
  list.Spares = std::move(spares);
}

bool SameSettings(const CVectorShov& a, const CVectorShov& b) {
  const auto texture = [](const CVectorShov& r) {
    return r.MultiFactura ? std::make_pair(r.MultiFactura->Material->Name, r.MultiFactura->Color->Name)
                          : std::make_pair(QString(), QString());
  };
  return a.Width == b.Width && a.KoefX == b.KoefX && a.KoefY == b.KoefY && a.TypeRaskroy == b.TypeRaskroy &&
         texture(a) == texture(b) && a.OtstupP1 == b.OtstupP1 && a.OtstupP2 == b.OtstupP2 &&
         a.OtstupLine == b.OtstupLine && a.OtstupLineUp == b.OtstupLineUp;
}

}  // namespace quodrel
