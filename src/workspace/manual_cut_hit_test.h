#pragma once
// Which manual cut-out (a shape laid with the offset variant "Ручной вырез") lies
// under a model point. The shapes are tried from the last to the first, so where
// cut-outs overlap the one laid later is found.

namespace quodrel {

class CeilingDocument;

// The offset variant of a manual cut-out (CFigure::TypeOtstup).
inline constexpr int kManualCutOffset = 2;

// The index in DopForms of the manual cut-out whose own contour holds (x, y) (an odd
// number of crossings of a horizontal ray to the right of the contour), or -1.
// AnchorIndex becomes that cut-out's ordinal among the manual cut-outs in list
// order, or -1.
int FindManualCutAtPoint(CeilingDocument& doc, double x, double y);

}  // namespace quodrel
