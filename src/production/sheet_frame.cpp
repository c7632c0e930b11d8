/*
 * Builds the sheets' page frame from centimetre lengths converted to canvas pixels, decides
 * whether a sheet can be drawn at all, and formats the page footer. Pages call ProductionFrameOf
 * first, and the header and detail lines place their text by its columns.
 */
#include "production/sheet_frame.h"

#include "model/ceiling_document.h"
#include "print/sheet_canvas.h"
#include "production/production_input.h"

namespace quodrel {

// Example: with R 2000 and ValueColumn 500, w is 1500 and the limit is int(1275.0) = 1275.
int ProductionFrame::WrapLimit() const {
  const int w = R - ValueColumn;
  return static_cast<int>(w - w * 0.15);
}

ProductionFrame ProductionFrameOf(const SheetCanvas& canvas, int offsetX, int offsetY) {
  ProductionFrame f;
  f.PageWidth = canvas.CmToPixels(kSheetWidthCm);
  f.PageHeight = canvas.CmToPixels(kSheetHeightCm);
  f.L = canvas.CmToPixels(1);
  f.T = canvas.CmToPixels(1);
  // The right and bottom edges subtract the margin and twice the device offset on that axis.
  f.R = f.PageWidth - f.L - 2 * offsetX;
  f.B = f.PageHeight - f.T - 2 * offsetY;
  f.TitleGap = canvas.CmToPixels(1);
  f.LineGap = canvas.CmToPixels(0.1);
  f.ValueColumn = canvas.CmToPixels(4.55);
  f.DateLabelColumn = canvas.CmToPixels(8.26);
  f.DateColumn = canvas.CmToPixels(9.3);
  f.AreaColumn = canvas.CmToPixels(7.3);
  f.GapAboveDrawing = canvas.CmToPixels(0.6);
  f.FixedDrawingHeight = canvas.CmToPixels(9.31);
  return f;
}

// The checks run in order: a missing contour gives PageCount 0 before the layout is checked, so it
// wins over a failed layout.
std::optional<SheetPageState> UndrawableSheet(const CeilingDocument& doc, int page) {
  SheetPageState state;
  state.PageIndex = page;
  if (!doc.ResultContour) {
    state.PageCount = 0;
    return state;
  }
  if (doc.CurrentMaterial && !doc.Cutting.IsRaskroyDone) {
    state.LayoutFailed = true;
    return state;
  }
  return std::nullopt;
}

QString PageFooterText(const LanguageTables& tables, int page, int count) {
  // page counts from 0 but is shown from 1: page 1 of 3 reads "2 … 3".
  return QString::number(page + 1) + QLatin1Char(' ') + LangText(tables, "IDS_388") + QLatin1Char(' ') +
         QString::number(count);
}

}  // namespace quodrel
