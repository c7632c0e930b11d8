#include "edit_keeps_sheets.h"

#include <algorithm>
#include <cmath>

#include "clipper1_cover.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "model/ceiling_document.h"
#include "geometry/ring_place.h"
#include "geometry/shared_functions.h"

namespace quodrel::test {

namespace {

constexpr double kReach = 0.5;        // cm: a piece this close to the change is reached
constexpr double kStripMoves = 0.05;  // cm a strip may move by

CFloatPointArray Copy(const CFloatPointArray& piece) {
  CFloatPointArray copy;
  for (const CFloatPoint* p : piece) copy.AddPointCopy(*p, false);
  return copy;
}

CFloatPointArrayArray StripsOf(const CFloatPointArray& piece, const CVectorShov& record, int typeCalcUsadca) {
  int next = 10000;
  LaidPiece laid = LayPiece(piece, record, typeCalcUsadca, next);
  CFloatPointArrayArray strips;
  strips.AppendAll(laid.Strips);
  return strips;
}

double Perimeter(const ClipperLib::Paths& runs) {
  double length = 0;
  for (const ClipperLib::Path& run : runs)
    for (size_t i = 0; i < run.size(); ++i) {
      const ClipperLib::IntPoint& a = run[i];
      const ClipperLib::IntPoint& b = run[(i + 1) % run.size()];
      length += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y)) / kClipper1Scale;
    }
  return length;
}

// The two lie on each other but for a band of `apart` cm along their outlines.
bool Alike(const CFloatPointArray& a, const CFloatPointArray& b, double apart) {
  const ClipperLib::Paths ra = Clipper1Runs(a);
  const ClipperLib::Paths rb = Clipper1Runs(b);
  const double xor_ = Clipper1Area(Clipper1Combine(ClipperLib::ctXor, Clipper1Region(ra), Clipper1Region(rb)));
  return xor_ <= apart * std::max(Perimeter(ra), Perimeter(rb)) + 0.01;
}

ClipperLib::Paths Grown(const ClipperLib::Paths& region, double by) {
  ClipperLib::ClipperOffset offset;
  offset.AddPaths(region, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths grown;
  offset.Execute(grown, by * kClipper1Scale);
  return grown;
}

ClipperLib::Paths CutLinesOf(const CPointArray& contour) {
  ClipperLib::Paths lines;
  for (const CPointArray* inner : *contour.InnerContours) {
    if (inner->GetCount() >= 3) continue;
    lines.emplace_back();
    for (const CPoint* c : *inner) lines.back().push_back(Clipper1Point(c->X, c->Y));
  }
  return lines;
}

// The slits of one that the other lacks, grown by `by` cm.
ClipperLib::Paths NewCutLines(const ClipperLib::Paths& from, const ClipperLib::Paths& to, double by) {
  ClipperLib::ClipperOffset offset;
  for (const ClipperLib::Path& line : to)
    if (std::find(from.begin(), from.end(), line) == from.end())
      offset.AddPath(line, ClipperLib::jtMiter, ClipperLib::etOpenSquare);
  ClipperLib::Paths grown;
  offset.Execute(grown, by * kClipper1Scale);
  return grown;
}

ClipperLib::Path CornersOf(const CPointArray& contour) {
  ClipperLib::Path corners;
  for (const CPoint* c : contour) corners.push_back(Clipper1Point(c->X, c->Y));
  for (const CPointArray* inner : *contour.InnerContours)
    for (const CPoint* c : *inner) corners.push_back(Clipper1Point(c->X, c->Y));
  return corners;
}

// Squares of `by` cm round the corners of one that the other lacks.
ClipperLib::Paths NewCorners(const ClipperLib::Path& from, const ClipperLib::Path& to, double by) {
  ClipperLib::Paths squares;
  const ClipperLib::cInt d = std::llround(by * kClipper1Scale);
  for (const ClipperLib::IntPoint& c : to)
    if (std::find(from.begin(), from.end(), c) == from.end())
      squares.push_back({{c.X - d, c.Y - d}, {c.X + d, c.Y - d}, {c.X + d, c.Y + d}, {c.X - d, c.Y + d}});
  return squares;
}

std::string Area(double cm2) { return std::to_string(std::lround(cm2)) + " cm²"; }

}  // namespace

