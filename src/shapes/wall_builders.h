#pragma once
// The shapes between two corners: a slit of the film towards an inner contour, a
// level at a distance along the walls, and a moved wall. A level and a moved wall
// return a contour of their own (the caller keeps it) or none; when they return
// none the contour is as it was.

#include <memory>
#include <string>

namespace quodrel {

class CPointArray;

inline constexpr double kSlitNoInnerContour = -1;  // neither corner on an inner contour, or one on no contour
inline constexpr double kSlitPastTheSide = -2;     // an offset longer than its side

// A cut from the point l1 along the side after the corner `name` to the point l2
// along the side after `name2`, one of them at least on an inner contour (the
// other one, when not on an inner contour, on the outline). Adds the two points
// as an inner contour of their own; 0 when done or, with checkOnly, when it fits.
double ApplyRazrez(CPointArray& contour, const std::string& name, double l1, const std::string& name2, double l2,
                   bool checkOnly);

// Offsets the walls of the chain from the corner `name` forward to `name2` by the
// distance, to the left of the contour's direction (to the right with
// onInnerContour); the corners inside the chain move to the offset course and the
// end corners stay, joined to it by a step each: straight off the corner, or,
// where the wall beyond the corner runs back along the step turned towards the
// course by less than 10 degrees (or passes within 0.1 cm of the step's end),
// along that wall to where it meets the course. With
// equal names the whole contour is offset. When the names are on no outline
// corner, the inner contours are tried in order (there the offsets lie to the
// right). Returns the chain's former course (the corners with their names, the
// last one moved by 0.1 in x and y), or none: a distance of 0 or less, a name
// missing, a side of no length.
std::unique_ptr<CPointArray> ApplyUroven(CPointArray& contour, const std::string& name, const std::string& name2,
                                         double distance, bool onInnerContour);

// Moves the walls of the chain from `name` to `name2` in parallel by the distance,
// to the right of the contour's direction; the end corners slide along their
// neighbouring walls. Returns the strip between the old and the new course, or
// none: a distance of 0 or less, a name missing, equal names, a side of no length,
// an end wall parallel to its neighbour.
std::unique_ptr<CPointArray> MoveWall(CPointArray& contour, const std::string& name, const std::string& name2,
                                      double distance);

}  // namespace quodrel
