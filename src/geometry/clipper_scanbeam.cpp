// The band loop of the clipper's sweep and the work at each band boundary: new
// bounds, bundles of coincident edges, the result's vertices on the boundary, the
// edges that end there and the step to the next band.
//
// All the boundary's work is done in one walk along the active edge table. An edge
// is finished (its vertex handled, its end or its x at the top of the band found,
// its place among the edges sorted for the crossing search taken) once the next
// edge that continues above the boundary has been compared with it, since that
// comparison may still make it the tail of a bundle.

#include "geometry/clipper_scanbeam.h"

#include <array>
#include <cfloat>
#include <cmath>

namespace quodrel::clip_detail {
namespace {

// Horizontal state of one operand along a band boundary: none 0, inside a horizontal
// run with the operand below it 1, above it 2. Columns: 2 * (exists - 1) + parity,
// where exists is 1 for an edge that starts, 2 for one that ends, 3 for one that
// passes the boundary.
constexpr unsigned char kNextHorizontal[3][6] = {
    {1, 2, 2, 1, 0, 0},
    {0, 0, 0, 0, 2, 2},
    {0, 0, 0, 0, 1, 1},
};

// The boundary walk as a table. Its state holds the clip and subject parities
// (bits 0 and 1) and horizontal states (bits 2-3 and 4-5); an edge's carry flags
// (4 bits) select the step. A step gives the next state, whether the edge's point
// contributes to the result, whether the edge carries anything at all (else its
// side flags stay), and the class of the point: which of its four quadrants lie in
// the result (1 upper right, 2 upper left, 4 lower right, 8 lower left).
enum : unsigned short { kWalkState = 63, kContributing = 64, kCarriesNothing = 128, kClassShift = 8 };

constexpr std::array<unsigned short, 1024> MakeVertexSteps(bool isUnion) {
  std::array<unsigned short, 1024> steps{};
  const auto inside = [isUnion](unsigned clip, unsigned subject) { return isUnion ? (clip | subject) : (clip & subject); };
  for (unsigned s = 0; s < 64; ++s) {
    for (unsigned f = 0; f < 16; ++f) {
      unsigned short& step = steps[s << 4 | f];
      const unsigned pc = s & 1, ps = s >> 1 & 1, hc = s >> 2 & 3, hs = s >> 4 & 3;
      const unsigned aboveC = f & 1, aboveS = f >> 1 & 1, belowC = f >> 2 & 1, belowS = f >> 3 & 1;
      const unsigned existsC = aboveC + 2 * belowC, existsS = aboveS + 2 * belowS;
      if (hc > 2 || hs > 2 || (!existsC && !existsS)) {
        step = (unsigned short)(s | kCarriesNothing);
        continue;
      }
      const bool contributing = isUnion ? (existsC && (!ps || hs)) || (existsS && (!pc || hc)) ||
                                              (existsC && existsS && pc == ps)
                                        : (existsC && (ps || hs)) || (existsS && (pc || hc)) ||
                                              (existsC && existsS && pc == ps);
      const unsigned hcOn = hc != 0, hsOn = hs != 0;
      const unsigned lowerRight = inside(pc, ps);
      const unsigned lowerLeft = inside(pc ^ aboveC, ps ^ aboveS);
      const unsigned upperRight = inside(pc ^ hcOn, ps ^ hsOn);
      const unsigned upperLeft = inside(pc ^ hcOn ^ belowC, ps ^ hsOn ^ belowS);
      const unsigned npc = pc ^ aboveC, nps = ps ^ aboveS;
      const unsigned nhc = existsC ? kNextHorizontal[hc][2 * (existsC - 1) + npc] : hc;
      const unsigned nhs = existsS ? kNextHorizontal[hs][2 * (existsS - 1) + nps] : hs;
      const unsigned vertexClass = upperRight + 2 * upperLeft + 4 * lowerRight + 8 * lowerLeft;
      step = (unsigned short)((npc | nps << 1 | nhc << 2 | nhs << 4) | (contributing ? kContributing : 0) |
                              vertexClass << kClassShift);
    }
  }
  return steps;
}

constexpr std::array<unsigned short, 1024> kIntersectionSteps = MakeVertexSteps(false);
constexpr std::array<unsigned short, 1024> kUnionSteps = MakeVertexSteps(true);

}  // namespace

Scanbeam::Scanbeam(ClipOperation op, const ClipEdgeTables& tables, ScanbeamBuffers& buffers, OutputPolygons& out)
    : tables_(tables),
      out_(out),
      union_(op == ClipUnion),
      initialSide_(op == ClipDifference ? kAboveClip : 0),
      vertexSteps_(op == ClipUnion ? kUnionSteps.data() : kIntersectionSteps.data()),
      free_(buffers.free),
      aet_(buffers.aet),
      merged_(buffers.merged),
      sorted_(buffers.sorted),
      crossings_(buffers.crossings) {
  const std::size_t n = tables.bounds.size();
  buffers.slots.resize(n);
  free_.clear();
  for (std::size_t i = n; i > 0; --i) free_.push_back(&buffers.slots[i - 1]);
  aet_.clear();
  aet_.reserve(n);
  merged_.clear();
  merged_.reserve(n);
  sorted_.resize(n);
  crossings_.clear();
}

void Scanbeam::Run() {
  // The clip operand is turned inside out for a difference.
  walk_ = initialSide_;
  const std::vector<double>& heights = tables_.heights;
  std::size_t nextBound = 0;
  bool advancePending = false;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const double yLow = heights[i];
    const bool last = i + 1 == heights.size();
    const double yHigh = last ? yLow : heights[i + 1];
    bool advance = advancePending;
    std::size_t end = nextBound;
    while (end < tables_.bounds.size() && tables_.bounds[end].y == yLow) ++end;
    if (end > nextBound) {
      AddLocalMinima(nextBound, end, yLow, advance);
      advance = false;
      nextBound = end;
    }
    advancePending = false;
    if (aet_.empty()) continue;
    ProcessBoundary(yLow, yHigh, last, advance);
    if (last) break;
    SortCrossings();
    ProcessCrossings(yLow);
    advancePending = true;
  }
}

