#pragma once
// The clipper's sweep: it moves up through the bands between successive vertex
// heights, keeps the edges that cross the current band in the active edge table,
// and reports the result's vertices at the band boundaries and at the crossings
// inside a band.

#include "geometry/clipper_edges.h"
#include "geometry/clipper_output.h"

#include <cstddef>
#include <vector>

namespace quodrel::clip_detail {

enum : int { kAbove = 0, kBelow = 1 };
// Bundle states: coincident edges form a bundle whose last edge (the head) speaks
// for all of them.
enum : unsigned char { kAlone = 0, kBundleHead = 1, kBundleTail = 2 };

// One bound on its way through the sweep: the edge it is at now, and that edge's
// state above and below the current band boundary.
struct ActiveEdge {
  double xb, xt;  // x at the bottom and the top of the current band
  double dx;
  double botX, botY, topX, topY;
  int next;              // next edge of the bound, -1 at its top
  int out[2];            // result polygon above and below, kNoPolygon when none
  unsigned char carry[2][2];  // [above/below][operand]: stands for an edge of that operand
  unsigned char side[2];      // per operand: 0 left, 1 right
  unsigned char state[2];     // bundle state above and below
  unsigned char operand;
  int pos;  // index in the active edge table while crossings are handled
};

class Scanbeam {
 public:
  Scanbeam(ClipOperation op, const ClipEdgeTables& tables, OutputPolygons& out);
  void Run();

 private:
  void AddLocalMinima(double yLow);
  void FormBundles(double yLow);
  void ProcessVertices(double yLow);
  void VertexAction(ActiveEdge& e, int vertexClass, double yLow);
  void EndEdges(double yLow, double yHigh);
  void NextBand(double yHigh);
  // In clipper_crossings.cpp:
  void FindCrossings(double h);
  void ProcessCrossings(double yLow);
  void CrossingAction(ActiveEdge& e0, ActiveEdge& e1, int crossingClass, double x, double y);
  void SwapGroups(ActiveEdge& e0, ActiveEdge& e1);

  // Result quadrant test: both operands inside (intersection, difference), or
  // either (union).
  bool Inside(bool clipIn, bool subjectIn) const { return union_ ? (clipIn || subjectIn) : (clipIn && subjectIn); }
  void LoadEdge(ActiveEdge& e, int edge);

  const ClipEdgeTables& tables_;
  OutputPolygons& out_;
  const bool union_;
  const unsigned char initialClipSide_;

  std::vector<ActiveEdge> bounds_;  // one per bound, in sweep order
  std::size_t nextBound_ = 0;
  std::vector<ActiveEdge*> aet_;    // the active edge table, left to right
  std::vector<ActiveEdge*> merged_;

  int parity_[2] = {0, 0};
  int fragment_ = kNoPolygon;  // the polygon left open by the last vertex at a boundary
  double xLast_ = 0;

  struct SortedEdge {
    ActiveEdge* edge;
    double xb, xt, dx;
  };
  struct Crossing {
    ActiveEdge* e0;  // the left one at the band bottom
    ActiveEdge* e1;
    double x, y;     // y from the band bottom
  };
  std::vector<SortedEdge> sorted_;  // decreasing top x, greatest at the back
  std::vector<Crossing> crossings_;
};

}  // namespace quodrel::clip_detail
