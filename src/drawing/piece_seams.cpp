#include "drawing/piece_seams.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cutting/user_polotno.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel {

namespace {

struct Box {
  double MinX, MinY, MaxX, MaxY;
  explicit Box(const PieceSeam& s)
      : MinX(std::min(s.X1, s.X2)),
        MinY(std::min(s.Y1, s.Y2)),
        MaxX(std::max(s.X1, s.X2)),
        MaxY(std::max(s.Y1, s.Y2)) {}
  bool Meets(const Box& o) const {
    return MaxX + kSeamAlongLine >= o.MinX && o.MaxX + kSeamAlongLine >= MinX && MaxY + kSeamAlongLine >= o.MinY &&
           o.MaxY + kSeamAlongLine >= MinY;
  }
};

// A line with its box, so that lines far apart are passed over at once.
struct BoxedLine {
  PieceSeam Line;
  Box Bounds;
  explicit BoxedLine(const PieceSeam& line) : Line(line), Bounds(line) {}
};

double Length(const PieceSeam& s) { return std::hypot(s.X2 - s.X1, s.Y2 - s.Y1); }

// The distance of (x, y) from the line through s, whose length is given (above 0).
double OffLine(const PieceSeam& s, double length, double x, double y) {
  return std::fabs((s.X2 - s.X1) * (y - s.Y1) - (s.Y2 - s.Y1) * (x - s.X1)) / length;
}

// The stretch of e, as fractions of its length from its start, that `other` covers
// when the two run along one line (the shorter within kSeamAlongLine of the longer's
// line); an empty stretch otherwise.
std::pair<double, double> Covered(const PieceSeam& e, double length, const PieceSeam& other) {
  const double otherLength = Length(other);
  if (!(otherLength > 0)) return {0, 0};
  const bool along = length >= otherLength ? OffLine(e, length, other.X1, other.Y1) <= kSeamAlongLine &&
                                                 OffLine(e, length, other.X2, other.Y2) <= kSeamAlongLine
                                           : OffLine(other, otherLength, e.X1, e.Y1) <= kSeamAlongLine &&
                                                 OffLine(other, otherLength, e.X2, e.Y2) <= kSeamAlongLine;
  if (!along) return {0, 0};
  const double dx = e.X2 - e.X1, dy = e.Y2 - e.Y1;
  const double squared = length * length;
  const double t1 = ((other.X1 - e.X1) * dx + (other.Y1 - e.Y1) * dy) / squared;
  const double t2 = ((other.X2 - e.X1) * dx + (other.Y2 - e.Y1) * dy) / squared;
  return {std::max(std::min(t1, t2), 0.0), std::min(std::max(t1, t2), 1.0)};
}

class SeamCollector {
 public:
  explicit SeamCollector(const CPointArray* contour) {
    if (!contour) return;
    AddWalls(*contour);
    for (const CPointArray* inner : *contour->InnerContours) AddWalls(*inner);
  }

  // What of the edge no wall and no seam so far covers becomes seam.
  void Add(const PieceSeam& edge) {
    const double length = Length(edge);
    if (!(length > kSeamAlongLine)) return;
    const Box box(edge);
    std::vector<std::pair<double, double>> covered;
    const auto collect = [&](const std::vector<BoxedLine>& lines) {
      for (const BoxedLine& line : lines) {
        if (!box.Meets(line.Bounds)) continue;
        const std::pair<double, double> part = Covered(edge, length, line.Line);
        if (part.second > part.first) covered.push_back(part);
      }
    };
    collect(walls_);
    collect(seams_);
    std::sort(covered.begin(), covered.end());
    const double least = kSeamAlongLine / length;  // what is shorter is no seam
    double from = 0;
    for (const auto& [start, end] : covered) {
      if (start - from > least) Keep(edge, from, start);
      from = std::max(from, end);
    }
    if (1 - from > least) Keep(edge, from, 1);
  }

  std::vector<PieceSeam> Seams() const {
    std::vector<PieceSeam> seams;
    seams.reserve(seams_.size());
    for (const BoxedLine& s : seams_) seams.push_back(s.Line);
    return seams;
  }

 private:
  void AddWalls(const CPointArray& ring) {
    const int n = ring.GetCount();
    for (int i = 0; i < n && n > 1; ++i) {
      const CPoint& a = *ring[i];
      const CPoint& b = *ring[(i + 1) % n];
      walls_.emplace_back(PieceSeam{a.X, a.Y, b.X, b.Y});
    }
  }
  void Keep(const PieceSeam& e, double from, double to) {
    const double dx = e.X2 - e.X1, dy = e.Y2 - e.Y1;
    const PieceSeam part{from == 0 ? e.X1 : e.X1 + dx * from, from == 0 ? e.Y1 : e.Y1 + dy * from,
                         to == 1 ? e.X2 : e.X1 + dx * to, to == 1 ? e.Y2 : e.Y1 + dy * to};
    seams_.emplace_back(part);
  }

  std::vector<BoxedLine> walls_;
  std::vector<BoxedLine> seams_;
};

}  // namespace

std::vector<PieceSeam> PieceSeams(const CUserPolotnoArray& sheets, const CPointArray* contour) {
  SeamCollector collector(contour);
  for (const CUserPolotno* sheet : sheets) {
    if (!sheet->Pieces) continue;
    for (const CFloatPointArray* piece : *sheet->Pieces)
      for (const RingSpan& ring : piece->Rings()) {
        const auto edge = [&](int i, int j) {
          const CFloatPoint& a = *(*piece)[i];
          const CFloatPoint& b = *(*piece)[j];
          collector.Add({a.X, a.Y, b.X, b.Y});
        };
        for (int i = ring.First; i + 1 < ring.End; ++i) edge(i, i + 1);
        if (ring.Count() > 2) edge(ring.End - 1, ring.First);
      }
  }
  return collector.Seams();
}

}  // namespace quodrel
