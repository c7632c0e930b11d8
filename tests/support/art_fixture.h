#pragma once
// Art images for the tests: pictures made by hand, the 400 x 300 rectangle room
// A(0, 0) B(0, 300) C(400, 300) D(400, 0), and images placed on it.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "art/image_edit.h"
#include "geometry/point_array.h"

namespace quodrel::test {

inline constexpr double kUp[2] = {0, 50};  // the layout's up vector of an unturned room

inline CFloatPoint UpVector() { return {kUp[0], kUp[1]}; }

// Corners named A, B, C, ... in order.
inline std::unique_ptr<CPointArray> Room(const std::vector<std::pair<double, double>>& corners) {
  auto contour = std::make_unique<CPointArray>();
  for (const auto& [x, y] : corners) contour->AddPoint(CPointArray::NameOfIndex(contour->GetCount()), x, y);
  return contour;
}
inline std::unique_ptr<CPointArray> RectangleRoom() { return Room({{0, 0}, {0, 300}, {400, 300}, {400, 0}}); }

// A picture of one colour.
inline QImage Picture(int w, int h, QColor colour = Qt::red) {
  QImage picture(w, h, QImage::Format_RGB888);
  picture.fill(colour);
  return picture;
}

// A w x h cm image with its centre at (cx, cy), placed unturned under the up vector
// of an unturned room, with a picture of pw x ph pixels.
inline std::unique_ptr<CImageEdit> PlacedImage(double cx, double cy, double w, double h, QImage picture = {}) {
  auto image = std::make_unique<CImageEdit>();
  image->Width = w;
  image->Height = h;
  image->Points[0] = UpVector();
  image->MoveTo(cx - w / 2, cy + h / 2, false, false);
  image->Image = std::move(picture);
  return image;
}

// Pictures written into a temporary folder.
class PictureFiles {
 public:
  QString Write(const QString& name, const QImage& picture, const char* format = nullptr) {
    const QString path = dir_.filePath(name);
    picture.save(path, format);
    return path;
  }
  // A file of these bytes, picture or not.
  QString WriteBytes(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

}  // namespace quodrel::test
