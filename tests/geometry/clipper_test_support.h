#pragma once
// Helpers of the polygon clipper's tests: building records, areas, and an
// independent even-odd area of a boolean combination.

#include "geometry/clipper.h"

#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

namespace quodrel::cliptest {

using Ring = std::vector<ClipVertex>;

// Appends a contour with its hole flag, keeping the counts of the record in step.
void AppendContour(ClipPolygon& polygon, Ring ring, bool hole);

ClipPolygon MakePolygon(std::initializer_list<Ring> rings);

bool SameContours(const ClipPolygon& a, const ClipPolygon& b);

// Area of a clipper result: external contours count, holes subtract.
double ResultArea(const ClipPolygon& polygon);

// The area of the points for which inside(in a, in b) holds, each operand read with
// the even-odd rule. Computed by cutting the plane into vertical slabs at every
// vertex and every crossing of two edges, so that no edges cross inside a slab.
double EvenOddArea(const ClipPolygon& a, const ClipPolygon& b, const std::function<bool(bool, bool)>& inside);
double EvenOddArea(const ClipPolygon& a);

// A random operand. Its contours list the outer ring of each polygon followed by
// that polygon's holes; `outerOf` gives, for each contour, the index of its outer
// ring (itself for an outer ring), so that valid operands can be handed to
// Boost.Geometry as polygons with holes.
struct RandomOperand {
  ClipPolygon polygon;
  std::vector<int> outerOf;
  bool sliver = false;        // a triangle of nearly no height
  bool gridCrossing = false;  // self-crossing contours on a small grid
};

// A pair that exercises one kind of trouble: grid polygons with collinear and
// touching edges and shared vertices, holes, slivers, identical or shifted copies,
// self-crossing contours. The kind rotates with the index.
std::pair<RandomOperand, RandomOperand> RandomPair(std::mt19937& rng, int index);

}  // namespace quodrel::cliptest
