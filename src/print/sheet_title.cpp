/*
 * Draws the client sheets' title block and returns where its parts landed, so the sheet can lay
 * out beneath it. The logo is stretched by the printer's scale and the file factor, and the title
 * and order line start 1 cm right of the logo.
 */
#include "print/sheet_title.h"

#include "print/sheet_canvas.h"
#include "print/sheet_renderer.h"

namespace quodrel {

SheetTitleLayout DrawSheetTitle(SheetCanvas& canvas, const SheetTitle& title, int left, int top,
                                const SheetRenderArgs& args) {
  SheetTitleLayout layout;
  // The logo keeps its proportion to the page on every target: the printer's
  // ratio and the file's resolution factor both scale it.
  const double factor = canvas.Target().Factor();
  const int w = title.Logo.width();
  const int h = title.Logo.height();
  // The whole product plus left is truncated once: a 100 px wide logo at ScaleX 1.5, factor 1 and
  // left 40 gives 190.
  layout.LogoRight = static_cast<int>(w * args.ScaleX * factor + left);
  const int bottom = static_cast<int>(h * args.ScaleY * factor + top);
  if (layout.LogoRight > left && bottom > top)
    canvas.DrawImage(
        left, top,
        title.Logo.scaled(layout.LogoRight - left, bottom - top, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  canvas.TextAlign = kAlignLeft | kAlignTop;
  canvas.OpaqueText = false;
  // A logo of height 0 puts the version line at top instead.
  layout.VersionTop = h > 0 ? bottom : top;

  canvas.SetFont(8, true);
  layout.VersionHeight = canvas.Metrics().Height;
  canvas.TextAlign = kAlignRight | kAlignTop;
  canvas.TextOut(layout.LogoRight, layout.VersionTop, title.Version);
  canvas.TextAlign = kAlignLeft | kAlignTop;

  const int x = layout.LogoRight + canvas.CmToPixels(1);
  canvas.SetFont(22, true);
  // The order line goes one 22-point line height below the title.
  const int h22 = canvas.Metrics().Height;
  canvas.TextOut(x, top, title.Title);
  canvas.SetFont(16, true);
  canvas.TextOut(x, top + h22, title.OrderLine);
  return layout;
}

}  // namespace quodrel
