#include "shapes/apply_figures.h"

#include "geometry/point_array.h"
#include "shapes/figure.h"
#include "geometry/lamp.h"

namespace quodrel {

double ApplyFigures(CPointArray& contour, const CFigureArray& shapes, int count, double& curveLength,
                    double& cutoutCurveLength, int& addedCorners, COptionPointArray& innerContours,
                    const std::string& versionMajor, const std::string& versionMinor, int flag) {
  // No shape is applied yet: the contour stays the base contour, without cut-outs.
  innerContours.Clear();
  curveLength = 0;
  cutoutCurveLength = 0;
  addedCorners = 0;
  return contour.Area() - innerContours.TotalArea();
}

void RebindLampSides(CLampArrayArray& lampGroups, const CPointArray& contour) {}

}  // namespace quodrel
