#include "cutting/first_seam.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace quodrel {

namespace {
constexpr int kMostStartSteps = 64;
}  // namespace

double FirstSeamY(const FirstSeamInput& in) {
  const double top = std::max(in.P1Y, in.P2Y);
  const double halfRise = std::fabs(in.P1Y - in.P2Y) * 0.5;
  const double middle = (in.MaxY - in.MinY) * 0.5;
  switch (in.PlacementType) {
    case 3: return top + (in.W * 0.5 - halfRise);
    case 4: return top - halfRise;
    case 5: return in.MinY + (middle - in.W * 0.5);
    case 6: return in.MinY + middle;
    default: return in.S1Y;
  }
}

namespace {

// A seam line meets the ceiling where its crossings, rounded to 0.0001 as the walk
// rounds them, reach the top: a line closer above it than that touches it.
bool AboveCeiling(double y, double maxY) { return RoundTo(y, -4) > maxY; }

}  // namespace

double StartAboveCeiling(double y, double maxY, double width) {
  if (!std::isfinite(y)) return y;
  // A line many widths away (an offset left unset) is brought near in one jump; the
  // last widths are stepped one by one.
  const double far = std::floor(std::fabs(maxY - y) / width) - 2;
  if (far > 16) y += y < maxY ? far * width : -far * width;
  // The jump leaves some twenty widths to step; where a width is lost in the
  // rounding of y (a corner far out) the steps stop there.
  for (int steps = 0; !AboveCeiling(y, maxY) && steps < kMostStartSteps; ++steps) y += width;
  for (int steps = 0; AboveCeiling(y - width, maxY) && steps < kMostStartSteps; ++steps) y -= width;
  return y;
}

double StartBelowCeiling(double y, double minY, double width) { return -StartAboveCeiling(-y, -minY, width); }

}  // namespace quodrel
