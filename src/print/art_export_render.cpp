/*
 * Builds the raster pictures of the art exports from copies of the design, never from the design
 * itself. ArtExportDrawingOf copies the contour, images and film sheets, then turns and shrinks
 * them together. ArtPictureSizeOf picks the pixel size, and ArtExportFit maps the contour's box
 * into that rectangle. The two render functions take a white bitmap of the box's size, draw the
 * images first and then the outline or holes over them; DrawArtCaption is drawn last onto the
 * finished picture.
 */
#include "print/art_export_render.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "art/art_renderer.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "print/sheet_font.h"
#include "settings/program_settings.h"

namespace quodrel {

namespace {

// 96 dots per inch in dots per metre.
constexpr int kDotsPerMetre = 3780;
// The caption box is translucent so the images stay visible behind it, and the text is slightly
// translucent as well.
const QColor kCaptionBox(0, 0, 128, 120);
const QColor kCaptionText(255, 255, 255, 200);
// The family that stands for Arial.
const QString kCaptionFamily = QStringLiteral("Liberation Sans");

// A copy of the image list that keeps every placement value as it is.
std::unique_ptr<CImageArray> CopyImages(const CImageArray* source) {
  // A null source gives an empty list, which keeps the drawing's Images non-null.
  auto copy = std::make_unique<CImageArray>();
  if (!source) return copy;
  for (const CImageEdit* image : *source) {
    auto* twin = new CImageEdit(*image);
    // The centres are assigned after the copy is built, so the twin holds the source's current
    // centres whatever the copy constructor does with them.
    twin->Center = image->Center;
    twin->BaseCenter = image->BaseCenter;
    copy->Add(twin);
  }
  return copy;
}

QImage NewPicture(int width, int height) {
  // A zero or negative side gives a null image, and so does a failed allocation; callers test
  // isNull and give up.
  if (width <= 0 || height <= 0) return {};
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return {};
  // With 3780 dots per metre, viewers read the file as 96 dots per inch.
  picture.setDotsPerMeterX(kDotsPerMetre);
  picture.setDotsPerMeterY(kDotsPerMetre);
  // The fill is white so anything no image covers stays white.
  picture.fill(Qt::white);
  return picture;
}

// The bitmap of the box for (left, top, width, height): the ceiled pixels of the
// box's corners, unmirrored.
QImage BoxPicture(const SheetFit& fit) {
  // The box's top-left corner is (Min.X, Max.Y) and its bottom-right is (Max.X, Min.Y), mapped
  // without a mirror or flags.
  double l = 0, t = 0, r = 0, b = 0;
  MapPointToCanvas(fit.Min.X, fit.Max.Y, l, t, fit, {}, {});
  MapPointToCanvas(fit.Max.X, fit.Min.Y, r, b, fit, {}, {});
  // Each corner is ceiled before taking the difference, and abs keeps the size positive when the Y
  // axis runs downward. For example, l=0.2 and r=100.7 give 1 and 101, so w=100.
  const int w = std::abs(static_cast<int>(std::ceil(r)) - static_cast<int>(std::ceil(l)));
  const int h = std::abs(static_cast<int>(std::ceil(b)) - static_cast<int>(std::ceil(t)));
  return NewPicture(w, h);
}

// The images drawn on the picture, flipped left to right when the outline is.
void DrawImages(QImage& picture, const ArtExportDrawing& drawing, const SheetFit& fit) {
  // With no images the painter is never opened and the picture stays white.
  if (drawing.Images->IsEmpty()) return;
  ArtScene scene;
  scene.Contour = drawing.Contour.get();
  scene.Images = drawing.Images.get();
  scene.FilmColor = drawing.FilmColor;
  scene.UpVector = drawing.UpVector;
  {
    QPainter painter(&picture);
    DrawArtImages(painter, fit.Min, fit.Max, scene);
  }
  if (drawing.Mirror.BySide()) RotateFlipImage(picture, 4);
}

constexpr MapFlags kBySide{true, true, false, false};

// Truncating puts the whole ceiling's outline on whole pixels. The sheet pictures keep fractional
// positions for their holes.
QPolygonF Mapped(const CPointArray& contour, const SheetFit& fit, const SheetMirror& mirror, bool truncate) {
  QPolygonF polygon;
  for (const CPoint* corner : contour) {
    double x = 0, y = 0;
    MapPointToCanvas(corner->X, corner->Y, x, y, fit, mirror, kBySide);
    if (truncate) x = std::trunc(x), y = std::trunc(y);
    polygon << QPointF(x, y);
  }
  return polygon;
}

// The outline's right and bottom sides map onto the pixel just past the bitmap:
// they are drawn on its last pixel.
QPolygonF InsidePicture(QPolygonF polygon, const QImage& picture) {
  for (QPointF& p : polygon) {
    // For example, on a picture 800 pixels wide, x=800 becomes 799.
    p.setX(std::clamp<qreal>(p.x(), 0, picture.width() - 1));
    p.setY(std::clamp<qreal>(p.y(), 0, picture.height() - 1));
  }
  return polygon;
}

QString Number(double value) { return FloatToStr(value); }

}  // namespace

bool ArtExportDrawing::Box(CFloatPoint& min, CFloatPoint& max) const {
  // A null or empty contour makes both render functions return a null image.
  if (!Contour || Contour->IsEmpty()) return false;
  Contour->BoundingBox(min, max);
  return true;
}

ArtExportDrawing ArtExportDrawingOf(const CeilingDocument& doc, const ProgramSettings& program, bool stretched,
                                    bool turnForSheets) {
  // The contour is copied only when it has points, so a non-null Contour always has points. Images
  // and Sheets are always allocated, empty when the design has none.
  ArtExportDrawing d;
  if (doc.ResultContour && !doc.ResultContour->IsEmpty())
    d.Contour = std::make_unique<CPointArray>(doc.ResultContour.get());
  d.Images = CopyImages(doc.Images.get());
  d.Sheets = doc.Cutting.PolotnoSheets ? std::make_unique<CFloatPointArrayArray>(doc.Cutting.PolotnoSheets.get())
                                       : std::make_unique<CFloatPointArrayArray>();
  d.UpVector = doc.Cutting.RaskroyUpVector;
  if (doc.CurrentColor) d.FilmColor = doc.CurrentColor->Color;
  d.Mirror = {program.TypeRaskroy, doc.Inverted};
  d.HasMeasurements = doc.Lines && !doc.Lines->IsEmpty() && doc.Points && !doc.Points->IsEmpty();
  // Without a contour the copies are returned as they are: not turned and not shrunk.
  if (!d.Contour) return d;

  // The film sheets lie in the frame of a layout whose seams run along X.
  if (turnForSheets && program.TypeLineVector == 1) {
    // The up vector is turned before RotateWithDirection reads it, so the images turn with the
    // contour. The sheets are not turned.
    d.Contour->Rotate(90, false);
    d.UpVector.Rotate(90, false);
    d.Images->RotateWithDirection(d.UpVector);
  }
  if (!stretched) {
    const double kx = doc.Cutting.ShrinkKoefX;
    const double ky = doc.Cutting.ShrinkKoefY;
    const int formula = program.TypeCalcUsadca;
    // The contour, images and sheets use the same coefficients and formula, so they stay aligned
    // at film size.
    d.Contour->ApplyShrink(kx, ky, formula, false);
    d.Images->ApplyShrink(kx, ky, formula, false);
    d.Sheets->ApplyShrink(kx, ky, formula, false);
  }
  return d;
}

ArtPictureSize ArtPictureSizeOf(double w, double h, const CImageArray& images, bool ownResolution, bool perSheet) {
  // The box sides are rounded to 0.01 cm before any ratio is taken.
  const double W = RoundTo(w, -2);
  const double H = RoundTo(h, -2);
  double width = 0, height = 0;
  int pw = 0, ph = 0;
  // The index is -1 without ownResolution. Otherwise it is the image with the largest pixel size
  // per sheet, or the smallest for the whole picture; its pixel width and height come back in pw
  // and ph.
  const int index = !ownResolution ? -1 : perSheet ? images.FindLargestImage(pw, ph) : images.FindSmallestImage(pw, ph);
  if (index >= 0 && W > 0 && H > 0) {
    const CFloatPoint size = images.GetItem(index)->GetSize();
    if (!perSheet) {
      // g and m are the image's shares of the box. The larger share decides the side, and the
      // other side follows the box's ratio. For example, a 400x300 box and an image 100x50 cm of
      // 2000x1000 pixels give g=0.25 and m≈0.167, so width=8000 and height=floor(8000/1.333)=6000.
      const double g = size.X / W;
      const double m = size.Y / H;
      if (g > m) {
        width = std::floor(pw / g);
        height = std::floor(width / (W / H));
      } else {
        height = std::floor(ph / m);
        width = std::floor(height / (H / W));
      }
    } else {
      // The shares, the ratio and each pixel side are rounded to 0.01 or to whole numbers before
      // truncating.
      const double g = RoundTo(size.X / W, -2);
      const double m = RoundTo(size.Y / H, -2);
      if (g > m) {
        const double r = RoundTo(W / H, -2);
        width = std::trunc(RoundTo(pw / g, 0));
        height = std::trunc(RoundTo(width / r, 0));
      } else {
        const double r = RoundTo(H / W, -2);
        height = std::trunc(RoundTo(ph / m, 0));
        width = std::trunc(RoundTo(height / r, 0));
      }
    }
  }
  // The fixed size without an image, or when the image's share rounds to nothing.
  if (!(width >= 1 && height >= 1 && std::isfinite(width) && std::isfinite(height))) {
    if (W > H) {
      // For example, a 400x300 box gives width=1575 and height=trunc(300/(400/1575))=1181. H of
      // zero gives height 0.
      width = kArtPictureSide;
      height = H > 0 ? std::trunc(H / (W / kArtPictureSide)) : 0;
    } else {
      height = kArtPictureSide;
      width = H > 0 ? std::trunc(W / (H / kArtPictureSide)) : 0;
    }
  }
  ArtPictureSize result;
  const double pixels = width * height;
  if (pixels > static_cast<double>(kArtPictureMaxPixels)) {
    // Both sides are scaled by the root of the ratio, so the area falls to the limit. For example,
    // 20000x10000 is 200M pixels; k=sqrt(0.64)=0.8 gives 16000x8000, which is exactly 128M.
    const double k = std::sqrt(static_cast<double>(kArtPictureMaxPixels) / pixels);
    width = std::floor(width * k);
    height = std::floor(height * k);
    result.Reduced = true;
  }
  result.Size = QSize(static_cast<int>(width), static_cast<int>(height));
  return result;
}

SheetFit ArtExportFit(const CFloatPoint& min, const CFloatPoint& max, int left, int top, int width, int height) {
  SheetFit fit;
  const double bw = max.X - min.X;
  const double bh = max.Y - min.Y;
  const double sx = bw > 0 ? width / bw : 0;
  const double sy = bh > 0 ? height / bh : 0;
  // The smaller scale keeps the whole box inside the rectangle. When one side of the box is zero,
  // the other side's scale is used.
  fit.Scale = bw > 0 && bh > 0 ? std::min(sx, sy) : (bw > 0 ? sx : sy);
  // The drawing is centred horizontally only. For example, width 1000, bw 400 and scale 2 give
  // OffsetX = 500 - 400 = 100.
  fit.OffsetX = (width / 2) - bw * fit.Scale * 0.5;
  fit.Min = min;
  fit.Max = max;
  fit.Rect = SheetRect{left, top, left + width, top + height};
  return fit;
}

QImage RenderArtBitmap(const ArtExportDrawing& drawing, int left, int top, int width, int height) {
  CFloatPoint min, max;
  if (!drawing.HasMeasurements || !drawing.Box(min, max)) return {};
  const SheetFit fit = ArtExportFit(min, max, left, top, width, height);
  QImage picture = BoxPicture(fit);
  if (picture.isNull()) return {};
  // The images come first, so the black outline and the white holes lie on top of them.
  DrawImages(picture, drawing, fit);

  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(InsidePicture(Mapped(*drawing.Contour, fit, drawing.Mirror, true), picture));
  painter.setBrush(Qt::white);
  for (const CPointArray* hole : *drawing.Contour->InnerContours)
    painter.drawPolygon(Mapped(*hole, fit, drawing.Mirror, true), Qt::OddEvenFill);
  return picture;
}

QImage RenderArtSheetBitmap(const ArtExportDrawing& drawing, int left, int top, int width, int height) {
  CFloatPoint min, max;
  // This picture does not need measurements, unlike RenderArtBitmap.
  if (!drawing.Box(min, max)) return {};
  const SheetFit fit = ArtExportFit(min, max, left, top, width, height);
  QImage picture = BoxPicture(fit);
  if (picture.isNull()) return {};
  DrawImages(picture, drawing, fit);
  if (!drawing.Contour->InnerContours->IsEmpty()) {
    QPainter painter(&picture);
    // The holes have no pen, so they leave white areas without edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const CPointArray* hole : *drawing.Contour->InnerContours)
      painter.drawPolygon(Mapped(*hole, fit, drawing.Mirror, false), Qt::OddEvenFill);
  }
  return picture;
}

QStringList ArtCaptionLines(double w, double h, const CImageArray& images) {
  QStringList lines;
  // The box size is rounded to 0.01 here and to 0.1 again inside ArtSheetCaption.
  lines << ArtSheetCaption(RoundTo(w, -2), RoundTo(h, -2)) + QLatin1Char('\n');
  for (const CImageEdit* image : images) {
    const CFloatPoint size = image->GetSize();
    QString line = image->FileName + QStringLiteral(" (W=") + Number(RoundTo(size.X, -1)) + QStringLiteral(";H=") +
                   Number(RoundTo(size.Y, -1)) + QLatin1Char(')');
    // The angle appears only when it is non-zero, rounded to 0.01.
    if (image->Angle != 0) line += QStringLiteral(",Angle=") + Number(RoundTo(image->Angle, -2));
    if (image->Mirrored) line += QStringLiteral(",Flip");
    lines << line + QLatin1Char('\n');
  }
  return lines;
}

QString ArtSheetCaption(double w, double h) {
  return QStringLiteral("W=") + Number(RoundTo(w, -1)) + QStringLiteral("cm H=") + Number(RoundTo(h, -1)) +
         QStringLiteral("cm");
}

// Integer division drops the remainder first. For example, width 1900 gives 1900/640=2, so 20
// points; width 600 gives 0, so the minimum of 10.
int ArtSheetCaptionPoints(int width) { return std::max(10, width / 640 * 10); }

void DrawArtCaption(QImage& picture, const QStringList& lines, int points) {
  if (picture.isNull() || lines.isEmpty()) return;
  // Measured with the sheet font, as the sheets measure their texts.
  const QFontMetricsF measure(SheetFont(SheetFontPixels(points, 96), true));
  // The longest line is chosen by its character count, not by its measured width.
  QString longest;
  for (const QString& line : lines)
    if (line.size() > longest.size()) longest = line;
  const double tw = measure.horizontalAdvance(QString(longest).remove(QLatin1Char('\n')));
  const double th = measure.height() * lines.size();
  // The box is 10% wider than the longest line and one line height tall per line.
  const QRectF box(0, 0, tw * 1.1, th);

  QFont font(kCaptionFamily);
  font.setBold(true);
  // The text is drawn in another family at the same points as the measuring font, so the box only
  // approximates the text's extent.
  font.setPointSizeF(points);
  QPainter painter(&picture);
  painter.fillRect(box, kCaptionBox);
  painter.setFont(font);
  painter.setPen(kCaptionText);
  QString text = lines.join(QString());
  // The last line feed is dropped so the text ends without an empty line. Word wrap keeps overlong
  // text inside the box.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

}  // namespace quodrel
