#pragma once
// Needles of an outline: corners whose two sides run back along each other, so
// that the outline goes out to the corner and returns on the same line. A level
// makes one where the wall after its step runs back along the step; it bounds no
// film, but once the layout turns the ceiling and rounds its corners the two sides
// part or cross, and the strips cut along them come out wrong.

namespace quodrel {

class CPointArray;

// Removes the needles of the outline and of its holes (inner contours of three
// corners or more; open lines stay as they are): every corner whose nearer
// neighbour lies within `width` of the line to its farther neighbour, on the same
// side of the corner, until none is left or a ring is down to three corners. Where
// a needle's two ends then meet (within 0.000001), the second goes as well. The
// other corners keep their names.
void RemoveNeedles(CPointArray& contour, double width);

}  // namespace quodrel
