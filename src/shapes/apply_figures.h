#pragma once
// Re-applying the additional shapes to the base contour, and binding the lamps to
// the contour that results. The shapes and lamps work fills these in; until then
// no shape changes the contour and no lamp is rebound.

#include <string>

namespace quodrel {

class CFigureArray;
class CLampArrayArray;
class COptionPointArray;
class CPointArray;

// Applies the first count shapes of the list, in list order, to the contour
// (which it changes) and fills the inner contours; returns the contour's area less
// the inner contours' area (cm²). curveLength, cutoutCurveLength and addedCorners
// receive the length of the curved sides, of the curved cut-out sides and the
// number of corners the curves added.
double ApplyFigures(CPointArray& contour, const CFigureArray& shapes, int count, double& curveLength,
                    double& cutoutCurveLength, int& addedCorners, COptionPointArray& innerContours,
                    const std::string& versionMajor, const std::string& versionMinor, int flag);

// Recomputes the side bindings of every lamp against the contour.
void RebindLampSides(CLampArrayArray& lampGroups, const CPointArray& contour);

}  // namespace quodrel
