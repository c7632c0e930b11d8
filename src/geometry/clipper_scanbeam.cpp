// The band loop of the clipper's sweep and the work at each band boundary: new
// bounds, bundles of coincident edges, the result's vertices on the boundary, the
// edges that end there and the step to the next band.

#include "geometry/clipper_scanbeam.h"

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

}  // namespace

Scanbeam::Scanbeam(ClipOperation op, const ClipEdgeTables& tables, OutputPolygons& out)
    : tables_(tables),
      out_(out),
      union_(op == ClipUnion),
      initialClipSide_(op == ClipDifference ? 1 : 0),
      bounds_(tables.bounds.size()) {
  aet_.reserve(bounds_.size());
  merged_.reserve(bounds_.size());
}

void Scanbeam::Run() {
  // The clip operand is turned inside out for a difference.
  parity_[kClip] = initialClipSide_;
  parity_[kSubject] = 0;
  const std::vector<double>& heights = tables_.heights;
  for (size_t i = 0; i < heights.size(); ++i) {
    const double yLow = heights[i];
    const bool last = i + 1 == heights.size();
    const double yHigh = last ? yLow : heights[i + 1];
    AddLocalMinima(yLow);
    if (aet_.empty()) continue;
    FormBundles(yLow);
    ProcessVertices(yLow);
    EndEdges(yLow, yHigh);
    if (last) break;
    FindCrossings(yHigh - yLow);
    ProcessCrossings(yLow);
    NextBand(yHigh);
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
  e.operand = (unsigned char)s.operand;
  e.xb = s.botX;
  e.side[kClip] = initialClipSide_;
  e.side[kSubject] = 0;
}

// The bounds starting at this height join the table, each in front of the first
// edge that lies further right (by bottom x, then inverse slope). They come sorted
// by that order, so one merging pass places them all.
void Scanbeam::AddLocalMinima(double yLow) {
  size_t end = nextBound_;
  while (end < bounds_.size() && tables_.bounds[end].y == yLow) ++end;
  if (end == nextBound_) return;
  merged_.clear();
  size_t j = 0;
  for (size_t b = nextBound_; b < end; ++b) {
    ActiveEdge& e = bounds_[b];
    LoadEdge(e, tables_.bounds[b].firstEdge);
    e.carry[kBelow][kClip] = e.carry[kBelow][kSubject] = 0;
    e.state[kBelow] = kAlone;
    e.out[kAbove] = e.out[kBelow] = kNoPolygon;
    while (j < aet_.size()) {
      const ActiveEdge& a = *aet_[j];
      if (e.xb < a.xb || (e.xb == a.xb && e.dx < a.dx)) break;
      merged_.push_back(aet_[j++]);
    }
    merged_.push_back(&e);
  }
  merged_.insert(merged_.end(), aet_.begin() + (std::ptrdiff_t)j, aet_.end());
  aet_.swap(merged_);
  nextBound_ = end;
}

// Edges that continue above the boundary carry their operand there. An edge that
// coincides with the previous continuing edge (same bottom x and slope) takes over
// that edge's carry flags, two edges of one operand cancelling, and becomes the
// head of their bundle.
void Scanbeam::FormBundles(double yLow) {
  xLast_ = -DBL_MAX;
  ActiveEdge* e0 = aet_[0];
  for (size_t i = 0; i < aet_.size(); ++i) {
    ActiveEdge* e = aet_[i];
    const int own = e->operand;
    const int other = 1 - own;
    e->carry[kAbove][own] = e->topY != yLow;
    e->carry[kAbove][other] = 0;
    e->state[kAbove] = kAlone;
    if (i == 0 || !e->carry[kAbove][own]) continue;
    if (std::fabs(e0->xb - e->xb) <= kClipEps && std::fabs(e0->dx - e->dx) <= kClipEps && e0->topY != yLow) {
      e->carry[kAbove][own] ^= e0->carry[kAbove][own];
      e->carry[kAbove][other] = e0->carry[kAbove][other];
      e->state[kAbove] = kBundleHead;
      e0->carry[kAbove][kClip] = e0->carry[kAbove][kSubject] = 0;
      e0->state[kAbove] = kBundleTail;
    }
    e0 = e;
  }
}

// Walks the boundary left to right, keeping each operand's parity and horizontal
// state, and classifies each edge's point by which of its four quadrants lie in the
// result.
void Scanbeam::ProcessVertices(double yLow) {
  int horizontal[2] = {0, 0};
  int& pc = parity_[kClip];
  int& ps = parity_[kSubject];
  for (ActiveEdge* e : aet_) {
    const int aboveC = e->carry[kAbove][kClip], aboveS = e->carry[kAbove][kSubject];
    const int belowC = e->carry[kBelow][kClip], belowS = e->carry[kBelow][kSubject];
    const int existsC = aboveC + 2 * belowC, existsS = aboveS + 2 * belowS;
    if (!existsC && !existsS) continue;
    e->side[kClip] = (unsigned char)pc;
    e->side[kSubject] = (unsigned char)ps;
    const int hc = horizontal[kClip], hs = horizontal[kSubject];
    const bool contributing =
        union_ ? (existsC && (!ps || hs)) || (existsS && (!pc || hc)) || (existsC && existsS && pc == ps)
               : (existsC && (ps || hs)) || (existsS && (pc || hc)) || (existsC && existsS && pc == ps);
    const int hcOn = hc != 0, hsOn = hs != 0;
    const int lowerRight = Inside(pc, ps);
    const int lowerLeft = Inside(pc ^ aboveC, ps ^ aboveS);
    const int upperRight = Inside(pc ^ hcOn, ps ^ hsOn);
    const int upperLeft = Inside(pc ^ hcOn ^ belowC, ps ^ hsOn ^ belowS);
    pc ^= aboveC;
    ps ^= aboveS;
    if (existsC) horizontal[kClip] = kNextHorizontal[hc][2 * (existsC - 1) + pc];
    if (existsS) horizontal[kSubject] = kNextHorizontal[hs][2 * (existsS - 1) + ps];
    if (contributing) VertexAction(*e, upperRight + 2 * upperLeft + 4 * lowerRight + 8 * lowerLeft, yLow);
  }
}

// What a result vertex on the boundary does to the result polygons, by the quadrants
// around it that lie in the result (1 upper right, 2 upper left, 4 lower right,
// 8 lower left). The open fragment carries a polygon from one edge to the next one
// along the boundary; a vertex at the x just added is not added twice.
void Scanbeam::VertexAction(ActiveEdge& e, int vertexClass, double yLow) {
  const double x = e.xb;
  const double y = yLow;
  auto stepLeft = [&] {
    if (x != xLast_) {
      out_.AddLeft(fragment_, x, y);
      xLast_ = x;
    }
  };
  auto stepRight = [&] {
    if (x != xLast_) {
      out_.AddRight(fragment_, x, y);
      xLast_ = x;
    }
  };
  switch (vertexClass) {
    case 1:  // external maximum
      stepLeft();
      out_.JoinRight(fragment_, e.out[kBelow]);
      fragment_ = kNoPolygon;
      break;
    case 2:  // external left intermediate
      out_.AddLeft(e.out[kBelow], x, y);
      xLast_ = x;
      fragment_ = e.out[kBelow];
      break;
    case 4:  // external right intermediate
      stepRight();
      e.out[kAbove] = fragment_;
      fragment_ = kNoPolygon;
      break;
    case 5:  // right edge
      if (e.botY == yLow) out_.AddRight(e.out[kBelow], x, y);
      e.out[kAbove] = e.out[kBelow];
      xLast_ = x;
      break;
    case 6:  // internal maximum and minimum
      stepRight();
      out_.JoinLeft(fragment_, e.out[kBelow]);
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
    case 9:  // external maximum and minimum
      stepLeft();
      out_.JoinRight(fragment_, e.out[kBelow]);
      e.out[kBelow] = kNoPolygon;
      e.out[kAbove] = out_.Start(x, y);
      fragment_ = e.out[kAbove];
      break;
    case 10:  // left edge
      if (e.botY == yLow) out_.AddLeft(e.out[kBelow], x, y);
      e.out[kAbove] = e.out[kBelow];
      xLast_ = x;
      break;
    case 11:  // internal left intermediate
      stepLeft();
      e.out[kAbove] = fragment_;
      fragment_ = kNoPolygon;
      break;
    case 13:  // internal right intermediate
      out_.AddRight(e.out[kBelow], x, y);
      xLast_ = x;
      fragment_ = e.out[kBelow];
      e.out[kBelow] = kNoPolygon;
      break;
    case 14:  // internal maximum
      stepRight();
      out_.JoinLeft(fragment_, e.out[kBelow]);
      fragment_ = kNoPolygon;
      e.out[kBelow] = kNoPolygon;
      break;
    default:  // no quadrant, both upper, both lower or all four: nothing to do
      break;
  }
}

// Edges whose top is on this boundary leave the table. When a bundle's head leaves,
// the tail just before it takes over its polygon below (and becomes the head when
// another tail precedes it). The others get their x at the top of the band.
void Scanbeam::EndEdges(double yLow, double yHigh) {
  size_t kept = 0;
  for (ActiveEdge* e : aet_) {
    if (e->topY == yLow) {
      if (e->state[kBelow] == kBundleHead && kept > 0) {
        ActiveEdge* prev = aet_[kept - 1];
        if (prev->state[kBelow] == kBundleTail) {
          prev->out[kBelow] = e->out[kBelow];
          prev->state[kBelow] = kAlone;
          if (kept > 1 && aet_[kept - 2]->state[kBelow] == kBundleTail) prev->state[kBelow] = kBundleHead;
        }
      }
      continue;
    }
    e->xt = e->topY == yHigh ? e->topX : e->botX + e->dx * (yHigh - e->botY);
    aet_[kept++] = e;
  }
  aet_.resize(kept);
}

// Above becomes below: an edge that ends at the top of the band hands its state to
// the next edge of its bound.
void Scanbeam::NextBand(double yHigh) {
  for (ActiveEdge* e : aet_) {
    e->out[kBelow] = e->out[kAbove];
    e->state[kBelow] = e->state[kAbove];
    e->carry[kBelow][kClip] = e->carry[kAbove][kClip];
    e->carry[kBelow][kSubject] = e->carry[kAbove][kSubject];
    if (e->topY == yHigh && e->next >= 0) {
      LoadEdge(*e, e->next);
    } else {
      e->xb = e->xt;
    }
    e->out[kAbove] = kNoPolygon;
  }
}

}  // namespace quodrel::clip_detail
