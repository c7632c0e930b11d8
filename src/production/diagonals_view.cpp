/*
 * Draws the left picture of the unified cutting sheet. A stripped copy of the ceiling input is
 * drawn in side view inside the square. Each chosen diagonal is then overlaid as a line with a dot
 * and its rounded length at its midpoint. Model points are mapped through CutSheetPixel with the
 * fit FitCeiling computes for the contour's bounding box in the same square.
 */
#include "production/diagonals_view.h"

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "print/sheet_canvas.h"
#include "print/sheet_font.h"

namespace quodrel {

QPoint CutSheetPixel(const SheetFit& fit, const SheetMirror& mirror, double x, double y) {
  MapFlags map;
  map.SideView = true;
  map.AllowMirror = true;
  double px = 0, py = 0;
  MapPointToCanvas(x, y, px, py, fit, mirror, map);
  return {static_cast<int>(px), static_cast<int>(py)};
}

void DrawDiagonalsView(SheetCanvas& canvas, const CeilingPrintInput& ceiling,
                       const std::vector<DiagonalPair>& diagonals, int left, int top, int size, bool output) {
  // Works on a copy, so the caller's input is left unchanged. Colour, art, rulers, lamps and
  // cutting inner contours are cleared, leaving the contour with names and lengths.
  CeilingPrintInput in = ceiling;
  in.FilmColour.reset();
  in.HasImages = false;
  in.DrawArt = {};
  in.Rulers = {};
  in.LampsLayout = nullptr;
  in.RaskroyInnerContours = nullptr;
  in.NamePoint = true;
  in.LengthLine = true;
  CeilingPrintFlags flags;
  flags.ToDevice = output;
  flags.SideView = true;
  flags.Inset = true;
  // These checks follow the copy. Either failure returns before anything is drawn.
  if (!in.HasMeasurements || !in.Contour || in.Contour->IsEmpty()) return;
  CFloatPoint min, max;
  in.Contour->BoundingBox(min, max);
  const std::optional<SheetFit> fit = FitCeiling(min, max, left, top, size, size, true);
  if (!fit) return;
  DrawCeilingForPrint(canvas, in, left, top, size, size, flags);

  const auto pixel = [&](double x, double y) { return CutSheetPixel(*fit, in.Mirror, x, y); };
  // The dot radius is 0.07 cm when DeviceMarks is true for output, else 0.1 cm.
  const int dot = canvas.CmToPixels(canvas.DeviceMarks(output) ? 0.07 : 0.1);
  const int gap = canvas.CmToPixels(0.1);
  canvas.SetFont(kSheetLabelPoints);
  canvas.TextAlign = kAlignLeft | kAlignBottom;
  canvas.OpaqueText = true;
  for (const DiagonalPair& d : diagonals) {
    const QPoint a = pixel(d.X1, d.Y1);
    const QPoint b = pixel(d.X2, d.Y2);
    const QPoint m = pixel(d.X1 + (d.X2 - d.X1) / 2, d.Y1 + (d.Y2 - d.Y1) / 2);
    canvas.SetPen(Qt::black, 1);
    canvas.SetBrush(Qt::white);
    canvas.Line(a, b);
    canvas.Ellipse(m.x() - dot, m.y() - dot, m.x() + dot, m.y() + dot);
    // The label sits gap above and right of the midpoint, bottom-left aligned and opaque.
    canvas.TextOut(m.x() + gap, m.y() - gap, FloatToStr(RoundTo(d.Length, -1)));
  }
  // Restores the sheet font and top alignment for the text drawn after this.
  canvas.SetFont(kSheetFontPoints);
  canvas.TextAlign = kAlignLeft | kAlignTop;
}

}  // namespace quodrel
