#pragma once
// The art layer of the unified cutting drawing. The art is painted at room size
// into the room's box, and never at a finer resolution than the largest picture
// placed: a box whose longer side passes that picture's longer side is painted at
// that side with its proportions kept, then stretched over the drawing's box.

#include <QSize>

#include "print/ceiling_print.h"

namespace quodrel {

class CImageArray;

// The bitmap size for the art of a box: its longer side brought down to
// largestSide (the shorter side in proportion, truncated, at least 1 pixel) when
// it is longer; the box itself otherwise, or when largestSide is not positive.
QSize CappedArtBitmap(QSize box, int largestSide);

// The longer pixel side of the largest picture of the list (0 for none).
int LargestPictureSide(const CImageArray& images);

// The layer that paints art at room size into the room's box (roomMin, roomMax),
// capped at largestSide and stretched over the bitmap it is given.
ArtLayerHook CappedArtLayer(ArtLayerHook art, int largestSide, const CFloatPoint& roomMin, const CFloatPoint& roomMax);

}  // namespace quodrel
