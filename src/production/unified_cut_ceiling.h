#pragma once
// The right drawing of the unified cutting sheet, the workshop's cutting drawing
// of the film: the outline filled with the film colour and the art on it, the
// overall width and height, the seams, the piece-side labels, the corner names,
// every strip's frame, the chain of strip widths along the top with each strip's
// length and offset written upwards, and the rulers.

#include <QString>

#include "print/ceiling_print.h"
#include "print/print_rulers.h"

namespace quodrel {

class CFloatPointArray;
class CFloatPointArrayArray;
class SheetCanvas;

struct UnifiedCeilingLayers {
  const CFloatPointArray* PieceLabels = nullptr;  // the piece-side labels at film size
  // The strips at film size in the contour's frame; none when no layout was made
  // for the sheet (then no frames and no chain).
  const CFloatPointArrayArray* Strips = nullptr;
  PrintRulerSet Rulers;  // at film size; placed by the drawing's mirror rule
};

// Draws into the square (left, top, size, size); output is set for a printer or a
// picture file (a printer's fill is white). Mirrored by the cutting side. Nothing
// is drawn without measurements or for a contour of no extent.
void DrawUnifiedCutCeiling(SheetCanvas& canvas, const CeilingPrintInput& ceiling, const UnifiedCeilingLayers& layers,
                           int left, int top, int size, bool output);

// A length as the drawing writes it: rounded to 0.1, halves to even.
QString CutLengthText(double cm);

// Writes text turned counter-clockwise by angle degrees about (x, y) at the sheet
// font of 10 points, on no box; the canvas keeps its alignment.
void DrawRotatedText(SheetCanvas& canvas, const QString& text, int x, int y, int angle);

}  // namespace quodrel
