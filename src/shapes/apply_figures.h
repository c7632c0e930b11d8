#pragma once
// Re-applying the additional shapes to the base contour, and binding the lamps to
// the contour that results. The shapes are never applied one by one as they are
// added: the contour with the shapes is always made again from a fresh copy of the
// base contour, each shape working on the result of the ones before it.

#include <string>

#include "shapes/design_version.h"

namespace quodrel {

class CFigureArray;
class CLampArrayArray;
class COptionPointArray;
class CPointArray;
class Prompter;

// What the builders are given besides the shapes.
struct ApplyContext {
  // The version the subtraction of another ceiling goes by: the document's in the
  // rebuild of the result contour, the legacy one when a shape is edited and when
  // another project file's shapes are applied.
  DesignVersion Subtraction;
  // The version of the design whose shapes these are; the cut corners go by it.
  DesignVersion CutCorners;
  // Asks which piece of a subtraction to keep; none: nothing is asked.
  Prompter* Chooser = nullptr;
};

// Applies the first count shapes of the list, in list order, to the contour (which
// it changes). A shape that cannot be applied leaves the contour as it was, and the
// next one is applied. The shapes are written too: a triangle cut-out gets
// CountPoint 3 and a rectangle cut-out 4, a subtraction may store its chosen piece,
// and the points of a polygon from a file are named A, B, ... and placed.
//
// curveLength receives the length of the curved parts made on the outline,
// cutoutCurveLength those on inner contours with the circles and ellipses,
// addedPoints the number of contour points of curved sections and rounded corners;
// extraContours is emptied and receives the contours of the levels and moved
// walls, in list order. Returns the outline's area less the area of the contour's
// own inner contours (cm²).
double ApplyFigures(CPointArray& contour, CFigureArray& shapes, int count, double& curveLength,
                    double& cutoutCurveLength, int& addedPoints, COptionPointArray& extraContours,
                    const ApplyContext& context);

// Recomputes the side bindings of every lamp against the contour.
void RebindLampSides(CLampArrayArray& lampGroups, const CPointArray& contour);

}  // namespace quodrel