SheetsBeforeEdit SheetsBeforeEditOf(const CeilingDocument& d, int typeCalcUsadca) {
  SheetsBeforeEdit before;
  before.Ceiling = Clipper1Region(Clipper1Runs(*d.ResultContour));
  before.CutLines = CutLinesOf(*d.ResultContour);
  before.Corners = CornersOf(*d.ResultContour);
  for (int i = 0; i < d.UserPolotna->GetCount(); ++i) {
    const CUserPolotno& sheet = *(*d.UserPolotna)[i];
    before.Polygons.emplace_back();
    if (!sheet.IsRemainder)
      for (const CPoint* corner : *sheet.Contour) before.Polygons.back().emplace_back(corner->X, corner->Y);
    for (int j = 0; j < sheet.Pieces->GetCount() && j < sheet.Shovs->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet.Pieces)[j];
      before.Pieces.push_back({i, Copy(piece), StripsOf(piece, *(*sheet.Shovs)[j], typeCalcUsadca)});
    }
  }
  return before;
}

std::string EditChanges(const SheetsBeforeEdit& before, const CeilingDocument& after, int typeCalcUsadca,
                        int& untouched) {
  std::string failures;
  const CUserPolotnoArray& sheets = *after.UserPolotna;
  for (int i = 0; i < sheets.GetCount() && static_cast<size_t>(i) < before.Polygons.size(); ++i) {
    const std::vector<CFloatPoint>& was = before.Polygons[static_cast<size_t>(i)];
    if (was.empty()) continue;
    const CPointArray& now = *sheets[i]->Contour;
    bool same = now.GetCount() == static_cast<int>(was.size());
    for (int k = 0; same && k < now.GetCount(); ++k)
      same = std::fabs(now[k]->X - was[static_cast<size_t>(k)].X) < 1e-6 &&
             std::fabs(now[k]->Y - was[static_cast<size_t>(k)].Y) < 1e-6;
    if (!same) failures += "sheet " + std::to_string(i + 1) + " moved; ";
  }
  const ClipperLib::Paths cutLines = CutLinesOf(*after.ResultContour);
  const ClipperLib::Path corners = CornersOf(*after.ResultContour);
  const ClipperLib::Paths changed = Clipper1Union(
      {Grown(Clipper1Combine(ClipperLib::ctXor, before.Ceiling, Clipper1Region(Clipper1Runs(*after.ResultContour))),
             kReach),
       NewCutLines(before.CutLines, cutLines, kReach), NewCutLines(cutLines, before.CutLines, kReach),
       NewCorners(before.Corners, corners, kReach), NewCorners(corners, before.Corners, kReach)});
  for (const SheetsBeforeEdit::Piece& piece : before.Pieces) {
    const ClipperLib::Paths region = Clipper1Region(Clipper1Runs(piece.Outline));
    if (Clipper1Area(Clipper1Combine(ClipperLib::ctIntersection, region, changed)) > 0) continue;
    ++untouched;
    const std::string where =
        "sheet " + std::to_string(piece.Sheet + 1) + ", the piece of " + Area(piece.Outline.Area(true)) + ": ";
    if (piece.Sheet >= sheets.GetCount()) {
      failures += where + "its sheet is gone; ";
      continue;
    }
    const CUserPolotno& sheet = *sheets[piece.Sheet];
    int j = 0;
    while (j < sheet.Pieces->GetCount() && !Alike(piece.Outline, *(*sheet.Pieces)[j], kStripMoves)) ++j;
    if (j == sheet.Pieces->GetCount() || j >= sheet.Shovs->GetCount()) {
      failures += where + "gone; ";
      continue;
    }
    const CFloatPointArrayArray strips = StripsOf(*(*sheet.Pieces)[j], *(*sheet.Shovs)[j], typeCalcUsadca);
    if (strips.GetCount() != piece.Strips.GetCount()) {
      failures +=
          where + std::to_string(strips.GetCount()) + " strips for " + std::to_string(piece.Strips.GetCount()) + "; ";
      continue;
    }
    std::vector<bool> taken(static_cast<size_t>(strips.GetCount()), false);
    for (const CFloatPointArray* strip : piece.Strips) {
      int k = 0;
      while (k < strips.GetCount() && (taken[static_cast<size_t>(k)] || !Alike(*strip, *strips[k], kStripMoves))) ++k;
      if (k == strips.GetCount()) {
        failures += where + "its strip of " + Area(strip->Area(true)) + " moved; ";
        break;
      }
      taken[static_cast<size_t>(k)] = true;
    }
  }
  return failures;
}

