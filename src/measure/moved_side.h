#pragma once
// A corner dragged on the base drawing (or put back there by undo and redo) moves
// alone: when it is corner A or B, side AB changes its direction, but the drawing
// does not turn, and what turns with the drawing (the user's film sheets) stays.
// The drawing keeps the direction of side AB as it lay before such moves, until a
// turn turns that side with every corner or a build lays the drawing anew.

namespace quodrel {

class CFloatPoint;
class CPointArray;
struct Measurements;

// One corner has just been moved on its own; A and B lay at aBefore and bBefore
// before the move.
void NoteCornerMove(Measurements& m, const CFloatPoint& aBefore, const CFloatPoint& bBefore);

// The corners whose first two give the drawing's direction: A and B as they lay
// before the corner moves that moved them since the drawing was laid, else the
// drawing's corners themselves (none without them).
const CPointArray* DirectionCorners(const Measurements& m);

// Side AB before the moves turns with the drawing, by the angle (degrees).
void TurnSideBeforeMoves(Measurements& m, double angle);

}  // namespace quodrel
