#pragma once
// Turning the drawing by 90 degrees: the corners (second positions and inner
// contours included), the lamps and the direction marked as up turn about the
// origin, (x, y) becoming (y, -x); the measured lengths stay as they are. A
// subtraction of another ceiling cannot follow the turn, so with one among the
// additional shapes the user is asked first and the shapes are dropped.

#include <optional>

#include "geometry/float_point.h"
#include "platform/prompter.h"

namespace quodrel {

class CFigureArray;
class CFloatPointArray;
class CLampArrayArray;
class CPointArray;
struct LanguageTables;
struct Measurements;

// The kind of the additional shape that subtracts another ceiling.
inline constexpr int kFigureSubtractCeiling = 14;

// The question asked before the turn when a shape subtracts another ceiling (Yes
// turns and drops the shapes, anything else keeps everything); none otherwise.
std::optional<PromptMessage> TurnQuestion(const CFigureArray* shapes, const LanguageTables& texts);

// Turns the corners, the lamps (when given) and the up direction by 90 degrees.
void TurnBaseContour(Measurements& m, CLampArrayArray* lamps);

// A quarter turn made exactly, (x, y) becoming (y, -x) without the round-off of a
// cosine and a sine: four of them give every coordinate back as it was. The
// corners' second positions and inner contours turn with them.
void TurnQuarter(CPointArray& corners);
void TurnQuarter(CFloatPointArray& points);

// How many times (0 to 3) the drawing has been turned since it was built, as its
// up direction says.
int QuarterTurnsOf(const CFloatPoint& up);

// A position of the drawing as it was after `from` turns, in the drawing as it is
// after `to` turns.
CFloatPoint TurnedPosition(const CFloatPoint& position, int from, int to);

// Turns the cut-outs placed by hand, whose corners are where the user dropped
// them in the drawing, with it: the other shapes are placed from the corners.
void TurnHandPlacedCutouts(CFigureArray& shapes);

}  // namespace quodrel
