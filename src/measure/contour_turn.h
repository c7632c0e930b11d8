#pragma once
// Turning the drawing by 90 degrees: the corners (second positions and inner
// contours included), the lamps and the direction marked as up turn about the
// origin, (x, y) becoming (y, -x); the measured lengths stay as they are. A
// subtraction of another ceiling cannot follow the turn, so with one among the
// additional shapes the user is asked first and the shapes are dropped.

#include <optional>

#include "platform/prompter.h"

namespace quodrel {

class CFigureArray;
class CLampArrayArray;
struct LanguageTables;
struct Measurements;

// The kind of the additional shape that subtracts another ceiling.
inline constexpr int kFigureSubtractCeiling = 14;

// The question asked before the turn when a shape subtracts another ceiling (Yes
// turns and drops the shapes, anything else keeps everything); none otherwise.
std::optional<PromptMessage> TurnQuestion(const CFigureArray* shapes, const LanguageTables& texts);

// Turns the corners, the lamps (when given) and the up direction by 90 degrees.
void TurnBaseContour(Measurements& m, CLampArrayArray* lamps);

// Turns the cut-outs placed by hand, whose corners are where the user dropped
// them in the drawing, with it: the other shapes are placed from the corners.
void TurnHandPlacedCutouts(CFigureArray& shapes);

}  // namespace quodrel
