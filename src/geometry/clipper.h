#pragma once
// Boolean operations on polygons: a scan-beam sweep over double coordinates.
//
// Each operand is read with the even-odd rule (a point is inside when a ray from
// it crosses the operand's contours an odd number of times); orientation and the
// operands' hole flags play no part. The result's contours carry hole flags, and
// come in a fixed order (the most recently started contour first) with fixed
// start vertices and directions: callers and stored data rely on them.

#include "geometry/clip_polygon.h"

namespace quodrel {

enum ClipOperation : int {
  ClipDifference = 0,  // subject minus clip
  ClipIntersection = 1,
  ClipUnion = 3,
};

// Computes subject op clip into result. The result may be the same record as the
// subject or the clip; the operands are otherwise never changed.
// Returns false when memory runs out (or the operation code is unknown): the
// result is then empty, except that a result record which is also an operand
// keeps its contents, so that nothing the caller holds is lost.
[[nodiscard]] bool ClipPolygons(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip,
                                ClipPolygon& result);

// Releases every contour of the polygon; it holds no contours afterwards.
void FreeClipPolygon(ClipPolygon& polygon);

// The area a result covers: its outer contours less its holes (by its hole flags).
double ResultArea(const ClipPolygon& result);

}  // namespace quodrel
