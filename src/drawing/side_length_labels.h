#pragma once
// Length labels of contour sides: the distance of the side's corners rounded to
// 0.01 and written in the shortest form, centred on the side's middle pixel on a
// white box.

#include <QPoint>
#include <QString>

class QPainter;

namespace quodrel {

class ChartAxes;
class CPointArray;

// 250.456 -> "250.46", 250.5 -> "250.5", 300 -> "300".
QString SideLengthText(double length);

// (x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2), each half truncated towards zero.
QPoint PixelMidpoint(QPoint a, QPoint b);

// The label centred on the middle of the pixels a and b, its box's top half the
// font height above the middle.
void DrawLengthLabel(QPainter& painter, QPoint a, QPoint b, const QString& text);

// Labels of the sides of one ring: corner i to i + 1, then the closing side from the
// first corner to the last. Corners are not tested for being placed.
void DrawRingSideLengths(QPainter& painter, const ChartAxes& axes, const CPointArray& ring);

// The outer ring, then every inner contour in list order.
void DrawSideLengths(QPainter& painter, const ChartAxes& axes, const CPointArray& contour);

}  // namespace quodrel
