#pragma once
// Rendering helpers of the drawing tests: paint into a white image the size of the
// axes and look at its pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>

#include "platform/chart_axes.h"

namespace quodrel::test {

inline QImage RenderWith(const ChartAxes& axes, const std::function<void(QPainter&)>& draw) {
  QImage image(axes.Width(), axes.Height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font = painter.font();
  font.setPointSize(8);
  painter.setFont(font);
  draw(painter);
  return image;
}

// Whether any pixel within ±radius of (x, y) has the colour.
inline bool ColourNear(const QImage& image, QPoint at, QRgb colour, int radius = 1) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p(at.x() + dx, at.y() + dy);
      if (image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    }
  return false;
}

inline int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

// Pixels of dark ink (text is antialiased, so not only pure black).
inline int CountDark(const QImage& image, const QRect& area) {
  int n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = QColor::fromRgb(image.pixel(x, y));
      if (c.red() < 128 && c.green() < 128 && c.blue() < 128) ++n;
    }
  return n;
}

inline constexpr QRgb kOutlineRgb = 0xFB6363;  // RGB(251, 99, 99)
inline constexpr QRgb kGreyRgb = 0x808080;
inline constexpr QRgb kGreenRgb = 0x008000;
inline constexpr QRgb kBlackRgb = 0x000000;

}  // namespace quodrel::test
