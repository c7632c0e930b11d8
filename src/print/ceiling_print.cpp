/*
 * Fits a contour's bounding box into a rectangle and paints the ceiling onto a SheetCanvas.
 * DrawCeilingForPrint gets the fit from FitCeiling, fills the backdrop, clips to the rectangle and
 * runs CeilingPrinter::Draw. Draw paints its layers in a fixed order, each over the ones before:
 * film, art bitmap, outline, cut-outs, seams, lengths, names, layout contours, lamps, axis arrows
 * and rulers. Every model point goes through MapPointToCanvas with the same fit, the input's
 * mirror and the printer's MapFlags, so lines and labels mirror together. Each element sets its
 * own pen, brush, font and alignment before drawing, and most leave the font at kSheetFontPoints.
 */
#include "print/ceiling_print.h"

#include <algorithm>
#include <cmath>

#include "cutting/dashed_line.h"
#include "cutting/known_corner.h"
#include "cutting/user_polotno.h"
#include "drawing/piece_seams.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_canvas.h"

namespace quodrel {

namespace {

// Hatch colour for cut-outs. It is used only in the preview and only when no art images are
// placed.
constexpr QRgb kHatchSilver = 0xFFC0C0C0;
// Radii are in model cm and are mapped through the fit, so lamp circles scale with the drawing.
constexpr double kLampOuterRadius = 4.25;  // cm
constexpr double kLampInnerRadius = 1.25;

// One call of the drawing: the canvas, the inputs and the working values.
class CeilingPrinter {
 public:
  // Builds the MapFlags once for all mapped points. ArtLayer builds its own flags instead. w1_ is
  // the line width: 0.05 cm with device marks, else 2 px. w2_ is the half-size of corner squares,
  // w3_ the radius of length circles, and w0_ the gap between a mark and its text.
  CeilingPrinter(SheetCanvas& canvas, const CeilingPrintInput& in, const CeilingPrintFlags& flags, const SheetFit& fit)
      : c_(canvas), in_(in), f_(flags), fit_(fit) {
    map_.SideView = flags.SideView;
    map_.AllowMirror = true;
    map_.ForceMirror = flags.ForceMirror;
    map_.FlipY = flags.FlipY;
    const bool deviceMarks = c_.DeviceMarks(flags.ToDevice);
    w1_ = deviceMarks ? c_.CmToPixels(0.05) : 2;
    w2_ = c_.CmToPixels(deviceMarks ? 0.07 : 0.1);
    w3_ = w2_;
    w0_ = c_.CmToPixels(0.1);
  }

  // The starting font height is read before any layer changes the font. Lamps uses it to lift
  // their dimension texts. lowest starts at 0, so an outline lying wholly above row 0 returns 0.
  int Draw() {
    const int startHeight = c_.Metrics().Height;
    c_.OpaqueText = true;
    const QPolygon outline = Pixels(*in_.Contour);
    int lowest = 0;
    for (const QPoint& p : outline) lowest = std::max(lowest, p.y());

    // The film comes first and the outline after the art, so the images never cover the ceiling's
    // edge.
    FilmLayer(outline);
    if (!f_.ForMontage && in_.HasImages) ArtLayer();
    OutlineLayer(outline);
    for (const CPointArray* inner : *in_.Contour->InnerContours) InnerContourLayer(*inner);
    SeamLayer();
    // The installers' variant draws the print seam runs as open dashed lines on top of the
    // ordinary seam layer.
    if (f_.ForMontage && in_.IsRaskroyDone && !in_.UserSeams && in_.PrintShovLines)
      for (const CFloatPointArray* run : *in_.PrintShovLines) DashedRun(*run, false);
    if (in_.LengthLine) OutlineLengths(outline);
    if (in_.NamePoint) CornerNames(*in_.Contour, outline);
    if (!f_.SideView && in_.RaskroyInnerContours) LayoutContours();
    if ((!f_.SideView || f_.ForMontage) && in_.LampsLayout) Lamps(startHeight);
    if (f_.ForMontage) AxisArrows();
    if (!f_.ForMontage) DrawPrintRulers(c_, in_.Rulers, fit_, in_.Mirror, f_.SideView, f_.FlipY);
    c_.OpaqueText = true;
    return lowest;
  }

 private:
  // Keeps fractional pixels. Map truncates them toward zero, as every integer drawing position
  // does.
  QPointF MapF(double x, double y) const {
    double px = 0, py = 0;
    MapPointToCanvas(x, y, px, py, fit_, in_.Mirror, map_);
    return {px, py};
  }
  QPoint Map(double x, double y) const {
    const QPointF p = MapF(x, y);
    return {static_cast<int>(p.x()), static_cast<int>(p.y())};
  }
  template <class List>
  QPolygon Pixels(const List& points) const {
    QPolygon polygon;
    for (const auto* p : points) polygon << Map(p->X, p->Y);
    return polygon;
  }

