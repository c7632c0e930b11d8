#pragma once
// Which manual cut-out (a shape laid with the offset variant "Ручной вырез") lies
// under a model point. The shapes are tried from the last to the first, so where
// cut-outs overlap the one laid later is found.

namespace quodrel {

class CFigureArray;

// The offset variant of a manual cut-out (CFigure::TypeOtstup).
inline constexpr int kManualCutOffset = 2;

// The manual cut-out whose own contour holds (x, y) (an odd number of crossings of a
// horizontal ray to the right of the contour): its index in the shape list and its
// ordinal among the manual cut-outs in list order; -1 and -1 when none.
struct ManualCutHit {
  int Index = -1;
  int Ordinal = -1;
};
ManualCutHit FindManualCutAtPoint(const CFigureArray* shapes, double x, double y);

}  // namespace quodrel
