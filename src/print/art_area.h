#pragma once
// The area of the photo print: the part of the ceiling that the placed images
// cover, in square metres. Overlapping images count once; nothing outside the
// outline, inside a cut-out or in an uncovered island between images counts.

#include <vector>

#include "geometry/clip_polygon.h"

namespace quodrel {

class CImageArray;
class CPointArray;

// The footprint of every placed image (its four corners in their stored order,
// one contour each), in list order.
std::vector<ClipPolygon> ArtFootprintsOf(const CImageArray& images);

// The covered area of the contour in square metres, rounded to 0.01: the union of
// the footprints (in list order) inside the outline, less every inner contour.
// 0 without footprints, or when the clipper runs out of memory.
double CalcArtArea(const CPointArray& contour, const std::vector<ClipPolygon>& footprints);

}  // namespace quodrel
