#pragma once
// The contour and its cut-outs as the shapes and cutting views draw them: the
// outline in light red filled white, the cut-outs hatched in silver, and with the
// names on, each corner's square and name.

#include <QPen>
#include <QPolygon>

#include "drawing/drawing_canvas.h"
#include "platform/chart_axes.h"

namespace quodrel {

class CPointArray;

inline QPen Pen(unsigned colour, int width, Qt::PenStyle style = Qt::SolidLine) {
  return QPen(ColourOf(colour), width, style);
}

// The pixels of a list of points, in list order.
template <class Points>
QPolygon PixelsOf(const ChartAxes& axes, const Points& points) {
  QPolygon polygon;
  for (const auto* p : points) polygon << axes.ToPixel(p->X, p->Y);
  return polygon;
}

// Black squares on white at the corners of one ring, each corner's name placed by
// (x + 3, y + 3) with the alignment given, on white when opaque is set.
void DrawNamedCorners(QPainter& painter, const ChartAxes& axes, const CPointArray& ring, TextAlignH align, bool opaque);
// The outer ring, filled white unless told not to; the names with their top left at
// (x + 3, y + 3).
void DrawOutline(QPainter& painter, const ChartAxes& axes, const CPointArray& contour, bool names, bool filled = true);
// The inner contours; the names centred on x + 3, top at y + 3, on white when
// opaqueNames is set.
void DrawCutOuts(QPainter& painter, const ChartAxes& axes, const CPointArray& contour, bool names, bool opaqueNames);

}  // namespace quodrel
