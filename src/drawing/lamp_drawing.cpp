/*
 * Paints the lamp groups on a drawing view. Every lamp of every group gets an outer and an inner
 * circle, sized in model centimetres and converted through the axes, plus an optional number. A
 * selected lamp found in the groups is then drawn again in the selection colour so it sits on top.
 * The painter's state is saved and restored around the whole pass.
 */
#include "drawing/lamp_drawing.h"

#include <QFont>
#include <QPainter>
#include <QRect>

#include "drawing/drawing_canvas.h"
#include "geometry/lamp.h"
#include "platform/chart_axes.h"

namespace quodrel {

namespace {

constexpr double kOuterRadius = 4.25;  // cm
constexpr double kInnerRadius = 1.25;

void DrawCircle(QPainter& painter, const ChartAxes& axes, const CLamp& lamp, double r) {
  // The circle's box runs between two opposite model corners. normalized keeps the rectangle valid
  // whichever way the axes turn Y.
  const QPoint a = axes.ToPixel(lamp.X - r, lamp.Y - r);
  const QPoint b = axes.ToPixel(lamp.X + r, lamp.Y + r);
  painter.drawEllipse(QRect(a, b).normalized());
}

void DrawLamp(QPainter& painter, const ChartAxes& axes, const CLamp& lamp, bool numbers) {
  DrawCircle(painter, axes, lamp, kOuterRadius);
  if (numbers) {
    // The number's top-left corner sits at the outer circle's right edge and model Y minus the
    // radius; a lamp at (100, 50) is labelled at (104.25, 45.75).
    const QPoint at = axes.ToPixel(lamp.X + kOuterRadius, lamp.Y - kOuterRadius);
    TextOutAt(painter, at.x(), at.y(), QString::number(lamp.Number), TextAlignH::Left, TextAlignV::Top);
  }
  // The inner circle is drawn after the label, with the same white brush and the current pen.
  DrawCircle(painter, axes, lamp, kInnerRadius);
}

}  // namespace

void DrawLamps(QPainter& painter, const ChartAxes& axes, const CLampArrayArray* groups, bool numbers,
               const CLamp* selected) {
  if (!groups) return;
  painter.save();
  QFont font = painter.font();
  font.setPointSize(8);
  painter.setFont(font);
  painter.setBrush(ColourOf(kColourWhite));
  painter.setPen(QPen(ColourOf(kColourLamp), 2));
  for (const CLampArray* group : *groups)
    for (const CLamp* lamp : *group) DrawLamp(painter, axes, *lamp, numbers);
  // A selected lamp that belongs to none of the groups is not drawn.
  if (selected && groups->Contains(selected)) {
    painter.setPen(QPen(ColourOf(kColourSelectedLamp), 2));
    DrawLamp(painter, axes, *selected, numbers);
  }
  painter.restore();
}

}  // namespace quodrel
