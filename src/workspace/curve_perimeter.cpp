/*
 * Hands back the curve perimeter value the document already holds.
 */
#include "workspace/curve_perimeter.h"

#include "workspace/ceiling_document.h"

namespace quodrel {

double MeasureCurvePerimeter(const CeilingDocument& doc, double maxLine, double maxAngle, double minPoint) {
  return doc.CurvePerimeter;
}

}  // namespace quodrel