  // --- labels
  void LabelLook() {
    c_.SetPen(Qt::black, 1);
    c_.SetBrush(Qt::white);
  }
  // The length at the middle of a side: a white circle and the text with its
  // bottom-left corner up and right of it.
  void SideLabel(QPoint p1, QPoint p2, const QString& text) {
    // Uses the integer midpoint of the side. The circle is centred there and the text is offset by
    // w0_ up and right.
    const QPoint m(p1.x() + (p2.x() - p1.x()) / 2, p1.y() + (p2.y() - p1.y()) / 2);
    LabelLook();
    c_.Ellipse(m.x() - w3_, m.y() - w3_, m.x() + w3_, m.y() + w3_);
    c_.TextAlign = kAlignLeft | kAlignBottom;
    c_.TextOut(m.x() + w0_, m.y() - w0_, text);
  }
  static QString LengthText(double length) { return FloatToStr(RoundTo(length, -1)); }
  // A point's square and its name down and right of it.
  void PointName(QPoint p, int half, const std::string& name) {
    LabelLook();
    c_.Rectangle(p.x() - half, p.y() - half, p.x() + half, p.y() + half);
    c_.TextAlign = kAlignLeft | kAlignTop;
    c_.TextOut(p.x() + w0_, p.y() + w0_, FromCp1251(name));
  }
  // Labels each consecutive side and then the closing side from the last point back to the first.
  // Four corners give the sides 0–1, 1–2, 2–3 and 0–3, so there are four labels. Fewer than two
  // points label nothing. The label font is restored at the end.
  void ContourLengths(const CPointArray& contour, const QPolygon& pixels) {
    const int n = pixels.size();
    if (n < 2) return;
    c_.SetFont(kSheetLabelPoints);
    for (int j = 0; j + 1 < n; ++j) SideLabel(pixels[j], pixels[j + 1], LengthText(contour.DistanceByIndex(j, j + 1)));
    SideLabel(pixels[0], pixels[n - 1], LengthText(contour.DistanceByIndex(0, n - 1)));
    c_.SetFont(kSheetFontPoints);
  }
  void CornerNames(const CPointArray& contour, const QPolygon& pixels) {
    for (int i = 0; i < pixels.size(); ++i) PointName(pixels[i], w2_, contour[i]->Name);
    c_.SetFont(kSheetFontPoints);
  }
  // Splits the segment into dashes with two lengths given in cm and converted to pixels. The pen
  // is set again for every dash.
  void DashedLine(QPoint a, QPoint b) {
    for (const DashSegment& d :
         DashSegments(c_.CmToPixels(0.5), c_.CmToPixels(0.3), a.x(), a.y(), b.x(), b.y(), nullptr)) {
      c_.SetPen(Qt::black, w1_);
      c_.SetBrush(Qt::white);
      c_.Line(d.From, d.To);
    }
  }
  // An open run joins consecutive points only. closed adds the segment from the last point back to
  // the first.
  void DashedRun(const CFloatPointArray& run, bool closed) {
    const QPolygon pixels = Pixels(run);
    for (int i = 0; i + 1 < pixels.size(); ++i) DashedLine(pixels[i], pixels[i + 1]);
    if (closed && pixels.size() > 1) DashedLine(pixels.last(), pixels.first());
  }
  // The lines between the pieces, each once, none over a wall.
  void PieceSeamLines() {
    for (const PieceSeam& seam : PieceSeams(*in_.UserPolotna, in_.Contour))
      DashedLine(Map(seam.X1, seam.Y1), Map(seam.X2, seam.Y2));
  }
  // Seam points are named only in side view, and only when both the seam-point switch and corner
  // naming are on.
  bool SeamNames() const { return f_.SideView && f_.LabelSeamPoints && in_.NamePoint; }

  // --- layers
  void FilmLayer(const QPolygon& outline) {
    // The chosen colour is used on screen and when printing to a file. On a printer page the film
    // is white.
    const bool coloured = in_.FilmColour && (!f_.ToDevice || c_.Target().PrintToFile);
    c_.SetPen(Qt::white, 1);
    c_.SetBrush(coloured ? *in_.FilmColour : QColor(Qt::white));
    c_.DrawPolygon(outline);
  }

