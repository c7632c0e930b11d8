#pragma once
// A named point in centimetres.

#include <string>

namespace quodrel {

class CPoint;

class CFloatPoint {
 public:
  double X = 0;
  double Y = 0;
  std::string Name;  // Windows-1251 bytes, often empty
  // Marks the first point of an inner part in a point list that carries its holes
  // after its outer points.
  bool Flag = false;

  CFloatPoint() = default;
  CFloatPoint(double x, double y, std::string name = {}) : X(x), Y(y), Name(std::move(name)) {}
  // X and Y of a corner; the name stays empty.
  explicit CFloatPoint(const CPoint* corner);
};

}  // namespace quodrel
