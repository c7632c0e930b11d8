#include "shapes/subtract_ceiling.h"

namespace quodrel {

// Not built yet: the contour stays as it is.
double SubtractCeiling(CPointArray&, const std::string&, const std::string&, double, CPointArray&, int&, bool,
                       Prompter*, const DesignVersion&) {
  return 0;
}

}  // namespace quodrel
