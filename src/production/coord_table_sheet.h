#pragma once
// The coordinate-table sheet ("Таблица координат"): on every page a short header
// (company, order number, date, the stretch coefficients) and then the shaded table
// of the ceiling's corners at film size, the outline's first, then those of its
// inner contours, over as many pages as the table needs. The sheet reads the
// document and never changes it.

#include "print/sheet_renderer.h"
#include "production/production_input.h"

namespace quodrel {

// Draws page args.Page of the sheet. With a film chosen but no cutting layout the
// sheet draws nothing and reports the layout as failed (the caller tells the user
// and keeps its page state). Nothing is drawn without a result contour (page count 0).
SheetPageState DrawCoordTableSheet(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args);

// The entry every caller of the sheet uses.
SheetPageState DrawCoordTableSheetDealer(const ProductionSheetInput& in, SheetCanvas& canvas,
                                         const SheetRenderArgs& args);

// The renderer of the sheet for the print page's table.
SheetRenderer CoordTableSheetRenderer(ProductionSources sources);

}  // namespace quodrel
