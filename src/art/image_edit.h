#pragma once
// A printed image placed on the ceiling, and the layer-ordered list of images.

#include <QImage>
#include <QString>
#include <string>

#include "geometry/float_point.h"
#include "geometry/object_array.h"

namespace quodrel {

class CImageEdit {
 public:
  QString FileName;
  QImage Picture;      // full size
  QImage WorkPicture;  // reduced working copy
  double Angle = 0;    // the user's angle, degrees
  std::string AnchorSide1;
  std::string AnchorSide2;
  CFloatPoint AnchorPoint1;
  CFloatPoint AnchorPoint2;
  double Offset1 = 0;
  double Offset2 = 0;
};

// List order is layer order.
class CImageArray : public CObectArray<CImageEdit> {
 public:
  int IndexOfImage(const CImageEdit* image) const { return image ? IndexOf(image) : -1; }
};

}  // namespace quodrel
