#include "shapes/wall_builders.h"

#include "geometry/point_array.h"

namespace quodrel {

// Not built yet: the contour stays as it is and no contour is returned.

double ApplyRazrez(CPointArray&, const std::string&, double, const std::string&, double, bool) { return 0; }

std::unique_ptr<CPointArray> ApplyUroven(CPointArray&, const std::string&, const std::string&, double, bool) {
  return nullptr;
}

std::unique_ptr<CPointArray> MoveWall(CPointArray&, const std::string&, const std::string&, double) {
  return nullptr;
}

}  // namespace quodrel
