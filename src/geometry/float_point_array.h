#pragma once
// Point lists and lists of point lists.

#include "geometry/float_point.h"
#include "geometry/object_array.h"

namespace quodrel {

double SegmentLength(const CFloatPoint& p1, const CFloatPoint& p2);

class CFloatPointArray : public CObectArray<CFloatPoint> {
 public:
  // False on the pieces the cutting layout gathers from corners lying between two
  // heights; copies carry it.
  bool Flag = true;

  // The first point at (x, y), both compared after rounding to 0.01; null when none.
  CFloatPoint* FindByCoords(double x, double y) const;
  // Appends a new point; with unique set, nothing is added when a point at the same
  // coordinates (FindByCoords) is present. Returns the new index, or -1.
  int AddPoint(double x, double y, const std::string& name, bool unique);
};

class CFloatPointArrayArray : public CObectArray<CFloatPointArray> {
 public:
  // Frees every sub-list with its points.
  void FreeAll() { FreeItems(); }
};

}  // namespace quodrel
