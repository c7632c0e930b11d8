/*
 * Builds reduced copies of pictures: WorkingCopySize picks the copy's size, ThinOut samples the
 * nearest pixels row by row, and ReducedCopy thins to twice that size before smoothing;
 * MakeWorkingCopy chains them.
 */
#include "art/picture_thinning.h"

#include <algorithm>
#include <vector>

namespace quodrel {

namespace {

constexpr int kWorkWidth = 640;
constexpr int kWorkHeight = 480;

}  // namespace

QImage ThinOut(const QImage& picture, int w, int h) {
  const bool alpha = picture.hasAlphaChannel();
  QImage out(w, h, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  std::vector<int> columns(static_cast<size_t>(w));
  // Each output column takes the source column at the centre of its span, computed once for all
  // rows: 1000 pixels into 100 gives column 5 for x = 0; the min keeps rounding inside the
  // picture.
  for (int x = 0; x < w; ++x)
    columns[static_cast<size_t>(x)] = std::min(picture.width() - 1, static_cast<int>((x + 0.5) * picture.width() / w));
  for (int y = 0; y < h; ++y) {
    const int sy = std::min(picture.height() - 1, static_cast<int>((y + 0.5) * picture.height() / h));
    const uchar* in = picture.constScanLine(sy);
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Known layouts are read straight from the scan line; any other format falls back to pixel and
    // setPixel.
    switch (picture.format()) {
      case QImage::Format_RGB888:
        for (int x = 0; x < w; ++x) {
          const uchar* p = in + 3 * columns[static_cast<size_t>(x)];
          row[x] = qRgb(p[0], p[1], p[2]);
        }
        break;
      case QImage::Format_RGB32:
      case QImage::Format_ARGB32_Premultiplied:
        for (int x = 0; x < w; ++x) row[x] = reinterpret_cast<const QRgb*>(in)[columns[static_cast<size_t>(x)]];
        break;
      default:
        for (int x = 0; x < w; ++x) out.setPixel(x, y, picture.pixel(columns[static_cast<size_t>(x)], sy));
        break;
    }
  }
  return out;
}

QSize WorkingCopySize(int w, int h) {
  if (w <= 0 || h <= 0) return {};
  const double kx = static_cast<double>(kWorkWidth) / w;
  const double ky = static_cast<double>(kWorkHeight) / h;
  // Both ratios must be below 1: 1280 x 1200 gives 0.5 and 0.4, so k = 0.5 and the copy is 640 x
  // 600; 700 x 400 gives none.
  if (!(kx < 1 && ky < 1)) return {};
  const double k = kx > ky ? kx : ky;
  return {static_cast<int>(w * k), static_cast<int>(h * k)};
}

QImage ReducedCopy(const QImage& picture, const QSize& size) {
  const QSize twice = size * 2;
  const QImage from = picture.width() > twice.width() && picture.height() > twice.height()
                          ? ThinOut(picture, twice.width(), twice.height())
                          : picture;
  QImage work = from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  work.convertTo(QImage::Format_RGB32);
  return work;
}

QImage MakeWorkingCopy(const QImage& picture) {
  const QSize size = WorkingCopySize(picture.width(), picture.height());
  return size.isEmpty() ? QImage() : ReducedCopy(picture, size);
}

}  // namespace quodrel
