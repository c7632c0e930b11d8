#include "shapes/polygon_builders.h"

namespace quodrel {

// Not built yet: no polygon is placed and no hole is added.

double ApplyPolygonFigure(CPointArray&, const std::string&, const std::string&, double, double, double, int,
                          const CLineArray*, int, CPointArray*, bool, bool) {
  return 0;
}

double ApplyPolygonFile(CPointArray&, const std::string&, const std::string&, double, double, double, CPointArray&,
                        bool, bool) {
  return 0;
}

double AddHoleFromFigure(CPointArray&, const CPointArray&) { return 0; }

}  // namespace quodrel
