#pragma once
// The polygon clipper's records: a polygon is a set of contours of (x, y) vertices;
// the closing edge of each contour is implied.

#include <vector>

namespace quodrel {

struct ClipVertex {
  double X = 0;
  double Y = 0;
};

struct ClipContour {
  int VertexCount = 0;               // number of vertices
  std::vector<ClipVertex> Vertices;  // the vertices in ring order
};

struct ClipPolygon {
  int ContourCount = 0;               // number of contours
  std::vector<int> HoleFlags;         // one per contour, nonzero = a hole; filled in results, ignored in inputs
  std::vector<ClipContour> Contours;  // the contours
};

}  // namespace quodrel
