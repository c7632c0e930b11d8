#pragma once
// The chord the arc tool offers for a corner: from the corner to the next corner of
// the contour with the shapes.

#include <optional>
#include <string>

namespace quodrel {

class CPointArray;

struct ArcChord {
  double Length = 0;       // rounded to 0.01
  std::string NextCorner;  // the name of the corner the chord ends at
};

// The distance from the corner named to the next corner of the contour (after the
// last one, the first), rounded to 0.01; none when the contour has no such corner.
std::optional<ArcChord> ArcChordFrom(const CPointArray& contour, const std::string& corner);

}  // namespace quodrel
