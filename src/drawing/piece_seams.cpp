#include "drawing/piece_seams.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "cutting/user_polotno.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel {

namespace {

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  static Box Of(const PieceSeam& s) {
    return {std::min(s.X1, s.X2), std::min(s.Y1, s.Y2), std::max(s.X1, s.X2), std::max(s.Y1, s.Y2)};
  }
  bool Finite() const {
    return std::isfinite(MinX) && std::isfinite(MinY) && std::isfinite(MaxX) && std::isfinite(MaxY);
  }
  bool Meets(const Box& o) const {
    return MaxX + kSeamAlongLine >= o.MinX && o.MaxX + kSeamAlongLine >= MinX && MaxY + kSeamAlongLine >= o.MinY &&
           o.MaxY + kSeamAlongLine >= MinY;
  }
  void Take(const Box& o) {
    MinX = std::min(MinX, o.MinX);
    MinY = std::min(MinY, o.MinY);
    MaxX = std::max(MaxX, o.MaxX);
    MaxY = std::max(MaxY, o.MaxY);
  }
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

// The lines that cover piece edges (the walls, then the seams found), filed by the
// cells of a grid over the drawing, so that an edge is compared only with the lines
// near it. A line that spans many cells is compared with every edge.
class LineIndex {
 public:
  LineIndex(const Box& all, size_t lines) : all_(all) {
    side_ = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(lines))), 1, kMostCells);
    cellX_ = std::max((all.MaxX - all.MinX) / side_, kSeamAlongLine);
    cellY_ = std::max((all.MaxY - all.MinY) / side_, kSeamAlongLine);
    cells_.resize(static_cast<size_t>(side_) * side_);
  }

  void Add(const PieceSeam& line) {
    const int index = static_cast<int>(lines_.size());
    const Box box = Box::Of(line);
    lines_.push_back({line, box});
    seen_.push_back(0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!Cells(box, x1, y1, x2, y2) || (x2 - x1 + 1) * (y2 - y1 + 1) > kWide) {
      wide_.push_back(index);
      return;
    }
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) cells_[static_cast<size_t>(y) * side_ + x].push_back(index);
  }

  // Calls visit with each line whose box meets the box, once.
  template <class Visit>
  void Near(const Box& box, Visit visit) {
    ++stamp_;
    const auto one = [&](int index) {
      if (seen_[index] == stamp_) return;
      seen_[index] = stamp_;
      if (box.Meets(lines_[index].Bounds)) visit(lines_[index].Line);
    };
    for (const int index : wide_) one(index);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!Cells(box, x1, y1, x2, y2)) {
      for (int index = 0; index < static_cast<int>(lines_.size()); ++index) one(index);
      return;
    }
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        for (const int index : cells_[static_cast<size_t>(y) * side_ + x]) one(index);
  }

 private:
  static constexpr int kMostCells = 64;  // along each side
  static constexpr int kWide = 64;       // cells a line may span and still be filed in them

  // The cells the box (widened by kSeamAlongLine) covers; false for a box that is
  // no number.
  bool Cells(const Box& box, int& x1, int& y1, int& x2, int& y2) const {
    if (!box.Finite()) return false;
    const auto cell = [this](double v, double from, double size) {
      return static_cast<int>(std::clamp(std::floor((v - from) / size), 0.0, side_ - 1.0));
    };
    x1 = cell(box.MinX - kSeamAlongLine, all_.MinX, cellX_);
    x2 = cell(box.MaxX + kSeamAlongLine, all_.MinX, cellX_);
    y1 = cell(box.MinY - kSeamAlongLine, all_.MinY, cellY_);
    y2 = cell(box.MaxY + kSeamAlongLine, all_.MinY, cellY_);
    return true;
  }

  struct Filed {
    PieceSeam Line;
    Box Bounds;
  };
  Box all_;
  int side_ = 1;
  double cellX_ = 1, cellY_ = 1;
  std::vector<Filed> lines_;
  std::vector<std::vector<int>> cells_;
  std::vector<int> wide_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
};

// Every side of a ring, closed when it has more than two corners.
template <class Ring, class Point, class Take>
void Sides(const Ring& ring, int first, int end, Point point, Take take) {
  for (int i = first; i + 1 < end; ++i) take(point(ring, i), point(ring, i + 1));
  if (end - first > 2) take(point(ring, end - 1), point(ring, first));
}

}  // namespace

std::vector<PieceSeam> PieceSeams(const CUserPolotnoArray& sheets, const CPointArray* contour) {
  std::vector<PieceSeam> walls;
  std::vector<PieceSeam> edges;
  const auto line = [](const auto* a, const auto* b) { return PieceSeam{a->X, a->Y, b->X, b->Y}; };
  if (contour) {
    const auto wallsOf = [&](const CPointArray& ring) {
      Sides(
          ring, 0, ring.GetCount(), [](const CPointArray& r, int i) { return r[i]; },
          [&](const CPoint* a, const CPoint* b) { walls.push_back(line(a, b)); });
    };
    wallsOf(*contour);
    for (const CPointArray* inner : *contour->InnerContours) wallsOf(*inner);
  }
  for (const CUserPolotno* sheet : sheets) {
    if (!sheet->Pieces) continue;
    for (const CFloatPointArray* piece : *sheet->Pieces)
      for (const RingSpan& ring : piece->Rings())
        Sides(
            *piece, ring.First, ring.End, [](const CFloatPointArray& p, int i) { return p[i]; },
            [&](const CFloatPoint* a, const CFloatPoint* b) { edges.push_back(line(a, b)); });
  }

  std::optional<Box> all;
  for (const std::vector<PieceSeam>* lines : {&walls, &edges})
    for (const PieceSeam& s : *lines) {
      const Box box = Box::Of(s);
      if (!box.Finite()) continue;
      if (all)
        all->Take(box);
      else
        all = box;
    }
  LineIndex covering(all.value_or(Box{}), walls.size() + edges.size());
  for (const PieceSeam& wall : walls) covering.Add(wall);

  // What of each edge no wall and no seam so far covers becomes seam.
  std::vector<PieceSeam> seams;
  std::vector<std::pair<double, double>> covered;
  for (const PieceSeam& edge : edges) {
    const double length = Length(edge);
    if (!(length > kSeamAlongLine)) continue;
    covered.clear();
    covering.Near(Box::Of(edge), [&](const PieceSeam& other) {
      const std::pair<double, double> part = Covered(edge, length, other);
      if (part.second > part.first) covered.push_back(part);
    });
    std::sort(covered.begin(), covered.end());
    const double least = kSeamAlongLine / length;  // what is shorter is no seam
    const double dx = edge.X2 - edge.X1, dy = edge.Y2 - edge.Y1;
    const auto keep = [&](double from, double to) {
      const PieceSeam part{from == 0 ? edge.X1 : edge.X1 + dx * from, from == 0 ? edge.Y1 : edge.Y1 + dy * from,
                           to == 1 ? edge.X2 : edge.X1 + dx * to, to == 1 ? edge.Y2 : edge.Y1 + dy * to};
      seams.push_back(part);
      covering.Add(part);
    };
    double from = 0;
    for (const auto& [start, end] : covered) {
      if (start - from > least) keep(from, start);
      from = std::max(from, end);
    }
    if (1 - from > least) keep(from, 1);
  }
  return seams;
}

}  // namespace quodrel
