#pragma once
// The page frame of the manufacturer's sheets in device pixels: A4 with margins of
// 1 cm, the right and bottom edges moved in by twice the device's unprintable
// offsets, and the columns the detail lines stand in. Every value is a
// centimetre length truncated to the canvas's pixels.

#include <QString>
#include <optional>

#include "print/sheet_renderer.h"

namespace quodrel {

class CeilingDocument;
class SheetCanvas;
struct LanguageTables;

struct ProductionFrame {
  int PageWidth = 0;
  int PageHeight = 0;
  int L = 0;         // left margin
  int T = 0;         // top margin
  int R = 0;         // right edge of the text
  int B = 0;         // bottom edge
  int TitleGap = 0;  // between the logo and the title
  int LineGap = 0;
  int ValueColumn = 0;
  int DateLabelColumn = 0;
  int DateColumn = 0;
  int AreaColumn = 0;
  int GapAboveDrawing = 0;
  int FixedDrawingHeight = 0;

  // The widest a wrapped line at the value column may grow: 85 % of the room right
  // of the value column.
  int WrapLimit() const;
};

ProductionFrame ProductionFrameOf(const SheetCanvas& canvas, int offsetX, int offsetY);

// The state of a sheet that cannot be drawn: without a result contour (no page), or
// with a film chosen but no cutting layout (reported failed); none otherwise.
std::optional<SheetPageState> UndrawableSheet(const CeilingDocument& doc, int page);

// The footer of a page of a sheet of several pages: "2 из 3".
QString PageFooterText(const LanguageTables& tables, int page, int count);

}  // namespace quodrel