void Scanbeam::LoadEdge(ActiveEdge& e, int edge) {
  const ClipEdge& s = tables_.edges[edge];
  e.botX = s.botX;
  e.botY = s.botY;
  e.topX = s.topX;
  e.topY = s.topY;
  e.dx = s.dx;
  e.next = s.next;
  e.own = (unsigned char)(1 << s.operand);
  e.xb = s.botX;
  e.side = initialSide_;
}

// Above the last boundary becomes below the new one: an edge that ended there hands
// its state to the next edge of its bound.
[[gnu::always_inline]] inline void Scanbeam::Advance(ActiveEdge& e, double yLow) {
  e.carry = (unsigned char)((e.carry & kAboveFlags) << 2);
  e.state[kBelow] = e.state[kAbove];
  e.out[kBelow] = e.out[kAbove];
  e.out[kAbove] = kNoPolygon;
  if (e.topY == yLow && e.next >= 0) {
    LoadEdge(e, e.next);
  } else {
    e.xb = e.xt;
  }
}

// The bounds starting at this height join the table, each in front of the first
// edge that lies further right (by bottom x, then inverse slope). They come sorted
// by that order, so one merging pass places them all.
void Scanbeam::AddLocalMinima(std::size_t begin, std::size_t end, double yLow, bool advance) {
  merged_.clear();
  std::size_t j = 0, advanced = 0;
  for (std::size_t b = begin; b < end; ++b) {
    ActiveEdge& e = *free_.back();
    free_.pop_back();
    LoadEdge(e, tables_.bounds[b].firstEdge);
    e.carry = 0;
    e.state[kBelow] = kAlone;
    e.out[kAbove] = e.out[kBelow] = kNoPolygon;
    for (; j < aet_.size(); ++j) {
      ActiveEdge& a = *aet_[j];
      if (advance && j == advanced) {
        Advance(a, yLow);
        ++advanced;
      }
      if (e.xb < a.xb || (e.xb == a.xb && e.dx < a.dx)) break;
      merged_.push_back(&a);
    }
    merged_.push_back(&e);
  }
  for (; j < aet_.size(); ++j) {
    if (advance && j == advanced) {
      Advance(*aet_[j], yLow);
      ++advanced;
    }
    merged_.push_back(aet_[j]);
  }
  aet_.swap(merged_);
}

// One edge's point on the boundary, then its end (it leaves the table; when a
// bundle's head leaves, the tail just before it takes over its polygon below, and
// becomes the head when another tail precedes it) or its x at the top of the band.
[[gnu::always_inline]] inline std::size_t Scanbeam::FinishEdge(ActiveEdge& e, std::size_t kept, double yLow,
                                                                double yHigh, bool last) {
  const unsigned step = vertexSteps_[walk_ << 4 | e.carry];
  if (!(step & kCarriesNothing)) e.side = (unsigned char)(walk_ & 3);
  walk_ = step & kWalkState;
  if (step & kContributing) {
    const int vertexClass = (int)(step >> kClassShift);
    if ((vertexClass == 5 || vertexClass == 10) && e.botY != yLow) {
      // The commonest case by far: an edge of the result's outline passing the
      // boundary.
      e.out[kAbove] = e.out[kBelow];
      xLast_ = e.xb;
    } else {
      VertexAction(e, vertexClass, yLow);
    }
  }
  if (e.topY == yLow) {
    if (e.state[kBelow] == kBundleHead && kept > 0) {
      ActiveEdge& prev = *aet_[kept - 1];
      if (prev.state[kBelow] == kBundleTail) {
        prev.out[kBelow] = e.out[kBelow];
        prev.state[kBelow] = kAlone;
        if (kept > 1 && aet_[kept - 2]->state[kBelow] == kBundleTail) prev.state[kBelow] = kBundleHead;
      }
    }
    free_.push_back(&e);
    return kept;
  }
  e.xt = e.topY == yHigh ? e.topX : e.botX + e.dx * (yHigh - e.botY);
  e.pos = (int)kept;
  aet_[kept] = &e;
  if (!last && (e.state[kAbove] == kBundleHead || (e.carry & kAboveFlags))) {
    // Most edges cross nothing: they go in front of the sorted table at once.
    if (sortedCount_ == 0 || e.xt >= frontXt_) {
      sorted_[sortedCount_++] = &e;
      frontXt_ = e.xt;
    } else {
      InsertSorted(&e, yHigh - yLow);
    }
  }
  return kept + 1;
}