namespace {

constexpr double kOnWall = 0.01;  // cm
// Degrees the strips may turn by more than their wall (offsets of the side's ends
// lay them from points on the walls beside).
constexpr double kStripsTurn = 15;

bool On(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  return DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y) <= kOnWall;
}

// The rings of the ceiling (outline, then inner contours of three corners or more)
// and the polygons of the user's sheets.
std::vector<const CPointArray*> CeilingRings(const CeilingDocument& d) {
  std::vector<const CPointArray*> rings{d.ResultContour.get()};
  for (const CPointArray* inner : *d.ResultContour->InnerContours)
    if (inner->GetCount() >= 3) rings.push_back(inner);
  return rings;
}

// The ends of the wall, none when it is none.
bool EndsOf(const CeilingDocument& d, const SidesBeforeDrag::Wall& wall, CFloatPoint& a, CFloatPoint& b) {
  if (wall.Edge < 0) return false;
  const CPointArray* ring = nullptr;
  if (wall.Sheet < 0) {
    const std::vector<const CPointArray*> rings = CeilingRings(d);
    if (wall.Ring >= static_cast<int>(rings.size())) return false;
    ring = rings[static_cast<size_t>(wall.Ring)];
  } else {
    if (wall.Sheet >= d.UserPolotna->GetCount()) return false;
    ring = (*d.UserPolotna)[wall.Sheet]->Contour.get();
  }
  if (wall.Edge >= ring->GetCount()) return false;
  a = CFloatPoint((*ring)[wall.Edge]->X, (*ring)[wall.Edge]->Y);
  b = CFloatPoint(ring->NextCyclic(wall.Edge)->X, ring->NextCyclic(wall.Edge)->Y);
  return true;
}

// The wall or sheet edge that holds both points: the ceiling's first.
SidesBeforeDrag::Wall WallHolding(const CeilingDocument& d, const CFloatPoint& p, const CFloatPoint& q) {
  const std::vector<const CPointArray*> rings = CeilingRings(d);
  for (size_t r = 0; r < rings.size(); ++r)
    for (int e = 0; e < rings[r]->GetCount(); ++e) {
      const CFloatPoint a((*rings[r])[e]->X, (*rings[r])[e]->Y);
      const CFloatPoint b(rings[r]->NextCyclic(e)->X, rings[r]->NextCyclic(e)->Y);
      if (On(p, a, b) && On(q, a, b)) return {-1, static_cast<int>(r), e};
    }
  for (int s = 0; s < d.UserPolotna->GetCount(); ++s) {
    const CUserPolotno& sheet = *(*d.UserPolotna)[s];
    if (sheet.IsRemainder) continue;
    for (int e = 0; e < sheet.Contour->GetCount(); ++e) {
      const CFloatPoint a((*sheet.Contour)[e]->X, (*sheet.Contour)[e]->Y);
      const CFloatPoint b(sheet.Contour->NextCyclic(e)->X, sheet.Contour->NextCyclic(e)->Y);
      if (On(p, a, b) && On(q, a, b)) return {s, 0, e};
    }
  }
  return {};
}

