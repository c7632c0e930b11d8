#include "cutting/piece_walls.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "geometry/ring_place.h"
#include "geometry/wall_keys.h"

namespace quodrel {

namespace {

// A vertex this close to a wall lies on it: the pieces are the clipper's crossings
// of the sheets with the ceiling, put onto the ceiling's corners, and a shape built
// again from a dragged corner moves its corners on a sheet's edge by some 0.008.
constexpr double kOnWall = 0.01;
// A stretch overlaps the place a side lay when they share this much of the line.
constexpr double kOverlap = 0.01;
// A side of the outline is a facet of a curve when it is at most this long and the
// outline turns at each of its ends by a little (a curve's corners), not by nothing
// (a wall split in two) nor sharply (a corner of the room).
constexpr double kLongestFacet = 60;
constexpr double kSmoothTurn = 35;  // degrees
constexpr double kNoTurn = 0.01;    // degrees
// A wall's name as a text keeps it: 48 bits, so that the text stays within a line
// of the project file.
constexpr std::uint64_t kWallBits = (std::uint64_t{1} << 48) - 1;
// Positions are kept in hundredths of a centimetre, within this many centimetres
// of the origin.
constexpr double kFarthest = 1e9;

bool OnSegment(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  if (p.X < std::fmin(a.X, b.X) - kOnWall || p.X > std::fmax(a.X, b.X) + kOnWall ||
      p.Y < std::fmin(a.Y, b.Y) - kOnWall || p.Y > std::fmax(a.Y, b.Y) + kOnWall)
    return false;
  return DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y) <= kOnWall;
}

double Distance(const CFloatPoint& a, const CFloatPoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// The turn (degrees, 0 to 180) from the direction a->b to the direction b->c.
double TurnAt(const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& c) {
  const double ux = b.X - a.X, uy = b.Y - a.Y, vx = c.X - b.X, vy = c.Y - b.Y;
  const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  if (!(lengths > 0)) return 0;
  return std::acos(std::clamp((ux * vx + uy * vy) / lengths, -1.0, 1.0)) * 180 / M_PI;
}

bool Smooth(double turn) { return turn > kNoTurn && turn < kSmoothTurn; }

std::optional<std::uint64_t> HexOf(const std::string& part, size_t digits) {
  if (part.size() != digits) return std::nullopt;
  for (const char c : part)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  return std::strtoull(part.c_str(), nullptr, 16);
}

std::optional<long long> IntegerOf(const std::string& part) {
  if (part.empty() || part.size() > 13) return std::nullopt;
  for (size_t i = 0; i < part.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(part[i])) && !(i == 0 && part[i] == '-' && part.size() > 1))
      return std::nullopt;
  return std::strtoll(part.c_str(), nullptr, 10);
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

// A text of PieceWalls::Remembered read, the sheet by its place in the list.
//   w<wall, 12 hex digits>,<where>          a wall of the ceiling
//   s<sheet's place>,<edge>,<where>         an edge of a user's sheet
//   p<x>,<y>,<x>,<y>                        a side on neither: its ends, in hundredths
//                                           of a centimetre in the drawing's own frame
//   l<x>,<y>,<x>,<y>                        a side along a straight line several walls
//                                           or sheet edges make up: its ends, so, in
//                                           thousandths (the line runs through them)
// <where> is the side's two ends along the line in hundredths of a centimetre
// ("<from>,<to>"), or only the way it runs ("f" the line's way, "b" against it).
// The older form "W<wall>,<end>,<end>,<0|1>[,<end>,<end>]" keeps a wall and the way
// (its ends were named in a way no longer kept); its other forms are not read.
struct RememberedText {
  SideLine Line;
  int Sheet = -1;
};

std::optional<RememberedText> Parsed(const std::string& text) {
  if (text.size() < 2 || text.size() > PieceWalls::kRememberedLength) return std::nullopt;
  RememberedText read;
  SideLine& line = read.Line;
  const std::vector<std::string> parts = PartsOf(text.substr(1));
  size_t k = 0;
  const auto where = [&]() {
    if (k + 1 == parts.size() && (parts[k] == "f" || parts[k] == "b")) {
      line.Forward = parts[k++] == "f";
      return true;
    }
    if (k + 2 != parts.size()) return false;
    const std::optional<long long> from = IntegerOf(parts[k]);
    const std::optional<long long> to = IntegerOf(parts[k + 1]);
    if (!from || !to || *from == *to) return false;
    k += 2;
    line.Located = true;
    line.From = static_cast<double>(*from) / 100;
    line.To = static_cast<double>(*to) / 100;
    line.Forward = *to > *from;
    return true;
  };
  switch (text[0]) {
    case 'w': {
      const std::optional<std::uint64_t> wall = HexOf(parts[k++], 12);
      if (!wall || !where()) return std::nullopt;
      line.On = SideLine::Ceiling;
      line.Wall = *wall;
      return read;
    }
    case 's': {
      const std::optional<long long> sheet = IntegerOf(parts[k++]);
      const std::optional<long long> edge = k < parts.size() ? IntegerOf(parts[k++]) : std::nullopt;
      if (!sheet || !edge || *sheet < 0 || *sheet > 9999 || *edge < 0 || *edge > 99999 || !where()) return std::nullopt;
      line.On = SideLine::Sheet;
      line.Edge = static_cast<int>(*edge);
      read.Sheet = static_cast<int>(*sheet);
      return read;
    }
    case 'p':
    case 'l': {
      if (parts.size() != 4) return std::nullopt;
      const double unit = text[0] == 'p' ? 100 : 1000;
      double values[4];
      for (size_t i = 0; i < 4; ++i) {
        const std::optional<long long> value = IntegerOf(parts[i]);
        if (!value) return std::nullopt;
        values[i] = static_cast<double>(*value) / unit;
      }
      line.On = text[0] == 'p' ? SideLine::Points : SideLine::Straight;
      line.Located = true;
      line.Ends[0] = CFloatPoint(values[0], values[1]);
      line.Ends[1] = CFloatPoint(values[2], values[3]);
      if (line.On == SideLine::Straight) {
        line.To = Distance(line.Ends[0], line.Ends[1]);
        if (!(line.To > 0)) return std::nullopt;
      }
      return read;
    }
    case 'W': {
      if (parts.size() != 4 && parts.size() != 6) return std::nullopt;
      const std::optional<std::uint64_t> wall = HexOf(parts[0], 12);
      if (!wall || !HexOf(parts[1], 6) || !HexOf(parts[2], 6) || (parts[3] != "0" && parts[3] != "1"))
        return std::nullopt;
      if (parts.size() == 6 && (!HexOf(parts[4], 6) || !HexOf(parts[5], 6))) return std::nullopt;
      line.On = SideLine::Ceiling;
      line.Wall = *wall;
      line.Forward = parts[3] == "1";
      return read;
    }
    default: return std::nullopt;
  }
}

std::string WhereText(const SideLine& line) {
  if (!line.Located) return line.Forward ? "f" : "b";
  const auto hundredths = [](double value) { return std::to_string(std::llround(value * 100)); };
  return hundredths(line.From) + "," + hundredths(line.To);
}

// The longest of the stretches offered, those of one length (to a millionth of a
// centimetre: a turn moves the last digits) told apart by what else is offered, so
// that the choice does not follow the order the pieces' vertices come in.
class Longest {
 public:
  bool Beats(bool preferred, double length, double tie) {
    if (chosen_ && preferred != preferred_) {
      if (!preferred) return false;
    } else if (chosen_ && (length < length_ - kSameLength || (length <= length_ + kSameLength && tie >= tie_))) {
      return false;
    }
    chosen_ = true;
    preferred_ = preferred;
    length_ = length;
    tie_ = tie;
    return true;
  }

 private:
  static constexpr double kSameLength = 1e-6;
  bool chosen_ = false;
  bool preferred_ = false;
  double length_ = 0;
  double tie_ = 0;
};

}  // namespace

bool SideLine::SameLine(const SideLine& other) const {
  if (On != other.On || On == None || On == Points) return false;
  if (On == Ceiling) return Wall == other.Wall;
  if (On == Sheet) return Owner == other.Owner && Edge == other.Edge;
  // Straight: the other's ends lie on this line.
  const double length = Distance(Ends[0], Ends[1]);
  if (!(length > 0)) return false;
  for (const CFloatPoint& p : other.Ends)
    if (std::fabs((p.X - Ends[0].X) * (Ends[1].Y - Ends[0].Y) - (p.Y - Ends[0].Y) * (Ends[1].X - Ends[0].X)) / length >
        kOnWall)
      return false;
  return true;
}

bool PieceWalls::Course::Holds(const CFloatPoint& p) const {
  if (Straight) return Straight->Off(p) <= kOnWall;
  return std::any_of(Walls.begin(), Walls.end(), [&p](const Segment* s) { return OnSegment(p, s->A, s->B); });
}

bool PieceWalls::Course::HoldsBoth(const CFloatPoint& a, const CFloatPoint& b) const {
  if (Straight) return Holds(a) && Holds(b);
  return std::any_of(Walls.begin(), Walls.end(),
                     [&](const Segment* s) { return OnSegment(a, s->A, s->B) && OnSegment(b, s->A, s->B); });
}

PieceWalls::Course PieceWalls::CourseOf(const SideLine& line, const Frame& frame) const {
  Course course;
  if (line.On == SideLine::Straight)
    course.Straight = &frame;
  else
    course.Walls = SegmentsOf(line);
  return course;
}

PieceWalls::PieceWalls(const CPointArray& ceiling, const std::vector<Sheet>& sheets, double direction)
    : sheets_(sheets), direction_(direction) {
  // The edge of a ring from its corner i to the next.
  const auto edge = [](const CPointArray& ring, int i, SideLine::Kind on) {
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
      Segment s = edge(ring, i, SideLine::Ceiling);
      // A ceiling the shapes did not name: its walls by their places in it.
      const std::uint64_t named = ring[i]->Wall;
      s.Wall = (named != 0 ? named
                           : KeyHash().Add(static_cast<std::uint64_t>(r)).Add(static_cast<std::uint64_t>(i)).Value()) &
               kWallBits;
      s.CutOut = cutOut;
      if (!cutOut && Distance(s.A, s.B) <= kLongestFacet) {
        const CPoint& before = *ring[(i + n - 1) % n];
        const CPoint& after = *ring[(i + 2) % n];
        s.Facet = Smooth(TurnAt(CFloatPoint(before.X, before.Y), s.A, s.B)) &&
                  Smooth(TurnAt(s.A, s.B, CFloatPoint(after.X, after.Y)));
      }
      segments_.push_back(s);
    }
  };
  addRing(ceiling, 0, false);
  int r = 0;
  for (const CPointArray* inner : *ceiling.InnerContours) addRing(*inner, ++r, true);

