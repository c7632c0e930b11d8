#pragma once
// The title block the client-kind sheets start with: the logo at the top left,
// the program's version under it (right-aligned at the logo's right edge), and to
// the right of the logo the sheet's title and the "order from" line.

#include <QImage>
#include <QString>

namespace quodrel {

class SheetCanvas;
struct SheetRenderArgs;

struct SheetTitle {
  QImage Logo;        // drawn at its pixel size times the printer's scale and the file factor
  QString Version;    // 8 points bold
  QString Title;      // 22 points bold
  QString OrderLine;  // 16 points bold, under the title
};

struct SheetTitleLayout {
  int LogoRight = 0;      // the logo's right edge
  int VersionTop = 0;     // the top of the version line: the logo's bottom (T without a logo)
  int VersionHeight = 0;  // the text height of the 8-point font
};

// Draws the block with its top-left corner at (left, top); the canvas is left
// with left and top alignment, transparent text and the 16-point bold font.
SheetTitleLayout DrawSheetTitle(SheetCanvas& canvas, const SheetTitle& title, int left, int top,
                                const SheetRenderArgs& args);

}  // namespace quodrel
