#pragma once
// The rings of a film piece put onto shared corners before its strips are cut.
// Neighbouring sheets cut out of one piece leave rings that meet along an edge:
// holes beside holes, holes on the outline, an outline that runs back along
// itself. Turned and rounded apart, two such edges would overlap or gap and leave
// slivers of film; sharing their corners keeps them on one line.

namespace quodrel {

class CPointArray;

// Makes the rings of the contour (the outer one and the inner contours of three or
// more corners) meet exactly: a corner of one ring lying on an edge of another, or
// of its own, becomes a corner of that edge too, and corners at one place take one
// position. Then joins the holes that touch one another into one inner contour
// each group; the joined contour's corners keep the names and positions of the
// corners they stand on, and what the joined holes enclose is left out (it is not
// part of the piece). Inner contours that touch nothing keep their order.
void JoinTouchingRings(CPointArray& contour);

}  // namespace quodrel
