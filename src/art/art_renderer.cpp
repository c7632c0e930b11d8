/*
 * Paints a design's art images onto a bitmap standing for the ceiling's bounding box.
 * DrawArtImages maps the result contour to pixels with MapArtPoint and sets it as the clip. It
 * then passes each image, with the fade from ArtFade, to DrawImage, which sizes the image from its
 * mapped corners, turns it with TurnPicture, and keys and fades the source before drawing.
 */
#include "art/art_renderer.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

#include "art/image_edit.h"
#include "art/turned_picture.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

constexpr int kKeyLow = 245;  // a channel at or above this counts as near-white

bool NearWhite(QRgb c) { return qRed(c) >= kKeyLow && qGreen(c) >= kKeyLow && qBlue(c) >= kKeyLow; }

double PixelDistance(const QPoint& a, const QPoint& b) { return Distance(a.x(), a.y(), b.x(), b.y()); }

// One image at its place on the painter's device.
void DrawImage(QPainter& painter, const CImageEdit& image, const CFloatPoint& boxMin, const CFloatPoint& boxMax,
               const CFloatPoint& upVector, float fade) {
  const int W = painter.device()->width();
  const int H = painter.device()->height();
  const auto map = [&](const CFloatPoint& p) { return MapArtPoint(p.X, p.Y, W, H, boxMin, boxMax); };
  CFloatPoint min, max;
  image.CalcBoundingCorners(min, max);
  // Y is flipped in the mapping, so min X together with max Y gives the top-left pixel.
  const QPoint topLeft = map(CFloatPoint(min.X, max.Y));
  const QPoint c0 = map(image.Points[2]);
  // Width and height are the mapped lengths of the two sides that meet at Points[2], floored. A
  // side shorter than one pixel skips the image.
  const int w = static_cast<int>(std::floor(PixelDistance(c0, map(image.Points[3]))));
  const int h = static_cast<int>(std::floor(PixelDistance(c0, map(image.Points[5]))));
  if (w <= 0 || h <= 0) return;
  // The turned picture goes straight onto the target (no bitmap of its own): keyed
  // and faded before it is turned, which gives the same pixels.
  TurnedPicture turned = TurnPicture(image, w, h, upVector);
  if (turned.IsNull()) return;
  KeyAndFade(turned.Source, image.Transparent, fade);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(topLeft);
  painter.setTransform(turned.Transform, true);
  painter.drawImage(QPointF(0, 0), turned.Source);
  painter.restore();
}

}  // namespace

float ArtFade(std::optional<int> filmColor) {
  if (!filmColor) return 1;
  const int c = *filmColor;
  // Example: 0x808080 gives 128/255 in each channel and a fade of about 0.502. Black gives 0,
  // which is raised to 0.1.
  const long double sum = (c & 0xFF) / 255.0L + ((c >> 8) & 0xFF) / 255.0L + ((c >> 16) & 0xFF) / 255.0L;
  const float fade = static_cast<float>(sum / 3);
  return fade == 0 ? 0.1f : fade;
}

QPoint MapArtPoint(double x, double y, int width, int height, const CFloatPoint& boxMin, const CFloatPoint& boxMax) {
  const long double dx = static_cast<long double>(boxMax.X) - boxMin.X;
  const long double dy = static_cast<long double>(boxMax.Y) - boxMin.Y;
  // Example: the box (0,0)-(100,50) on 200x100 pixels. The point (25,10) gives a = 0.25 and b =
  // 0.2, so the pixel is (50, 100-20) = (50, 80).
  const long double a = dx == 0 ? 0 : (x - static_cast<long double>(boxMin.X)) / dx;
  const long double b = dy == 0 ? 0 : (y - static_cast<long double>(boxMin.Y)) / dy;
  return {static_cast<int>(std::trunc(width * a)), static_cast<int>(std::trunc(height - height * b))};
}

void DrawArtImages(QPainter& painter, const CFloatPoint& boxMin, const CFloatPoint& boxMax, const ArtScene& scene) {
  const int W = painter.device()->width();
  const int H = painter.device()->height();
  if (!scene.Contour || scene.Contour->IsEmpty() || !(boxMax.X > boxMin.X) || !(boxMax.Y > boxMin.Y)) {
    painter.setClipRect(QRect(), Qt::ReplaceClip);
    return;
  }
  QPolygonF outline;
  for (const CPoint* corner : *scene.Contour)
    outline << QPointF(MapArtPoint(corner->X, corner->Y, W, H, boxMin, boxMax));
  QPainterPath clip;
  // Odd-even filling leaves out the areas where the outline overlaps itself.
  clip.setFillRule(Qt::OddEvenFill);
  clip.addPolygon(outline);
  clip.closeSubpath();
  painter.setClipPath(clip, Qt::ReplaceClip);
  if (!scene.Images) return;

  // The fade is applied pixel by pixel: the painter's opacity works in steps of
  // 1/256, which turns a tenth of 255 into 24 instead of 26.
  const float fade = ArtFade(scene.FilmColor);
  // Images are painted in list order, so later ones lie over earlier ones.
  for (const CImageEdit* image : *scene.Images) DrawImage(painter, *image, boxMin, boxMax, scene.UpVector, fade);
}

void RotateFlipImage(QImage& image, int type) {
  if (type < 0 || type > 7) return;
  // Types 4 to 7 take the turn of the type minus 4. A half turn is done as a flip of both axes.
  const int quarterTurns = type % 4;
  if (quarterTurns == 2)
    image = std::move(image).mirrored(true, true);
  else if (quarterTurns != 0)
    image = image.transformed(QTransform().rotate(90 * quarterTurns));
  if (type >= 4) image = std::move(image).mirrored(true, false);
}

void KeyAndFade(QImage& image, bool keyNearWhite, float fade) {
  if (!keyNearWhite && fade == 1) return;
  if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  // Every channel of a premultiplied pixel scales with its alpha.
  int scaled[256];
  // Example: a fade of 0.1 turns 255 into lround(25.5) = 26. A fade of 1 leaves every value as it
  // is, which is what keying alone needs.
  for (int v = 0; v < 256; ++v) scaled[v] = static_cast<int>(std::lround(v * static_cast<double>(fade)));
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = row[x];
      const int alpha = qAlpha(c);
      if (alpha == 0) continue;
      // Near-white is judged on straight colour. An opaque pixel already has straight colour; any
      // other pixel is unpremultiplied first.
      if (keyNearWhite && NearWhite(alpha == 255 ? c : qUnpremultiply(c))) {
        row[x] = 0;
        continue;
      }
      // All four channels go through the same table, so the pixel stays premultiplied.
      row[x] = qRgba(scaled[qRed(c)], scaled[qGreen(c)], scaled[qBlue(c)], scaled[alpha]);
    }
  }
}

}  // namespace quodrel
