// Reading the operands: the overlap test, the kept vertices of each contour, its
// bounds and the sweep's tables.

#include "geometry/clipper_edges.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace quodrel::clip_detail {
namespace {

using Box = ClipBox;

void ContourBoxes(const ClipPolygon& polygon, std::vector<Box>& boxes) {
  boxes.assign(polygon.Contours.size(), Box{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX});
  for (size_t c = 0; c < boxes.size(); ++c) {
    Box& box = boxes[c];
    for (const ClipVertex& v : polygon.Contours[c].Vertices) {
      if (v.X < box.xmin) box.xmin = v.X;
      if (v.Y < box.ymin) box.ymin = v.Y;
      if (v.X > box.xmax) box.xmax = v.X;
      if (v.Y > box.ymax) box.ymax = v.Y;
    }
  }
}

// Touching boxes overlap.
bool Overlap(const Box& a, const Box& b) {
  return !(a.xmax < b.xmin || a.xmin > b.xmax) && !(a.ymax < b.ymin || a.ymin > b.ymax);
}

// Which contours take part: for intersection and difference a clip contour whose box
// meets no subject box cannot change the result, nor, for intersection, a subject
// contour whose box meets no clip box.
void MarkContributing(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip, ClipEdgeTables& tables) {
  std::vector<char>& subjectUsed = tables.subjectUsed;
  std::vector<char>& clipUsed = tables.clipUsed;
  subjectUsed.assign(subject.Contours.size(), 1);
  clipUsed.assign(clip.Contours.size(), 1);
  if (op == ClipUnion || subject.Contours.empty() || clip.Contours.empty()) return;
  std::vector<Box>& subjectBoxes = tables.subjectBoxes;
  std::vector<Box>& clipBoxes = tables.clipBoxes;
  ContourBoxes(subject, subjectBoxes);
  ContourBoxes(clip, clipBoxes);
  for (size_t c = 0; c < clipBoxes.size(); ++c) {
    clipUsed[c] =
        std::any_of(subjectBoxes.begin(), subjectBoxes.end(), [&](const Box& s) { return Overlap(s, clipBoxes[c]); });
  }
  if (op != ClipIntersection) return;
  for (size_t s = 0; s < subjectBoxes.size(); ++s) {
    subjectUsed[s] =
        std::any_of(clipBoxes.begin(), clipBoxes.end(), [&](const Box& c) { return Overlap(subjectBoxes[s], c); });
  }
}

// Orders doubles with NaN last, so that sorting stays well defined on any input.
// Without NaNs among the values it is the plain order.
template <bool kNaNs>
bool Before(double a, double b) {
  if constexpr (kNaNs) return a < b || (std::isnan(b) && !std::isnan(a));
  return a < b;
}

// Writes the tables, which have room for every vertex as a height, an edge and a
// bound, and cuts them to what was written at the end.
class BoundBuilder {
 public:
  BoundBuilder(ClipEdgeTables& tables, std::size_t total) : tables_(tables) {
    tables.edges.resize(total);
    tables.bounds.resize(total);
    tables.heights.resize(total);
    edges_ = tables.edges.data();
    bounds_ = tables.bounds.data();
    heights_ = tables.heights.data();
  }
  ~BoundBuilder() {
    tables_.edges.resize(edgeCount_);
    tables_.bounds.resize(boundCount_);
    tables_.heights.resize(heightCount_);
  }

  void AddContour(const std::vector<ClipVertex>& vertices, int operand) {
    // Vertices inside a horizontal run add nothing to the sweep.
    const std::size_t n = vertices.size();
    if (tables_.kept.size() < n) tables_.kept.resize(n);
    kept_ = tables_.kept.data();
    int k = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double y = vertices[i].Y;
      const double before = vertices[i == 0 ? n - 1 : i - 1].Y, after = vertices[i + 1 == n ? 0 : i + 1].Y;
      if (before != y || after != y) {
        kept_[k++] = vertices[i];
        heights_[heightCount_++] = y;
        nans_ |= y != y;
      }
    }
    keptCount_ = k;
    // Bounds in list direction first, then those against it.
    if (k == 0) return;
    for (int direction : {+1, -1}) {
      double before = kept_[k - 1].Y, y = kept_[0].Y;
      for (int i = 0; i < k; ++i) {
        const double after = kept_[i + 1 == k ? 0 : i + 1].Y;
        if (direction > 0 ? before >= y && after > y : before > y && after >= y) AddBound(i, direction, operand);
        before = y;
        y = after;
      }
    }
  }

