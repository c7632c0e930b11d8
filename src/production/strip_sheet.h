#pragma once
// The strip sheet ("Раскрой по полотнам"): under the order header every film sheet
// of the cutting layout, one below the other, each with its coordinate table and a
// drawing of its outline with its length and width, its side lengths and corner
// names, all at one scale. The film sheets run over as many pages as they need; a
// film sheet too tall for an empty page stands alone on its page. The sheet reads
// the document and never changes it.

#include "print/sheet_renderer.h"
#include "production/production_input.h"

namespace quodrel {

// Draws page args.Page of the sheet. With a film chosen but no cutting layout
// nothing is drawn and the layout is reported failed.
SheetPageState DrawStripSheet(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args);

// The entry every caller of the sheet uses.
SheetPageState DrawStripSheetDealer(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args);

// The renderer of the sheet for the print page's table.
SheetRenderer StripSheetRenderer(ProductionSources sources);

}  // namespace quodrel
