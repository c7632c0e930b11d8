#pragma once
// The seam lines of a layout from its seam points.

#include <memory>

namespace quodrel {

class CFloatPointArrayArray;
class CPointArray;

// Runs of consecutive seam points with exactly the same Y, one list per run in
// the points' order, each point (X, Y, name) added unless the run already holds
// one at its coordinates (0.01). An empty or missing list gives no runs.
std::unique_ptr<CFloatPointArrayArray> GroupPointsByY(const CPointArray* seamPoints);

}  // namespace quodrel
