/*
 * Measures from a named corner to the contour corner after it, rounded to 0.01.
 */
#include "shapes/arc_chord.h"

#include "geometry/point_array.h"
#include "platform/numbers.h"

namespace quodrel {

std::optional<ArcChord> ArcChordFrom(const CPointArray& contour, const std::string& corner) {
  const int i = contour.IndexOfName(corner);
  if (i < 0) return std::nullopt;
  // With 5 corners, i = 4 wraps to next = 0, the first corner.
  const int next = (i + 1) % contour.GetCount();
  return ArcChord{RoundTo(contour.DistanceByIndex(i, next), -2), contour[next]->Name};
}

}  // namespace quodrel
