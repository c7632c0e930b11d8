/*
 * Draws the measured contour as a schematic. The corners' bounding box is made square and mapped
 * into an inset rectangle of the sheet, and the contour is drawn as a closed polygon. The print
 * switches then add side-length labels, dotted diagonals and corner names. SchematicBox carries
 * the normalised box from DrawSchematic's setup to every point it maps. The result is the lowest
 * corner's pixel row, which lets the caller place what follows below the drawing, and the pen and
 * font are set back to the sheet defaults on return.
 */
#include "print/schematic.h"

#include <QPolygon>
#include <algorithm>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/ceiling_print.h"
#include "print/sheet_canvas.h"

namespace quodrel {

namespace {

// The normalised box: the smaller extent grown at its low end to the larger one.
struct SchematicBox {
  double MinX = 0, MinY = 0, Dx = 0, Dy = 0;
  SheetRect R;
  bool Inverted = false;

  // x runs left to right over R (right to left when Inverted), and y runs upward from R.Bottom, so
  // a larger model Y gives a smaller pixel row; both results are truncated to int.
  QPoint Map(double x, double y) const {
    double t = (x - MinX) / Dx;
    if (Inverted) t = 1 - t;
    return {static_cast<int>(R.Left + R.Width() * t), static_cast<int>(R.Bottom - R.Height() * (y - MinY) / Dy)};
  }
};

}  // namespace

int DrawSchematic(SheetCanvas& canvas, const CPointArray& points, const CLineArray& lines, int left, int top, int width,
                  int height, bool toDevice, const SchematicOptions& options) {
  if (lines.IsEmpty() || points.IsEmpty()) return 0;
  const bool deviceMarks = canvas.DeviceMarks(toDevice);
  const int lineWidth = deviceMarks ? canvas.CmToPixels(0.05) : 2;
  const int r = canvas.CmToPixels(deviceMarks ? 0.07 : 0.1);
  const int q = r;

  CFloatPoint min, max;
  points.BoundingBox(min, max);
  SchematicBox box;
  box.MinX = min.X;
  box.MinY = min.Y;
  box.Dx = max.X - min.X;
  box.Dy = max.Y - min.Y;
  box.Inverted = options.Inverted;
  // Checked before the extents are equalised. Afterwards both equal the larger one, which is then
  // above zero, so Map never divides by zero; a NaN extent also fails this test.
  if (!(box.Dx > 0) && !(box.Dy > 0)) return 0;
  box.R = {left + kPrintInset, top + kPrintInset, left + width - kPrintInset, top + height - kPrintInset};
  canvas.SetPen(Qt::white, 1);
  canvas.SetBrush(Qt::white);
  canvas.Rectangle(box.R);
  // Example: extents 400 by 100 lower MinY by 300 and make Dy 400, so the contour's rows fall in
  // the upper quarter of the box and the drawing keeps its proportions.
  if (box.Dx > box.Dy) {
    box.MinY -= box.Dx - box.Dy;
    box.Dy = box.Dx;
  } else {
    box.MinX -= box.Dy - box.Dx;
    box.Dx = box.Dy;
  }

  QPolygon pixels;
  int lowest = 0;
  for (const CPoint* p : points) {
    pixels << box.Map(p->X, p->Y);
    lowest = std::max(lowest, pixels.last().y());
  }
  canvas.SetPen(Qt::black, lineWidth);
  canvas.SetBrush(Qt::white);
  canvas.DrawPolygon(pixels);

  const int n = pixels.size();
  if (options.LengthLine) {
    canvas.SetFont(kSheetLabelPoints);
    canvas.SetPen(Qt::black, 1);
    canvas.TextAlign = kAlignRight | kAlignTop;
    // Puts a white dot of radius r at the side's midpoint and writes the length of lines[line] at
    // the dot's lower left, with the text ending at the dot's left edge; a side without a line
    // gets the dot only.
    const auto label = [&](QPoint p1, QPoint p2, int line) {
      const QPoint m(p1.x() + (p2.x() - p1.x()) / 2, p1.y() + (p2.y() - p1.y()) / 2);
      canvas.SetBrush(Qt::white);
      canvas.Ellipse(m.x() - r, m.y() - r, m.x() + r, m.y() + r);
      if (line < lines.GetCount()) canvas.TextOut(m.x() - r, m.y() + r, FloatToStr(lines[line]->Length));
    };
    for (int i = 0; i + 1 < n; ++i) label(pixels[i], pixels[i + 1], i);
    if (n > 1) label(pixels[0], pixels[n - 1], n - 1);
    canvas.SetFont(kSheetFontPoints);
  }
  if (options.ViewDiagon) {
    canvas.SetPen(Qt::black, 1, Qt::DotLine);
    for (int i = n; i < lines.GetCount(); ++i) {
      const CPoint* a = points.FindByName(lines[i]->P1);
      const CPoint* b = points.FindByName(lines[i]->P2);
      if (!a || !b) continue;  // a diagonal of corners the contour does not have
      canvas.Line(box.Map(a->X, a->Y), box.Map(b->X, b->Y));
    }
  }
  if (options.NamePoint) {
    canvas.SetPen(Qt::black, 1);
    canvas.TextAlign = kAlignLeft | kAlignTop;
    for (int i = 0; i < n; ++i) {
      canvas.SetBrush(Qt::white);
      canvas.Rectangle(pixels[i].x() - q, pixels[i].y() - q, pixels[i].x() + q, pixels[i].y() + q);
      canvas.TextOut(pixels[i].x() + r, pixels[i].y() + r, FromCp1251(points[i]->Name));
    }
  }
  canvas.SetPen(Qt::black, 1);
  canvas.SetFont(kSheetFontPoints);
  return lowest;
}

}  // namespace quodrel
