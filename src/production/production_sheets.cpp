/*
 * Registers the five manufacturer's sheet renderers under their print types, each holding its own
 * copy of the sources.
 */
#include "production/production_sheets.h"

#include "production/coord_table_sheet.h"
#include "production/cut_sheet.h"
#include "production/drawing_sheet.h"
#include "production/firm_logo.h"
#include "production/unified_cut_sheet.h"
#include "production/strip_sheet.h"

namespace quodrel {

void RegisterProductionSheets(SheetRenderers& renderers, ProductionSources sources) {
  // The address is filled before any copy is taken, so every renderer gets it. Only the last
  // registration moves the sources.
  if (sources.WebAddress.isEmpty()) sources.WebAddress = FirmWebAddress();
  renderers.Register(kPrintCut, CutSheetRenderer(sources));
  renderers.Register(kPrintStrips, StripSheetRenderer(sources));
  renderers.Register(kPrintCoordTable, CoordTableSheetRenderer(sources));
  renderers.Register(kPrintUnified, UnifiedCutSheetRenderer(sources));
  renderers.Register(kPrintDrawing, DrawingSheetRenderer(std::move(sources)));
}

}  // namespace quodrel