  for (const Sheet& sheet : sheets) {
    if (!sheet.Owner || !sheet.Polygon) continue;
    const CPointArray& polygon = *sheet.Polygon;
    for (int e = 0; e < polygon.GetCount(); ++e) {
      Segment s = edge(polygon, e, SideLine::Sheet);
      s.Owner = sheet.Owner;
      s.Edge = e;
      segments_.push_back(s);
    }
  }
}

int PieceWalls::IndexOf(const CUserPolotno* owner) const {
  for (const Sheet& sheet : sheets_)
    if (sheet.Owner == owner) return sheet.Index;
  return -1;
}

const CUserPolotno* PieceWalls::OwnerAt(int index) const {
  for (const Sheet& sheet : sheets_)
    if (sheet.Index == index) return sheet.Owner;
  return nullptr;
}

bool PieceWalls::Holds(const Segment& s, const SideLine& line) const {
  if (s.On != line.On) return false;
  if (line.On == SideLine::Ceiling) return s.Wall == (line.Wall & kWallBits);
  return line.On == SideLine::Sheet && s.Owner == line.Owner && s.Edge == line.Edge;
}

const PieceWalls::Segment* PieceWalls::SegmentOf(const CFloatPoint& a, const CFloatPoint& b, const SideLine* line,
                                                 const CUserPolotno* owner) const {
  const auto holdsBoth = [&](const Segment& s) {
    return (!line || Holds(s, *line)) && OnSegment(a, s.A, s.B) && OnSegment(b, s.A, s.B);
  };
  for (const Segment& s : segments_)
    if (s.On == SideLine::Ceiling && holdsBoth(s)) return &s;
  for (const Segment& s : segments_)
    if (s.On == SideLine::Sheet && s.Owner == owner && holdsBoth(s)) return &s;
  for (const Segment& s : segments_)
    if (s.On == SideLine::Sheet && s.Owner != owner && holdsBoth(s)) return &s;
  return nullptr;
}

