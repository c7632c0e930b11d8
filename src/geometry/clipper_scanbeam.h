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

// Bundle states: coincident edges form a bundle whose last edge (the head) speaks
// for all of them. An edge that ends at the boundary is in no bundle.
enum : unsigned char { kAlone = 0, kBundleHead = 1, kBundleTail = 2, kEnds = 3 };
// Carry flags: whether an edge stands for an edge of an operand just above and just
// below the current boundary. The above flag of an operand is 1 << operand.
enum : unsigned char {
  kAboveClip = 1,
  kAboveSubject = 2,
  kBelowClip = 4,
  kBelowSubject = 8,
  kAboveFlags = kAboveClip | kAboveSubject,
};

// One bound on its way through the sweep: the edge it is at now, and that edge's
// state above the current band boundary.
struct ActiveEdge {
  double xb, xt;  // x at the bottom and the top of the current band
  double dx;
  double botX, botY, topX, topY;
  int next;  // next edge of the bound, -1 at its top
  // The result polygon the edge bounds above the boundary, kNoPolygon when none.
  // Until the boundary's walk reaches the edge it is the polygon below.
  int out;
  unsigned char carry;   // carry flags
  unsigned char side;    // per operand (bit 1 << operand): 0 left, 1 right
  unsigned char bundle;  // bundle state above the boundary, or kEnds
  unsigned char own;     // the above carry flag of its own operand
  int pos;               // index in the active edge table while crossings are handled
};

// A crossing of two edges inside a band.
struct ClipCrossing {
  ActiveEdge* e0;  // the left one at the band bottom
  ActiveEdge* e1;
  double x, y;  // y from the band bottom
};

// The sweep's storage, kept from call to call so that a sweep allocates only when it
// needs more than an earlier one.
struct ScanbeamBuffers {
  std::vector<ActiveEdge> slots;  // storage of the active edges
  std::vector<ActiveEdge*> free;
  // The active edge table, left to right, and the table it is rebuilt into when
  // bounds join it; each has room for every bound.
  std::vector<ActiveEdge*> aet, merged;
  // The edges sorted for the crossing search: decreasing top x, greatest at the back.
  std::vector<ActiveEdge*> sorted;
  std::vector<ClipCrossing> crossings;
};

class Scanbeam {
 public:
  Scanbeam(ClipOperation op, const ClipEdgeTables& tables, ScanbeamBuffers& buffers, OutputPolygons& out);
  void Run();

 private:
  void LoadEdge(ActiveEdge& e, int edge);
  bool Advance(ActiveEdge& e, double yLow);
  ActiveEdge* StartBound(const ClipBound& bound);
  ActiveEdge** GatherEdges(std::size_t begin, std::size_t end, double yLow, std::size_t& count);
  void ProcessBoundary(std::size_t begin, std::size_t end, double yLow, double yHigh);
  double VertexAction(ActiveEdge& e, int vertexClass, int below, double yLow, double xLast);
  // In clipper_crossings.cpp:
  std::size_t InsertSorted(ActiveEdge* e, std::size_t sortedCount, double h);
  void SortCrossings();
  void ProcessCrossings(double yLow);
  using Crossing = ClipCrossing;
  bool Neighbours(const Crossing& c) const;
  void HandleCrossing(const Crossing& c, double yLow);
  void CrossingAction(ActiveEdge& e0, ActiveEdge& e1, int crossingClass, double x, double y);
  void SwapGroups(ActiveEdge& e0, ActiveEdge& e1);

  // Result quadrant test: both operands inside (intersection, difference), or
  // either (union).
  bool Inside(bool clipIn, bool subjectIn) const { return union_ ? (clipIn || subjectIn) : (clipIn && subjectIn); }

  const ClipEdgeTables& tables_;
  OutputPolygons& out_;
  const bool union_;
  const unsigned char initialSide_;          // the clip operand's side flag is set for a difference
  const unsigned short* const vertexSteps_;  // see clipper_scanbeam.cpp

  std::vector<ActiveEdge*>& free_;
  ActiveEdge noEdge_;    // stands before the first edge of the table; coincides with none
  ActiveEdge** aet_;     // the active edge table (ScanbeamBuffers::aet or merged)
  ActiveEdge** merged_;  // the other one
  std::size_t aetCount_ = 0;

  // The walk's parities, kept from band to band.
  unsigned parities_ = 0;
  int fragment_ = kNoPolygon;  // the polygon left open by the last vertex at a boundary

  ActiveEdge** sorted_;
  std::vector<Crossing>& crossings_;
};

}  // namespace quodrel::clip_detail
