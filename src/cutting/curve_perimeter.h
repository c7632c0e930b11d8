#pragma once
// The length of the curved parts of a contour: chains of short sides whose inner
// corners turn only a little.

namespace quodrel {

class CPointArray;

// A side is short when its length is at most maxLine, a corner smooth when it turns
// by at most maxAngle degrees (|180 - its angle|). A chain of short sides through
// smooth corners counts when it holds at least minPoint smooth corners (a sharp
// corner that starts it counts as one). Returns the summed length of the counted
// chains (cm, not rounded) and sets pointCount to their corner count.
double MeasureCurvePerimeter(const CPointArray& contour, double maxLine, double maxAngle, double minPoint,
                             int& pointCount);

}  // namespace quodrel