std::optional<PieceWalls::Frame> PieceWalls::FrameOf(const SideLine& line) const {
  std::optional<Frame> frame;
  if (line.On == SideLine::Straight) {
    // From its first end, as the drawing lies now.
    CFloatPoint a = line.Ends[0], b = line.Ends[1];
    if (direction_ != 0) {
      a.Rotate(direction_, false);
      b.Rotate(direction_, false);
    }
    const double length = Distance(a, b);
    if (length > 0) frame = Frame{CFloatPoint((b.X - a.X) / length, (b.Y - a.Y) / length), a};
    return frame;
  }
  for (const Segment& s : segments_)
    if (Holds(s, line)) {
      const double length = Distance(s.A, s.B);
      if (!frame && length > 0) {
        frame = Frame{CFloatPoint((s.B.X - s.A.X) / length, (s.B.Y - s.A.Y) / length), s.A};
        frame->Anchor = s.A;
      }
    }
  if (!frame) return frame;
  for (const Segment& s : segments_)
    if (Holds(s, line))
      for (const CFloatPoint& end : {s.A, s.B})
        if (frame->Along(end) < 0) frame->Anchor = end;
  return frame;
}

std::vector<SideLine> PieceWalls::LinesOfSide(const CFloatPointArray& piece, int i1, int i2,
                                              const CUserPolotno* owner) const {
  std::vector<SideLine> lines;
  if (i1 < 0 || i2 < 0 || i1 == i2 || i1 >= piece.GetCount() || i2 >= piece.GetCount()) return lines;
  const CFloatPoint& a = *piece[i1];
  const CFloatPoint& b = *piece[i2];
  if (!(Distance(a, b) > kOnWall)) return lines;
  const auto add = [&](const Segment& s) {
    SideLine line;
    line.On = s.On;
    line.Wall = s.Wall;
    line.Owner = s.Owner;
    line.Edge = s.Edge;
    for (const SideLine& known : lines)
      if (known.SameLine(line)) return;
    const std::optional<Frame> frame = FrameOf(line);
    if (!frame) return;
    line.Located = true;
    line.From = frame->Along(a);
    line.To = frame->Along(b);
    line.Forward = line.To >= line.From;
    lines.push_back(line);
  };
  const auto inOrder = [&](const std::function<bool(const Segment&)>& holds) {
    for (const Segment& s : segments_)
      if (s.On == SideLine::Ceiling && holds(s)) add(s);
    for (const Segment& s : segments_)
      if (s.On == SideLine::Sheet && s.Owner == owner && holds(s)) add(s);
    for (const Segment& s : segments_)
      if (s.On == SideLine::Sheet && s.Owner != owner && holds(s)) add(s);
  };
  inOrder([&](const Segment& s) { return OnSegment(a, s.A, s.B) && OnSegment(b, s.A, s.B); });
  if (lines.empty() && !SegmentsAlong(a, b).empty()) {
    SideLine line = EndsOfSide(piece, i1, i2);
    line.On = SideLine::Straight;
    line.From = 0;
    line.To = Distance(a, b);
    lines.push_back(line);
  }
  // A wall a hair off the sheet's edge the side lies on, or a sheet's edge a hair
  // off its wall.
  bool onWall = false, onEdge = false;
  for (const SideLine& line : lines) {
    onWall = onWall || line.On == SideLine::Ceiling;
    onEdge = onEdge || line.On == SideLine::Sheet;
  }
  const double length = Distance(a, b);
  const double parallel = std::sin(kNearlyParallel * M_PI / 180);
  inOrder([&](const Segment& s) {
    if (!(s.On == SideLine::Ceiling ? onEdge : onWall)) return false;
    const double sx = s.B.X - s.A.X, sy = s.B.Y - s.A.Y;
    const double across = std::fabs((b.X - a.X) * sy - (b.Y - a.Y) * sx) / (length * std::hypot(sx, sy));
    return across <= parallel && DistanceToSegment(a.X, a.Y, s.A.X, s.A.Y, s.B.X, s.B.Y) <= kNearlyOn &&
           DistanceToSegment(b.X, b.Y, s.A.X, s.A.Y, s.B.X, s.B.Y) <= kNearlyOn;
  });
  return lines;
}

