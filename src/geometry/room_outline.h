#pragma once
// Whether a base outline is one a room can have. The building driver takes no
// other: lengths that fit no room (a typo, a diagonal longer than two sides) would
// otherwise give a contour that crosses itself, folds back along a wall or lies
// flat, and every figure computed later would be computed on it.

namespace quodrel {

class CPointArray;

// True when every corner of the outline is placed and, as the outline lies: no two
// sides that are not neighbours cross, touch or overlap (a corner lying on another
// side counts; neighbours meet only at their shared corner, straight on too); its
// area, rounded to 0.01 cm², is above 0; no corner's angle, rounded to 0.01 degree
// as the angles page shows it, is 0; and no two corners lie at one place (their
// distance rounds to 0.00 cm).
bool IsRoomOutline(const CPointArray& outline);

// For an outline being placed corner by corner, corner k placed last: true unless
// the corners placed so far already break one of those rules, whatever places the
// others take. Corner k lies at no other placed corner's place; no corner of k and
// its two neighbours whose neighbours are placed has the angle 0; no side at k whose
// ends are placed meets a placed side that shares no corner with it.
bool MayBecomeRoomOutline(const CPointArray& outline, int k);

}  // namespace quodrel
