#pragma once
// Sheets drawn flush with each other meet only to the rounding of their corners
// (0.0001 cm, in a frame that turns with the drawing): a corner of one may lie a
// hair inside or outside another's edge, and the clipper would leave a sliver or
// not, a vertex or not, as the drawing happens to be turned.

#include <vector>

#include "geometry/float_point_array.h"

namespace quodrel {

// A corner this close to an edge of another polygon lies on it (cm).
inline constexpr double kCornerOnEdge = 0.001;

// Each corner of a polygon that lies within kCornerOnEdge of an edge of another
// one, away from that edge's ends, becomes a corner of that edge as well, at the
// very same place: the two then meet exactly there, however the corner lay.
void PutCornersOntoEdges(const std::vector<CFloatPointArrayArray*>& polygons);

}  // namespace quodrel
