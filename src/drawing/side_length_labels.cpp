/*
 * Formats and draws length labels for contour sides. Each side's corner distance is rounded to two
 * decimals and written centred between the side's end pixels, for the outer ring and then each
 * inner contour.
 */
#include "drawing/side_length_labels.h"

#include <QPainter>

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "platform/chart_axes.h"
#include "platform/numbers.h"
#include "drawing/drawing_canvas.h"

namespace quodrel {

QString SideLengthText(double length) { return FloatToStr(RoundTo(length, -2)); }

// Each half is an integer division that truncates toward zero. For example, a = (0, 0) and b = (5,
// -5) give (2, -2).
QPoint PixelMidpoint(QPoint a, QPoint b) { return {a.x() + (b.x() - a.x()) / 2, a.y() + (b.y() - a.y()) / 2}; }

void DrawLengthLabel(QPainter& painter, QPoint a, QPoint b, const QString& text) {
  const QPoint m = PixelMidpoint(a, b);
  // Lifting the top-aligned text by half its height centres it vertically on the midpoint.
  TextOutAt(painter, m.x(), m.y() - TextHeight(painter) / 2, text, TextAlignH::Center, TextAlignV::Top, true,
            ColourOf(kColourWhite));
}

void DrawRingSideLengths(QPainter& painter, const ChartAxes& axes, const CPointArray& ring) {
  const int n = ring.Count();
  if (n == 0) return;
  auto label = [&](const CPoint* p, const CPoint* q) {
    const double length = SegmentLength(CFloatPoint(p), CFloatPoint(q));
    DrawLengthLabel(painter, axes.ToPixel(p->X, p->Y), axes.ToPixel(q->X, q->Y), SideLengthText(length));
  };
  for (int i = 0; i + 1 < n; ++i) label(ring[i], ring[i + 1]);
  // This closing side joins the first and last corners. A ring with one corner gets a single label
  // reading "0" at that corner.
  label(ring[0], ring[n - 1]);
}

void DrawSideLengths(QPainter& painter, const ChartAxes& axes, const CPointArray& contour) {
  DrawRingSideLengths(painter, axes, contour);
  // InnerContours is dereferenced without a test, so the contour must carry a list, even if it is
  // empty.
  for (const CPointArray* inner : *contour.InnerContours) DrawRingSideLengths(painter, axes, *inner);
}

}  // namespace quodrel
