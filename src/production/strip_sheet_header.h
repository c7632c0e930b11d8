#pragma once
// The header of every page of the strip sheet: the firm's logo with the version
// text under it, the title and the ordering firm beside it, a rule, and the order,
// dealer, client, film, harpoon, cutting side and optimiser rows.

#include "print/sheet_renderer.h"

namespace quodrel {

struct ProductionFrame;
struct ProductionSheetInput;

struct StripSheetHeader {
  int LineHeight = 0;  // of the regular sheet font
  int AreaTop = 0;     // where the film sheets start
};

// Draws the header and leaves the canvas at the regular sheet font.
StripSheetHeader DrawStripSheetHeader(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args,
                                      const ProductionFrame& frame);

}  // namespace quodrel