std::vector<const PieceWalls::Segment*> PieceWalls::SegmentsAlong(const CFloatPoint& a, const CFloatPoint& b) const {
  std::vector<const Segment*> along;
  const double length = Distance(a, b);
  if (!(length > kOnWall)) return along;
  const Frame frame{CFloatPoint((b.X - a.X) / length, (b.Y - a.Y) / length), a};
  std::vector<std::pair<double, double>> spans;
  for (const Segment& s : segments_) {
    if (!(frame.Off(s.A) <= kOnWall && frame.Off(s.B) <= kOnWall)) continue;
    const double low = std::fmin(frame.Along(s.A), frame.Along(s.B));
    const double high = std::fmax(frame.Along(s.A), frame.Along(s.B));
    if (high - low > kOnWall && high > kOnWall && low < length - kOnWall) {
      spans.emplace_back(low, high);
      along.push_back(&s);
    }
  }
  std::sort(spans.begin(), spans.end());
  double reached = 0;
  for (const auto& [low, high] : spans) {
    if (low > reached + kOnWall) break;
    reached = std::fmax(reached, high);
  }
  if (reached < length - kOnWall) along.clear();
  return along;
}

std::vector<const PieceWalls::Segment*> PieceWalls::SegmentsOf(const SideLine& line) const {
  std::vector<const Segment*> walls;
  for (const Segment& s : segments_)
    if (Holds(s, line)) walls.push_back(&s);
  return walls;
}

