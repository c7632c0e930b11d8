/*
 * Builds the names of the variant list, the bounding box of a variant, and the choice of a
 * subtraction shape's variant.
 */
#include "workspace/contour_variants.h"

#include "geometry/float_point_array.h"
#include "shapes/figure.h"
#include "workspace/view_fit.h"

namespace quodrel {

QStringList VariantItemNames(int count, const QString& prefix) {
  QStringList names;
  // For example, count 3 with prefix "V" gives "V 1", "V 2", "V 3"; a count of 0 or less gives an
  // empty list.
  for (int k = 1; k <= count; ++k) names << prefix + u' ' + QString::number(k);
  return names;
}

FitBox VariantBox(const CFloatPointArray& variant) {
  FitBox box;
  variant.BoundingBox(box.Min, box.Max);
  return box;
}

void ResolveSubtractionVariant(CFigure& shape, const CFloatPointArrayArray& polygons,
                               const CeilingVariantChooser& choose) {
  // A variant already chosen stays as it is. With no polygons, or with two or more and no chooser,
  // the index stays -1.
  if (shape.VariantIndex != -1) return;
  if (polygons.Count() == 1) shape.VariantIndex = 0;
  if (polygons.Count() >= 2 && choose) shape.VariantIndex = choose(polygons);
}

}  // namespace quodrel
