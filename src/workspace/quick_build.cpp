#include "workspace/quick_build.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "workspace/ceiling_document.h"

namespace quodrel {

void TakeMeasuredLines(CeilingDocument& doc, std::unique_ptr<CLineArray> lines, int count) {
  doc.Lines = std::move(lines);
  doc.PointCount = count;
  doc.CountPoints = count;
}

void BuildFromLinesAlone(CeilingDocument& doc, int count, const QuickBuildHooks& hooks) {
  doc.Points = std::make_unique<CPointArray>(count, 0);
  Run(hooks.BuildContour);
}

}  // namespace quodrel
