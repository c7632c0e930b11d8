#pragma once
// The manufacturer's cutting sheet: on its first page the executor's logo and
// data, the order, dealer and client, the film with its stretch coefficients, the
// art images, how the strips are laid, the film consumption, areas, perimeters,
// seams and corners, the cutting side and the ceiling drawn at film size, closed
// by the template's lines; on the following pages a short header and the film
// sheets' coordinate table in the chosen layout. A short table may share the first
// page with the drawing. The sheet reads the document and never changes it.

#include "print/sheet_renderer.h"
#include "production/production_input.h"

namespace quodrel {

// The table layouts of the sheet: 1 table, 2 lines, 3 (or any other) no table.
inline constexpr int kCutTableRows = 1;
inline constexpr int kCutTableLines = 2;

// Draws page args.Page (0 the first page, p >= 1 table page p) with the table in
// the given layout. With a film chosen but no cutting layout nothing is drawn and
// the layout is reported failed. The state says whether the one-page box may be
// used; while it may and the user chose it, the sheet has one page.
SheetPageState DrawCutSheet(const ProductionSheetInput& in, int tableVariant, SheetCanvas& canvas,
                            const SheetRenderArgs& args);

// The renderer of the sheet for the print page's table; the layout is the per-user
// choice.
SheetRenderer CutSheetRenderer(ProductionSources sources);

}  // namespace quodrel
