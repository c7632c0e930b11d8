#pragma once
// The film sheets' coordinate tables of the cutting sheet, in two layouts: the
// table ("Табличный": a shaded row per point with its name, X and Y) and the lines
// ("В строчку": the points of a sheet as items one after the other). Both walk the
// whole table from the first sheet, break pages where the next line would pass the
// bottom edge and draw only what falls on the requested page (table pages count
// from 1). Counting walks the same way with nothing drawn, so the pages counted are
// the pages drawn.

namespace quodrel {

class SheetCanvas;
struct FilmSheetTableInput;

// Where a walk over the whole table ended: its last y and the number of pages it
// put something on (at least one).
struct CoordTableExtent {
  int FinalY = 0;
  int Pages = 1;
};

// Draws page `page` of the table layout; returns the y where the walk ended.
int DrawCoordTableVariant1(const FilmSheetTableInput& in, SheetCanvas& canvas, int top, int left, int right, int bottom,
                           int page);
// Draws page `page` of the line layout; returns the y where the walk ended.
int DrawCoordTableVariant2(const FilmSheetTableInput& in, SheetCanvas& canvas, int top, int left, int right, int bottom,
                           int page);

CoordTableExtent CountCoordTablePagesVariant1(const FilmSheetTableInput& in, SheetCanvas& canvas, int top, int bottom);
CoordTableExtent CountCoordTablePagesVariant2(const FilmSheetTableInput& in, SheetCanvas& canvas, int top, int left,
                                              int right, int bottom);

}  // namespace quodrel
