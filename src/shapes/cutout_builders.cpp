#include "shapes/cutout_builders.h"

namespace quodrel {

// Not built yet: no hole is added.

double CutRect(CPointArray&, const std::string&, const std::string&, double, double, double, double, double, int,
               bool) {
  return 0;
}

double CutTriangle(CPointArray&, const std::string&, const std::string&, double, double, double, double, double,
                   double, int, bool) {
  return 0;
}

}  // namespace quodrel
