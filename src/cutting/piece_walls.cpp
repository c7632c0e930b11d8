#include "cutting/piece_walls.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <map>

#include "geometry/ring_place.h"
#include "geometry/wall_keys.h"

namespace quodrel {

namespace {

// A vertex this close to a wall lies on it: the pieces are the clipper's crossings
// of the sheets with the ceiling, put onto the ceiling's corners.
constexpr double kOnWall = 0.005;

bool OnSegment(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  if (p.X < std::fmin(a.X, b.X) - kOnWall || p.X > std::fmax(a.X, b.X) + kOnWall ||
      p.Y < std::fmin(a.Y, b.Y) - kOnWall || p.Y > std::fmax(a.Y, b.Y) + kOnWall)
    return false;
  return DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y) <= kOnWall;
}

double Distance(const CFloatPoint& a, const CFloatPoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// The edge from a to b runs along the segment: it lies on the segment's line and
// shares a part of it (not only a point).
bool AlongSegment(const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& p, const CFloatPoint& q) {
  const double length = Distance(p, q);
  if (!(length > kOnWall)) return false;
  const double ux = (q.X - p.X) / length, uy = (q.Y - p.Y) / length;
  const auto off = [&](const CFloatPoint& c) { return std::fabs((c.X - p.X) * uy - (c.Y - p.Y) * ux); };
  if (!(off(a) <= kOnWall && off(b) <= kOnWall)) return false;
  const double ta = (a.X - p.X) * ux + (a.Y - p.Y) * uy;
  const double tb = (b.X - p.X) * ux + (b.Y - p.Y) * uy;
  return std::fmin(std::fmax(ta, tb), length) - std::fmax(std::fmin(ta, tb), 0.0) > kOnWall;
}

// The name of a sheet for good: its outline as drawn (at 0.001 cm) and how many
// sheets before it have the same outline.
std::uint64_t OutlineName(const CPointArray& outline) {
  KeyHash name;
  for (const CPoint* c : outline)
    name.Add(static_cast<std::uint64_t>(std::llround(c->X * 1000)))
        .Add(static_cast<std::uint64_t>(std::llround(c->Y * 1000)));
  return name.Value();
}

std::uint64_t SheetEdgeName(std::uint64_t sheet, int edge) {
  return KeyHash().Add(sheet).Add(static_cast<std::uint64_t>(edge)).Value();
}

// A wall's name and a vertex's name as a text of Remembered keeps them: 48 and 24
// bits, so that the text stays within a line of the project file.
constexpr std::uint64_t kWallBits = (std::uint64_t{1} << 48) - 1;
constexpr std::uint32_t kVertexBits = (1u << 24) - 1;

std::optional<std::uint64_t> HexOf(const std::string& part, size_t digits) {
  if (part.size() != digits) return std::nullopt;
  for (const char c : part)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  return std::strtoull(part.c_str(), nullptr, 16);
}

std::string Hex(std::uint64_t value, int digits) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*" PRIx64, digits, value);
  return text;
}

std::vector<std::string> PartsOf(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
    parts.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// The side a text of PieceWalls::Remembered names (Owner unresolved: the sheet's
// name in Wall), and the ends of the side laid from instead; none for another text.
struct RememberedText {
  SideWall Side;
  std::uint32_t LaidFirst = 0;
  std::uint32_t LaidSecond = 0;
};

std::optional<RememberedText> Parsed(const std::string& text) {
  if (text.size() < 2) return std::nullopt;
  RememberedText read;
  SideWall& side = read.Side;
  std::vector<std::string> parts = PartsOf(text.substr(1));
  size_t k = 0;
  const auto next = [&]() -> const std::string& {
    static const std::string none;
    return k < parts.size() ? parts[k++] : none;
  };
  const auto vertex = [&](std::uint32_t& name) {
    const std::optional<std::uint64_t> value = HexOf(next(), 6);
    name = value ? static_cast<std::uint32_t>(*value) : 0;
    return name != 0;
  };
  switch (text[0]) {
    case 'W':
    case 'S': {
      const std::optional<std::uint64_t> wall = HexOf(next(), 12);
      if (!wall) return std::nullopt;
      side.On = text[0] == 'W' ? SideWall::Ceiling : SideWall::Sheet;
      side.Wall = *wall;
      if (text[0] == 'S') {
        const std::string& edge = next();
        if (edge.empty() || edge.size() > 4 || !std::all_of(edge.begin(), edge.end(), ::isdigit)) return std::nullopt;
        side.Edge = std::stoi(edge);
      }
      if (!vertex(side.First) || !vertex(side.Second)) return std::nullopt;
      const std::string& forward = next();
      if (forward != "0" && forward != "1") return std::nullopt;
      side.Forward = forward == "1";
      break;
    }
    case 'V':
      if (!vertex(side.First) || !vertex(side.Second)) return std::nullopt;
      break;
    default: return std::nullopt;
  }
  if (k < parts.size() && !(vertex(read.LaidFirst) && vertex(read.LaidSecond))) return std::nullopt;
  if (k != parts.size()) return std::nullopt;
  return read;
}

// The longest of the stretches offered, those of one length (to a millionth of a
// centimetre: a turn moves the last digits) told apart by the names of their ends,
// so that the choice does not follow the order the pieces' vertices come in.
class Longest {
 public:
  bool Beats(double length, std::uint64_t name) {
    if (length < length_ - kSameLength || (length <= length_ + kSameLength && name <= name_)) return false;
    length_ = length;
    name_ = name;
    return true;
  }

 private:
  static constexpr double kSameLength = 1e-6;
  double length_ = -1;
  std::uint64_t name_ = 0;
};

}  // namespace

PieceWalls::PieceWalls(const CPointArray& ceiling, const std::vector<Sheet>& sheets) {
  // The edge of a ring from its corner i to the next.
  const auto edgeOf = [](const CPointArray& ring, int i, SideWall::Kind on) {
    const CPoint& a = *ring[i];
    const CPoint& b = *ring.NextCyclic(i);
    Segment s;
    s.A = CFloatPoint(a.X, a.Y);
    s.B = CFloatPoint(b.X, b.Y);
    s.On = on;
    return s;
  };
  const auto addRing = [&](const CPointArray& ring, int r, bool cutOut) {
    const int n = ring.GetCount();
    if (n < 3) return;
    for (int i = 0; i < n; ++i) {
      Segment s = edgeOf(ring, i, SideWall::Ceiling);
      // A ceiling the shapes did not name: its walls by their places in it.
      const std::uint64_t named = ring[i]->Wall;
      s.Wall =
          named != 0 ? named : KeyHash().Add(static_cast<std::uint64_t>(r)).Add(static_cast<std::uint64_t>(i)).Value();
      s.CutOut = cutOut;
      segments_.push_back(s);
    }
  };
  addRing(ceiling, 0, false);
  int r = 0;
  for (const CPointArray* inner : *ceiling.InnerContours) addRing(*inner, ++r, true);

  std::map<std::uint64_t, std::uint64_t> same;
  for (const Sheet& sheet : sheets) {
    if (!sheet.Owner || !sheet.Polygon) continue;
    const std::uint64_t outline = sheet.Outline ? OutlineName(*sheet.Outline) : 0;
    const std::uint64_t name = KeyHash().Add(outline).Add(same[outline]++).Value();
    sheetNames_.emplace_back(sheet.Owner, name);
    const CPointArray& polygon = *sheet.Polygon;
    for (int e = 0; e < polygon.GetCount(); ++e) {
      Segment s = edgeOf(polygon, e, SideWall::Sheet);
      s.Wall = SheetEdgeName(name, e);
      s.Owner = sheet.Owner;
      s.Edge = e;
      segments_.push_back(s);
    }
  }
}

std::uint64_t PieceWalls::SheetName(const CUserPolotno* owner) const {
  for (const auto& [sheet, name] : sheetNames_)
    if (sheet == owner) return name;
  return 0;
}

bool PieceWalls::Holds(const Segment& s, const SideWall& wall) const {
  if (s.On != wall.On) return false;
  if (wall.On == SideWall::Ceiling) return (s.Wall & kWallBits) == (wall.Wall & kWallBits);
  return wall.On == SideWall::Sheet && s.Owner == wall.Owner && s.Edge == wall.Edge;
}

const PieceWalls::Segment* PieceWalls::SegmentOf(const CFloatPoint& a, const CFloatPoint& b, const SideWall* wall,
                                                 const CUserPolotno* owner) const {
  const auto holdsBoth = [&](const Segment& s) {
    return (!wall || Holds(s, *wall)) && OnSegment(a, s.A, s.B) && OnSegment(b, s.A, s.B);
  };
  for (const Segment& s : segments_)
    if (s.On == SideWall::Ceiling && holdsBoth(s)) return &s;
  for (const Segment& s : segments_)
    if (s.On == SideWall::Sheet && s.Owner == owner && holdsBoth(s)) return &s;
  for (const Segment& s : segments_)
    if (s.On == SideWall::Sheet && s.Owner != owner && holdsBoth(s)) return &s;
  return nullptr;
}

std::uint64_t PieceWalls::EndsName(const CFloatPointArray& piece, int first, int last) const {
  return (static_cast<std::uint64_t>(VertexName(piece, first)) << 32) | VertexName(piece, last);
}

std::uint64_t PieceWalls::EdgeName(const CFloatPoint& a, const CFloatPoint& b) const {
  // Of walls and edges that lie one on another, the ceiling's wall, else the
  // least name: the same whatever order the sheets come in, and however far each
  // reaches beyond the edge.
  std::uint64_t name = 0;
  bool ceiling = false;
  for (const Segment& s : segments_) {
    if (!AlongSegment(a, b, s.A, s.B)) continue;
    const bool isCeiling = s.On == SideWall::Ceiling;
    if (name == 0 || (isCeiling && !ceiling) || (isCeiling == ceiling && s.Wall < name)) {
      name = s.Wall;
      ceiling = isCeiling;
    }
  }
  return name;
}

std::uint32_t PieceWalls::VertexName(const CFloatPointArray& piece, int i) const {
  for (const RingSpan& ring : piece.Rings()) {
    if (i < ring.First || i >= ring.End) continue;
    const CFloatPoint& p = *piece[i];
    const CFloatPoint& before = *piece[i > ring.First ? i - 1 : ring.End - 1];
    const CFloatPoint& after = *piece[i + 1 < ring.End ? i + 1 : ring.First];
    const std::uint64_t in = EdgeName(before, p), out = EdgeName(p, after);
    const std::uint64_t name = KeyHash().Add(std::min(in, out)).Add(std::max(in, out)).Value();
    const auto named = static_cast<std::uint32_t>(name ^ (name >> 32)) & kVertexBits;
    return named != 0 ? named : 1;
  }
  return 1;
}

CFloatPoint PieceWalls::WayOf(const SideWall& wall) const {
  for (const Segment& s : segments_)
    if (Holds(s, wall)) {
      const double length = Distance(s.A, s.B);
      if (length > 0) return CFloatPoint((s.B.X - s.A.X) / length, (s.B.Y - s.A.Y) / length);
    }
  return CFloatPoint(1, 0);
}

std::vector<int> PieceWalls::VerticesOf(const CFloatPointArray& piece, const Stretch& stretch) {
  for (const RingSpan& ring : piece.Rings()) {
    if (stretch.First < ring.First || stretch.First >= ring.End) continue;
    std::vector<int> vertices{stretch.First};
    for (int v = stretch.First; v != stretch.Last;) {
      v = v + 1 < ring.End ? v + 1 : ring.First;
      vertices.push_back(v);
    }
    return vertices;
  }
  return {};
}

std::vector<PieceWalls::Stretch> PieceWalls::StretchesOn(const CFloatPointArray& piece, const SideWall& wall) const {
  std::vector<Stretch> stretches;
  if (wall.On == SideWall::None) return stretches;
  std::vector<const Segment*> walls;
  for (const Segment& s : segments_)
    if (Holds(s, wall)) walls.push_back(&s);
  if (walls.empty()) return stretches;
  const CFloatPoint way = WayOf(wall);
  const auto along = [&](const CFloatPoint& a, const CFloatPoint& b) {
    return std::any_of(walls.begin(), walls.end(),
                       [&](const Segment* s) { return OnSegment(a, s->A, s->B) && OnSegment(b, s->A, s->B); });
  };
  for (const RingSpan& ring : piece.Rings()) {
    const int n = ring.Count();
    if (n < 3) continue;
    std::vector<bool> on(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
      on[static_cast<size_t>(k)] = along(*piece[ring.First + k], *piece[ring.First + (k + 1) % n]);
    for (int k = 0; k < n; ++k) {
      // A stretch starts at an edge along the wall after one that is not.
      if (!on[static_cast<size_t>(k)] || on[static_cast<size_t>((k + n - 1) % n)]) continue;
      int end = k;
      while (on[static_cast<size_t>((end + 1) % n)]) end = (end + 1) % n;
      Stretch stretch{ring.First + k, ring.First + (end + 1) % n, 0};
      const CFloatPoint& a = *piece[stretch.First];
      const CFloatPoint& b = *piece[stretch.Last];
      // A vertex the clipper gave twice makes an edge of no length: no side.
      if (!(Distance(a, b) > kOnWall)) continue;
      stretch.Along = (a.X + b.X) / 2 * way.X + (a.Y + b.Y) / 2 * way.Y;
      stretches.push_back(stretch);
    }
  }
  std::stable_sort(stretches.begin(), stretches.end(),
                   [](const Stretch& a, const Stretch& b) { return a.Along < b.Along; });
  return stretches;
}

SideWall PieceWalls::WallOfSide(const CFloatPointArray& piece, int i1, int i2, const CUserPolotno* owner) const {
  SideWall wall;
  if (i1 < 0 || i2 < 0 || i1 == i2 || i1 >= piece.GetCount() || i2 >= piece.GetCount()) return wall;
  const CFloatPoint& a = *piece[i1];
  const CFloatPoint& b = *piece[i2];
  wall.First = VertexName(piece, i1);
  wall.Second = VertexName(piece, i2);
  const Segment* s = SegmentOf(a, b, nullptr, owner);
  if (!s) return wall;
  wall.On = s->On;
  wall.Wall = s->Wall & kWallBits;
  wall.Owner = s->Owner;
  wall.Edge = s->Edge;
  const CFloatPoint way = WayOf(wall);
  wall.Forward = (b.X - a.X) * way.X + (b.Y - a.Y) * way.Y >= 0;
  for (const Stretch& stretch : StretchesOn(piece, wall)) {
    const std::vector<int> vertices = VerticesOf(piece, stretch);
    if (std::find(vertices.begin(), vertices.end(), i1) != vertices.end() &&
        std::find(vertices.begin(), vertices.end(), i2) != vertices.end())
      wall.AlongOneStretch = true;
  }
  return wall;
}

std::optional<std::pair<int, int>> PieceWalls::SameEnds(const CFloatPointArray& piece, const SideWall& side,
                                                        bool alongAWall) const {
  if (side.First == 0 || side.Second == 0 || side.First == side.Second) return std::nullopt;
  // Vertices on one wall only (where another piece's corner meets it) share their
  // names: every pair of the two names is tried.
  std::vector<int> firsts, seconds;
  for (int i = 0; i < piece.GetCount(); ++i) {
    const std::uint32_t name = VertexName(piece, i);
    if (name == side.First) firsts.push_back(i);
    if (name == side.Second) seconds.push_back(i);
  }
  const std::vector<Stretch> stretches = StretchesOn(piece, side);
  for (const int a : firsts)
    for (const int b : seconds) {
      if (a == b) continue;
      if (side.On == SideWall::None) {
        if (!alongAWall) return std::make_pair(a, b);
        const SideWall wall = WallOfSide(piece, a, b, nullptr);
        if (wall.On != SideWall::None && wall.AlongOneStretch) return std::make_pair(a, b);
        continue;
      }
      for (const Stretch& stretch : stretches) {
        const std::vector<int> vertices = VerticesOf(piece, stretch);
        if (std::find(vertices.begin(), vertices.end(), a) != vertices.end() &&
            std::find(vertices.begin(), vertices.end(), b) != vertices.end())
          return std::make_pair(a, b);
      }
    }
  return std::nullopt;
}

std::optional<std::pair<int, int>> PieceWalls::SideOn(const CFloatPointArray& piece, const SideWall& wall,
                                                      double shortest) const {
  std::vector<Stretch> stretches = StretchesOn(piece, wall);
  stretches.erase(
      std::remove_if(stretches.begin(), stretches.end(),
                     [&](const Stretch& s) { return Distance(*piece[s.First], *piece[s.Last]) < shortest; }),
      stretches.end());
  if (stretches.empty()) return std::nullopt;
  // The stretch that has one of the side's ends; else the longest.
  size_t chosen = stretches.size();
  for (size_t k = 0; k < stretches.size() && chosen == stretches.size(); ++k)
    for (const int v : VerticesOf(piece, stretches[k])) {
      const std::uint32_t name = VertexName(piece, v);
      if (name == wall.First || name == wall.Second) {
        chosen = k;
        break;
      }
    }
  if (chosen == stretches.size()) {
    Longest longest;
    for (size_t k = 0; k < stretches.size(); ++k)
      if (longest.Beats(Distance(*piece[stretches[k].First], *piece[stretches[k].Last]),
                        EndsName(piece, stretches[k].First, stretches[k].Last)))
        chosen = k;
  }
  const Stretch& stretch = stretches[chosen];
  const CFloatPoint way = WayOf(wall);
  const CFloatPoint& a = *piece[stretch.First];
  const CFloatPoint& b = *piece[stretch.Last];
  const bool wallsWay = (b.X - a.X) * way.X + (b.Y - a.Y) * way.Y >= 0;
  if (wallsWay == wall.Forward) return std::make_pair(stretch.First, stretch.Last);
  return std::make_pair(stretch.Last, stretch.First);
}

std::pair<int, int> PieceWalls::StandIn(const CFloatPointArray& piece, const CUserPolotno* owner) const {
  std::pair<int, int> best{0, piece.GetCount() > 1 ? 1 : 0};
  Longest longest;
  for (const RingSpan& ring : piece.Rings()) {
    const int n = ring.Count();
    if (n < 3) continue;
    // The wall each edge runs along (none: a cut-out's, or none at all).
    std::vector<const Segment*> walls(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
      const Segment* s = SegmentOf(*piece[ring.First + k], *piece[ring.First + (k + 1) % n], nullptr, owner);
      walls[static_cast<size_t>(k)] = s && !s->CutOut ? s : nullptr;
    }
    const auto same = [&](int k, int l) {
      const Segment* s = walls[static_cast<size_t>(k)];
      const Segment* t = walls[static_cast<size_t>(l)];
      return s && t && s->On == t->On && s->Wall == t->Wall;
    };
    for (int k = 0; k < n; ++k) {
      if (!walls[static_cast<size_t>(k)] || same((k + n - 1) % n, k)) continue;
      int end = k;
      while (same(end, (end + 1) % n) && (end + 1) % n != k) end = (end + 1) % n;
      const int first = ring.First + k;
      const int last = ring.First + (end + 1) % n;
      if (longest.Beats(Distance(*piece[first], *piece[last]), EndsName(piece, first, last))) best = {first, last};
    }
  }
  return best;
}

std::string PieceWalls::Remembered(const SideWall& side, const SideWall* laid) const {
  std::string text;
  if (side.On == SideWall::Ceiling) {
    text = "W" + Hex(side.Wall & kWallBits, 12) + ",";
  } else if (side.On == SideWall::Sheet) {
    if (side.Edge < 0 || side.Edge > 9999) return {};
    text = "S" + Hex(SheetName(side.Owner) & kWallBits, 12) + "," + std::to_string(side.Edge) + ",";
  } else if (side.First != 0 && side.Second != 0) {
    text = "V";
  } else {
    return {};
  }
  text += Hex(side.First, 6) + "," + Hex(side.Second, 6);
  if (side.On != SideWall::None) text += side.Forward ? ",1" : ",0";
  if (laid && laid->First != 0 && laid->Second != 0) text += "," + Hex(laid->First, 6) + "," + Hex(laid->Second, 6);
  return text;
}

std::string PieceWalls::WithLaidEnds(const std::string& text, const SideWall* laid) {
  std::optional<RememberedText> read = Parsed(text);
  if (!read) return text;
  // The side's own part: the parts before the laid ends.
  const size_t own = read->Side.On == SideWall::None ? 2 : read->Side.On == SideWall::Ceiling ? 4 : 5;
  size_t end = 0;
  for (size_t commas = 0; end < text.size(); ++end)
    if (text[end] == ',' && ++commas == own) break;
  std::string kept = text.substr(0, end);
  if (laid && laid->First != 0 && laid->Second != 0) {
    const std::string more = "," + Hex(laid->First, 6) + "," + Hex(laid->Second, 6);
    if (kept.size() + more.size() <= kRememberedLength) kept += more;
  }
  return kept;
}

bool PieceWalls::IsRemembered(const std::string& text) { return text.size() <= kRememberedLength && Parsed(text); }

SideWall PieceWalls::Recalled(const std::string& text, SideWall* laid) const {
  const std::optional<RememberedText> read = Parsed(text);
  if (!read) return {};
  SideWall side = read->Side;
  if (side.On == SideWall::Sheet) {
    const std::uint64_t name = side.Wall;
    side.Wall = 0;
    side.On = SideWall::None;
    for (const auto& [sheet, sheetName] : sheetNames_)
      if ((sheetName & kWallBits) == name) {
        side.On = SideWall::Sheet;
        side.Owner = sheet;
      }
  }
  if (laid) {
    *laid = SideWall();
    laid->First = read->LaidFirst;
    laid->Second = read->LaidSecond;
  }
  return side;
}

}  // namespace quodrel
