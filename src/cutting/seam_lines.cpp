/*
 * Splits the seam points into runs of consecutive points that share an exact Y, and copies each
 * run into its own float list in the points' order.
 */
#include "cutting/seam_lines.h"

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel {

std::unique_ptr<CFloatPointArrayArray> GroupPointsByY(const CPointArray* seamPoints) {
  auto lines = std::make_unique<CFloatPointArrayArray>();
  if (!seamPoints) return lines;
  std::unique_ptr<CFloatPointArray> run;
  const CPoint* previous = nullptr;
  for (const CPoint* p : *seamPoints) {
    // A new run starts at the first point and at each change of Y, so equal Y values that are not
    // adjacent end up in separate runs.
    if (!previous || p->Y != previous->Y) {
      if (run && !run->IsEmpty()) lines->Add(std::move(run));
      run = std::make_unique<CFloatPointArray>();
    }
    run->AddPoint(p->X, p->Y, p->Name, true);
    previous = p;
  }
  if (run && !run->IsEmpty()) lines->Add(std::move(run));
  return lines;
}

}  // namespace quodrel
