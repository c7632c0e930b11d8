#pragma once
// The manufacturer's sheets in the print page's table of renderers.

#include "production/production_input.h"

namespace quodrel {

class SheetRenderers;

// Registers every manufacturer's sheet built so far under its print type. Sources
// without a logo or web address get the firm's.
void RegisterProductionSheets(SheetRenderers& renderers, ProductionSources sources);

}  // namespace quodrel
