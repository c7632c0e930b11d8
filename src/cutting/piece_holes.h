#pragma once
// Holes of a film piece that touch each other (neighbouring sheets cut out of the
// same piece) joined into one hole, so that the strips cut from the piece see one
// ring where the film ends instead of two rings meeting along an edge.

namespace quodrel {

class CPointArray;

// Joins the inner contours of three or more corners that touch one another (a
// corner of one on an edge or corner of the other) into one inner contour each
// group; the joined contour's corners keep the names and positions of the corners
// they stand on. What the joined holes enclose is not part of the piece and is
// left out. Inner contours that touch nothing stay as they are, in their order.
void JoinTouchingHoles(CPointArray& contour);

}  // namespace quodrel
