#pragma once
// Measured sides and diagonals.

#include "geometry/line.h"
#include "geometry/object_array.h"

namespace quodrel {

class CLineArray : public CObectArray<CLine> {
 public:
  using CObectArray<CLine>::Add;
  // Appends a new copy.
  int AddLineCopy(const CLine& line) { return Add(new CLine(line)); }
  // Appends a new line built from name and length, with the given flag.
  int AddLine(const std::string& name, double length, bool flag) {
    auto* line = new CLine(name, length);
    line->Flag = flag;
    return Add(line);
  }
};

}  // namespace quodrel
