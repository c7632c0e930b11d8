#pragma once
// Re-applying the additional shapes to the base contour, and binding the lamps to
// the contour that results. The shapes are never applied one by one as they are
// added: the contour with the shapes is always made again from a fresh copy of the
// base contour, each shape working on the result of the ones before it.

#include <optional>
#include <string>
#include <vector>

#include "geometry/contour_reach.h"
#include "shapes/design_version.h"

namespace quodrel {

class CFigure;
class CFigureArray;
class CLampArrayArray;
class COptionPointArray;
class CPointArray;
class Prompter;

// The most points a curve or a polygon of a shape may have (the parameter panel's
// range).
inline constexpr int kMostShapePoints = 1000;

// Why a shape was left without effect.
enum class InertReason {
  Outside,        // its hole covers nothing of the ceiling
  ThroughRoom,    // a shape makes a ring of the contour cross itself or turns one inside out
  TooFar,         // a corner beyond kFarthestCorner (see ApplyFigures), or one that is no number
  TooManyPoints,  // more points than kMostShapePoints
  WallNotMoved,   // a moved wall whose corners are there but whose walls cannot be moved
  NotApplied,     // its builder left the ceiling as it was (its corner is not there, it does not fit)
};

struct InertShape {
  int Index = 0;  // in the list of shapes
  InertReason Reason = InertReason::Outside;
  bool operator==(const InertShape&) const = default;
};

// What the builders are given besides the shapes.
struct ApplyContext {
  // The version the subtraction of another ceiling goes by: the document's in the
  // rebuild of the result contour, the legacy one when a shape is edited and when
  // another project file's shapes are applied.
  DesignVersion Subtraction;
  // The version of the design whose shapes these are; the cut corners, rounded
  // corners, circles and ellipses go by it.
  DesignVersion Design;
  // Asks which piece of a subtraction to keep; none: nothing is asked.
  Prompter* Chooser = nullptr;
  // Receives the shapes left without effect, in list order; none: not told.
  std::vector<InertShape>* Inert = nullptr;
  // Receives the number of points of the arcs still corners of the contour, which
  // the corner count leaves out (counted as the points of the other curves, see
  // ApplyFigures); none: not told.
  int* ArcPoints = nullptr;
  // Whether the piece a subtraction keeps is stored with it (the outline is a built
  // room). An outline the building driver refused is no room to choose on: what is
  // stored stays for the room to come.
  bool StoreChoices = true;
};

// Applies the first count shapes of the list, in list order, to the contour (which
// it changes). A shape that cannot be applied leaves the contour as it was, and the
// next one is applied. So does a shape left inert: one with more points than
// kMostShapePoints, one that puts a corner beyond kFarthestCorner or makes one that
// is no number, a cut-out whose hole covers nothing of the outline as it stands
// then, a shape that makes the outline or an inner contour cross itself (a new
// hole included) or turns one inside out, a moved wall that makes the outline
// touch itself, one whose corners are there but whose walls cannot be moved
// (equal corners, a side of no length, an end wall with no wall beside it to
// slide along), and any other shape but a lamp whose builder leaves the ceiling
// as it was (its corner is not there, it does not fit where it is placed).
// A contour that itself reaches beyond kFarthestCorner (an unbuilt one, whose
// corners not placed yet lie at the unset value) leaves a shape inert only for a
// corner that is no number or lies more than kFarthestCorner beyond its farthest.
// The shapes are written too: a triangle cut-out gets CountPoint 3 and a rectangle
// cut-out 4, a subtraction may store its chosen piece, and the points of a polygon
// from a file are named A, B, ... and placed.
//
// What is cut is measured on the ceiling the list leaves (MeasureCut: the outline
// less the union of the holes). curveLength receives the length of the curved
// parts made on the outline that later shapes leave on it (CurveLengthLeft), less
// what holes remove of them; cutoutCurveLength the part of the cut-outs' perimeter
// that runs along the curves made on inner contours and along the circles and
// ellipses; addedPoints the number of contour points of curved sections and
// rounded corners still on the contour; extraContours is emptied and receives the
// contours of the levels and moved walls, in list order. Returns the area of the
// ceiling (cm²).
//
// The points of a curve that still are corners of the contour are counted so: a
// curve all of whose points (but its ends) are there counts a rounded corner's
// and an arc's CountPoint - 2 and a curved section's corners strictly inside it;
// a curve that later shapes took off in part counts the points left; one taken off
// whole, or never built, counts none.
double ApplyFigures(CPointArray& contour, CFigureArray& shapes, int count, double& curveLength,
                    double& cutoutCurveLength, int& addedPoints, COptionPointArray& extraContours,
                    const ApplyContext& context);

// Why the shape, applied after the ones before it to the contour, would be left
// inert; none when it takes effect or simply cannot be applied. The contour is
// not changed.
std::optional<InertReason> InertReasonOf(const CPointArray& contour, const CFigure& shape, const DesignVersion& design);

// Recomputes the side bindings of every lamp against the contour.
void RebindLampSides(CLampArrayArray& lampGroups, const CPointArray& contour);

}  // namespace quodrel
