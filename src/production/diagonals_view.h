#pragma once
// The left drawing of the unified cutting sheet: the film-size contour in white
// with every side length, the corner names and the seams, and the chosen
// diagonals drawn corner to corner with their lengths.

#include <QPoint>
#include <vector>

#include "print/ceiling_print.h"
#include "production/diagonal_list.h"

namespace quodrel {

class SheetCanvas;

// The pixel of a model point in a drawing of the unified cutting sheet: mirrored
// by the cutting side, Y upwards, truncated.
QPoint CutSheetPixel(const SheetFit& fit, const SheetMirror& mirror, double x, double y);

// Draws into the square (left, top, size, size); output is set for a printer or a
// picture file. The drawing is mirrored by the cutting side. Nothing is drawn
// without measurements or for a contour of no extent.
void DrawDiagonalsView(SheetCanvas& canvas, const CeilingPrintInput& ceiling,
                       const std::vector<DiagonalPair>& diagonals, int left, int top, int size, bool output);

}  // namespace quodrel
