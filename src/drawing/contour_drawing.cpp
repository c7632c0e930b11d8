/*
 * Draws a contour's outer ring and its inner rings. DrawOutline fills or outlines the outer ring,
 * and DrawCutOuts hatches each inner ring with a diagonal cross. When names are on, both call
 * DrawNamedCorners for the corner squares and names.
 */
#include "drawing/contour_drawing.h"

#include <QPainter>

#include "geometry/point_array.h"
#include "platform/text_codec.h"

namespace quodrel {

void DrawNamedCorners(QPainter& painter, const ChartAxes& axes, const CPointArray& ring, TextAlignH align,
                      bool opaque) {
  painter.setPen(Pen(kColourBlack, 1));
  // White stays the brush for the corner squares and any name drawn over the ring.
  painter.setBrush(ColourOf(kColourWhite));
  for (const CPoint* p : ring) {
    const QPoint at = axes.ToPixel(p->X, p->Y);
    DrawPointMark(painter, at.x(), at.y());
    TextOutAt(painter, at.x() + 3, at.y() + 3, FromCp1251(p->Name), align, TextAlignV::Top, opaque);
  }
}

void DrawOutline(QPainter& painter, const ChartAxes& axes, const CPointArray& contour, bool names, bool filled) {
  painter.setPen(Pen(kColourOutline, 2));
  if (filled)
    painter.setBrush(ColourOf(kColourWhite));
  else
    painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(PixelsOf(axes, contour));
  if (names) DrawNamedCorners(painter, axes, contour, TextAlignH::Left, false);
}

void DrawCutOuts(QPainter& painter, const ChartAxes& axes, const CPointArray& contour, bool names, bool opaqueNames) {
  // InnerContours is dereferenced, so the list must exist. The pen and brush are set again for
  // each ring because DrawNamedCorners changes them.
  for (const CPointArray* inner : *contour.InnerContours) {
    painter.setPen(Pen(kColourOutline, 2));
    painter.setBrush(QBrush(ColourOf(kColourHatch), Qt::DiagCrossPattern));
    painter.drawPolygon(PixelsOf(axes, *inner));
    if (names) DrawNamedCorners(painter, axes, *inner, TextAlignH::Center, opaqueNames);
  }
}

}  // namespace quodrel
