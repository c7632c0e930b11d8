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

// The runs of a piece: [begin, end) of its outer ring, then of each inner part.
std::vector<std::pair<int, int>> RunsOf(const CFloatPointArray& piece) {
  std::vector<std::pair<int, int>> runs;
  const int n = piece.GetCount();
  int start = 0;
  while (start < n) {
    int end = start + 1;
    while (end < n && !piece[end]->Flag) ++end;
    runs.emplace_back(start, end);
    start = end;
  }
  return runs;
}

// The distance from the point to the nearest edge of any ring of the piece (a ring
// of one point is that point).
double DistanceToOutline(const CFloatPoint& p, const CFloatPointArray& piece) {
  double least = std::numeric_limits<double>::infinity();
  for (const auto& [start, end] : RunsOf(piece))
    for (int i = start; i < end; ++i) {
      const int next = i + 1 < end ? i + 1 : start;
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

// The two pieces have the same outline: every vertex of each lies on the other's.
bool SameOutline(const CFloatPointArray& a, const CFloatPointArray& b) {
  if (a.IsEmpty() || b.IsEmpty()) return false;
  if (SameVertices(a, b)) return true;
  return SameBox(a, b) && EveryVertexOn(a, b) && EveryVertexOn(b, a);
}

// The area and the centre of the outer ring of a piece (up to its first flagged
// vertex after the first).
struct Footprint {
  double Area = 0;
  double X = 0;
  double Y = 0;
};

Footprint FootprintOf(const CFloatPointArray& piece) {
  int end = 1;
  while (end < piece.GetCount() && !piece[end]->Flag) ++end;
  Footprint f;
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
  for (const auto& [start, end] : RunsOf(piece)) {
    if (end - start < 3) continue;
    ClipContour contour;
    for (int i = start; i < end; ++i) contour.Vertices.push_back({piece[i]->X, piece[i]->Y});
    contour.VertexCount = static_cast<int>(contour.Vertices.size());
    region.Contours.push_back(std::move(contour));
    region.HoleFlags.push_back(0);
  }
  region.ContourCount = static_cast<int>(region.Contours.size());
  return region;
}

double ContourArea(const ClipContour& contour) {
  double twice = 0;
  const size_t n = contour.Vertices.size();
  for (size_t i = 0; i < n; ++i) {
    const ClipVertex& a = contour.Vertices[i];
    const ClipVertex& b = contour.Vertices[(i + 1) % n];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return std::fabs(twice) / 2;
}

// The area (cm²) the two regions share.
double OverlapArea(const ClipPolygon& a, const ClipPolygon& b) {
  ClipPolygon shared;
  if (!ClipPolygons(ClipIntersection, a, b, shared)) return 0;
  double area = 0;
  for (int i = 0; i < shared.ContourCount; ++i) {
    const double part = ContourArea(shared.Contours[static_cast<size_t>(i)]);
    area += shared.HoleFlags[static_cast<size_t>(i)] ? -part : part;
  }
  return std::fmax(area, 0);
}

bool BoxesMeet(const CFloatPointArray& a, const CFloatPointArray& b) {
  CFloatPoint minA, maxA, minB, maxB;
  a.BoundingBox(minA, maxA);
  b.BoundingBox(minB, maxB);
  return minA.X <= maxB.X && minB.X <= maxA.X && minA.Y <= maxB.Y && minB.Y <= maxA.Y;
}

// The first vertex of the name, in ring order, as the layout looks a side's corner
// up; -1 when there is none.
int IndexNamed(const CFloatPointArray& piece, const std::string& name) {
  for (int i = 0; i < piece.GetCount(); ++i)
    if (piece[i]->Name == name) return i;
  return -1;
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
  const int i1 = IndexNamed(before, first);
  const int i2 = IndexNamed(before, second);
  if (i1 < 0 || i2 < 0 || first.empty() || second.empty()) return {};
  const std::string name1 = NameAt(now, *moved[i1], !turned);
  const std::string name2 = NameAt(now, *moved[i2], !turned);
  if (name1.empty() || name2.empty() || name1 == name2) return {};
  return name1 + name2;
}

// The earlier piece each piece came from (-1: none), as PutRecordsInPieceOrder
// tells.
std::vector<int> MatchPieces(const CFloatPointArrayArray& now, const CFloatPointArrayArray& moved, bool turned) {
  const int count = now.GetCount();
  std::vector<int> from(static_cast<size_t>(count), -1);
  std::vector<bool> taken(static_cast<size_t>(moved.GetCount()), false);
  const auto take = [&](int j, int k) {
    from[static_cast<size_t>(j)] = k;
    taken[static_cast<size_t>(k)] = true;
  };
  for (int j = 0; j < count; ++j)
    for (int k = 0; k < moved.GetCount(); ++k)
      if (!taken[static_cast<size_t>(k)] && SameOutline(*moved[k], *now[j])) {
        take(j, k);
        break;
      }
  if (turned) {
    for (int j = 0; j < count; ++j) {
      if (from[static_cast<size_t>(j)] >= 0) continue;
      for (int k = 0; k < moved.GetCount(); ++k)
        if (!taken[static_cast<size_t>(k)] && NearlySameOutline(*moved[k], *now[j])) {
          take(j, k);
          break;
        }
    }
    return from;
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
    if (from[static_cast<size_t>(j)] >= 0) continue;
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
    if (from[static_cast<size_t>(overlap.Now)] < 0 && !taken[static_cast<size_t>(overlap.Before)])
      take(overlap.Now, overlap.Before);
  for (const Overlap& overlap : overlaps)
    if (from[static_cast<size_t>(overlap.Now)] < 0) from[static_cast<size_t>(overlap.Now)] = overlap.Before;
  return from;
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
  if (turned) moved.Rotate(turn, false);
  const std::vector<int> from = MatchPieces(*sheet.Pieces, moved, turned);
  std::vector<std::unique_ptr<CVectorShov>> records;
  for (int j = 0; j < sheet.Pieces->GetCount(); ++j) {
    const CFloatPointArray* piece = (*sheet.Pieces)[j];
    auto record = std::make_unique<CVectorShov>(*sheet.Shovs->Template);
    record->LineRaskroy.clear();
    const int k = from[static_cast<size_t>(j)];
    if (k >= 0 && static_cast<size_t>(k) < records_.size()) {
      *record = records_[static_cast<size_t>(k)];
      record->LineRaskroy = SideNow(record->LineRaskroy, *pieces_[k], *moved[k], *piece, turned);
    }
    if (record->LineRaskroy.empty() && piece->GetCount() >= 2)
      record->LineRaskroy = (*piece)[0]->Name + (*piece)[1]->Name;
    records.push_back(std::move(record));
  }
  sheet.Shovs->FreeItems();
  for (std::unique_ptr<CVectorShov>& record : records) sheet.Shovs->Add(std::move(record));
}

}  // namespace quodrel
