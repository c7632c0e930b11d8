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

namespace quodrel {

class CeilingDocument;
class CLineArray;
class CPointArray;
class Prompter;
struct LanguageTables;
struct QuickBuildHooks;

inline constexpr double kEllipsePi = 3.14;

// A radius edit's value: 0 for an empty text, else the number (the unset value for
// text that is not a number).
double EllipseRadiusOfText(const QString& text);

// count corners at (r1 cos f, r2 sin f), f = 2 i 3.14 / count, named A, B, ... and
// rounded to 0.0001. A corner that falls on one already added (0.1) is left out.
std::unique_ptr<CPointArray> EllipseCorners(int count, double r1, double r2);

// The measured lines of a contour's corners: the sides AB, BC, ..., the closing side
// (last corner to A), then the diagonals from A (AC, AD, ...), every length the
// distance of the two corners rounded to 0.01: 2n - 3 lines for n corners.
std::unique_ptr<CLineArray> EllipseLines(const CPointArray& corners);

enum class EllipseOutcome { Built, CountTooSmall, ZeroRadius };

// "Построить Эллипс" (dxBBuildByCircleClick) on the document's count and radius
// texts. The input is checked before anything changes: a count below 3 stops
// silently, two zero radii (or radii so small that fewer than three corners stay
// apart) are refused with the warning, and then the document keeps everything.
// Otherwise one zero radius takes the other's value (a circle; its text is written
// too); the results, shapes, lamps, areas and perimeters of the previous ceiling are
// dropped, the undo and redo stacks emptied, and the lines of the ellipse handed to
// the building driver; the built perimeter is kept as the curved perimeter.
EllipseOutcome BuildEllipseCeiling(CeilingDocument& doc, Prompter& prompter, const LanguageTables& texts,
                                   const QuickBuildHooks& hooks);

}  // namespace quodrel