  // Maps the box's top-left (Min.X, Max.Y) and bottom-right (Max.X, Min.Y) with plain flags, which
  // carry only FlipY. Any mirroring is then applied to the bitmap itself. abs and min keep the
  // rectangle valid in whichever order the corners land. A zero width or height stops before an
  // empty image is made.
  void ArtLayer() {
    if (!in_.DrawArt) return;
    MapFlags plain;
    plain.FlipY = f_.FlipY;
    double l = 0, t = 0, r = 0, b = 0;
    MapPointToCanvas(fit_.Min.X, fit_.Max.Y, l, t, fit_, in_.Mirror, plain);
    MapPointToCanvas(fit_.Max.X, fit_.Min.Y, r, b, fit_, in_.Mirror, plain);
    const int left = static_cast<int>(std::ceil(l)), top = static_cast<int>(std::ceil(t));
    const int right = static_cast<int>(std::ceil(r)), bottom = static_cast<int>(std::ceil(b));
    const int width = std::abs(right - left), height = std::abs(bottom - top);
    if (width == 0 || height == 0) return;
    // On a printer's page the picture is made at the printer's resolution, its size
    // on the page the layout's.
    const double fine = c_.Target().ScaledToPrinter ? std::max(c_.Target().DeviceScale, 1.0) : 1.0;
    // With DeviceScale 3, a 300×200 area gets a 900×600 bitmap. The pixel ratio set below draws it
    // back at 300×200. Scales below 1 are raised to 1.
    QImage bitmap(static_cast<int>(std::lround(width * fine)), static_cast<int>(std::lround(height * fine)),
                  QImage::Format_ARGB32_Premultiplied);
    // The bitmap is filled transparent, so only the images cover the film beneath.
    bitmap.fill(Qt::transparent);
    in_.DrawArt(bitmap, fit_.Min, fit_.Max);
    const bool mirrored = in_.Mirror.Mirrored(f_.SideView) || f_.ForceMirror;
    // QImage::mirrored takes the horizontal flag first, then the vertical one.
    if (mirrored || f_.FlipY) bitmap = bitmap.mirrored(mirrored, f_.FlipY);
    bitmap.setDevicePixelRatio(fine);
    c_.DrawImage(std::min(left, right), std::min(top, bottom), bitmap);
  }

  // The brush is clear, so the film and art stay visible. The polyline is closed by an extra line
  // from the first point to the last.
  void OutlineLayer(const QPolygon& outline) {
    c_.SetPen(Qt::black, w1_);
    c_.SetBrush(Qt::white, SheetBrushStyle::Clear);
    c_.DrawPolyline(outline);
    if (outline.size() > 1) c_.Line(outline.first(), outline.last());
  }

  void InnerContourLayer(const CPointArray& inner) {
    const QPolygon pixels = Pixels(inner);
    c_.SetPen(Qt::black, w1_);
    // A cut-out is hatched only in the preview and only without images. Otherwise it is filled
    // white, covering the film and art beneath.
    if (!f_.ToDevice && !in_.HasImages)
      c_.SetBrush(QColor::fromRgb(kHatchSilver), SheetBrushStyle::DiagCross);
    else
      c_.SetBrush(Qt::white);
    c_.DrawPolygon(pixels);
    if (!f_.ForMontage && in_.LengthLine) ContourLengths(inner, pixels);
    if (in_.NamePoint) CornerNames(inner, pixels);
  }

  // A computed layout without user seams, outside the montage variant, draws its seam runs here
  // and stops. Every other case, including montage with a layout, draws the user sheets and their
  // outlines instead.
  void SeamLayer() {
    if (!f_.ForMontage && in_.IsRaskroyDone && !in_.UserSeams) {
      if (!in_.ShovLines) return;
      for (const CFloatPointArray* run : *in_.ShovLines) {
        DashedRun(*run, false);
        if (!SeamNames()) continue;
        for (const CFloatPoint* p : *run) PointName(Map(p->X, p->Y), w2_, p->Name);
        c_.SetFont(kSheetFontPoints);
      }
      return;
    }
    if (in_.UserPolotna) UserSheets();
    if (in_.UserPolotnoOutlines)
      for (const CFloatPointArray* list : *in_.UserPolotnoOutlines) {
        DashedRun(*list, false);
        if (!SeamNames()) continue;
        for (const CFloatPoint* p : *list) {
          const QPoint at = Map(p->X, p->Y);
          LabelLook();
          // These marks use a fixed 3 px half-size, not w2_. Their text starts at the point
          // itself.
          c_.Rectangle(at.x() - 3, at.y() - 3, at.x() + 3, at.y() + 3);
          c_.TextAlign = kAlignLeft | kAlignTop;
          c_.TextOut(at.x(), at.y(), FromCp1251(p->Name));
        }
      }
  }

