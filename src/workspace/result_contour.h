#pragma once
// The result contour: the base contour with the additional shapes applied, cleaned
// of corners that lie almost on their neighbour. It is what the cutting layout,
// the sheets and the art print read.

namespace quodrel {

class CPointArray;
struct MeasureContext;

// Re-applies the shapes to a copy of the base contour (doc.DopFormsContour),
// removes near-duplicate corners, rebinds the lamps, copies the contour into
// doc.ResultContour and refreshes the status bar.
void RebuildResultContour(MeasureContext& ctx);

// Removes every corner whose X and Y both lie within tolerance (bounds included)
// of the corner before it, comparing again with the corner that follows a removed
// one; then the last corner when it is that close to the first. The same for each
// inner contour; then every corner after the first is renamed in sequence, the
// inner contours' corners continuing. The first corner is never removed.
void RemoveNearDuplicatePoints(CPointArray& contour, double tolerance);

}  // namespace quodrel
