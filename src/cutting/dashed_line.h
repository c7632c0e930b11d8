#pragma once
// The dashed lines of the print sheets: dashes of 0.5 cm with gaps of 0.3 cm.

#include <QPoint>
#include <functional>
#include <vector>

class QPainter;

namespace quodrel {

struct DashSegment {
  QPoint From;
  QPoint To;
};

// The dashes of the line from (x1, y1) to (x2, y2), device pixels: count =
// ceil(L / dash) rounds; round i draws from where the previous gap ended to
// ((i + 1) dash + i gap) / L along the line and its gap ends at (i + 1)(dash + gap) / L,
// both capped at the end point, coordinates truncated. Rounds that would draw
// nothing (past the end point) give no segment. count is set to the rounds tried;
// 0 for a line of length 0 or a dash of no pixels.
std::vector<DashSegment> DashSegments(int dashPixels, int gapPixels, int x1, int y1, int x2, int y2, int* count);

// Whole device pixels of a length in centimetres: trunc(cm / 2.54 × pixels per inch).
int CmToPixels(double cm, int pixelsPerInch);

// Draws the dashed line on a sheet with a solid black pen of penWidth (the brush
// becomes solid white); cmToPixels is the canvas's centimetre-to-pixel conversion.
// Returns the number of dashes tried.
int DrawDashedLine(QPainter& painter, const std::function<int(double cm)>& cmToPixels, int penWidth, int x1, int y1,
                   int x2, int y2);

}  // namespace quodrel
