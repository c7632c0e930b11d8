#pragma once
// A contour: corners in order, with its inner contours.

#include <memory>

#include "geometry/object_array.h"
#include "geometry/point.h"

namespace quodrel {

class COptionPointArray;

class CPointArray : public CObectArray<CPoint> {
 public:
  int NameOffset = 0;    // base of automatic corner names
  int UnnamedCount = 0;  // corners added with an empty name
  // The inner contours; never null (FreeInnerContours leaves an empty list).
  std::unique_ptr<COptionPointArray> InnerContours;

  CPointArray();
  ~CPointArray();
  CPointArray(CPointArray&&) noexcept;
  CPointArray& operator=(CPointArray&&) noexcept;

  // Frees every inner contour with its corners; the inner-contour list stays, empty.
  void FreeInnerContours();
  // Frees the inner contours and the corners.
  void FreeAll();
};

// The inner contours of a contour (and the document's list of inner contours).
class COptionPointArray : public CObectArray<CPointArray> {};

}  // namespace quodrel
