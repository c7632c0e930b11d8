#pragma once
// Film sheets laid by the user and their strip-laying records.

#include <memory>

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "cutting/vector_shov.h"

namespace quodrel {

class CVectorShovArray : public CObectArray<CVectorShov> {
 public:
  std::unique_ptr<CVectorShov> Template = std::make_unique<CVectorShov>();

  // Frees the records and resets the template.
  void FreeAll() {
    Template = std::make_unique<CVectorShov>();
    FreeItems();
  }
};

class CUserPolotno {
 public:
  std::unique_ptr<CPointArray> Contour;            // the polygon as drawn
  std::unique_ptr<CPointArray> Outline;            // a second copy made at creation, written to the project file
  std::unique_ptr<CFloatPointArrayArray> Pieces;   // the visible pieces
  std::unique_ptr<CVectorShovArray> Shovs;         // one strip-laying record per piece

  // Frees the four parts (each when present).
  void FreeParts() {
    Pieces.reset();
    Contour.reset();
    Outline.reset();
    Shovs.reset();
  }
};

class CUserPolotnoArray : public CObectArray<CUserPolotno> {
 public:
  std::unique_ptr<CPointArray> BaseContour;
  int BasePointCount = 0;
  CFloatPoint BaseP1;
  CFloatPoint BaseP2;
  bool HasBase = false;
};

}  // namespace quodrel
