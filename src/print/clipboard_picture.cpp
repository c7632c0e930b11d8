/*
 * Sizes and paints the clipboard picture. ClipboardLayoutFor turns the contour's bounding box into
 * a pixel rectangle for the target, and DrawingClipboardImage paints the ceiling into that
 * rectangle on a white image.
 */
#include "print/clipboard_picture.h"

#include <QPainter>

#include "geometry/point_array.h"
#include "print/sheet_canvas.h"

namespace quodrel {

ClipboardLayout ClipboardLayoutFor(double dx, double dy, const CanvasTarget& target) {
  ClipboardLayout layout;
  const int side = CmToPixels(20, target);
  layout.Margin = CmToPixels(0.5, target);
  // Without positive extent the margin is still set, so the picture becomes a blank square of two
  // margins.
  if (!(dx > 0) && !(dy > 0)) return layout;
  if (dx > dy) {
    layout.Width = side;
    // Example: a box of 400 × 300 gives the full side for the width and 0.75 of it, truncated, for
    // the height.
    layout.Height = static_cast<int>(side * dy / dx);
  } else {
    layout.Height = side;
    layout.Width = static_cast<int>(side * dx / dy);
  }
  return layout;
}

QImage DrawingClipboardImage(const CeilingPrintInput& input, const CanvasTarget& target) {
  if (!input.Contour) return {};
  CFloatPoint min, max;
  input.Contour->BoundingBox(min, max);
  const ClipboardLayout layout = input.Contour->IsEmpty() ? ClipboardLayoutFor(0, 0, target)
                                                          : ClipboardLayoutFor(max.X - min.X, max.Y - min.Y, target);
  QImage image = WhiteSheetImage(layout.Width + 2 * layout.Margin, layout.Height + 2 * layout.Margin);
  QPainter painter(&image);
  PainterSheetCanvas canvas(painter, target);
  CeilingPrintFlags flags;
  flags.Inset = true;
  // The drawing starts at the left margin and at the top edge, so the extra height added to the
  // image lies below it.
  DrawCeilingForPrint(canvas, input, layout.Margin, 0, layout.Width, layout.Height, flags);
  return image;
}

}  // namespace quodrel
