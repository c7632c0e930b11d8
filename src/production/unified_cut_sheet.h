#pragma once
// The manufacturer's unified cutting sheet: the whole film cut as one piece. Every
// length, area and drawing is that of the film at its cut size. The first page
// holds the header and the cutting data (film, harpoon, sides, diagonals, shapes,
// seam direction, art, areas, perimeters, corners); the page with the drawings
// holds the optional coordinate column, the diagonals view and the cutting
// drawing side by side, the template lines at the foot and, on a sheet of two
// pages, the page number. Drawings that do not fit under the details go to a
// second page. The sheet reads the document and never changes it.

#include "print/sheet_renderer.h"
#include "production/production_input.h"

namespace quodrel {

SheetPageState DrawUnifiedCutSheet(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args);
SheetPageState DrawUnifiedCutSheetDealer(const ProductionSheetInput& in, SheetCanvas& canvas,
                                         const SheetRenderArgs& args);

// The renderer of the sheet for the print page's table.
SheetRenderer UnifiedCutSheetRenderer(ProductionSources sources);

}  // namespace quodrel
