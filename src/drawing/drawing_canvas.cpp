/*
 * Implements the text, box and font-height helpers over a QPainter. Each reads the painter's
 * current font, pen and brush, and TextOutAt puts back the pen it changes.
 */
#include "drawing/drawing_canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace quodrel {

void TextOutAt(QPainter& painter, int x, int y, const QString& text, TextAlignH h, TextAlignV v, bool opaque,
               const QColor& background) {
  const QFontMetrics metrics = painter.fontMetrics();
  const int width = metrics.horizontalAdvance(text);
  const int height = metrics.height();
  int left = x;
  if (h == TextAlignH::Center) left = x - width / 2;
  if (h == TextAlignH::Right) left = x - width;
  // A Top alignment puts the text box's top at y, while Bottom puts its bottom there; for example,
  // y = 100 with a font height of 14 gives a top of 86.
  const int top = v == TextAlignV::Top ? y : y - height;
  if (opaque) painter.fillRect(QRect(left, top, width, height), background);
  const QPen pen = painter.pen();
  painter.setPen(Qt::black);
  // drawText takes the baseline, so the ascent is added to the box's top.
  painter.drawText(QPoint(left, top + metrics.ascent()), text);
  painter.setPen(pen);
}

void DrawBox(QPainter& painter, int x1, int y1, int x2, int y2) {
  // An empty or inverted box draws nothing.
  if (x2 <= x1 || y2 <= y1) return;
  // The width and height are one short because QPainter's drawRect with a pen covers one pixel
  // more than the rectangle's size. So (0,0)-(6,6) becomes QRect(0,0,5,5), and the outline ends at
  // 5.
  painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

int TextHeight(const QPainter& painter) { return painter.fontMetrics().height(); }

}  // namespace quodrel
