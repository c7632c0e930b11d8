/*
 * Draws one page of the coordinate-table sheet: the order header and stretch coefficients on every
 * page, then the corner table produced by DrawPointCoordTable. The table is walked twice with the
 * same arguments. The first walk only measures, and its page count sets the label and the
 * navigation state. The second walk draws the requested page, so the pages counted are the pages
 * drawn.
 */
#include "production/coord_table_sheet.h"

#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "print/sheet_canvas.h"
#include "print/sheet_mapping.h"
#include "production/coord_table_points.h"
#include "production/film_size.h"
#include "production/sheet_frame.h"
#include "settings/startup_steps.h"

namespace quodrel {

SheetPageState DrawCoordTableSheet(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args) {
  const CeilingDocument& doc = in.Sheet.Doc;
  // When UndrawableSheet yields a state, that state is returned as it is and nothing at all is
  // drawn.
  if (const std::optional<SheetPageState> none = UndrawableSheet(doc, args.Page)) return *none;
  SheetPageState state;
  state.PageIndex = args.Page;
  const ProgramSettings& program = in.Sheet.Settings.Program;
  const LanguageTables& tables = in.Sheet.Tables;
  const ProductionFrame f = ProductionFrameOf(canvas, args.OffsetX, args.OffsetY);
  // A 0.1 cm gap separates the table's first rows from the rule above them on the first page only.
  const int gap = canvas.CmToPixels(0.1);
  const FilmSizeCopies film = FilmSizeCopiesOf(doc, program.TypeCalcUsadca);

  canvas.SetFont(kSheetFontPoints, false);
  canvas.SetPen(Qt::black);
  const SheetTextMetrics m = canvas.Metrics();
  canvas.TextAlign = kAlignLeft | kAlignTop;
  canvas.OpaqueText = false;
  // The pen is reset to black on each call, and the rule runs from the left margin to the x at a
  // third of the frame's right coordinate.
  const auto rule = [&](int y) {
    canvas.SetPen(Qt::black);
    canvas.Line(QPoint(f.L, y), QPoint(f.R / 3, y));
  };
  int y = f.T;
  canvas.TextOut(f.L, y, LangText(tables, "IDS_348") + QStringLiteral(": ") + in.Header.Company);
  y += m.Height;
  canvas.TextOut(f.L, y, LangText(tables, "IDS_351") + QLatin1Char(':') + in.Header.NumZakaz);
  y += m.Height;
  canvas.TextOut(f.L, y, LangText(tables, "IDS_352") + QLatin1Char(':') + in.Header.DateZakaz);
  // The descent is added so the rule sits below the date's descenders rather than through them.
  y += m.Height + m.Descent;
  rule(y);
  y += gap;
  canvas.TextOut(f.L, y,
                 LangText(tables, "IDS_414") + QStringLiteral(" X=") + FloatToStr(doc.Cutting.ShrinkKoefX) +
                     QStringLiteral(", Y=") + FloatToStr(doc.Cutting.ShrinkKoefY));
  // Two line heights are used: one for the coefficient line and one left empty before the closing
  // rule.
  y += 2 * m.Height + m.Descent;
  rule(y);
  const int tableTop = y;

  // The pages are counted by the same walk that draws them.
  PointTableArgs table;
  // Only the first page's rows start below the gap; RestartTop lets the following pages start
  // right at the rule's y, since the header is drawn on them too.
  table.Top = tableTop + gap;
  table.Left = f.L;
  table.Bottom = f.B;
  table.RestartTop = tableTop;
  table.Page = args.Page;
  const SheetMirror mirror{program.TypeRaskroy, doc.Inverted};
  // Draw is still false here, so this walk draws nothing and only yields the page count, which is
  // at least one.
  state.PageCount = DrawPointCoordTable(canvas, *film.Contour, table, program.PositionXY, mirror).Pages;
  state.Label = PageCountLabel(tables, args.Page, state.PageCount);
  // The next button is off only on the last page index; for example, with 3 pages it is off on
  // page 2.
  state.NextEnabled = state.PageCount - 1 != args.Page;
  state.PrevEnabled = args.Page > 0;
  table.Draw = true;
  // This walk uses the same arguments with Draw set, so it breaks pages exactly as the counting
  // walk did and draws only the rows of args.Page.
  DrawPointCoordTable(canvas, *film.Contour, table, program.PositionXY, mirror);
  // Restores the opaque text that was switched off before the header.
  canvas.OpaqueText = true;
  return state;
}

SheetPageState DrawCoordTableSheetDealer(const ProductionSheetInput& in, SheetCanvas& canvas,
                                         const SheetRenderArgs& args) {
  return DrawCoordTableSheet(in, canvas, args);
}

SheetRenderer CoordTableSheetRenderer(ProductionSources sources) {
  // The lambda owns the moved sources and builds a fresh production input from the context on
  // every render.
  return [sources = std::move(sources)](const SheetContext& context, SheetCanvas& canvas, const SheetRenderArgs& args) {
    return DrawCoordTableSheetDealer(ProductionInputOf(context, sources), canvas, args);
  };
}

}  // namespace quodrel
