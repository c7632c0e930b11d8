#pragma once
// Turning the drawing by 90 degrees: the corners (second positions and inner
// contours included), the lamps and the direction marked as up turn about the
// origin, (x, y) becoming (y, -x); the measured lengths stay as they are. A
// subtraction of another ceiling cannot follow the turn, so with one among the
// additional shapes the user is asked first and the shapes are dropped.

namespace quodrel {

struct MeasureContext;

enum class TurnOutcome {
  Turned,
  TurnedShapesDropped,  // the user agreed to drop the additional shapes
  Kept,                 // the user declined: nothing changed
};

// The turn command: then the result contour again, the zoom of the base view
// reset and the view fitted, the document marked modified.
TurnOutcome TurnContour(MeasureContext& ctx);

// The kind of the additional shape that subtracts another ceiling.
inline constexpr int kFigureSubtractCeiling = 14;

}  // namespace quodrel
