#pragma once
// A large design as a project file holds it: a round room of 100 corners, built,
// with 40 circle cut-outs of 12 corners at every second corner.

#include <cmath>
#include <memory>

#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "shapes/figure.h"

namespace quodrel::test {

inline void FillLargeDesign(CeilingDocument& big) {
  big.PointCount = 100;
  big.Points = std::make_unique<CPointArray>(100, 0);
  for (int i = 0; i < 100; ++i) {
    const double angle = -2 * M_PI * i / 100;
    big.Points->GetItem(i)->X = 1000 + 1000 * std::cos(angle);
    big.Points->GetItem(i)->Y = 1000 * std::sin(angle);
  }
  big.IsBuilt = true;
  for (int k = 0; k < 40; ++k) {
    auto* shape = new CFigure(big.Points->GetItem(k * 2)->Name, tfCircle, epCut, 30);
    shape->Params = {30, 30, 10, 0, 0, 0};
    shape->CountPoint = 12;
    big.DopForms->Add(shape);
  }
}

}  // namespace quodrel::test
