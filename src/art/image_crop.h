#pragma once
// Cropping an art image: the part of its picture inside a frame given in the
// image's own centimetres replaces the picture, and the image takes the frame's
// size. The cut-away pixels are gone.

#include <QRect>

#include "geometry/float_point.h"

namespace quodrel {

class CImageEdit;

// The source pixels a frame covers on a picture of pixelWidth x pixelHeight shown
// as width x height cm; the frame's corners topLeft and bottomRight in the
// picture's own centimetres (Y up). Left and top are counted from the picture's
// top-left pixel; every value is truncated toward zero.
QRect CropPixelArea(int pixelWidth, int pixelHeight, double width, double height, const CFloatPoint& topLeft,
                    const CFloatPoint& bottomRight);

// Crops the image's picture to the frame: the picture becomes the covered pixels
// (24-bit RGB), the working copy follows the loader's rule for the new size, and
// the image's width and height become the frame's (the up vector v as for any
// size edit; proportions are not kept). A frame covering less than one source
// pixel either way, or an image without a picture or size, gives false and the
// image stays as it was.
bool CropImage(CImageEdit& image, const CFloatPoint& topLeft, const CFloatPoint& bottomRight, const CFloatPoint& v);

}  // namespace quodrel
