#pragma once
// A search for a room that is seen whole from a point inside it (a star-shaped
// room), for lengths measured as the sides and the diagonals from one corner (the
// apex). Each triangle of the apex with a side can lie two ways, mirrored about
// the diagonal it shares with the triangle before; a room of many corners has too
// many ways to try them one by one, and a wrong way chosen early often shows only
// when the outline comes round to the apex again.
//
// Seen from a point inside the room from which every wall is seen (a centre), the
// corners follow each other round, each one further on than the one before, and
// the outline goes round the centre once. For a given centre, the directions in
// which each corner may lie as seen from the apex are worked out exactly, from the
// last corner back to the first (sets of arcs, see geometry/angle_arcs.h); the
// corners are then placed from the first one on within those directions, and the
// outline found is a room. The centres tried are the middles of the areas from
// which the first walls are seen from inside, for ways of laying the first
// triangles that keep such an area (those that keep it widest and those that keep
// it narrowest), both ways round. Lines measured besides the fan must fit too.

#include <vector>

#include "geometry/float_point.h"
#include "geometry/measured_spans.h"

namespace quodrel {

// The corners (corner k at [k]) of a room of n corners that fits every measured
// line, seen whole from a point inside it, with the apex at the origin and its next
// corner on the positive y axis; empty when the lines do not hold the sides and the
// diagonals of one corner or when no such room was found. The search is bounded
// (4,000 centres, 200,000 corners placed round them: a fraction of a second at 100
// corners), and the same lines always give the same room.
std::vector<CFloatPoint> SearchStarShapedRoom(int n, const std::vector<MeasuredSpan>& spans);

}  // namespace quodrel
