#pragma once
// The first seam line of a layout (layout frame, seams are lines y = const).

namespace quodrel {

struct FirstSeamInput {
  int PlacementType = 1;  // 1..6
  double S1Y = 0;         // the first reference point
  double P1Y = 0;         // the side's corners without the point offsets
  double P2Y = 0;
  double MinY = 0;  // the contour's height
  double MaxY = 0;
  double W = 0;  // the strip width in the room
};

// y0 by placement type: 1, 2 through S1; 3 a strip centred on the side's middle
// height; 4 a seam there; 5 a strip centred in the room; 6 a seam in its middle.
double FirstSeamY(const FirstSeamInput& in);

// Moves the line up by whole widths until it lies above the ceiling, and a line
// that lies further than one width above it down again, so that the walk down from
// it meets the ceiling on its second line and not on its first. A line lies above
// the ceiling when it lies above maxY after rounding to 0.0001, as the walk rounds
// its crossings: one closer above the top touches it.
double StartAboveCeiling(double y, double maxY, double width);

// The same below the ceiling (y < minY), for a walk that runs upwards.
double StartBelowCeiling(double y, double minY, double width);

}  // namespace quodrel
