/*
 * Draws resolved rulers onto a fitted sheet. Each end point is mapped to canvas pixels and a line
 * joins them, with optional small squares marking the ends. The label sits at the midpoint, raised
 * by half the text height. The pen, brush and font are set once for the whole set, and the font is
 * restored afterwards.
 */
#include "print/print_rulers.h"

#include "platform/numbers.h"
#include "print/sheet_canvas.h"
#include "print/sheet_font.h"

namespace quodrel {

namespace {

constexpr QRgb kRulerGreen = 0xFF008000;

QPoint Mapped(const CFloatPoint& p, const SheetFit& fit, const SheetMirror& mirror, const MapFlags& flags, double& x,
              double& y) {
  MapPointToCanvas(p.X, p.Y, x, y, fit, mirror, flags);
  // The exact mapped coordinates go back through x and y for the marks and the midpoint, while the
  // returned point is truncated toward zero.
  return QPoint(static_cast<int>(x), static_cast<int>(y));
}

void EndMark(SheetCanvas& canvas, double x, double y) {
  // Draws a 6-pixel square centred on the end point, filled with the white brush set for the whole
  // set.
  canvas.Rectangle(static_cast<int>(x - 3), static_cast<int>(y - 3), static_cast<int>(x + 3), static_cast<int>(y + 3));
}

void DrawOne(SheetCanvas& canvas, const PrintRuler& ruler, const SheetFit& fit, const SheetMirror& mirror,
             const MapFlags& flags, bool marks) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const QPoint a = Mapped(ruler.From, fit, mirror, flags, x1, y1);
  const QPoint b = Mapped(ruler.To, fit, mirror, flags, x2, y2);
  if (marks) EndMark(canvas, x1, y1);
  canvas.Line(a, b);
  if (marks) EndMark(canvas, x2, y2);
  if (ruler.Label.isEmpty()) return;
  const int midX = static_cast<int>((x1 + x2) / 2);
  const int midY = static_cast<int>((y1 + y2) / 2);
  canvas.TextAlign = kAlignLeft | kAlignTop;
  canvas.TextOut(midX, midY - canvas.Metrics().Height / 2, ruler.Label);
}

}  // namespace

QString RulerLabel(double length) {
  // For example, 0.04 rounds to 0 and gives no label, while 12.34 gives 12.3.
  const double rounded = RoundTo(length, -1);
  return rounded > 0 ? FloatToStr(rounded) : QString();
}

void DrawPrintRulers(SheetCanvas& canvas, const PrintRulerSet& rulers, const SheetFit& fit, const SheetMirror& mirror,
                     bool sideView, bool flipY, bool extra) {
  canvas.SetPen(QColor::fromRgb(kRulerGreen), 1, Qt::DotLine);
  canvas.SetBrush(Qt::white);
  canvas.SetFont(kSheetLabelPoints);
  MapFlags flags;
  flags.SideView = sideView;
  flags.AllowMirror = true;
  flags.FlipY = flipY;
  for (const PrintRuler& ruler : rulers.Rulers) DrawOne(canvas, ruler, fit, mirror, flags, true);
  if (!sideView && !extra)
    for (const PrintRuler& anchor : rulers.Anchors) DrawOne(canvas, anchor, fit, mirror, flags, false);
  canvas.SetFont(kSheetFontPoints);
}

}  // namespace quodrel
