#include "shapes/round_cutouts.h"

namespace quodrel {

// Not built yet: no hole is added and the length is 0.

double CutCircle(CPointArray&, const std::string&, const std::string&, double, double, double, int, double& length,
                 int, bool) {
  length = 0;
  return 0;
}

double CutEllipse(CPointArray&, const std::string&, const std::string&, double, double, double, double, double, int,
                  double& length, int, bool) {
  length = 0;
  return 0;
}

}  // namespace quodrel
