#pragma once
// How far out a ceiling's corners may lie. No room reaches 10 km from its first
// corner; numbers beyond that come from damaged or crafted input, and every loop
// that walks a contour in steps of a strip, a grid or a ruler would take for ever
// over them. One reach for every way a corner comes in: the editor takes no
// length, ellipse, shape or import that would put a corner beyond it, and the open
// command refuses a file whose corners lie beyond it, so whatever is saved opens
// again.

namespace quodrel {

class CPointArray;

// The farthest a placed corner may lie from the origin in X or in Y, in cm.
inline constexpr double kFarthestCorner = 1000000;

// True when a placed corner of the contour (unplaced ones, at the unset value, do
// not count) lies beyond kFarthestCorner in X or in Y, or has a coordinate that is
// no finite number.
bool HasCornerBeyondReach(const CPointArray& contour);

}  // namespace quodrel
