#pragma once
// A search for a room that fits every measured length. From side AB (or the first
// measured side) it places corner after corner where the circles of two of its
// measured lines to placed corners meet, trying both points where they meet in
// two, keeps a point only where every measured line to the placed corners fits
// (to 0.01 cm or 0.005 %, whichever is more) and gives a placement up as soon as
// the placed sides show an outline no room can have (geometry/room_outline.h).
// The circle builders choose one point of each corner by rules, and lengths that
// fit a room can lead them to put a corner on the wrong side of its diagonal; the
// building driver turns to this search when none of its constructions gives a
// room.
//
// That walk suits rooms of a dozen corners or so: with the sides and the diagonals
// from one corner, every corner can lie two ways, and a wrong way taken early often
// shows only when the outline comes round again. When the walk finds nothing, a
// room seen whole from a point inside it is looked for as geometry/star_room.h
// tells, for any number of corners.

namespace quodrel {

class CLineArray;
class CPointArray;

// Rebuilds the contour with n corners A, B, ... at the first room found, running
// clockwise with the y axis up, and returns true; false, leaving n unplaced
// corners, when none was found. The walk tries the points in the order of the
// larger area of the corners placed so far and gives up after a bounded number of
// placements (enough to walk through a room of 12 corners measured by its sides and
// the diagonals from one corner); the room it finds is taken as it is. Both parts
// are bounded: at 100 corners the search ends within a fraction of a second.
bool SearchRoomOutline(CPointArray& contour, int n, const CLineArray& lines);

}  // namespace quodrel
