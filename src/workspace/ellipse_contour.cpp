/*
 * Builds an ellipse or circle ceiling from the document's corner count and radius texts. All input
 * is checked before anything is written, so a refused build leaves the document unchanged. The
 * corners become sides plus diagonals from the first corner, the previous ceiling is dropped, and
 * the window's hooks then show, fill and build the new contour in a fixed order.
 */
#include "workspace/ellipse_contour.h"

#include <cmath>

#include "geometry/float_point_array.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "shapes/figure.h"
#include "shapes/lamp.h"
#include "workspace/ceiling_document.h"
#include "workspace/measure_undo.h"
#include "workspace/quick_build.h"

namespace quodrel {

namespace {

// Indices into the message and caption tables for the zero-radius warning.
constexpr int kZeroRadiusMessage = 9;  // IDS_185 "Радиус окружности не может быть равен нулю!"
constexpr int kWarningCaption = 0;  // IDS_3 "Предупреждение"

// Corner distance rounded to two decimals, for example 3.14159 becomes 3.14.
double LengthBetween(const CPoint* a, const CPoint* b) {
  return RoundTo(SegmentLength(CFloatPoint(a), CFloatPoint(b)), -2);
}

void AddLineBetween(CLineArray& lines, const CPoint* a, const CPoint* b) {
  lines.AddLine(a->Name + b->Name, LengthBetween(a, b), false);
}

// What the previous ceiling leaves behind: its results, shapes, lamps, areas and
// perimeters, and the undo records that name its lines.
void DropPreviousCeiling(CeilingDocument& doc) {
  doc.ResultContour.reset();
  doc.RaskroyContour.reset();
  // Shapes and lamps get new empty lists, while the two result contours are reset to null.
  doc.DopForms = std::make_unique<CFigureArray>();
  doc.LampGroups = std::make_unique<CLampArrayArray>();
  doc.ExtraCurvePerimeter = 0;
  doc.CurvePerimeter = 0;
  doc.CutoutCurvePerimeter = 0;
  doc.CutoutPerimeter = 0;
  doc.Perimeter = 0;
  doc.TotalArea = 0;
  doc.BaseArea = 0;
  doc.IsBuilt = false;
  ClearMeasureUndo(doc);
}

}  // namespace

double EllipseRadiusOfText(const QString& text) { return text.isEmpty() ? 0 : TextToFloat(text); }

std::unique_ptr<CPointArray> EllipseCorners(int count, double r1, double r2) {
  auto corners = std::make_unique<CPointArray>();
  for (int i = 0; i < count; ++i) {
    // For count 4 the angles are 0, 1.57, 3.14 and 4.71, so the step from the last corner back to
    // angle 0 is 1.5732, a little more than the others.
    const double angle = 2 * i * kEllipsePi / count;
    corners->AddAutoNamedXY(r1 * std::cos(angle), r2 * std::sin(angle), false);
  }
  return corners;
}

std::unique_ptr<CLineArray> EllipseLines(const CPointArray& corners) {
  auto lines = std::make_unique<CLineArray>();
  const int n = corners.Count();
  if (n < 2) return lines;
  for (int i = 0; i + 1 < n; ++i) AddLineBetween(*lines, corners[i], corners[i + 1]);
  AddLineBetween(*lines, corners[n - 1], corners[0]);
  // Diagonals run from A to each corner up to the second-to-last; for 5 corners this adds AC and
  // AD to the five sides, 7 = 2*5 - 3 lines.
  for (int j = 2; j <= n - 2; ++j) AddLineBetween(*lines, corners[0], corners[j]);
  return lines;
}

EllipseOutcome BuildEllipseCeiling(CeilingDocument& doc, Prompter& prompter, const LanguageTables& texts,
                                   const QuickBuildHooks& hooks) {
  const int count = doc.EllipseCountPoints;
  if (count < 3) return EllipseOutcome::CountTooSmall;

  double r1 = EllipseRadiusOfText(doc.EllipseR1Text);
  double r2 = EllipseRadiusOfText(doc.EllipseR2Text);
  // Only a positive radius is copied over a zero one; texts "5" and "" give a circle of radius 5.
  const bool r2FromR1 = r1 > 0 && r2 == 0;
  const bool r1FromR2 = r1 == 0 && r2 > 0;
  if (r2FromR1) r2 = r1;
  if (r1FromR2) r1 = r2;
  std::unique_ptr<CPointArray> corners;
  if (r1 != 0 || r2 != 0) corners = EllipseCorners(count, r1, r2);
  if (!corners || corners->Count() < 3) {
    prompter.Warning(texts.Messages.GetText(kZeroRadiusMessage), texts.Captions.GetText(kWarningCaption));
    return EllipseOutcome::ZeroRadius;
  }
  // Written back only after the corners passed, so a refused build leaves both texts as typed.
  if (r2FromR1) doc.EllipseR2Text = FloatToStr(r1);
  if (r1FromR2) doc.EllipseR1Text = FloatToStr(r2);

  DropPreviousCeiling(doc);
  Run(hooks.ShapesCleared);
  doc.Points = std::move(corners);
  Run(hooks.ShowLinesPage);
  const int placed = doc.Points->Count();
  doc.LastCornerName = FromCp1251(doc.Points->Last()->Name);
  TakeMeasuredLines(doc, EllipseLines(*doc.Points), placed);
  Run(hooks.RefillLines);
  UnplaceCorners(doc, placed);
  Run(hooks.BuildContour);
  // Set after the build hook from the corner polygon's perimeter, because DropPreviousCeiling
  // zeroed it.
  doc.ExtraCurvePerimeter = doc.Points->Perimeter();
  Run(hooks.UpdateStatusBar);
  return EllipseOutcome::Built;
}

}  // namespace quodrel
