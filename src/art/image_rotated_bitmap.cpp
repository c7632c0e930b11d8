// An art image's picture turned and sized for drawing.

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/image_edit.h"
#include "art/turned_picture.h"

namespace quodrel {

namespace {

// The picture to draw w x h pixels from: the working copy when it has that many
// pixels, else the full picture.
const QImage& SourceFor(const CImageEdit& image, int w, int h) {
  const QImage& work = image.WorkImage;
  if (!work.isNull() && work.width() >= w && work.height() >= h) return work;
  return image.Image;
}

// Every pixel of a w x h copy taken from the nearest pixel of the picture: the
// cost follows the copy, never the picture (whose rows are not converted whole).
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

}  // namespace

TurnedPicture TurnPicture(const CImageEdit& image, int width, int height, const CFloatPoint& v) {
  TurnedPicture turned;
  const QImage& full = SourceFor(image, width, height);
  if (full.isNull() || width <= 0 || height <= 0) return turned;
  const double angle = image.WorkingAngle(v);

  // Upper-left, upper-right, lower-left and lower-right corners turned about the
  // middle (Y up).
  std::array<CFloatPoint, 4> c = {CFloatPoint(-width / 2.0, height / 2.0), CFloatPoint(width / 2.0, height / 2.0),
                                   CFloatPoint(-width / 2.0, -height / 2.0),
                                   CFloatPoint(width / 2.0, -height / 2.0)};
  for (CFloatPoint& p : c) p.Rotate(angle, false);
  const auto [minX, maxX] = std::minmax({c[0].X, c[1].X, c[2].X, c[3].X});
  const auto [minY, maxY] = std::minmax({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
  turned.Size = QSize(static_cast<int>(std::trunc(maxX - minX)), static_cast<int>(std::trunc(maxY - minY)));
  if (turned.Size.isEmpty()) return turned;
  const auto pixel = [&](const CFloatPoint& p) { return QPointF(p.X - minX, maxY - p.Y); };

  // A picture of at least twice the pixels is first thinned out to the drawn size.
  turned.Source = full.width() >= 2 * width && full.height() >= 2 * height ? ThinOut(full, width, height) : full;
  const QPointF ul = pixel(c[0]), ur = pixel(c[1]), ll = pixel(c[2]);
  const double sw = turned.Source.width(), sh = turned.Source.height();
  turned.Transform = QTransform((ur.x() - ul.x()) / sw, (ur.y() - ul.y()) / sw, (ll.x() - ul.x()) / sh,
                                (ll.y() - ul.y()) / sh, ul.x(), ul.y());
  return turned;
}

QImage CImageEdit::MakeRotatedBitmap(int width, int height, const CFloatPoint& v) const {
  const TurnedPicture turned = TurnPicture(*this, width, height, v);
  if (turned.IsNull()) return {};
  QImage result(turned.Size, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setTransform(turned.Transform);
  painter.drawImage(QPointF(0, 0), turned.Source);
  return result;
}

}  // namespace quodrel