std::vector<PieceWalls::Stretch> PieceWalls::StretchesOn(const CFloatPointArray& piece, const SideLine& line,
                                                         const Frame& frame) const {
  std::vector<Stretch> stretches;
  const Course course = CourseOf(line, frame);
  if (course.Walls.empty() && !course.Straight) return stretches;
  const auto along = [&](const CFloatPoint& a, const CFloatPoint& b) { return course.HoldsBoth(a, b); };
  for (const RingSpan& ring : piece.Rings()) {
    const int n = ring.Count();
    if (n < 3) continue;
    std::vector<bool> on(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
      on[static_cast<size_t>(k)] = along(*piece[ring.First + k], *piece[ring.First + (k + 1) % n]);
    for (int k = 0; k < n; ++k) {
      // A stretch starts at an edge along the line after one that is not.
      if (!on[static_cast<size_t>(k)] || on[static_cast<size_t>((k + n - 1) % n)]) continue;
      Stretch stretch;
      stretch.Vertices.push_back(ring.First + k);
      for (int end = k; on[static_cast<size_t>(end)]; end = (end + 1) % n) {
        stretch.Vertices.push_back(ring.First + (end + 1) % n);
        if ((end + 1) % n == k) break;
      }
      stretch.Low = stretch.High = frame.Along(*piece[stretch.Vertices.front()]);
      for (const int v : stretch.Vertices) {
        const double t = frame.Along(*piece[v]);
        stretch.Low = std::fmin(stretch.Low, t);
        stretch.High = std::fmax(stretch.High, t);
      }
      // A vertex the clipper gave twice makes an edge of no length: no side.
      if (stretch.High - stretch.Low > kOnWall) stretches.push_back(std::move(stretch));
    }
  }
  return stretches;
}

SideLine PieceWalls::EndsOfSide(const CFloatPointArray& piece, int i1, int i2) const {
  SideLine line;
  if (i1 < 0 || i2 < 0 || i1 == i2 || i1 >= piece.GetCount() || i2 >= piece.GetCount()) return line;
  line.On = SideLine::Points;
  line.Located = true;
  line.Ends[0] = *piece[i1];
  line.Ends[1] = *piece[i2];
  for (CFloatPoint& end : line.Ends) {
    end.Name.clear();
    if (direction_ != 0) end.Rotate(-direction_, false);
  }
  return line;
}

std::optional<PieceWalls::OnLine> PieceWalls::SideAtEnds(const CFloatPointArray& piece, const SideLine& line) const {
  // A vertex this close to a remembered end is that end.
  constexpr double kAtEnd = 0.05;
  int found[2] = {-1, -1};
  for (int e = 0; e < 2; ++e) {
    CFloatPoint end = line.Ends[e];
    if (direction_ != 0) end.Rotate(direction_, false);
    double nearest = kAtEnd;
    for (int i = 0; i < piece.GetCount(); ++i) {
      const double d = Distance(*piece[i], end);
      if (d <= nearest && i != found[0]) {
        nearest = d;
        found[e] = i;
      }
    }
  }
  if (found[0] < 0 || found[1] < 0 || found[0] == found[1]) return std::nullopt;
  OnLine on;
  on.Side = {found[0], found[1]};
  on.Overlaps = on.Exact = true;
  on.Shared = Distance(*piece[found[0]], *piece[found[1]]);
  return on;
}

std::optional<PieceWalls::OnLine> PieceWalls::SideOn(const CFloatPointArray& piece, const SideLine& line,
                                                     double shortest) const {
  if (line.On == SideLine::None) return std::nullopt;
  if (line.On == SideLine::Points) return SideAtEnds(piece, line);
  const std::optional<Frame> frame = FrameOf(line);
  if (!frame) return std::nullopt;
  std::vector<Stretch> stretches = StretchesOn(piece, line, *frame);
  stretches.erase(
      std::remove_if(stretches.begin(), stretches.end(), [&](const Stretch& s) { return s.High - s.Low < shortest; }),
      stretches.end());
  if (stretches.empty()) return std::nullopt;
  const double low = std::fmin(line.From, line.To), high = std::fmax(line.From, line.To);
  // The stretch: the one that overlaps the place most; else the nearest to it, the
  // longer of two as near; for a line not located the longest.
  const Stretch* chosen = nullptr;
  bool overlaps = false;
  double best = 0;
  double shared = 0;
  for (const Stretch& s : stretches) {
    const double length = s.High - s.Low;
    double score;  // greater is better
    bool over = false;
    if (!line.Located) {
      score = length;
    } else {
      const double common = std::fmin(s.High, high) - std::fmax(s.Low, low);
      over = common > kOverlap;
      score = over ? common : -std::fmax(s.Low - high, low - s.High);
    }
    const bool better =
        !chosen || (over && !overlaps) ||
        (over == overlaps &&
         (score > best + 1e-9 ||
          (score >= best - 1e-9 && (length > chosen->High - chosen->Low + 1e-9 ||
                                    (length >= chosen->High - chosen->Low - 1e-9 && s.Low < chosen->Low)))));
    if (better) {
      chosen = &s;
      overlaps = over;
      best = score;
      shared = over ? score : 0;
    }
  }
  // A vertex this close along the line to where an end lay is that end.
  constexpr double kAtEnd = 0.05;
  // Its vertices by their places along the line; where the side lay over several
  // stretches (a sheet or a notch between them), the vertices of every stretch it
  // overlaps and those on the line between, so that it keeps its two ends.
  std::vector<std::pair<double, int>> places;
  for (const Stretch& s : stretches)
    if (&s == chosen || (overlaps && std::fmin(s.High, high) - std::fmax(s.Low, low) > kOverlap))
      for (const int v : s.Vertices) places.emplace_back(frame->Along(*piece[v]), v);
  if (overlaps) {
    const Course course = CourseOf(line, *frame);
    const auto onWall = [&course](const CFloatPoint& p) { return course.Holds(p); };
    for (int v = 0; v < piece.GetCount(); ++v) {
      const double t = frame->Along(*piece[v]);
      if (t >= low - kAtEnd && t <= high + kAtEnd && onWall(*piece[v]) &&
          std::none_of(places.begin(), places.end(), [v](const std::pair<double, int>& p) { return p.second == v; }))
        places.emplace_back(t, v);
    }
  }
  std::stable_sort(places.begin(), places.end(),
                   [](const std::pair<double, int>& a, const std::pair<double, int>& b) { return a.first < b.first; });
  size_t lo = 0, hi = places.size() - 1;
  if (overlaps) {
    // The vertices nearest the side's two ends, of some length apart.
    const auto nearest = [&](double t) {
      size_t at = 0;
      for (size_t k = 1; k < places.size(); ++k)
        if (std::fabs(places[k].first - t) < std::fabs(places[at].first - t)) at = k;
      return at;
    };
    lo = nearest(low);
    hi = nearest(high);
    while (hi < places.size() - 1 && places[hi].first - places[lo].first <= kOnWall) ++hi;
    while (lo > 0 && places[hi].first - places[lo].first <= kOnWall) --lo;
  }
  // Of the vertices at one place along the line (an edge of next to no length across
  // it), the one on the line: a side from the other would run askew.
  const auto onTheLine = [&](size_t at) {
    size_t best = at;
    for (size_t k = 0; k < places.size(); ++k)
      if (std::fabs(places[k].first - places[at].first) <= kOnWall / 2 &&
          frame->Off(*piece[places[k].second]) < frame->Off(*piece[places[best].second]) - 1e-9)
        best = k;
    return best;
  };
  lo = onTheLine(lo);
  hi = onTheLine(hi);
  OnLine found;
  found.Overlaps = overlaps;
  found.Shared = shared;
  found.Exact = overlaps && std::fabs(places[lo].first - low) <= kAtEnd && std::fabs(places[hi].first - high) <= kAtEnd;
  found.Side = line.Forward ? std::make_pair(places[lo].second, places[hi].second)
                            : std::make_pair(places[hi].second, places[lo].second);
  return found;
}

std::pair<int, int> PieceWalls::StandIn(const CFloatPointArray& piece, const CUserPolotno* owner) const {
  // Without a stretch on a wall or an edge: its first edge of some length (past a
  // vertex the clipper doubled).
  std::pair<int, int> best{0, piece.GetCount() > 1 ? 1 : 0};
  for (int i = 0; i + 1 < piece.GetCount(); ++i)
    if (Distance(*piece[i], *piece[i + 1]) > kOnWall) {
      best = {i, i + 1};
      break;
    }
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
      return s && t && s->On == t->On && s->Wall == t->Wall && s->Owner == t->Owner && s->Edge == t->Edge;
    };
    for (int k = 0; k < n; ++k) {
      const Segment* s = walls[static_cast<size_t>(k)];
      if (!s || same((k + n - 1) % n, k)) continue;
      int end = k;
      while (same(end, (end + 1) % n) && (end + 1) % n != k) end = (end + 1) % n;
      const int first = ring.First + k;
      const int last = ring.First + (end + 1) % n;
      // Of stretches of one length: one on a wall of the ceiling, then the one
      // farther along its line (the same whichever way the drawing is turned).
      const double length = Distance(*piece[first], *piece[last]);
      const double wall = Distance(s->A, s->B);
      const Frame frame{wall > 0 ? CFloatPoint((s->B.X - s->A.X) / wall, (s->B.Y - s->A.Y) / wall) : CFloatPoint(1, 0),
                        s->A};
      const double tie = (s->On == SideLine::Sheet ? 2 * kFarthest : 0) -
                         std::fmax(frame.Along(*piece[first]), frame.Along(*piece[last]));
      if (length > kOnWall && longest.Beats(!s->Facet, length, tie)) best = {first, last};
    }
  }
  return best;
}