  // Seam lines come from PieceSeams. Names are drawn only for vertices that IsKnownCorner rejects,
  // so those that match are left unmarked.
  void UserSheets() {
    PieceSeamLines();
    if (!SeamNames()) return;
    const CUserPolotnoArray& sheets = *in_.UserPolotna;
    for (int s = 0; s < sheets.GetCount(); ++s) {
      const CUserPolotno& sheet = *sheets[s];
      if (!sheet.Pieces) continue;
      for (const CFloatPointArray* piece : *sheet.Pieces) {
        for (const CFloatPoint* v : *piece) {
          if (IsKnownCorner(in_.Contour, in_.UserPolotna, s, v->X, v->Y)) continue;
          const QPoint at = Map(v->X, v->Y);
          LabelLook();
          c_.Rectangle(at.x() - 3, at.y() - 3, at.x() + 3, at.y() + 3);
          c_.TextAlign = kAlignLeft | kAlignTop;
          c_.TextOut(at.x() + 3, at.y() + 3, FromCp1251(v->Name));
        }
      }
    }
  }

  // In the montage variant, the named layout points, each in a circle, take the place of the side
  // lengths.
  void OutlineLengths(const QPolygon& outline) {
    if (!f_.ForMontage) {
      ContourLengths(*in_.Contour, outline);
      return;
    }
    if (!in_.RaskroyPoints) return;
    c_.SetFont(kSheetLabelPoints);
    for (const CFloatPoint* p : *in_.RaskroyPoints) {
      const QPoint at = Map(p->X, p->Y);
      LabelLook();
      c_.Ellipse(at.x() - w3_, at.y() - w3_, at.x() + w3_, at.y() + w3_);
      c_.TextAlign = kAlignLeft | kAlignBottom;
      c_.TextOut(at.x() + w0_, at.y() - w0_, FromCp1251(p->Name));
    }
    c_.SetFont(kSheetFontPoints);
  }

  // Draws dotted open polylines with a clear brush, so what lies beneath shows through.
  void LayoutContours() {
    c_.SetPen(Qt::black, 1, Qt::DotLine);
    c_.SetBrush(Qt::white, SheetBrushStyle::Clear);
    for (const CPointArray* contour : *in_.RaskroyInnerContours) c_.DrawPolyline(Pixels(*contour));
  }

  // The box of a circle of radius r (cm) about a model point, as mapped.
  SheetRect CircleBox(const CFloatPoint& centre, double r) const {
    const QPoint a = Map(centre.X - r, centre.Y + r);
    const QPoint b = Map(centre.X + r, centre.Y - r);
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
  }

  // Each lamp gets an outer and an inner circle. Its number goes at the outer box's bottom-right
  // when corners are named. A dotted line runs to each named side's foot, with the distance to 0.1
  // cm at its midpoint, raised by half the starting font height. The pen is restored after the
  // dimensions.
  void Lamps(int startHeight) {
    c_.TextAlign = kAlignCenter | kAlignTop;
    for (const CLampArray* group : *in_.LampsLayout)
      for (const CLamp* lamp : *group) {
        c_.SetPen(Qt::black, w1_);
        c_.SetBrush(Qt::white);
        const SheetRect outer = CircleBox(*lamp, kLampOuterRadius);
        c_.Ellipse(outer.Left, outer.Top, outer.Right, outer.Bottom);
        if (in_.NamePoint) {
          c_.SetFont(kSheetLabelPoints);
          c_.TextAlign = kAlignCenter | kAlignTop;
          c_.TextOut(outer.Right, outer.Bottom, QString::number(lamp->Number));
          c_.SetFont(kSheetFontPoints);
        }
        const SheetRect inner = CircleBox(*lamp, kLampInnerRadius);
        c_.Ellipse(inner.Left, inner.Top, inner.Right, inner.Bottom);
        if (lamp->Side1.empty() && lamp->Side2.empty()) continue;
        c_.SetPen(Qt::black, 1, Qt::DotLine);
        const QPointF at = MapF(lamp->X, lamp->Y);
        const auto dimension = [&](const CFloatPoint& foot, double dist) {
          const QPointF to = MapF(foot.X, foot.Y);
          c_.Line(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())),
                  QPoint(static_cast<int>(to.x()), static_cast<int>(to.y())));
          const int midX = static_cast<int>((at.x() + to.x()) / 2);
          const int midY = static_cast<int>((at.y() + to.y()) / 2);
          c_.TextAlign = kAlignCenter | kAlignTop;
          c_.TextOut(midX, midY - startHeight / 2, FloatToStr(RoundTo(dist, -1)));
        };
        if (!lamp->Side1.empty()) dimension(lamp->Foot1, lamp->Dist1);
        if (!lamp->Side2.empty()) dimension(lamp->Foot2, lamp->Dist2);
        c_.SetPen(Qt::black, w1_);
      }
  }

