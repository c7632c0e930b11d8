#pragma once
// The ellipse and circle ceilings of the quick-build group: n corners placed on an
// ellipse become measured sides and diagonals, which the building driver turns into
// an ordinary measured ceiling that the user can go on editing length by length.
//
// The corners sit at angles 2 i 3.14 / n, not 2 i pi / n: designs stored with this
// program carry the lengths this gives (the closing side is slightly longer than the
// others), so the constant stays.

#include <QString>
#include <memory>
#include <optional>

#include "platform/prompter.h"
#include "shapes/cut_area.h"

namespace quodrel {

class CLineArray;
class CPointArray;
struct LanguageTables;
struct Measurements;

inline constexpr double kEllipsePi = 3.14;

// A radius edit's value: 0 for an empty text, else the number (the unset value for
// text that is not a number).
double EllipseRadiusOfText(const QString& text);

// count corners at (r1 cos f, r2 sin f), f = 2 i 3.14 / count, named A, B, ... and
// rounded to 0.0001. A corner that falls on one already added (0.1) is left out.
std::unique_ptr<CPointArray> EllipseCorners(int count, double r1, double r2);

// The half ellipse of "Построить Полуэллипс": count corners at (r1 cos f, r2 sin f),
// f = i 3.14 / (count - 1), from (r1, 0) over the top to just short of (-r1, 0).
std::unique_ptr<CPointArray> HalfEllipseCorners(int count, double r1, double r2);

// The measured lines of a contour's corners: the sides AB, BC, ..., the closing side
// (last corner to A), then the diagonals from A (AC, AD, ...), every length the
// distance of the two corners rounded to 0.01: 2n - 3 lines for n corners.
std::unique_ptr<CLineArray> EllipseLines(const CPointArray& corners);

// The curve of a ceiling the quick build made, from its built corners and the
// length the build gave the curve: the whole outline of an ellipse, or the outline of
// a half ellipse without its diameter (from the last corner back to the first),
// whichever of the two lengths is nearer. None while a corner is not placed, and
// when neither comes within kCurveOnOutline of the length (the measurements were
// changed since the build): which sides are the curve is not known then.
std::optional<ContourCurve> QuickBuildCurve(const CPointArray& built, double curveLength);

enum class EllipseOutcome { Built, CountTooSmall, ZeroRadius, BeyondReach };

// "Построить Эллипс" (building the ellipse) checks the count and radius texts
// before anything changes: a count above kMaxCornerCount counts as that many
// corners, a count below 3 stops silently, two zero radii (or
// radii so small that fewer than three corners stay apart) are refused with the
// warning. Otherwise one zero radius takes the other's value (a circle). Radii that
// would put a corner of the built contour (corner A at the origin, AB upright)
// beyond kFarthestCorner are refused with "Не удалось построить эллипс!".
struct EllipsePlan {
  EllipseOutcome Outcome = EllipseOutcome::CountTooSmall;
  std::optional<PromptMessage> Refusal;  // ZeroRadius, BeyondReach: the warning
  std::unique_ptr<CPointArray> Corners;  // Built: the corners of the ellipse
  std::optional<QString> R1Text;         // a radius text that takes the other's value
  std::optional<QString> R2Text;
};
EllipsePlan PlanEllipseCeiling(const Measurements& m, const LanguageTables& texts);

// "Построить Полуэллипс" (building the half ellipse): the same checks and radius
// rule, with the corners of the half ellipse; the lines close with the diameter.
EllipsePlan PlanHalfEllipseCeiling(const Measurements& m, const LanguageTables& texts);

// The measurements take the planned ellipse: the radius texts, the last corner's
// name and the count, the lines of the ellipse's corners and as many unplaced
// corners, so that the building driver constructs them from the lines. (The
// document drops the previous ceiling's results, shapes and lamps first.)
void StartEllipseMeasurement(Measurements& m, EllipsePlan& plan);

}  // namespace quodrel
