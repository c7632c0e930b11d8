/*
 * Keeps the art of the cutting drawing no finer than its largest picture. The hook from
 * CappedArtLayer sizes a bitmap with CappedArtBitmap from the side LargestPictureSide finds,
 * paints into it and stretches it over the target.
 */
#include "production/unified_art_layer.h"

#include <QPainter>
#include <algorithm>

#include "art/image_edit.h"

namespace quodrel {

QSize CappedArtBitmap(QSize box, int largestSide) {
  const qint64 w = box.width(), h = box.height();
  if (largestSide <= 0 || w <= 0 || h <= 0 || (w <= largestSide && h <= largestSide)) return box;
  const qint64 m = largestSide;
  // Products are taken in 64 bits. A 3000 × 2000 box capped at 1500 gives 1500 × 1000.
  if (w >= h) return {largestSide, static_cast<int>(std::max<qint64>(1, m * h / w))};
  return {static_cast<int>(std::max<qint64>(1, m * w / h)), largestSide};
}

int LargestPictureSide(const CImageArray& images) {
  int width = 0, height = 0;
  images.FindLargestImage(width, height);
  return std::max(width, height);
}

ArtLayerHook CappedArtLayer(ArtLayerHook art, int largestSide, const CFloatPoint& roomMin, const CFloatPoint& roomMax) {
  // The hook ignores the points it is handed, and the art always gets the captured room box.
  return [art = std::move(art), largestSide, roomMin, roomMax](QImage& bitmap, const CFloatPoint&, const CFloatPoint&) {
    const QSize size = CappedArtBitmap(bitmap.size(), largestSide);
    if (size == bitmap.size()) {
      art(bitmap, roomMin, roomMax);
      return;
    }
    QImage capped(size, QImage::Format_ARGB32_Premultiplied);
    capped.fill(Qt::transparent);
    art(capped, roomMin, roomMax);
    QPainter painter(&bitmap);
    painter.drawImage(QRect(QPoint(0, 0), bitmap.size()), capped);
  };
}

}  // namespace quodrel
