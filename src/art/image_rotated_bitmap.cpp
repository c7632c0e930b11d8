// An art image's picture turned and sized for drawing.

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "art/image_edit.h"
#include "art/picture_thinning.h"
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

}  // namespace

TurnedPicture TurnPicture(const CImageEdit& image, int width, int height, const CFloatPoint& v) {
  TurnedPicture turned;
  const QImage& full = SourceFor(image, width, height);
  if (full.isNull() || width <= 0 || height <= 0) return turned;
  const double angle = image.WorkingAngle(v);

  // Upper-left, upper-right, lower-left and lower-right corners turned about the
  // middle (Y up).
  std::array<CFloatPoint, 4> c = {CFloatPoint(-width / 2.0, height / 2.0), CFloatPoint(width / 2.0, height / 2.0),
                                  CFloatPoint(-width / 2.0, -height / 2.0), CFloatPoint(width / 2.0, -height / 2.0)};
  for (CFloatPoint& p : c) p.Rotate(angle, false);
  const auto xs = std::minmax({c[0].X, c[1].X, c[2].X, c[3].X});
  const auto ys = std::minmax({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
  const double minX = xs.first, maxX = xs.second, minY = ys.first, maxY = ys.second;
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
