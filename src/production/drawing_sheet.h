#pragma once
// The manufacturer's drawing sheet: the firm's logo and the title "Рисунок", the
// order, the film, the harpoon, the measured sides, the art images, how the strips
// are laid, the areas, perimeters and corners, and the ceiling drawing. When the
// details leave no room for the drawing it moves to a second page, which repeats
// the header. The sheet reads the document and never changes it.

#include "print/sheet_renderer.h"
#include "production/production_input.h"

namespace quodrel {

// Draws one page of the sheet on the canvas. The page count it reports is that of
// the canvas's own device (the drawing fits below the details there or not), on
// the preview and on any printer or picture alike; in the preview it also gives the
// label and whether the next page may be shown. Nothing is drawn without a result
// contour (the page count is then 0).
SheetPageState DrawProductionDrawingSheet(const ProductionSheetInput& in, SheetCanvas& canvas,
                                          const SheetRenderArgs& args);

// The page count of the sheet on a device: 2 when the drawing does not fit below
// the details of the first page there, else 1; 0 without a result contour.
int DrawingSheetPageCount(const ProductionSheetInput& in, const CanvasTarget& target, int offsetX = 0, int offsetY = 0);

// The renderer of the sheet for the print page's table.
SheetRenderer DrawingSheetRenderer(ProductionSources sources);

}  // namespace quodrel