  // Both arrows start at the mapped Min corner. They are 3 cm long with heads 0.5 cm. Y always
  // points up the page and X right, whatever the mirroring.
  void AxisArrows() {
    const QPoint o = Map(fit_.Min.X, fit_.Min.Y);
    const int a = c_.CmToPixels(3.0);
    const int b = c_.CmToPixels(0.5);
    c_.SetPen(Qt::black, w1_);
    const QPoint yTip(o.x(), o.y() - a);
    const QPoint xTip(o.x() + a, o.y());
    c_.Line(o, yTip);
    c_.Line(yTip, QPoint(o.x() - b, o.y() - a + b));
    c_.Line(yTip, QPoint(o.x() + b, o.y() - a + b));
    c_.Line(o, xTip);
    c_.Line(xTip, QPoint(o.x() + a - b, o.y() + b));
    c_.Line(xTip, QPoint(o.x() + a - b, o.y() - b));
    c_.SetFont(12, true);
    c_.TextAlign = kAlignRight | kAlignBottom;
    c_.TextOut(yTip.x(), yTip.y(), QStringLiteral("Y"));
    c_.TextAlign = kAlignLeft | kAlignTop;
    c_.TextOut(xTip.x(), xTip.y(), QStringLiteral("X"));
    c_.SetFont(kSheetFontPoints, false);
  }

  SheetCanvas& c_;
  const CeilingPrintInput& in_;
  const CeilingPrintFlags& f_;
  SheetFit fit_;
  MapFlags map_;
  int w0_ = 0, w1_ = 2, w2_ = 0, w3_ = 0;
};

}  // namespace

// Returns none only when neither extent is positive. The scale uses the full width and height even
// when inset. A 400×300 cm box in 800×450 px gives scale min(2, 1.5) = 1.5. Without inset, OffsetX
// = 800/2 − 400·1.5·0.5 = 100.
std::optional<SheetFit> FitCeiling(const CFloatPoint& min, const CFloatPoint& max, int left, int top, int width,
                                   int height, bool inset) {
  const double dx = max.X - min.X;
  const double dy = max.Y - min.Y;
  if (!(dx > 0) && !(dy > 0)) return std::nullopt;
  SheetFit fit;
  fit.Rect = {left, top, left + width, top + height};
  if (inset) fit.Rect = {left + kPrintInset, top + kPrintInset, left + width - kPrintInset, top + height - kPrintInset};
  if (!(dy > 0))
    fit.Scale = width / dx;
  else if (!(dx > 0))
    fit.Scale = height / dy;
  else
    fit.Scale = std::min(width / dx, height / dy);
  fit.OffsetX = fit.Rect.Width() / 2 - dx * fit.Scale * 0.5;
  fit.Min = min;
  fit.Max = max;
  return fit;
}

int DrawCeilingForPrint(SheetCanvas& canvas, const CeilingPrintInput& input, int left, int top, int width, int height,
                        const CeilingPrintFlags& flags) {
  // The pen colour is set to white even on the early returns below.
  canvas.Pen.Colour = Qt::white;
  // Nothing is drawn, and 0 is returned, without measurements or with no or an empty contour.
  if (!input.HasMeasurements || !input.Contour || input.Contour->IsEmpty()) return 0;
  CFloatPoint min, max;
  input.Contour->BoundingBox(min, max);
  const std::optional<SheetFit> fit = FitCeiling(min, max, left, top, width, height, flags.Inset);
  if (!fit) return 0;
  canvas.SetPen(Qt::white, 1);
  canvas.SetBrush(Qt::white);
  // The backdrop fills the fitted rectangle, which is the inset one when Inset is set. The clip
  // below uses the full rectangle.
  canvas.Rectangle(fit->Rect);
  // The ceiling is fitted by its outline: a cut-out reaching far past it (and its
  // labels) stays within the drawing's frame, off the sheet's texts and margins.
  canvas.ClipTo({left, top, left + width, top + height});
  const int lowest = CeilingPrinter(canvas, input, flags, *fit).Draw();
  // Unclipping lets the sheet's later texts draw outside the drawing's rectangle.
  canvas.Unclip();
  return lowest;
}

}  // namespace quodrel
