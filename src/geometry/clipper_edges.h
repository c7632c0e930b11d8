#pragma once
// The clipper's edge tables: the operands' contours cut into bounds (runs of edges
// that rise strictly from a local minimum), the local minima in sweep order and the
// distinct vertex heights.

#include "geometry/clipper.h"

#include <vector>

namespace quodrel::clip_detail {

// Operand codes; every per-operand pair is indexed by them.
enum : int { kClip = 0, kSubject = 1 };

// Absolute tolerance of the bundle and crossing tests.
constexpr double kClipEps = 2.220446049250313e-16;

struct ClipEdge {
  double botX, botY;  // lower end
  double topX, topY;  // upper end
  double dx;          // (topX - botX) / (topY - botY)
  int operand;
  int next;  // the next edge of its bound in ClipEdgeTables::edges, -1 at the bound's top
};

// A bound, named by its first edge, waiting at its local minimum.
struct ClipBound {
  double y;  // height of the local minimum
  double x;  // lower x of the first edge
  double dx;
  int firstEdge;
  int order;  // order of creation: subject before clip, contours and bounds in list order
};

// A contour's bounding box.
struct ClipBox {
  double xmin, ymin, xmax, ymax;
};

struct ClipEdgeTables {
  std::vector<ClipEdge> edges;
  // In sweep order: increasing height; at one height by lower x, then inverse slope,
  // then creation order.
  std::vector<ClipBound> bounds;
  std::vector<double> heights;  // distinct vertex heights, increasing

  // The builder's working storage, kept so that the next call can use it again.
  std::vector<ClipBox> subjectBoxes, clipBoxes;
  std::vector<char> subjectUsed, clipUsed;
  std::vector<ClipVertex> kept;
};

// Builds the tables of both operands (subject first). For intersection and
// difference, contours whose bounding boxes meet nothing of the other operand are
// left out first (clip contours always, subject contours for intersection).
void BuildEdgeTables(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip, ClipEdgeTables& tables);

}  // namespace quodrel::clip_detail
