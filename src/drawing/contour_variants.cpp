/*
 * Helpers for choosing among the ceilings a subtraction leaves: names for the chooser's items, the
 * box a preview fits, the preview drawing itself, and the rule by which a subtraction shape gets
 * its variant index.
 */
#include "drawing/contour_variants.h"

#include <QPainter>
#include <QPolygon>

#include "geometry/float_point_array.h"
#include "platform/chart_axes.h"
#include "platform/text_codec.h"
#include "shapes/figure.h"
#include "drawing/drawing_canvas.h"
#include "drawing/view_fit.h"

namespace quodrel {

QStringList VariantItemNames(int count, const QString& prefix) {
  QStringList names;
  // Example: count 3 and prefix P give "P 1", "P 2", "P 3". A count of zero or less gives an empty
  // list.
  for (int k = 1; k <= count; ++k) names << prefix + u' ' + QString::number(k);
  return names;
}

FitBox VariantBox(const CFloatPointArray& variant) {
  FitBox box;
  variant.BoundingBox(box.Min, box.Max);
  return box;
}

void DrawVariantPreview(QPainter& painter, const ChartAxes& axes, const CFloatPointArray* variant) {
  // A null variant draws nothing. The painter's state is saved so the font, pen and brush set here
  // do not carry over to the caller.
  if (!variant) return;
  painter.save();
  QPolygon outline;
  for (const CFloatPoint* point : *variant) outline << axes.ToPixel(point->X, point->Y);
  painter.setPen(QPen(ColourOf(kColourOutline), 2));
  painter.setBrush(ColourOf(kColourWhite));
  painter.drawPolygon(outline);
  painter.setFont(QFont(QStringLiteral("Tahoma"), 8));
  painter.setPen(QPen(ColourOf(kColourBlack), 1));
  for (const CFloatPoint* point : *variant) {
    const QPoint at = axes.ToPixel(point->X, point->Y);
    DrawPointMark(painter, at.x(), at.y());
    TextOutAt(painter, at.x() + 3, at.y() + 3, FromCp1251(point->Name), TextAlignH::Left, TextAlignV::Top);
  }
  painter.restore();
}

void ResolveSubtractionVariant(CFigure& shape, const CFloatPointArrayArray& polygons,
                               const CeilingVariantChooser& choose) {
  if (shape.VariantIndex != -1) return;
  // With no polygons the index stays -1. With two or more and an empty chooser it also stays -1.
  if (polygons.Count() == 1) shape.VariantIndex = 0;
  if (polygons.Count() >= 2 && choose) shape.VariantIndex = choose(polygons);
}

}  // namespace quodrel
