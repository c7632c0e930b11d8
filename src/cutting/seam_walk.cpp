#include "cutting/seam_walk.h"

#include "geometry/point_array.h"

namespace quodrel {

void WalkSeams(const CPointArray& contour, double yStart, double width, CPointArray& seamPoints) {
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  // Any two points of the line do; the contour's width keeps the parallel test of
  // the crossing on the scale of the drawing.
  const double x1 = min.X;
  const double x2 = max.X > min.X ? max.X : min.X + 1;
  double y = yStart;
  bool found = true;
  int lines = 0;
  while (found || lines <= 1) {
    found = false;
    ++lines;
    const CFloatPointArray crossings =
        contour.SegmentIntersections(CFloatPoint(x1, y), CFloatPoint(x2, y), false, false, false, false);
    for (const CFloatPoint* c : crossings) {
      found = true;
      if (seamPoints.FindByCoords(c->X, c->Y)) continue;
      const bool onCorner = contour.FindByCoords(c->X, c->Y) != nullptr;
      seamPoints.AddAutoNamed(*c, onCorner, c->Name);
    }
    y -= width;
  }
}

void OrderSeamPoints(CPointArray& seamPoints) {
  seamPoints.SortByYThenX();
  seamPoints.SortNames();
}

std::vector<double> SeamHeights(const CPointArray& seamPoints) {
  std::vector<double> heights;
  for (int i = 0; i < seamPoints.GetCount(); ++i) {
    const double y = seamPoints.Entries()[static_cast<size_t>(i)]->Y;
    if (i == 0 || y != seamPoints.Entries()[static_cast<size_t>(i - 1)]->Y) heights.push_back(y);
  }
  return heights;
}

}  // namespace quodrel
