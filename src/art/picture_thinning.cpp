#include "art/picture_thinning.h"

#include <algorithm>
#include <vector>

namespace quodrel {

QImage ThinOut(const QImage& picture, int w, int h) {
  const bool alpha = picture.hasAlphaChannel();
  QImage out(w, h, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  std::vector<int> columns(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x)
    columns[static_cast<size_t>(x)] = std::min(picture.width() - 1, static_cast<int>((x + 0.5) * picture.width() / w));
  for (int y = 0; y < h; ++y) {
    const int sy = std::min(picture.height() - 1, static_cast<int>((y + 0.5) * picture.height() / h));
    const uchar* in = picture.constScanLine(sy);
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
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

}  // namespace quodrel