std::string PieceWalls::Remembered(const SideLine& line) const {
  if (line.On != SideLine::Points && line.On != SideLine::Straight && line.Located &&
      !(std::fabs(line.From) < kFarthest && std::fabs(line.To) < kFarthest &&
        std::llround(line.From * 100) != std::llround(line.To * 100)))
    return {};
  std::string text;
  if (line.On == SideLine::Points || line.On == SideLine::Straight) {
    // A straight line runs on past its ends: they are kept to a thousandth, so that
    // the vertices along it well beyond them still lie on it.
    const double unit = line.On == SideLine::Points ? 100 : 1000;
    for (const CFloatPoint& end : line.Ends)
      if (!(std::fabs(end.X) < kFarthest * 100 / unit && std::fabs(end.Y) < kFarthest * 100 / unit)) return {};
    const auto number = [unit](double value) { return std::to_string(std::llround(value * unit)); };
    text = std::string(line.On == SideLine::Points ? "p" : "l") + number(line.Ends[0].X) + "," +
           number(line.Ends[0].Y) + "," + number(line.Ends[1].X) + "," + number(line.Ends[1].Y);
  } else if (line.On == SideLine::Ceiling) {
    text = "w" + Hex(line.Wall & kWallBits, 12) + "," + WhereText(line);
  } else if (line.On == SideLine::Sheet) {
    const int index = IndexOf(line.Owner);
    if (index < 0 || line.Edge < 0) return {};
    text = "s" + std::to_string(index) + "," + std::to_string(line.Edge) + "," + WhereText(line);
  }
  // Room for the mark of a copy.
  return text.size() < kRememberedLength ? text : std::string();
}