// The side's two ends lie on the segment from a to b, within `near` cm (a side on
// a wall that another wall or sheet edge overlaps lies on both).
bool SideOnSegment(const CFloatPointArray& piece, const CVectorShov& record, const CFloatPoint& a, const CFloatPoint& b,
                   double near = kOnWall) {
  std::string first, second;
  SplitLineName(record.LineRaskroy, first, second);
  const int i = piece.IndexOfName(first), j = piece.IndexOfName(second);
  const auto on = [&](const CFloatPoint& p) { return DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y) <= near; };
  return i >= 0 && j >= 0 && i != j && on(*piece[i]) && on(*piece[j]);
}

SidesBeforeDrag::Wall WallOfSide(const CeilingDocument& d, const CFloatPointArray& piece, const CVectorShov& record) {
  std::string first, second;
  SplitLineName(record.LineRaskroy, first, second);
  const int i = piece.IndexOfName(first), j = piece.IndexOfName(second);
  if (i < 0 || j < 0) return {};
  return WallHolding(d, *piece[i], *piece[j]);
}

// The edge of the piece's own sheet that holds both ends of its side (Edge -1: none).
SidesBeforeDrag::Wall OwnEdgeOfSide(const CeilingDocument& d, int s, const CFloatPointArray& piece,
                                    const CVectorShov& record) {
  std::string first, second;
  SplitLineName(record.LineRaskroy, first, second);
  const int i = piece.IndexOfName(first), j = piece.IndexOfName(second);
  const CUserPolotno& sheet = *(*d.UserPolotna)[s];
  if (i < 0 || j < 0 || sheet.IsRemainder) return {};
  for (int e = 0; e < sheet.Contour->GetCount(); ++e) {
    const CFloatPoint a((*sheet.Contour)[e]->X, (*sheet.Contour)[e]->Y);
    const CFloatPoint b(sheet.Contour->NextCyclic(e)->X, sheet.Contour->NextCyclic(e)->Y);
    if (On(*piece[i], a, b) && On(*piece[j], a, b)) return {s, 0, e};
  }
  return {};
}

// Some edge of the piece runs along the segment from a to b.
bool RunsAlong(const CFloatPointArray& piece, const CFloatPoint& a, const CFloatPoint& b) {
  for (const RingSpan& ring : piece.Rings())
    for (int i = ring.First; i < ring.End; ++i)
      if (On(*piece[i], a, b) && On(*piece[i + 1 < ring.End ? i + 1 : ring.First], a, b) &&
          std::hypot(piece[i]->X - piece[i + 1 < ring.End ? i + 1 : ring.First]->X,
                     piece[i]->Y - piece[i + 1 < ring.End ? i + 1 : ring.First]->Y) > kOnWall)
        return true;
  return false;
}

double DirectionOf(const CFloatPoint& a, const CFloatPoint& b) { return std::atan2(b.Y - a.Y, b.X - a.X) * 180 / M_PI; }

// The difference of two directions of lines, -90 to 90 degrees.
double LineTurn(double from, double to) {
  double turn = std::fmod(to - from, 180);
  if (turn > 90) turn -= 180;
  if (turn < -90) turn += 180;
  return turn;
}

