#pragma once
// The corners of a ceiling and of its inner contours, looked up by place as the
// naming of the user sheets' pieces looks them up (CUserPolotnoArray::CeilingCornerAt),
// without going through every corner for every vertex: ceilings with cut-outs of
// many hundred corners have thousands of them.

#include <vector>

namespace quodrel {

class CPoint;
class CPointArray;

class CeilingCorners {
 public:
  explicit CeilingCorners(const CPointArray& ceiling);

  // What CUserPolotnoArray::CeilingCornerAt(ceiling, x, y) gives.
  const CPoint* At(double x, double y) const;

 private:
  struct Corner {
    double X = 0;
    int Order = 0;  // in the ceiling's outline, then in its inner contours in turn
    bool Outer = false;
    const CPoint* Point = nullptr;
  };
  std::vector<Corner> byX_;     // the corners with a place, by X
  std::vector<Corner> others_;  // the corners whose X is no number
};

}  // namespace quodrel
