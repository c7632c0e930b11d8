/*
 * Turns the corner count and two radius texts of the measurements into corners on an ellipse or
 * half ellipse, and then into a measured ceiling. PlanEllipseCeiling or PlanHalfEllipseCeiling
 * runs first and changes nothing: it checks the count and radii and returns either a refusal or
 * the placed corners, with any radius text to write back. StartEllipseMeasurement then consumes a
 * Built plan. It measures the sides and the diagonals from A between the placed corners, then
 * unplaces the corners, so the building driver rebuilds the contour from lengths alone.
 * QuickBuildCurve works the other way: it finds which outline of a built quick-build ceiling is
 * the curve.
 */
#include "measure/ellipse_contour.h"

#include <algorithm>
#include <cmath>

#include "geometry/float_point_array.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "measure/building_driver.h"
#include "measure/corner_count.h"
#include "measure/measurements.h"
#include "measure/quick_build.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

constexpr int kZeroRadiusMessage = 9;  // IDS_185 "Радиус окружности не может быть равен нулю!"
constexpr int kNoEllipseMessage = 58;  // IDS_234 "Не удалось построить эллипс!"
constexpr int kWarningCaption = 0;     // IDS_3 "Предупреждение"

// Builds the OK box used by both refusals; message picks the text, and the caption is always the
// warning one.
PromptMessage EllipseWarning(const LanguageTables& texts, int message) {
  PromptMessage warning;
  warning.text = texts.Messages.GetText(message);
  warning.caption = texts.Captions.GetText(kWarningCaption);
  warning.icon = PromptIcon::Warning;
  warning.buttons = PromptButton::Ok;
  return warning;
}

// Lengths are rounded to 0.01 (RoundTo with -2) before they are stored as measured lines.
double LengthBetween(const CPoint* a, const CPoint* b) {
  return RoundTo(SegmentLength(CFloatPoint(a), CFloatPoint(b)), -2);
}

void AddLineBetween(CLineArray& lines, const CPoint* a, const CPoint* b) {
  lines.AddLine(a->Name + b->Name, LengthBetween(a, b), false);
}

}  // namespace

double EllipseRadiusOfText(const QString& text) { return text.isEmpty() ? 0 : TextToFloat(text); }

std::unique_ptr<CPointArray> EllipseCorners(int count, double r1, double r2) {
  auto corners = std::make_unique<CPointArray>();
  for (int i = 0; i < count; ++i) {
    // With kEllipsePi, count 4 gives angles 0, 1.57, 3.14 and 4.71.
    const double angle = 2 * i * kEllipsePi / count;
    corners->AddAutoNamedXY(r1 * std::cos(angle), r2 * std::sin(angle), false);
  }
  return corners;
}

std::unique_ptr<CPointArray> HalfEllipseCorners(int count, double r1, double r2) {
  auto corners = std::make_unique<CPointArray>();
  for (int i = 0; i < count; ++i) {
    // Dividing by count - 1 puts the last corner at angle 3.14, so count 3 gives 0, 1.57 and 3.14;
    // the planner calls this only with a count of at least 3, so the divisor is at least 2.
    const double angle = i * kEllipsePi / (count - 1);
    corners->AddAutoNamedXY(r1 * std::cos(angle), r2 * std::sin(angle), false);
  }
  return corners;
}

std::optional<ContourCurve> QuickBuildCurve(const CPointArray& built, double curveLength) {
  const int n = built.GetCount();
  // A curve needs at least three corners, and every one of them placed.
  if (n < 3 || std::any_of(built.begin(), built.end(), [](const CPoint* p) { return p->HasUnsetCoords(); }))
    return std::nullopt;
  const double whole = built.Perimeter();
  // The distance from the last corner back to the first is the diameter of a half ellipse, the
  // part of its outline that is not curve.
  const double diameter = built.DistanceByIndex(n - 1, 0);
  const double offWhole = std::fabs(curveLength - whole);
  const double offHalf = std::fabs(curveLength - (whole - diameter));
  if (std::min(offWhole, offHalf) > kCurveOnOutline) return std::nullopt;
  ContourCurve curve;
  // Ties go to the closed outline. Example: with perimeter 10, diameter 3 and curveLength 7.02,
  // offWhole is 2.98 and offHalf is 0.02, so the curve is open, provided 0.02 is within
  // kCurveOnOutline.
  curve.Closed = offWhole <= offHalf;
  for (const CPoint* p : built) curve.Points.emplace_back(p->X, p->Y);
  curve.Length = curveLength;
  return curve;
}

