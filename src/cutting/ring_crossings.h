#pragma once
// Rings that cross themselves, as a level leaves one where the wall after its step
// runs back over the level: the clipper reads such a ring even-odd and turns where
// two of its sides cross, a point that is no corner and has no name. Such a point
// is made a corner of the ring, on both sides, so that every turn of a strip's
// outline lies on a named corner.

#include <string>

namespace quodrel {

class CPointArray;

// Puts a corner on both sides wherever two sides of the outline, or of one of its
// holes (inner contours of three corners or more), cross inside both; each such
// corner takes the next name after lastName. A hole that crosses itself is then
// taken apart into the loops it makes, each a hole of its own, when none of them
// lies inside another (the region the clipper reads it as, even-odd, is then
// theirs together); with loops inside others it stays one ring, read even-odd.
// Returns the last name given (lastName when the rings cross nowhere).
std::string CornerSelfCrossings(CPointArray& contour, const std::string& lastName);

}  // namespace quodrel