// The strips of the piece are laid from its side itself: each reference point an
// offset moves along the edge after its end (the side's own edge, or the next one:
// the reference line then runs askew of the side, as that edge runs) stays on the
// side's line.
bool LaidFromTheSide(const CFloatPointArray& piece, const CVectorShov& record) {
  const CPointArray contour = PieceContour(piece);
  // The corner of the name, in the outline or else the first inner ring that holds
  // it, with the ring it is in.
  const auto find = [&](const std::string& name) -> std::pair<const CPoint*, const CPointArray*> {
    if (const CPoint* corner = contour.FindByName(name)) return {corner, &contour};
    int ring = -1, index = -1;
    const CPoint* corner = contour.InnerContours->Locate(name, ring, index);
    return {corner, corner ? contour.InnerContours->GetItem(ring) : nullptr};
  };
  std::string first, second;
  SplitLineName(record.LineRaskroy, first, second);
  const auto [p1, ring1] = find(first);
  const auto [p2, ring2] = find(second);
  if (!p1 || !p2) return true;
  const double length = std::hypot(p2->X - p1->X, p2->Y - p1->Y);
  constexpr double kOnTheLine = 0.05;  // cm
  for (const auto& [end, ring, offset] :
       {std::tuple{p1, ring1, record.OtstupP1}, std::tuple{p2, ring2, record.OtstupP2}}) {
    if (!(offset > 0)) continue;
    const CPoint& next = *ring->NextOf(end);
    // An edge of no length gives no direction (the point stays at its end); one
    // shorter than the offset puts the point beyond it.
    const double edge = std::hypot(next.X - end->X, next.Y - end->Y);
    if (!(length > 0) || !(edge > 0) || offset > edge) return false;
    const double off = std::fabs((next.X - p1->X) * (p2->Y - p1->Y) - (next.Y - p1->Y) * (p2->X - p1->X)) / length;
    if (off > kOnTheLine) return false;
  }
  return true;
}

// The walls (for a side on a sheet's edge) or the sheets' edges (for a side on a
// wall) that run within 1 cm of both p and q and within 3 degrees of their way.
std::vector<SidesBeforeDrag::Wall> NearWalls(const CeilingDocument& d, const SidesBeforeDrag::Wall& on,
                                             const CFloatPoint& p, const CFloatPoint& q) {
  constexpr double kNear = 1;      // cm
  constexpr double kParallel = 3;  // degrees
  std::vector<SidesBeforeDrag::Wall> near;
  const double length = std::hypot(q.X - p.X, q.Y - p.Y);
  const auto nearly = [&](const CFloatPoint& a, const CFloatPoint& b) {
    const double edge = std::hypot(b.X - a.X, b.Y - a.Y);
    if (!(length > 0) || !(edge > 0)) return false;
    const double across = std::fabs((q.X - p.X) * (b.Y - a.Y) - (q.Y - p.Y) * (b.X - a.X)) / (length * edge);
    return across <= std::sin(kParallel * M_PI / 180) && DistanceToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y) <= kNear &&
           DistanceToSegment(q.X, q.Y, a.X, a.Y, b.X, b.Y) <= kNear;
  };
  if (on.Sheet >= 0) {
    const std::vector<const CPointArray*> rings = CeilingRings(d);
    for (size_t r = 0; r < rings.size(); ++r)
      for (int e = 0; e < rings[r]->GetCount(); ++e)
        if (nearly(CFloatPoint((*rings[r])[e]->X, (*rings[r])[e]->Y),
                   CFloatPoint(rings[r]->NextCyclic(e)->X, rings[r]->NextCyclic(e)->Y)))
          near.push_back({-1, static_cast<int>(r), e});
  } else if (on.Edge >= 0) {
    for (int s = 0; s < d.UserPolotna->GetCount(); ++s) {
      const CUserPolotno& sheet = *(*d.UserPolotna)[s];
      if (sheet.IsRemainder) continue;
      for (int e = 0; e < sheet.Contour->GetCount(); ++e)
        if (nearly(CFloatPoint((*sheet.Contour)[e]->X, (*sheet.Contour)[e]->Y),
                   CFloatPoint(sheet.Contour->NextCyclic(e)->X, sheet.Contour->NextCyclic(e)->Y)))
          near.push_back({s, 0, e});
    }
  }
  return near;
}

// Where a point lies along the line from a to b, from a (cm), and how far off it.
double AlongLine(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  const double length = std::hypot(b.X - a.X, b.Y - a.Y);
  return length > 0 ? ((p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y)) / length : 0;
}
double OffLine(const CFloatPoint& p, const CFloatPoint& a, const CFloatPoint& b) {
  const double length = std::hypot(b.X - a.X, b.Y - a.Y);
  return length > 0 ? std::fabs((p.X - a.X) * (b.Y - a.Y) - (p.Y - a.Y) * (b.X - a.X)) / length : 0;
}

