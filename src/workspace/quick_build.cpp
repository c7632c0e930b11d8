/*
 * Hands a new set of measured lines from the manual drawing editor to the document and replaces
 * the corners by unplaced ones, so the building hook places them from the lines alone. The undo
 * and redo stacks are emptied only after the rebuild and the modified mark.
 */
#include "workspace/quick_build.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_undo.h"

namespace quodrel {

void TakeMeasuredLines(CeilingDocument& doc, std::unique_ptr<CLineArray> lines, int count) {
  doc.Lines = std::move(lines);
  doc.PointCount = count;
  doc.CountPoints = count;
}

void UnplaceCorners(CeilingDocument& doc, int count) { doc.Points = std::make_unique<CPointArray>(count, 0); }

void AdoptManualDrawing(CeilingDocument& doc, std::unique_ptr<CLineArray> lines, int count,
                        const QuickBuildHooks& hooks) {
  TakeMeasuredLines(doc, std::move(lines), count);
  UnplaceCorners(doc, count);
  Run(hooks.RefillLines);
  Run(hooks.UpdateStatusBar);
  Run(hooks.BuildContour);
  doc.MarkModified();
  ClearMeasureUndo(doc);
}

}  // namespace quodrel
