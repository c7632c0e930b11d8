#pragma once
// The rings of a film piece put onto shared corners before its strips are cut.
// Neighbouring sheets cut out of one piece leave rings that meet along an edge:
// holes beside holes, holes on the outline, an outline that runs back along
// itself. Turned and rounded apart, two such edges would overlap or gap and leave
// slivers of film; sharing their corners keeps them on one line.
//
// And the film a piece takes: its outline less the cut-outs it goes round.

namespace quodrel {

class CFloatPointArray;
class CPointArray;

// The area of a piece or strip (cm², at the size its points are at: room or film):
// its outer ring's area less the area of each inner ring (a run starting at a
// flagged point: a cut-out or an island it goes round), every ring closed on its
// own. Taken over all the points as one run, each inner ring would be spliced into
// the outline where it happens to start, which moves with the turn of the drawing.
double FilmAreaOf(const CFloatPointArray& piece);

// Makes the rings of the contour (the outer one and the inner contours of three or
// more corners) meet exactly: a corner of one ring lying on an edge of another, or
// of its own, becomes a corner of that edge too, and corners at one place take one
// position. Then joins the holes that touch one another into one inner contour
// each group; the joined contour's corners keep the names and positions of the
// corners they stand on, and what the joined holes enclose is left out (it is not
// part of the piece). Inner contours that touch nothing keep their order.
void JoinTouchingRings(CPointArray& contour);

}  // namespace quodrel