// The side from p to q lies along the straight line that walls and sheet edges make
// up between them, one after another or overlapping, with no gap.
bool AlongALine(const CeilingDocument& d, const CFloatPoint& p, const CFloatPoint& q) {
  const double length = std::hypot(q.X - p.X, q.Y - p.Y);
  if (!(length > kOnWall)) return false;
  std::vector<std::pair<double, double>> spans;
  const auto add = [&](const CPoint& a, const CPoint& b) {
    const CFloatPoint fa(a.X, a.Y), fb(b.X, b.Y);
    if (OffLine(fa, p, q) > kOnWall || OffLine(fb, p, q) > kOnWall) return;
    spans.emplace_back(std::min(AlongLine(fa, p, q), AlongLine(fb, p, q)),
                       std::max(AlongLine(fa, p, q), AlongLine(fb, p, q)));
  };
  for (const CPointArray* ring : CeilingRings(d))
    for (int e = 0; e < ring->GetCount(); ++e) add(*(*ring)[e], *ring->NextCyclic(e));
  for (const CUserPolotno* sheet : *d.UserPolotna)
    if (!sheet->IsRemainder)
      for (int e = 0; e < sheet->Contour->GetCount(); ++e) add(*(*sheet->Contour)[e], *sheet->Contour->NextCyclic(e));
  std::sort(spans.begin(), spans.end());
  double reached = 0;
  for (const auto& [low, high] : spans)
    if (low <= reached + kOnWall) reached = std::max(reached, high);
  return reached >= length - kOnWall;
}

// How far the piece runs along the line from a to b (its edges on the segment, or
// on the whole line when `whole`) where the place from p to q lies along it (cm).
double RunAlong(const CFloatPointArray& piece, const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& p,
                const CFloatPoint& q, bool whole = false) {
  const double low = std::min(AlongLine(p, a, b), AlongLine(q, a, b));
  const double high = std::max(AlongLine(p, a, b), AlongLine(q, a, b));
  const auto on = [&](const CFloatPoint& v) { return whole ? OffLine(v, a, b) <= kOnWall : On(v, a, b); };
  double run = 0;
  for (const RingSpan& ring : piece.Rings())
    for (int i = ring.First; i < ring.End; ++i) {
      const CFloatPoint& v = *piece[i];
      const CFloatPoint& w = *piece[i + 1 < ring.End ? i + 1 : ring.First];
      if (!on(v) || !on(w) || SegmentLength(v, w) <= kOnWall) continue;
      const double from = std::min(AlongLine(v, a, b), AlongLine(w, a, b));
      const double to = std::max(AlongLine(v, a, b), AlongLine(w, a, b));
      run += std::max(0.0, std::min(to, high) - std::max(from, low));
    }
  return run;
}

// The ends of the piece's side, false when it names no two of its vertices.
bool EndsOfSide(const CFloatPointArray& piece, const CVectorShov& record, CFloatPoint& p, CFloatPoint& q) {
  std::string first, second;
  SplitLineName(record.LineRaskroy, first, second);
  const int i = piece.IndexOfName(first), j = piece.IndexOfName(second);
  if (i < 0 || j < 0 || i == j) return false;
  p = *piece[i];
  q = *piece[j];
  return true;
}

double StripDirection(const CFloatPointArray& piece, const CVectorShov& record, int typeCalcUsadca) {
  int next = 10000;
  return LayPiece(piece, record, typeCalcUsadca, next).Theta;
}

}  // namespace

