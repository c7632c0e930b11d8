/*
 * Creates the measurement part of a design and resets it to a new design's values.
 */
#include "measure/measurements.h"

namespace quodrel {

Measurements::Measurements() { ResetMeasurements(); }

Measurements::~Measurements() = default;

// Each array is replaced by a new empty one, so earlier pointers into the old arrays go stale.
// AutoBuild is not reset here.
void Measurements::ResetMeasurements() {
  Points = std::make_unique<CPointArray>();
  PointCount = 0;
  Lines = std::make_unique<CLineArray>();
  WasBuilt = false;
  IsBuilt = false;
  AnglePoints = std::make_unique<CPointArray>();
  UpVector = CFloatPoint(0, 50);
  LastCornerName = QStringLiteral("C");
  CountPoints = 3;
  EllipseCountPoints = 30;
  EllipseR1Text = QStringLiteral("0");
  EllipseR2Text = QStringLiteral("0");
  Inverted = false;
}

}  // namespace quodrel