// The walk along one boundary. Edges that continue above carry their operand there;
// an edge that coincides with the previous continuing edge (same bottom x and slope)
// takes over that edge's carry flags, two edges of one operand cancelling, and
// becomes the head of their bundle.
void Scanbeam::ProcessBoundary(double yLow, double yHigh, bool last, bool advance) {
  xLast_ = -DBL_MAX;
  walk_ &= 3;
  sortedCount_ = 0;
  crossings_.clear();
  ActiveEdge* const* const aet = aet_.data();
  const std::size_t n = aet_.size();
  std::size_t kept = 0, finished = 0;
  ActiveEdge* e0 = aet[0];
  for (std::size_t i = 0; i < n; ++i) {
    ActiveEdge* e = aet[i];
    if (advance) Advance(*e, yLow);
    const bool continues = e->topY != yLow;
    e->carry = (unsigned char)((e->carry & ~kAboveFlags) | (continues ? e->own : 0));
    e->state[kAbove] = kAlone;
    if (i == 0 || !continues) continue;
    if (std::fabs(e0->xb - e->xb) <= kClipEps && std::fabs(e0->dx - e->dx) <= kClipEps && e0->topY != yLow) {
      e->carry = (unsigned char)((e->carry & ~kAboveFlags) | ((e0->carry & kAboveFlags) ^ e->own));
      e->state[kAbove] = kBundleHead;
      e0->carry &= (unsigned char)~kAboveFlags;
      e0->state[kAbove] = kBundleTail;
    }
    while (finished < i) kept = FinishEdge(*aet[finished++], kept, yLow, yHigh, last);
    e0 = e;
  }
  while (finished < n) kept = FinishEdge(*aet[finished++], kept, yLow, yHigh, last);
  aet_.resize(kept);
}

// What a result vertex on the boundary does to the result polygons, by its class.
// The open fragment carries a polygon from one edge to the next one along the
// boundary; a vertex at the x just added is not added twice.
void Scanbeam::VertexAction(ActiveEdge& e, int vertexClass, double yLow) {
  const double x = e.xb;
  const double y = yLow;
  const auto step = [&](ChainEnd end) {
    if (x != xLast_) {
      out_.Add(fragment_, end, x, y);
      xLast_ = x;
    }
  };
  switch (vertexClass) {
    case 1:  // external maximum
      step(ChainEnd::kLeft);
      out_.Join(fragment_, e.out[kBelow], ChainEnd::kRight);
      fragment_ = kNoPolygon;
      break;
    case 14:  // internal maximum
      step(ChainEnd::kRight);
      out_.Join(fragment_, e.out[kBelow], ChainEnd::kLeft);
      fragment_ = kNoPolygon;
      e.out[kBelow] = kNoPolygon;
      break;
    case 9:  // external maximum and minimum
    case 6:  // internal maximum and minimum
      step(vertexClass == 9 ? ChainEnd::kLeft : ChainEnd::kRight);
      out_.Join(fragment_, e.out[kBelow], vertexClass == 9 ? ChainEnd::kRight : ChainEnd::kLeft);
      e.out[kBelow] = kNoPolygon;
      e.out[kAbove] = out_.Start(x, y);
      fragment_ = e.out[kAbove];
      break;
    case 7:  // internal minimum
    case 8:  // external minimum
      e.out[kAbove] = out_.Start(x, y);
      xLast_ = x;
      fragment_ = e.out[kAbove];
      break;
    case 2:  // external left intermediate
      out_.Add(e.out[kBelow], ChainEnd::kLeft, x, y);
      xLast_ = x;
      fragment_ = e.out[kBelow];
      break;
    case 13:  // internal right intermediate
      out_.Add(e.out[kBelow], ChainEnd::kRight, x, y);
      xLast_ = x;
      fragment_ = e.out[kBelow];
      e.out[kBelow] = kNoPolygon;
      break;
    case 4:   // external right intermediate
    case 11:  // internal left intermediate
      step(vertexClass == 11 ? ChainEnd::kLeft : ChainEnd::kRight);
      e.out[kAbove] = fragment_;
      fragment_ = kNoPolygon;
      break;
    case 5:   // right edge
    case 10:  // left edge
      if (e.botY == yLow) out_.Add(e.out[kBelow], vertexClass == 10 ? ChainEnd::kLeft : ChainEnd::kRight, x, y);
      e.out[kAbove] = e.out[kBelow];
      xLast_ = x;
      break;
    default:  // no quadrant, both upper, both lower or all four: nothing to do
      break;
  }
}

}  // namespace quodrel::clip_detail
