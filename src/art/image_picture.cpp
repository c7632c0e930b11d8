// The pictures of an art image: decoding, the working copy, mirroring, encoders.

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <utility>

#include "art/image_edit.h"
#include "art/picture_thinning.h"

namespace quodrel {

namespace {

// Photographs of 6,000 x 6,000 pixels and more exceed the reader's default limit.
constexpr int kDecodeLimitMb = 1024;

// A picture wider than this and higher than that gets a working copy.
constexpr int kWorkWidth = 640;
constexpr int kWorkHeight = 480;

bool Decode(const QString& path, QImage& image) {
  if (QImageReader::allocationLimit() < kDecodeLimitMb) QImageReader::setAllocationLimit(kDecodeLimitMb);
  QImageReader reader(path);
  return reader.read(&image) && !image.isNull();
}

// The working copy: decoded once more at the reduced size where the format can do
// that (JPEG decodes at a fraction of the size); otherwise, and when that fails,
// thinned out from the picture to twice the size and smoothed from there.
// Smoothing the full picture down would first widen all of it to 32 bits.
QImage WorkingCopy(const QString& path, const QImage& picture, const QSize& size) {
  QImageReader reader(path);
  QImage work;
  if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
    reader.setScaledSize(size);
    if (!reader.read(&work) || work.size() != size) work = QImage();
  }
  if (work.isNull()) {
    const QSize twice = size * 2;
    const QImage from = picture.width() > twice.width() && picture.height() > twice.height()
                            ? ThinOut(picture, twice.width(), twice.height())
                            : picture;
    work = from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  work.convertTo(QImage::Format_RGB32);
  return work;
}

}  // namespace

bool CImageEdit::SetupFromFile(const QString& path, double width, double height, int pixelWidth,
                               int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return false;
  // One full-size buffer: the decoded picture is narrowed to 24 bits in place.
  QImage picture;
  if (!Decode(path, picture)) return false;
  picture.convertTo(QImage::Format_RGB888);
  if (picture.width() != pixelWidth || picture.height() != pixelHeight)
    picture = picture.scaled(pixelWidth, pixelHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  QImage work;
  const double kx = static_cast<double>(kWorkWidth) / pixelWidth;
  const double ky = static_cast<double>(kWorkHeight) / pixelHeight;
  if (kx < 1 && ky < 1) {
    const double k = kx > ky ? kx : ky;
    work = WorkingCopy(path, picture, QSize(static_cast<int>(pixelWidth * k), static_cast<int>(pixelHeight * k)));
  }

  Width = width;
  Height = height;
  Image = std::move(picture);
  WorkImage = std::move(work);
  FileName = QFileInfo(path).completeBaseName();
  return true;
}

void CImageEdit::FreeImages() {
  Image = QImage();
  WorkImage = QImage();
}

void CImageEdit::Mirror() {
  Image = std::move(Image).mirrored(false, true);
  if (!WorkImage.isNull()) WorkImage = std::move(WorkImage).mirrored(false, true);
  SetAngle(Angle, false);
}

int CImageEdit::FindImageEncoder(const QString& mime, QByteArray* format) {
  const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
  for (int i = 0; i < types.size(); ++i) {
    if (QString::fromLatin1(types[i]) != mime) continue;
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(types[i]);
    if (format && !formats.isEmpty()) *format = formats.first();
    return i;
  }
  return -1;
}

}  // namespace quodrel