SidesBeforeDrag SidesBeforeDragOf(const CeilingDocument& d, int typeCalcUsadca) {
  SidesBeforeDrag before;
  for (const CPointArray* ring : CeilingRings(d)) {
    before.Rings.push_back(ring->GetCount());
    for (const CPoint* c : *ring) before.Corners.emplace_back(c->X, c->Y);
  }
  for (int i = 0; i < d.UserPolotna->GetCount(); ++i) {
    const CUserPolotno& sheet = *(*d.UserPolotna)[i];
    for (int j = 0; j < sheet.Pieces->GetCount() && j < sheet.Shovs->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet.Pieces)[j];
      const CVectorShov& record = *(*sheet.Shovs)[j];
      SidesBeforeDrag::Piece p;
      p.Sheet = i;
      p.Outline = Copy(piece);
      p.On = WallOfSide(d, piece, record);
      p.OwnEdge = OwnEdgeOfSide(d, i, piece, record);
      p.Strips = StripDirection(piece, record, typeCalcUsadca);
      p.FromTheSide = LaidFromTheSide(piece, record);
      CFloatPoint a, b;
      if (EndsOf(d, p.On, a, b)) p.Along = DirectionOf(a, b);
      if (EndsOfSide(piece, record, p.Ends[0], p.Ends[1])) {
        p.Near = NearWalls(d, p.On, p.Ends[0], p.Ends[1]);
        p.InLine = p.On.Edge < 0 && AlongALine(d, p.Ends[0], p.Ends[1]);
        if (p.InLine) p.Along = DirectionOf(p.Ends[0], p.Ends[1]);
      }
      before.Pieces.push_back(std::move(p));
    }
  }
  return before;
}