SideLine PieceWalls::Recalled(const std::string& text) const {
  std::optional<RememberedText> read = Parsed(text);
  if (!read) return {};
  SideLine line = read->Line;
  if (line.On == SideLine::Sheet) {
    line.Owner = OwnerAt(read->Sheet);
    if (!line.Owner) return {};
  }
  return line;
}

std::vector<std::string> PieceWalls::SidesOf(const std::string& text) {
  std::vector<std::string> sides;
  const std::string rest = WithoutCopyMark(text);
  size_t from = 0;
  while (from < rest.size()) {
    size_t end = rest.find(kSidesApart, from);
    if (end == std::string::npos) end = rest.size();
    sides.push_back(rest.substr(from, end - from));
    from = end + 1;
  }
  return sides;
}

bool PieceWalls::IsRemembered(const std::string& text) {
  if (text.size() > kRememberedLength) return false;
  for (const std::string& side : SidesOf(text))
    if (!Parsed(side)) return false;
  return !text.empty() && (IsCopy(text) || !SidesOf(text).empty());
}

std::string PieceWalls::TextOf(const std::vector<std::string>& sides, bool copy) {
  size_t first = 0;
  const auto text = [&]() {
    std::string joined = copy ? std::string(1, kCopyMark) : std::string();
    for (size_t i = first; i < sides.size(); ++i) joined += (i > first ? std::string(1, kSidesApart) : "") + sides[i];
    return joined;
  };
  std::string joined = text();
  while (joined.size() > kRememberedLength && first < sides.size()) {
    ++first;
    joined = text();
  }
  return joined;
}

std::string PieceWalls::WithSheetMoved(const std::string& text, const std::function<int(int)>& moved) {
  std::vector<std::string> kept;
  for (const std::string& side : SidesOf(text)) {
    const std::optional<RememberedText> read = Parsed(side);
    std::string now = side;
    if (read && read->Line.On == SideLine::Sheet) {
      const int index = moved(read->Sheet);
      if (index < 0) continue;
      now = "s" + std::to_string(index) + side.substr(side.find(','));
    }
    kept.push_back(now);
  }
  return TextOf(kept, IsCopy(text));
}

}  // namespace quodrel
