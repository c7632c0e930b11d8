#pragma once
// How an art image's picture is laid onto the box of its turned rectangle: the
// picture to draw from and the transform from its pixels to the box's.

#include <QImage>
#include <QSize>
#include <QTransform>

#include "geometry/float_point.h"

namespace quodrel {

class CImageEdit;

struct TurnedPicture {
  QImage Source;         // the working copy, the full picture, or a copy thinned out to the drawn size
  QTransform Transform;  // Source's pixels onto the box, (0, 0) at its top-left
  QSize Size;            // the box of the turned rectangle, whole pixels
  bool IsNull() const { return Source.isNull() || Size.isEmpty(); }
};

// The image drawn at width x height pixels, turned by its working angle under the
// layout's up vector v. A null result when there is nothing to draw.
TurnedPicture TurnPicture(const CImageEdit& image, int width, int height, const CFloatPoint& v);

}  // namespace quodrel
