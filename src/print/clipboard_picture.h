#pragma once
// The picture of the drawing that the print page copies to the clipboard: the
// ceiling 20 cm on its longer side at the preview's resolution, with a margin of
// 0.5 cm left and right and below, on white.

#include <QImage>

#include "print/ceiling_print.h"

namespace quodrel {

struct ClipboardLayout {
  int Width = 0;  // the drawing's rectangle
  int Height = 0;
  int Margin = 0;
};

// The rectangle for a contour box of dx × dy: the longer side 20 cm, the other in
// proportion (truncated); a flat box keeps 0 for its flat side, a box of no extent
// gives 0 × 0.
ClipboardLayout ClipboardLayoutFor(double dx, double dy, const CanvasTarget& target = {});

// The picture, or a null picture without a result contour.
QImage DrawingClipboardImage(const CeilingPrintInput& input, const CanvasTarget& target = {});

}  // namespace quodrel
