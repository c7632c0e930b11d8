/*
 * Installs a prepared line set and count, then replaces the corners with unplaced ones so that a
 * build works from the lines alone.
 */
#include "measure/quick_build.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/corner_count.h"
#include "measure/measurements.h"

namespace quodrel {

void TakeMeasuredLines(Measurements& m, std::unique_ptr<CLineArray> lines, int count) {
  m.Lines = std::move(lines);
  m.PointCount = count;
  SetCountPoints(m, count);
}

void UnplaceCorners(Measurements& m, int count) { m.Points = std::make_unique<CPointArray>(count, 0); }

}  // namespace quodrel
