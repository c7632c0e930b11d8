#pragma once
// The shapes at one named corner: deleting it, cutting it off, and a new corner on
// the side after it. The corner is looked up on the outline first and then on the
// inner contours in order, so the same shapes work on the corners of cut-outs.
// After a change the corners are named again in sequence, along the outline and on
// through the inner contours, so shapes applied later see the new names. With
// checkOnly set a builder runs its tests and changes nothing.

#include <string>

#include "shapes/design_version.h"

namespace quodrel {

class CPointArray;

// The smallest number of corners a contour or inner contour keeps.
inline constexpr int kMinContourCorners = 3;
// DeleteCorner's refusal: the corner's contour has no corner to spare. The message
// that explains it ("Угол %s не может быть удален: ..."), by its number.
inline constexpr int kDeleteLeavesTooFewCorners = -3;
inline constexpr int kMessageKeepThreeCorners = 117;  // IDS_Quodrel7

// Deletes the corner. 0 when deleted, -1 when no contour holds the name, -3
// (nothing changed) when its contour has only three corners.
int DeleteCorner(CPointArray& contour, const std::string& name);

// Cuts the corner off by a straight line from the point l1 before it to the point
// l2 after it, along its sides ("before" and "after" in corner order). A design of
// a newer version than KeepsCutCornerOrder accepts stores the two lengths the
// other way round, and the exchange is made again at each level of the search, so
// on an inner contour the stored order is used as it stands. Returns minus the
// removed area after a cut on the outline, the area truncated to whole cm² after a
// cut on an inner contour, -2 when a length exceeds its side (the side before
// compared as shown, rounded to 0.01), and 0 in check-only mode, for a degenerate
// cut (a zero length, a straight corner) and when no contour holds the name.
double CutCorner(CPointArray& contour, const std::string& name, double l1, double l2, bool checkOnly,
                 const DesignVersion& version);

// Inserts a new corner on the side after the corner, l1 from it; a point that
// coincides with a corner (at 0.1) is not inserted. 0 when inserted (or when it
// fits, in check-only mode), -2 when l1 exceeds the side (rounded to 0.01), -1 when
// no contour holds the name.
int InsertPointOnSide(CPointArray& contour, const std::string& name, double l1, bool checkOnly);

}  // namespace quodrel
