#include "shapes/apply_figures.h"

#include <algorithm>

#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "shapes/corner_shapes.h"
#include "shapes/curve_builders.h"
#include "shapes/cutout_builders.h"
#include "shapes/figure.h"
#include "shapes/polygon_builders.h"
#include "shapes/round_cutouts.h"
#include "shapes/side_shapes.h"
#include "shapes/subtract_ceiling.h"
#include "shapes/wall_builders.h"

namespace quodrel {

namespace {

// The most points the shape panel's counts hold.
constexpr int kMostShapePoints = 1000;

// The running results of one application.
struct Totals {
  double& CurveLength;
  double& CutoutCurveLength;
  int& AddedPoints;
  COptionPointArray& ExtraContours;

  void AddCurve(double length, bool onInnerContour) { (onInnerContour ? CutoutCurveLength : CurveLength) += length; }
  void AddExtra(std::unique_ptr<CPointArray> extra) {
    if (extra) ExtraContours.Add(std::move(extra));
  }
};

void ApplyTriangle(CPointArray& contour, CFigure& s) {
  const auto& p = s.Params;
  if (s.Placement == epCut) {
    CutTriangle(contour, s.Name, s.Name2, p[0], p[1], p[2], p[3], p[4], p[5], s.TypeOtstup, false);
    s.CountPoint = 3;
  } else {
    AddTriangle(contour, s.Name, p[0], p[3], p[4], p[5], s.Placement == epOut, false);
  }
}

void ApplyRect(CPointArray& contour, CFigure& s) {
  const auto& p = s.Params;
  if (s.Placement == epCut) {
    CutRect(contour, s.Name, s.Name2, p[0], p[1], p[2], p[3], p[4], s.TypeOtstup, false);
    s.CountPoint = 4;
  } else {
    AddRect(contour, s.Name, p[0], p[3], p[4], s.Placement == epOut, false);
  }
}

void ApplyArc(CPointArray& contour, const CFigure& s, Totals& totals) {
  const auto& p = s.Params;
  double length = 0;
  bool onInner = false;
  AddArc(contour, s.Name, s.CountPoint, p[0], p[1], p[2], p[3], s.Placement == epOut, length, onInner, false);
  totals.AddCurve(length, onInner);
}

void ApplyCurvedSection(CPointArray& contour, const CFigure& s, Totals& totals) {
  int inside = 0;
  bool onInner = false;
  const double length = AddCurvedSection(contour, s.Name, s.Name2, inside, onInner);
  totals.AddCurve(length, onInner);
  totals.AddedPoints += inside;
}

// The points of a rounding count only when the corner was rounded: the builder
// gives 1 for a corner of the outline and -1 for one of an inner contour.
void ApplyRoundCorner(CPointArray& contour, const CFigure& s, Totals& totals) {
  double length = 0;
  bool onInner = false;
  const double result = RoundCorner(contour, s.Name, s.CountPoint, s.Params[0], s.Params[1], s.Placement == epOut,
                                    length, onInner, false);
  if (result != (onInner ? -1 : 1)) return;
  totals.AddCurve(length, onInner);
  totals.AddedPoints += s.CountPoint - 2;
}

void ApplyCircle(CPointArray& contour, const CFigure& s, Totals& totals) {
  const auto& p = s.Params;
  double length = 0;
  CutCircle(contour, s.Name, s.Name2, p[0], p[1], p[2], s.CountPoint, length, s.TypeOtstup, false);
  totals.CutoutCurveLength += length;
}

void ApplyEllipse(CPointArray& contour, const CFigure& s, Totals& totals) {
  const auto& p = s.Params;
  double length = 0;
  CutEllipse(contour, s.Name, s.Name2, p[0], p[1], p[2], p[3], p[4], s.CountPoint, length, s.TypeOtstup, false);
  totals.CutoutCurveLength += length;
}

// The subtraction works on a copy of the other ceiling, so the stored one stays.
void ApplySubtraction(CPointArray& contour, CFigure& s, const ApplyContext& context) {
  if (!s.Points) return;
  CPointArray other(s.Points.get());
  SubtractCeiling(contour, s.Name, s.Name2, s.Params[0], other, s.VariantIndex, false, context.Chooser,
                  context.Subtraction);
}

// The stored polygon is named from A each time, then placed on the contour.
void ApplyFilePolygon(CPointArray& contour, CFigure& s) {
  if (!s.Points) return;
  s.Points->RenameFrom(-1);
  ApplyPolygonFile(contour, s.Name, s.Name2, s.Params[0], s.Params[1], s.Params[2], *s.Points, false, false);
}

// The shapes whose point count the builders step through (and check each new point
// against the ones before it).
bool StepsThroughPoints(int type) {
  return type == tfArc || type == tfCircle || type == tfPolygon || type == tfRoundAngle || type == tfEllipse;
}

void ApplyShape(CPointArray& contour, CFigure& s, Totals& totals, const ApplyContext& context) {
  // A count beyond the shape panel's range comes from a damaged file: the shape
  // builds nothing rather than take minutes.
  if (StepsThroughPoints(s.Type) && s.CountPoint > kMostShapePoints) return;
  const auto& p = s.Params;
  switch (s.Type) {
    case tfTriangle: ApplyTriangle(contour, s); break;
    case tfRect: ApplyRect(contour, s); break;
    case tfDelPoint: DeleteCorner(contour, s.Name); break;
    case tfCutPoint: CutCorner(contour, s.Name, p[0], p[1], false, context.CutCorners); break;
    case tfArc: ApplyArc(contour, s, totals); break;
    case tfCircle: ApplyCircle(contour, s, totals); break;
    case tfRazrez: ApplyRazrez(contour, s.Name, p[0], s.Name2, p[1], false); break;
    case tfUroven: totals.AddExtra(ApplyUroven(contour, s.Name, s.Name2, p[0], false)); break;
    case tfArcManual: ApplyCurvedSection(contour, s, totals); break;
    case tfPolygon:
      ApplyPolygonFigure(contour, s.Name, s.Name2, p[0], p[1], p[2], s.CountPoint, s.Lines.get(), s.TypeOtstup,
                         nullptr, false, false);
      break;
    case tfRoundAngle: ApplyRoundCorner(contour, s, totals); break;
    case tfNewPoint: InsertPointOnSide(contour, s.Name, p[0], false); break;
    case tfEllipse: ApplyEllipse(contour, s, totals); break;
    case tfMoveLine: totals.AddExtra(MoveWall(contour, s.Name, s.Name2, p[0])); break;
    case tfRazPotolok: ApplySubtraction(contour, s, context); break;
    case tfPolygonFile: ApplyFilePolygon(contour, s); break;
    case tfLamp: break;  // the lamps live in their groups
    case tfManualCut:
      if (s.Points) AddHoleFromFigure(contour, *s.Points);
      break;
    default: break;
  }
}

}  // namespace

double ApplyFigures(CPointArray& contour, CFigureArray& shapes, int count, double& curveLength,
                    double& cutoutCurveLength, int& addedPoints, COptionPointArray& extraContours,
                    const ApplyContext& context) {
  curveLength = 0;
  cutoutCurveLength = 0;
  addedPoints = 0;
  extraContours.Clear();
  Totals totals{curveLength, cutoutCurveLength, addedPoints, extraContours};
  const int n = std::min(count, shapes.GetCount());
  for (int i = 0; i < n; ++i) ApplyShape(contour, *shapes.GetItem(i), totals, context);
  return contour.Area() - contour.InnerContours->TotalArea();
}

void RebindLampSides(CLampArrayArray& lampGroups, const CPointArray& contour) { lampGroups.RebindSides(contour); }

}  // namespace quodrel
