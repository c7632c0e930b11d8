/*
 * Draws the film's cutting drawing into a square of the sheet. DrawUnifiedCutCeiling fits the
 * contour's bounding box into the square and draws the ceiling with DrawCeilingForPrint. It then
 * lays the dimensions, piece labels, strip frames, strip chain and rulers over it. A
 * CutCeilingDrawing shares the fit, the mirror and the pixel sizes among these overlays.
 * DrawRotatedText writes the vertical texts and puts back the canvas's font and opacity between
 * the overlays' own settings.
 */
#include "production/unified_cut_ceiling.h"

#include <algorithm>

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_canvas.h"
#include "print/sheet_font.h"
#include "production/diagonals_view.h"

namespace quodrel {

namespace {

const QColor kSilver(192, 192, 192);

// One call of the drawing: the canvas, the fit and the sizes in pixels.
class CutCeilingDrawing {
 public:
  CutCeilingDrawing(SheetCanvas& canvas, const CeilingPrintInput& in, const SheetFit& fit, bool output, int tm)
      : c_(canvas), in_(in), fit_(fit), tm_(tm) {
    // Marks for a device are sized in centimetres, with 0.05 cm lines and 0.07 cm dots. Otherwise
    // lines are 2 pixels and dots 0.1 cm.
    const bool deviceMarks = c_.DeviceMarks(output);
    line_ = deviceMarks ? c_.CmToPixels(0.05) : 2;
    gap_ = c_.CmToPixels(0.1);
    dot_ = c_.CmToPixels(deviceMarks ? 0.07 : 0.1);
    cm_ = c_.CmToPixels(1);
  }

  void Dimensions(int areaTop) {
    const CFloatPoint& min = fit_.Min;
    const CFloatPoint& max = fit_.Max;
    // Pixel y grows downward, so bottom is the pixel of min.Y and upper that of max.Y.
    const int left = X(min.X), right = X(max.X), bottom = Y(min.Y), upper = Y(max.Y);
    c_.SetPen(kSilver, line_);
    c_.SetBrush(kSilver);
    // The height dimension runs half a centimetre left of the contour, with its length written
    // upward at its middle.
    const int x = left - cm_ / 2;
    c_.Line(QPoint(x, bottom), QPoint(x, upper));
    Dot(x, bottom);
    Dot(x, upper);
    c_.TextAlign = kAlignLeft | kAlignBaseline;
    DrawRotatedText(c_, CutLengthText(max.Y - min.Y), x, bottom + (upper - bottom) / 2, 90);

    c_.SetFont(kSheetLabelPoints);
    // The width dimension lies kPrintInset under the top it is given. It has hollow dots at its
    // ends and its length on an opaque box at its middle.
    const int y = areaTop + kPrintInset;
    c_.Line(QPoint(left, y), QPoint(right, y));
    c_.SetBrush(Qt::white, SheetBrushStyle::Clear);
    Dot(left, y);
    Dot(right, y);
    c_.SetBrush(Qt::white);
    c_.OpaqueText = true;
    c_.TextOut(left + (right - left) / 2, y, CutLengthText(max.X - min.X));
  }

  void PieceLabels(const CFloatPointArray& labels) {
    c_.SetFont(kSheetLabelPoints);
    c_.TextAlign = kAlignLeft | kAlignBottom;
    c_.OpaqueText = true;
    for (const CFloatPoint* p : labels) {
      // Labels use the same mirrored mapping as the drawing, so each one sits on its point. The
      // text starts one gap right of and above the dot.
      const QPoint at = CutSheetPixel(fit_, in_.Mirror, p->X, p->Y);
      c_.SetPen(Qt::black, 1);
      c_.SetBrush(Qt::white);
      Dot(at.x(), at.y());
      c_.TextOut(at.x() + gap_, at.y() - gap_, FromCp1251(p->Name));
    }
  }

