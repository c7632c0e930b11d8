#pragma once
// What the quick ways of starting a ceiling have in common (the ellipse and circle
// command, the manual drawing editor): they hand a new set of measured lines to
// the measurements and let the building driver construct the corners from them,
// as if the user had typed every length.

#include <memory>

namespace quodrel {

class CLineArray;
struct Measurements;

// The measurements take the lines for a ceiling of count corners: Lines := lines,
// PointCount := count, and the corner-count holder := count with its change
// handling, so the last corner's holder names the count's last corner.
void TakeMeasuredLines(Measurements& m, std::unique_ptr<CLineArray> lines, int count);

// Replaces the corners by count unplaced corners A, B, ... (naming offset 0), so
// that the contour is constructed from the lines alone.
void UnplaceCorners(Measurements& m, int count);

}  // namespace quodrel