  // Whether a height, a bound's x or an inverse slope is NaN.
  bool NaNs() const { return nans_; }

 private:
  // The vertex after v in the given direction.
  int Step(int v, int step) const {
    v += step;
    return v < 0 ? v + keptCount_ : v >= keptCount_ ? v - keptCount_ : v;
  }

  // The bound from local minimum i, walking in the given direction while the
  // heights rise strictly.
  void AddBound(int min, int step, int operand) {
    const int first = (int)edgeCount_;
    int v = min, w = Step(min, step);
    do {
      const ClipVertex& bot = kept_[v];
      const ClipVertex& top = kept_[w];
      const double dx = (top.X - bot.X) / (top.Y - bot.Y);
      nans_ |= dx != dx;  // also when an x is NaN
      edges_[edgeCount_] = {bot.X, bot.Y, top.X, top.Y, dx, operand, (int)edgeCount_ + 1};
      ++edgeCount_;
      v = w;
      w = Step(w, step);
    } while (kept_[w].Y > kept_[v].Y);
    edges_[edgeCount_ - 1].next = -1;
    const ClipEdge& e = edges_[first];
    bounds_[boundCount_] = {e.botY, e.botX, e.dx, first, (int)boundCount_};
    ++boundCount_;
  }

  ClipEdgeTables& tables_;
  ClipEdge* edges_;
  ClipBound* bounds_;
  double* heights_;
  ClipVertex* kept_ = nullptr;
  int keptCount_ = 0;
  std::size_t edgeCount_ = 0, boundCount_ = 0, heightCount_ = 0;
  bool nans_ = false;
};

// The bounds in sweep order.
template <bool kNaNs>
void SortBounds(std::vector<ClipBound>& bounds) {
  std::sort(bounds.begin(), bounds.end(), [](const ClipBound& a, const ClipBound& b) {
    if (Before<kNaNs>(a.y, b.y)) return true;
    if (Before<kNaNs>(b.y, a.y)) return false;
    if (Before<kNaNs>(a.x, b.x)) return true;
    if (Before<kNaNs>(b.x, a.x)) return false;
    if (Before<kNaNs>(a.dx, b.dx)) return true;
    if (Before<kNaNs>(b.dx, a.dx)) return false;
    return a.order < b.order;
  });
}

// The distinct heights in increasing order. Of heights that compare equal the first
// one met is kept, which matters only for the sign of a zero.
template <bool kNaNs>
void MakeHeightTable(std::vector<double>& heights) {
  const auto firstZero = std::find(heights.begin(), heights.end(), 0.0);
  const double zero = firstZero == heights.end() ? 0.0 : *firstZero;
  std::sort(heights.begin(), heights.end(), [](double a, double b) { return Before<kNaNs>(a, b); });
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  for (double& h : heights) {
    if (h == 0.0) h = zero;
  }
}

}  // namespace

void BuildEdgeTables(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip, ClipEdgeTables& tables) {
  MarkContributing(op, subject, clip, tables);
  const std::vector<char>& subjectUsed = tables.subjectUsed;
  const std::vector<char>& clipUsed = tables.clipUsed;

  size_t total = 0;
  for (size_t c = 0; c < subject.Contours.size(); ++c) {
    if (subjectUsed[c]) total += subject.Contours[c].Vertices.size();
  }
  for (size_t c = 0; c < clip.Contours.size(); ++c) {
    if (clipUsed[c]) total += clip.Contours[c].Vertices.size();
  }
  bool nans = false;
  {
    BoundBuilder builder(tables, total);
    for (size_t c = 0; c < subject.Contours.size(); ++c) {
      if (subjectUsed[c]) builder.AddContour(subject.Contours[c].Vertices, kSubject);
    }
    for (size_t c = 0; c < clip.Contours.size(); ++c) {
      if (clipUsed[c]) builder.AddContour(clip.Contours[c].Vertices, kClip);
    }
    nans = builder.NaNs();
  }

  // The sorts compare NaNs only when there are any: the order is the same either way.
  if (nans) {
    SortBounds<true>(tables.bounds);
    MakeHeightTable<true>(tables.heights);
  } else {
    SortBounds<false>(tables.bounds);
    MakeHeightTable<false>(tables.heights);
  }
}

}  // namespace quodrel::clip_detail
