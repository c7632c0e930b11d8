#pragma once
// The boundary of what holes take from a ceiling, told apart by where it lies:
// along the outline (a stretch of wall the holes remove), or inside the ceiling
// (the edges of the holes that are cut), and of each the part that runs along
// given curves.

#include <vector>

#include "geometry/float_point.h"
#include "geometry/ring_relations.h"

namespace quodrel {

struct ClipPolygon;

using rings::kAlongWall;

// A straight piece of a curve: its two ends.
struct CurveStretch {
  CFloatPoint A;
  CFloatPoint B;
};

struct CutBoundary {
  double Wall = 0;          // along the outline: the walls the holes remove (cm)
  double WallCurves = 0;    // the part of it along the outline's curves
  double Cutout = 0;        // the rest: the edges of the holes inside the ceiling
  double CutoutCurves = 0;  // the part of it along the curves of the holes
};

// Measures the boundary of taken (the outline's common part with a union of
// holes, as the clipper gives it). A piece of its boundary along a side of the
// outline counts as wall, once however many pieces run along it; the rest as
// cut-out. Contours of the clipper's result without area (slivers between edges
// that nearly coincide) are left out.
// The length of the stretches that runs along the sides of the outline (a closed
// ring; a stretch's ends within near of a side's line), each part of a stretch
// counted once however many sides it runs along; a side that ends within near of
// an end of the stretch runs up to that end.
double LengthAlongOutline(const std::vector<CurveStretch>& stretches, const std::vector<CFloatPoint>& outline,
                          double near);

CutBoundary MeasureCutBoundary(const ClipPolygon& taken, const std::vector<CFloatPoint>& outline,
                               const std::vector<CurveStretch>& outlineCurves,
                               const std::vector<CurveStretch>& holeCurves);

}  // namespace quodrel
