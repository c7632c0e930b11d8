// The band loop of the clipper's sweep and the work at each band boundary: new
// bounds, bundles of coincident edges, the result's vertices on the boundary, the
// edges that end there and the step to the next band.
//
// A boundary takes two passes along the active edge table. The first advances the
// edges of the last band, adds the new bounds and finds the bundles; the second,
// once every edge's bundle state is known, walks the edges from left to right:
// their vertices, their ends, their x at the top of the band and their places among
// the edges sorted for the crossing search.

#include "geometry/clipper_scanbeam.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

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
// contributes to the result, and the class of the point: which of its four quadrants
// lie in the result (1 upper right, 2 upper left, 4 lower right, 8 lower left). A
// contributing point of class 5 or 10 is an edge of the result's outline on its way
// through the boundary, or starting there. An edge that carries nothing leaves the
// state as it is.
enum : unsigned short {
  kWalkState = 63,
  kContributing = 64,
  kClassShift = 8,
  kOutline = 1 << 12,
};

constexpr std::array<unsigned short, 1024> MakeVertexSteps(bool isUnion) {
  std::array<unsigned short, 1024> steps{};
  const auto inside = [isUnion](unsigned clip, unsigned subject) {
    return isUnion ? (clip | subject) : (clip & subject);
  };
  for (unsigned s = 0; s < 64; ++s) {
    for (unsigned f = 0; f < 16; ++f) {
      unsigned short& step = steps[s << 4 | f];
      const unsigned pc = s & 1, ps = s >> 1 & 1, hc = s >> 2 & 3, hs = s >> 4 & 3;
      const unsigned aboveC = f & 1, aboveS = f >> 1 & 1, belowC = f >> 2 & 1, belowS = f >> 3 & 1;
      const unsigned existsC = aboveC + 2 * belowC, existsS = aboveS + 2 * belowS;
      if (hc > 2 || hs > 2 || (!existsC && !existsS)) {
        step = (unsigned short)s;
        continue;
      }
      const bool contributing =
          isUnion ? (existsC && (!ps || hs)) || (existsS && (!pc || hc)) || (existsC && existsS && pc == ps)
                  : (existsC && (ps || hs)) || (existsS && (pc || hc)) || (existsC && existsS && pc == ps);
      const unsigned hcOn = hc != 0, hsOn = hs != 0;
      const unsigned lowerRight = inside(pc, ps);
      const unsigned lowerLeft = inside(pc ^ aboveC, ps ^ aboveS);
      const unsigned upperRight = inside(pc ^ hcOn, ps ^ hsOn);
      const unsigned upperLeft = inside(pc ^ hcOn ^ belowC, ps ^ hsOn ^ belowS);
      const unsigned npc = pc ^ aboveC, nps = ps ^ aboveS;
      const unsigned nhc = existsC ? kNextHorizontal[hc][2 * (existsC - 1) + npc] : hc;
      const unsigned nhs = existsS ? kNextHorizontal[hs][2 * (existsS - 1) + nps] : hs;
      const unsigned vertexClass = upperRight + 2 * upperLeft + 4 * lowerRight + 8 * lowerLeft;
      const bool outline = contributing && (vertexClass == 5 || vertexClass == 10);
      step = (unsigned short)((npc | nps << 1 | nhc << 2 | nhs << 4) | (contributing ? kContributing : 0) |
                              vertexClass << kClassShift | (outline ? kOutline : 0));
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
      crossings_(buffers.crossings) {
  const std::size_t n = tables.bounds.size();
  buffers.slots.resize(n);
  free_.clear();
  for (std::size_t i = n; i > 0; --i) free_.push_back(&buffers.slots[i - 1]);
  buffers.aet.resize(n);
  buffers.merged.resize(n);
  buffers.sorted.resize(n);
  aet_ = buffers.aet.data();
  merged_ = buffers.merged.data();
  sorted_ = buffers.sorted.data();
  crossings_.clear();
  noEdge_.xb = std::numeric_limits<double>::quiet_NaN();
}

void Scanbeam::Run() {
  // The clip operand is turned inside out for a difference.
  parities_ = initialSide_;
  const std::vector<double>& heights = tables_.heights;
  const std::vector<ClipBound>& bounds = tables_.bounds;
  std::size_t nextBound = 0;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const double yLow = heights[i];
    const bool last = i + 1 == heights.size();
    const double yHigh = last ? yLow : heights[i + 1];
    std::size_t end = nextBound;
    while (end < bounds.size() && bounds[end].y == yLow) ++end;
    if (aetCount_ == 0 && end == nextBound) continue;
    ProcessBoundary(nextBound, end, yLow, yHigh);
    nextBound = end;
    if (last) break;
    if (!crossings_.empty()) {
      SortCrossings();
      ProcessCrossings(yLow);
    }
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

// An edge of the last band at the new boundary: an edge that ended there hands its
// state to the next edge of its bound. Every edge in the table at a boundary was in
// it at the boundary before. Returns whether the edge continues above the new
// boundary.
[[gnu::always_inline]] inline bool Scanbeam::Advance(ActiveEdge& e, double yLow) {
  if (e.topY != yLow) [[likely]] {
    e.xb = e.xt;
    return true;
  }
  if (e.next < 0) {
    e.xb = e.xt;
    return false;
  }
  LoadEdge(e, e.next);
  return e.topY != yLow;
}

// A bound joining the table at its local minimum.
ActiveEdge* Scanbeam::StartBound(const ClipBound& bound) {
  ActiveEdge* e = free_.back();
  free_.pop_back();
  LoadEdge(*e, bound.firstEdge);
  e->carry = 0;
  e->out = kNoPolygon;
  return e;
}

// The table at a boundary: the edges of the last band advanced, with the bounds
// starting there, each in front of the first edge that lies further right (by
// bottom x, then inverse slope); they come sorted by that order. Edges that continue
// above carry their operand there; an edge that coincides with the previous
// continuing edge (same bottom x and slope) takes over that edge's carry flags, two
// edges of one operand cancelling, and becomes the head of their bundle. Returns the
// table, which has the new bounds' room.
ActiveEdge** Scanbeam::GatherEdges(std::size_t begin, std::size_t end, double yLow, std::size_t& count) {
  ActiveEdge* e0 = &noEdge_;  // the last continuing edge
  // The carry flags above the last boundary become those below this one.
  const auto mark = [&e0](ActiveEdge* e, bool continues) {
    const unsigned below = (e->carry & kAboveFlags) << 2;
    if (!continues) {
      e->carry = (unsigned char)below;
      e->bundle = kEnds;
      return;
    }
    e->carry = (unsigned char)(below | e->own);
    e->bundle = kAlone;
    if (std::fabs(e0->xb - e->xb) <= kClipEps && std::fabs(e0->dx - e->dx) <= kClipEps) [[unlikely]] {
      e->carry = (unsigned char)((e->carry & ~kAboveFlags) | ((e0->carry & kAboveFlags) ^ e->own));
      e->bundle = kBundleHead;
      e0->carry &= (unsigned char)~kAboveFlags;
      e0->bundle = kBundleTail;
    }
    e0 = e;
  };
  ActiveEdge* const* const old = aet_;
  const std::size_t oldCount = aetCount_;
  if (begin == end) {
    for (std::size_t j = 0; j < oldCount; ++j) {
      ActiveEdge* e = old[j];
      mark(e, Advance(*e, yLow));
    }
    count = oldCount;
    return aet_;
  }
  const ClipBound* const bounds = tables_.bounds.data();
  ActiveEdge** const table = merged_;
  std::size_t i = 0, b = begin;
  // The next bound's lower x; NaN, which is before nothing, once all have joined.
  double bx = bounds[b].x;
  const auto startBound = [&] {
    ActiveEdge* e = StartBound(bounds[b++]);
    bx = b < end ? bounds[b].x : std::numeric_limits<double>::quiet_NaN();
    table[i++] = e;
    mark(e, e->topY != yLow);
  };
  for (std::size_t j = 0; j < oldCount; ++j) {
    ActiveEdge* e = old[j];
    const bool continues = Advance(*e, yLow);
    if (bx < e->xb || (bx == e->xb && bounds[b].dx < e->dx)) [[unlikely]] {
      do startBound();
      while (bx < e->xb || (bx == e->xb && bounds[b].dx < e->dx));
    }
    table[i++] = e;
    mark(e, continues);
  }
  while (b < end) startBound();
  count = i;
  return table;
}

// The walk along one boundary: each edge's point on it, then the end of an edge that
// ends there (it leaves the table), or the x at the top of the band of one that goes
// on and its place among the edges sorted for the crossing search.
void Scanbeam::ProcessBoundary(std::size_t begin, std::size_t end, double yLow, double yHigh) {
  std::size_t count = 0;
  ActiveEdge** const table = GatherEdges(begin, end, yLow, count);
  crossings_.clear();
  const unsigned short* const steps = vertexSteps_;
  ActiveEdge** const sorted = sorted_;
  unsigned walk = parities_;
  double xLast = -DBL_MAX;
  std::size_t sortedCount = 0, kept = 0;
  double frontXt = -std::numeric_limits<double>::infinity();  // top x of the edge at the back of the sorted table
  for (std::size_t i = 0; i < count; ++i) {
    ActiveEdge& e = *table[i];
    const unsigned step = steps[walk << 4 | e.carry];
    // The side flags of an edge count only while it carries its operand above the
    // boundary, so an edge that carries nothing may take them as well.
    e.side = (unsigned char)(walk & 3);
    walk = step & kWalkState;
    if ((step & kOutline) && e.botY != yLow) {
      // The commonest case by far: an edge of the result's outline passing the
      // boundary keeps its polygon.
      xLast = e.xb;
    } else if (step & kContributing) {
      xLast = VertexAction(e, (int)(step >> kClassShift & 15), e.out, yLow, xLast);
    } else {
      e.out = kNoPolygon;
    }
    const unsigned char bundle = e.bundle;
    if (bundle == kEnds) [[unlikely]] {
      free_.push_back(&e);
      continue;
    }
    const double xt = e.topY == yHigh ? e.topX : e.botX + e.dx * (yHigh - e.botY);
    e.xt = xt;
    e.pos = (int)kept;
    table[kept++] = &e;
    // Every continuing edge but a bundle's tail is looked at for crossings. Most
    // cross nothing: they go in front of the sorted table at once.
    if (bundle != kBundleTail) {
      if (xt >= frontXt) {
        sorted[sortedCount++] = &e;
        frontXt = xt;
      } else [[unlikely]] {
        sortedCount = InsertSorted(&e, sortedCount, yHigh - yLow);
        frontXt = sorted[sortedCount - 1]->xt;
      }
    }
  }
  if (table != aet_) std::swap(aet_, merged_);
  aetCount_ = kept;
  parities_ = walk & 3;
}

// What a result vertex on the boundary does to the result polygons, by its class,
// given the edge's polygon below the boundary; it sets the polygon above. The open
// fragment carries a polygon from one edge to the next one along the boundary; a
// vertex at the x just added is not added twice.
double Scanbeam::VertexAction(ActiveEdge& e, int vertexClass, int below, double yLow, double xLast) {
  const double x = e.xb;
  e.out = kNoPolygon;
  const double y = yLow;
  const auto step = [&](ChainEnd end) {
    if (x != xLast) {
      out_.Add(fragment_, end, x, y);
      xLast = x;
    }
  };
  switch (vertexClass) {
    case 1:  // external maximum
      step(ChainEnd::kLeft);
      out_.Join(fragment_, below, ChainEnd::kRight);
      fragment_ = kNoPolygon;
      break;
    case 14:  // internal maximum
      step(ChainEnd::kRight);
      out_.Join(fragment_, below, ChainEnd::kLeft);
      fragment_ = kNoPolygon;
      break;
    case 9:  // external maximum and minimum
    case 6:  // internal maximum and minimum
      step(vertexClass == 9 ? ChainEnd::kLeft : ChainEnd::kRight);
      out_.Join(fragment_, below, vertexClass == 9 ? ChainEnd::kRight : ChainEnd::kLeft);
      e.out = out_.Start(x, y);
      fragment_ = e.out;
      break;
    case 7:  // internal minimum
    case 8:  // external minimum
      e.out = out_.Start(x, y);
      xLast = x;
      fragment_ = e.out;
      break;
    case 2:  // external left intermediate
      out_.Add(below, ChainEnd::kLeft, x, y);
      xLast = x;
      fragment_ = below;
      break;
    case 13:  // internal right intermediate
      out_.Add(below, ChainEnd::kRight, x, y);
      xLast = x;
      fragment_ = below;
      break;
    case 4:   // external right intermediate
    case 11:  // internal left intermediate
      step(vertexClass == 11 ? ChainEnd::kLeft : ChainEnd::kRight);
      e.out = fragment_;
      fragment_ = kNoPolygon;
      break;
    case 5:   // right edge
    case 10:  // left edge
      if (e.botY == yLow) out_.Add(below, vertexClass == 10 ? ChainEnd::kLeft : ChainEnd::kRight, x, y);
      e.out = below;
      xLast = x;
      break;
    default:  // no quadrant, both upper, both lower or all four: nothing to do
      break;
  }
  return xLast;
}

}  // namespace quodrel::clip_detail