  void StripFrames(const CFloatPointArrayArray& strips) {
    c_.SetPen(Qt::black, line_);
    c_.SetBrush(Qt::white, SheetBrushStyle::Clear);
    for (const CFloatPointArray* strip : strips) {
      if (strip->IsEmpty()) continue;
      CFloatPoint min, max;
      strip->BoundingBox(min, max);
      const int xa = X(min.X), xb = X(max.X);
      // Mirroring can put xb left of xa, so the rectangle takes the smaller x as its left;
      // Y(max.Y) is the upper edge.
      c_.Rectangle(std::min(xa, xb), Y(max.Y), std::max(xa, xb), Y(min.Y));
    }
  }

  // The chain of strip widths along the top, each strip's length up its middle
  // and its offset from the contour's lowest edge below the drawing.
  void StripChain(const CFloatPointArrayArray& strips) {
    // The chain runs one text height and a gap above the contour's top, so the width texts written
    // at row - gap clear it.
    const int row = Y(fit_.Max.Y) - tm_ - gap_;
    const int bottom = Y(fit_.Min.Y);
    const int n = strips.GetCount();
    int firstX = 0, lastX = 0;
    for (int i = 0; i < n; ++i) {
      const CFloatPointArray& strip = *strips[i];
      if (strip.IsEmpty()) continue;
      CFloatPoint min, max;
      strip.BoundingBox(min, max);
      const int xa = X(min.X), xb = X(max.X), ya = Y(min.Y), yb = Y(max.Y);
      const int mx = xa + (xb - xa) / 2, my = yb + (ya - yb) / 2;
      // The offset is the height of the strip's lowest edge above the contour's lowest edge,
      // rounded to 0.1.
      const double offset = RoundTo(min.Y - fit_.Min.Y, -1);
      if (i == 0) firstX = xa;
      lastX = xb;

      c_.SetPen(kSilver, line_);
      c_.SetBrush(Qt::white);
      c_.SetFont(kSheetLabelPoints);
      c_.OpaqueText = true;
      // The first strip's width gets LL= and is left-aligned at its left edge. The last gets RR=
      // and the others get no prefix; both are right-aligned at their right edges. With a single
      // strip only LL= is written.
      const QString prefix = i == 0 ? QStringLiteral("LL=") : (i == n - 1 ? QStringLiteral("RR=") : QString());
      c_.TextAlign = (i == 0 ? kAlignLeft : kAlignRight) | kAlignBaseline;
      c_.TextOut(i == 0 ? xa : xb, row - gap_, prefix + CutLengthText(max.X - min.X));
      c_.SetBrush(kSilver);
      Dot(xb, row);
      // A line down each strip's middle reaches the contour's bottom. It has dots at the strip's
      // ends and the strip's length written upward between them.
      c_.Line(QPoint(mx, yb), QPoint(mx, bottom));
      Dot(mx, yb);
      Dot(mx, ya);
      DrawRotatedText(c_, CutLengthText(max.Y - min.Y), mx, my, 90);
      // Text turned 90° and started at bottom + its width runs upward and ends at the contour's
      // bottom. This puts the offset just under the drawing, beside a hollow dot.
      if (offset > 0 && ya < bottom) {
        c_.SetBrush(kSilver, SheetBrushStyle::Clear);
        Dot(mx, bottom);
        const QString text = CutLengthText(offset);
        DrawRotatedText(c_, text, mx, bottom + c_.TextWidth(text), 90);
      }
    }
    // With no strips there is no chain line.
    if (n == 0) return;
    c_.SetPen(kSilver, line_);
    c_.Line(QPoint(firstX, row), QPoint(lastX, row));
    c_.SetBrush(kSilver, SheetBrushStyle::Clear);
    Dot(firstX, row);
  }

 private:
  // Each helper maps one coordinate with the mirror applied and keeps only that axis of the pixel.
  int X(double x) const { return CutSheetPixel(fit_, in_.Mirror, x, fit_.Min.Y).x(); }
  int Y(double y) const { return CutSheetPixel(fit_, in_.Mirror, fit_.Min.X, y).y(); }
  void Dot(int x, int y) { c_.Ellipse(x - dot_, y - dot_, x + dot_, y + dot_); }