std::string DragChanges(const SidesBeforeDrag& before, const CeilingDocument& after, int typeCalcUsadca, int& checked) {
  constexpr double kFarthestMove = 25;  // cm
  std::vector<int> rings;
  size_t k = 0;
  for (const CPointArray* ring : CeilingRings(after)) {
    rings.push_back(ring->GetCount());
    for (const CPoint* c : *ring) {
      if (k < before.Corners.size() &&
          std::hypot(c->X - before.Corners[k].X, c->Y - before.Corners[k].Y) > kFarthestMove)
        return {};
      ++k;
    }
  }
  if (rings != before.Rings) return {};
  std::string failures;
  for (const SidesBeforeDrag::Piece& was : before.Pieces) {
    if (was.Sheet >= after.UserPolotna->GetCount()) continue;
    // The lines its side may lie on now: its wall or sheet edge, its own sheet's
    // edge that held it too, those a hair off; or the straight line it lay along.
    struct Line {
      CFloatPoint A, B;
      bool Whole = false;  // the whole line through A and B
    };
    std::vector<Line> lines;
    CFloatPoint a, b;
    if (was.InLine) {
      lines.push_back({was.Ends[0], was.Ends[1], true});
    } else if (EndsOf(after, was.On, a, b)) {
      lines.push_back({a, b});
      for (const SidesBeforeDrag::Wall& also : was.Near)
        if (CFloatPoint e1, e2; EndsOf(after, also, e1, e2)) lines.push_back({e1, e2});
      if (CFloatPoint e1, e2; !(was.OwnEdge == was.On) && EndsOf(after, was.OwnEdge, e1, e2)) lines.push_back({e1, e2});
    }
    if (lines.empty()) continue;
    // The piece it became: the one of its sheet that covers most of it, and that it
    // covers most of (not one it joined or a part of it).
    const CUserPolotno& sheet = *(*after.UserPolotna)[was.Sheet];
    const ClipperLib::Paths region = Clipper1Region(Clipper1Runs(was.Outline));
    const double area = Clipper1Area(region);
    int best = -1;
    double most = area / 2;
    for (int j = 0; j < sheet.Pieces->GetCount() && j < sheet.Shovs->GetCount(); ++j) {
      const ClipperLib::Paths now = Clipper1Region(Clipper1Runs(*(*sheet.Pieces)[j]));
      const double shared = Clipper1Area(Clipper1Combine(ClipperLib::ctIntersection, region, now));
      if (shared > most && shared > Clipper1Area(now) / 2) {
        most = shared;
        best = j;
      }
    }
    if (best < 0) continue;
    const CFloatPointArray& piece = *(*sheet.Pieces)[best];
    // A piece the drag joined with another (a gap the corner closed) may lie from
    // the other's side now: it is no longer the piece it was.
    const ClipperLib::Paths joined = Clipper1Region(Clipper1Runs(piece));
    bool joinedAnother = false;
    for (const SidesBeforeDrag::Piece& other : before.Pieces) {
      if (&other == &was || other.Sheet != was.Sheet) continue;
      const ClipperLib::Paths itsRegion = Clipper1Region(Clipper1Runs(other.Outline));
      const double itsArea = Clipper1Area(itsRegion);
      joinedAnother =
          joinedAnother || Clipper1Area(Clipper1Combine(ClipperLib::ctIntersection, itsRegion, joined)) > itsArea / 10;
    }
    if (joinedAnother) continue;
    // The lines the piece still runs along (an edge of no length, a vertex the
    // clipper gave twice, runs along nothing: a piece whose sheet corner lies where
    // the wall's end was touches the wall there), the straight line where the side
    // lay; and how far along each where the side lay.
    std::vector<bool> running;
    std::vector<double> runs;
    double longest = 0;
    for (const Line& line : lines) {
      runs.push_back(RunAlong(piece, line.A, line.B, was.Ends[0], was.Ends[1], line.Whole));
      running.push_back(line.Whole ? runs.back() > kOnWall : RunsAlong(piece, line.A, line.B));
      longest = std::max(longest, runs.back());
    }
    if (std::none_of(running.begin(), running.end(), [](bool r) { return r; })) continue;
    ++checked;
    const CVectorShov& record = *(*sheet.Shovs)[best];
    const std::string where =
        "sheet " + std::to_string(was.Sheet + 1) + ", the piece of " + Area(was.Outline.Area(true)) + ": ";
    // The side lies on the line it lay on, or on another of them the piece runs
    // along (a wall and a sheet edge that held it both, or one a hair off). A side
    // whose ends the drag left within a millimetre of the wall still lies on it (its
    // strips turn by a hundredth of a degree): the clipper's crossings of a moved
    // wall with the sheet edges fall a little off it.
    constexpr double kSideEndNear = 0.1;  // cm
    int on = -1;
    CFloatPoint p, q;
    const bool hasSide = EndsOfSide(piece, record, p, q);
    for (size_t k = 0; k < lines.size(); ++k) {
      const Line& line = lines[k];
      if (!running[k]) continue;
      const bool lies = line.Whole ? hasSide && OffLine(p, line.A, line.B) <= kSideEndNear &&
                                         OffLine(q, line.A, line.B) <= kSideEndNear
                                   : (k == 0 && WallOfSide(after, piece, record) == was.On) ||
                                         SideOnSegment(piece, record, line.A, line.B, kSideEndNear);
      if (lies && (on < 0 || runs[k] > runs[static_cast<size_t>(on)])) on = static_cast<int>(k);
    }
    if (on < 0) {
      failures += where + (was.InLine ? "its side left the line it lay along; " : "its side left its wall; ");
      continue;
    }
    // Never a stub of one where another bounds the piece where the side lay.
    const double run = runs[static_cast<size_t>(on)];
    if (run < longest / 2 && longest - run > 1)
      failures += where + "its side lies along " + std::to_string(run) + " cm of where it lay, another line along " +
                  std::to_string(longest) + " cm; ";
    // A side laid from a point an offset moves along the edge after its end, off the
    // side's line, lays its strips askew of its wall as that edge runs: not as the
    // wall turns (and when the drag puts another corner after that end, as the new
    // edge runs).
    if (!was.FromTheSide || !LaidFromTheSide(piece, record)) continue;
    const double turned = LineTurn(was.Strips, StripDirection(piece, record, typeCalcUsadca));
    const Line& line = lines[static_cast<size_t>(on)];
    const double lineTurned = LineTurn(was.Along, DirectionOf(line.A, line.B));
    if (std::fabs(LineTurn(lineTurned, turned)) > kStripsTurn)
      failures += where + "its strips turned by " + std::to_string(turned) + " degrees; ";
  }
  return failures;
}

}  // namespace quodrel::test
