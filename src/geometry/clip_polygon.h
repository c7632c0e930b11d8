#pragma once
// The polygon clipper's record: a set of contours with double-precision vertices.

#include <vector>

namespace quodrel {

struct ClipVertex {
  double x = 0, y = 0;
};

struct ClipContour {
  std::vector<ClipVertex> vertices;
  bool hole = false;
};

struct ClipPolygon {
  std::vector<ClipContour> contours;
  int NumContours() const { return (int)contours.size(); }
};

}  // namespace quodrel