  SheetCanvas& c_;
  const CeilingPrintInput& in_;
  const SheetFit& fit_;
  int tm_;
  int line_ = 2, gap_ = 0, dot_ = 0, cm_ = 0;
};

}  // namespace

QString CutLengthText(double cm) { return FloatToStr(RoundTo(cm, -1)); }

void DrawRotatedText(SheetCanvas& canvas, const QString& text, int x, int y, int angle) {
  const bool opaque = canvas.OpaqueText;
  // The font size, weight and opacity are saved so the caller's settings survive the switch to the
  // sheet font with no box.
  const int points = canvas.FontPoints();
  const bool bold = canvas.FontBold();
  canvas.OpaqueText = false;
  canvas.SetFont(kSheetFontPoints);
  canvas.TextAngle = angle;
  canvas.TextOut(x, y, text);
  // The angle goes back to 0 before the font is restored, so later TextOut calls write level.
  canvas.TextAngle = 0;
  canvas.SetFont(points, bold);
  canvas.OpaqueText = opaque;
}

void DrawUnifiedCutCeiling(SheetCanvas& canvas, const CeilingPrintInput& ceiling, const UnifiedCeilingLayers& layers,
                           int left, int top, int size, bool output) {
  if (!ceiling.HasMeasurements || !ceiling.Contour || ceiling.Contour->IsEmpty()) return;
  const int cm = canvas.CmToPixels(1);
  // Room for the height at the left, the chain at the top and the vertical texts
  // at the right.
  const int areaLeft = left + 3 * cm;
  const int areaTop = top + cm;
  // Of the size, 3 cm go to the left and 2.5 cm to the right. A 20 cm square fits the contour into
  // 14.5 × 19 cm.
  const int areaWidth = size - 5 * cm - cm / 2;
  const int areaHeight = size - cm;
  CFloatPoint min, max;
  ceiling.Contour->BoundingBox(min, max);
  const std::optional<SheetFit> fit = FitCeiling(min, max, areaLeft, areaTop, areaWidth, areaHeight, true);
  // No fit leaves the square empty.
  if (!fit) return;
  // The current font's height is read before anything changes the font, and it sets how far above
  // the contour the strip chain runs.
  const int tm = canvas.Metrics().Height;

  // A copy drops the rulers, lamps and inner cutting contours from the base drawing and turns on
  // the corner names. The rulers are drawn last, by DrawPrintRulers.
  CeilingPrintInput in = ceiling;
  in.Rulers = {};
  in.LampsLayout = nullptr;
  in.RaskroyInnerContours = nullptr;
  in.NamePoint = true;
  in.LengthLine = false;
  CeilingPrintFlags flags;
  flags.ToDevice = output;
  flags.SideView = true;
  flags.Inset = true;
  DrawCeilingForPrint(canvas, in, areaLeft, areaTop, areaWidth, areaHeight, flags);

  // The overlays run after the base drawing, so frames, chain and labels are painted over the fill
  // and the art. Dimensions gets the square's top, not the fitted area's.
  CutCeilingDrawing drawing(canvas, in, *fit, output, tm);
  drawing.Dimensions(top);
  if (layers.PieceLabels) drawing.PieceLabels(*layers.PieceLabels);
  if (layers.Strips) {
    drawing.StripFrames(*layers.Strips);
    drawing.StripChain(*layers.Strips);
  }
  canvas.TextAlign = kAlignLeft | kAlignTop;
  canvas.SetFont(kSheetFontPoints);
  // The rulers and the images' anchor distances follow the drawing's mirror.
  DrawPrintRulers(canvas, layers.Rulers, *fit, SheetMirror{0, in.Mirror.BySide()}, false, false);
  // The canvas is left writing on opaque boxes at the sheet font, aligned top-left.
  canvas.OpaqueText = true;
}

}  // namespace quodrel
