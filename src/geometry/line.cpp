#include "geometry/line.h"

#include "geometry/shared_functions.h"

namespace quodrel {

CLine::CLine(const std::string& name, double length) : Name(name), Length(length), CalcLength(length) {
  SplitLineName(name, P1, P2);
  // A second part outside the naming scheme (number 0, an empty one too) keeps
  // the order as written.
  const int second = PointNumberByName(P2);
  if (second > 0 && second < PointNumberByName(P1)) {
    std::swap(P1, P2);
    Name = P1 + P2;
  }
}

}  // namespace quodrel
