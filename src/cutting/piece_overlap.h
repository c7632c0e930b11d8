#pragma once
// How much two pieces of film overlap: each piece as a region for the polygon
// clipper and the area two regions share.

#include "geometry/clip_polygon.h"

namespace quodrel {

class CFloatPointArray;

// The region of a piece for the clipper: its outer ring less its inner rings (read
// even-odd); cut lines cover nothing.
ClipPolygon RegionOf(const CFloatPointArray& piece);

// The area (cm²) the two regions share.
double OverlapArea(const ClipPolygon& a, const ClipPolygon& b);

// The bounding boxes of the two pieces meet (a cheap test before the clipper).
bool BoxesMeet(const CFloatPointArray& a, const CFloatPointArray& b);

}  // namespace quodrel
