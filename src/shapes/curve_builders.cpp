#include "shapes/curve_builders.h"

namespace quodrel {

// Not built yet: the contour stays as it is and every length is 0.

double AddArc(CPointArray&, const std::string&, int, double, double, double, double, bool, double& arcLength, bool&,
              bool) {
  arcLength = 0;
  return 0;
}

double AddCurvedSection(CPointArray&, const std::string&, const std::string&, int& intermediateCount, bool&) {
  intermediateCount = 0;
  return 0;
}

double RoundCorner(CPointArray&, const std::string&, int, double, double, bool, double& curveLength, bool&, bool) {
  curveLength = 0;
  return 0;
}

}  // namespace quodrel
