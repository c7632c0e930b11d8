#pragma once
// The inner-contour search of the builders that work at a named corner: when the
// corner is not on the outline, the same builder runs on each inner contour in
// order. The first one whose result, truncated to a whole number, is not 0 holds
// the corner and decides: the corners of the inner contours are named again after
// the outline, and its result is returned as the ceiling sees it: the codes -2 and
// -3 as they are, an area with its sign turned (a bay added to a hole makes the
// ceiling smaller). 0 when no inner contour decides.

#include <cmath>

#include "geometry/point_array.h"

namespace quodrel {

// Names the corners of the inner contours again, continuing after the outline's
// last corner; the outline keeps its names.
inline void NameInnerContoursAfterOutline(CPointArray& contour) {
  if (!contour.IsEmpty()) contour.RenameFrom(contour.GetCount() - 1);
}

// Names every corner after the second one again, the inner contours' corners
// continuing after the outline's.
inline void RenameFromSecondCorner(CPointArray& contour) {
  if (contour.GetCount() > 1) contour.RenameFrom(1);
}

// build(inner) runs the builder on one inner contour. found, when given, is set
// when an inner contour decided.
template <class Build>
double SearchInnerContours(CPointArray& contour, Build build, bool* found = nullptr) {
  for (CPointArray* inner : *contour.InnerContours) {
    const double r = std::trunc(build(*inner));
    if (r == 0) continue;
    RenameFromSecondCorner(contour);
    if (found) *found = true;
    return r == -2 || r == -3 ? r : -r;
  }
  return 0;
}

}  // namespace quodrel
