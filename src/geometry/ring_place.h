#pragma once
// Where a point lies against a ring of corners, with a tolerance for its sides.

namespace quodrel {

class CPointArray;

// The distance from the point (x, y) to the segment from (ax, ay) to (bx, by).
double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by);

enum class RingPlace { Outside, OnEdge, Inside };

// Where the point lies against the ring (even-odd): on an edge when within `near`
// of one of its sides.
RingPlace PlaceInRing(const CPointArray& ring, double x, double y, double near);

}  // namespace quodrel
