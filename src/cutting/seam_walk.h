#pragma once
// The seam walk: seam lines y = const one strip width apart, from above the
// ceiling downwards; their crossings with the contour are the seam points.

#include <vector>

namespace quodrel {

class CPointArray;

// Walks lines down from yStart by width. Every crossing of a line with an edge of
// the contour or of its inner contours (an edge along the line gives none, an edge's
// end counts) that seamPoints does not hold yet (0.1) is added to seamPoints with
// its edge's name as label: unnamed when the outer ring has a corner there (0.1),
// else with the next automatic name. The walk tries two lines at least and stops at
// the first line after that which crosses nothing.
void WalkSeams(const CPointArray& contour, double yStart, double width, CPointArray& seamPoints);

// Sorts the seam points top to bottom and left to right, and their names into
// reading order.
void OrderSeamPoints(CPointArray& seamPoints);

// The seam heights, top first: the Y of each ordered seam point whose Y differs from
// the point before it.
std::vector<double> SeamHeights(const CPointArray& seamPoints);

}  // namespace quodrel
