#pragma once
// An additional shape of the ceiling and the ordered list of shapes.

#include <array>
#include <memory>
#include <string>

#include "geometry/line_array.h"
#include "geometry/object_array.h"
#include "geometry/point_array.h"

namespace quodrel {

// Placement of a shape.
enum FigurePlacement { epIn = 0, epOut = 1, epCut = 2, epNone = 3 };

class CFigure {
 public:
  std::string Name;   // corner names the shape is attached to
  std::string Name2;
  int CountPoint = 0;
  int TypeOtstup = 0;     // 0 from one point, 1 from two points, 2 manual cut-out
  int VariantIndex = -1;  // the chosen piece of a subtraction (-1 not chosen)
  std::array<double, 6> Params{};  // L1, L2, L3, A, B, C
  std::unique_ptr<CLineArray> Lines;    // own measured lines, or none
  std::unique_ptr<CPointArray> Points;  // own points, or none
  int Placement = epIn;
  int Type = 0;  // 0..17

  CFigure() = default;
  CFigure(std::string name, int type, int placement, double value)
      : Name(std::move(name)), Placement(placement), Type(type) {
    Params[0] = value;
  }
};

class CFigureArray : public CObectArray<CFigure> {};

}  // namespace quodrel
