#pragma once
// The corner coordinates block: "<XY>", X and Y of every corner, "</XY>".

#include "files/project_lines.h"
#include "geometry/point_array.h"

namespace quodrel {

void WriteXYBlock(const CPointArray& points, LineSink& out);
// Stores the coordinates read into the corners in order; returns n + 1 when all n
// corners received both, else the 1-based index of the first that did not. In the
// 8-bit form the "<XY>" line may be missing.
int ReadXYBlock(CPointArray& points, LineSource& in);

}  // namespace quodrel