std::unique_ptr<CLineArray> EllipseLines(const CPointArray& corners) {
  auto lines = std::make_unique<CLineArray>();
  const int n = corners.Count();
  // Fewer than two corners give no lines.
  if (n < 2) return lines;
  for (int i = 0; i + 1 < n; ++i) AddLineBetween(*lines, corners[i], corners[i + 1]);
  AddLineBetween(*lines, corners[n - 1], corners[0]);
  // The diagonals run from A to every corner except its two neighbours. For five corners this
  // gives AB, BC, CD, DE, the closing side, AC and AD: seven lines, which is 2n - 3.
  for (int j = 2; j <= n - 2; ++j) AddLineBetween(*lines, corners[0], corners[j]);
  return lines;
}

namespace {

using CornersOfRadii = std::unique_ptr<CPointArray> (*)(int count, double r1, double r2);

// Serves both shapes; cornersOf chooses the ellipse or the half ellipse.
EllipsePlan PlanCurvedCeiling(const Measurements& m, const LanguageTables& texts, CornersOfRadii cornersOf) {
  EllipsePlan plan;
  const int count = std::min(m.EllipseCountPoints, kMaxCornerCount);
  if (count < 3) return plan;

  double r1 = EllipseRadiusOfText(m.EllipseR1Text);
  double r2 = EllipseRadiusOfText(m.EllipseR2Text);
  // A radius is copied only when it is exactly 0 and the other is positive.
  const bool r2FromR1 = r1 > 0 && r2 == 0;
  const bool r1FromR2 = r1 == 0 && r2 > 0;
  if (r2FromR1) r2 = r1;
  if (r1FromR2) r1 = r2;
  // With both radii 0 no corners are made; fewer than 3 corners also ends as ZeroRadius.
  if (r1 != 0 || r2 != 0) plan.Corners = cornersOf(count, r1, r2);
  if (!plan.Corners || plan.Corners->Count() < 3) {
    plan.Corners.reset();
    plan.Refusal = EllipseWarning(texts, kZeroRadiusMessage);
    plan.Outcome = EllipseOutcome::ZeroRadius;
    return plan;
  }
  if (BuiltBeyondReach(*plan.Corners)) {
    plan.Corners.reset();
    plan.Refusal = EllipseWarning(texts, kNoEllipseMessage);
    plan.Outcome = EllipseOutcome::BeyondReach;
    return plan;
  }
  // Radius texts go into the plan only once it is Built, so a refused plan leaves the edits as
  // they were typed.
  if (r2FromR1) plan.R2Text = FloatToStr(r1);
  if (r1FromR2) plan.R1Text = FloatToStr(r2);
  plan.Outcome = EllipseOutcome::Built;
  return plan;
}

}  // namespace

EllipsePlan PlanEllipseCeiling(const Measurements& m, const LanguageTables& texts) {
  return PlanCurvedCeiling(m, texts, EllipseCorners);
}

EllipsePlan PlanHalfEllipseCeiling(const Measurements& m, const LanguageTables& texts) {
  return PlanCurvedCeiling(m, texts, HalfEllipseCorners);
}

// Needs a Built plan: its Corners are moved out and must be non-null and non-empty, because Last()
// is dereferenced.
void StartEllipseMeasurement(Measurements& m, EllipsePlan& plan) {
  if (plan.R1Text) m.EllipseR1Text = *plan.R1Text;
  if (plan.R2Text) m.EllipseR2Text = *plan.R2Text;
  m.IsBuilt = false;
  m.Points = std::move(plan.Corners);
  const int placed = m.Points->Count();
  m.LastCornerName = FromCp1251(m.Points->Last()->Name);
  // The lines are measured from the corners' coordinates, so they must be taken before
  // UnplaceCorners runs.
  TakeMeasuredLines(m, EllipseLines(*m.Points), placed);
  UnplaceCorners(m, placed);
}

}  // namespace quodrel
