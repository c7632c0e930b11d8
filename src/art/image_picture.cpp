// The pictures of an art image: decoding, the working copy, mirroring, encoders.

#include <QBuffer>
#include <QFile>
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

bool Decode(QIODevice& device, QImage& image) {
  if (QImageReader::allocationLimit() < kDecodeLimitMb) QImageReader::setAllocationLimit(kDecodeLimitMb);
  device.seek(0);
  QImageReader reader(&device);
  return reader.read(&image) && !image.isNull();
}

// The working copy: decoded once more at the reduced size where the format can do
// that (JPEG decodes at a fraction of the size); otherwise, and when that fails,
// reduced from the picture.
QImage WorkingCopy(QIODevice& device, const QImage& picture, const QSize& size) {
  device.seek(0);
  QImageReader reader(&device);
  QImage work;
  if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
    reader.setScaledSize(size);
    if (!reader.read(&work) || work.size() != size) work = QImage();
  }
  if (work.isNull()) return ReducedCopy(picture, size);
  work.convertTo(QImage::Format_RGB32);
  return work;
}

bool IsJpeg(QIODevice& device) {
  device.seek(0);
  return QImageReader(&device).format() == "jpeg";
}

}  // namespace

bool CImageEdit::SetupFromFile(const QString& path, double width, double height, int pixelWidth,
                               int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // One full-size buffer: the decoded picture is narrowed to 24 bits in place.
  QImage picture;
  if (!Decode(file, picture)) return false;
  picture.convertTo(QImage::Format_RGB888);
  bool asStored = IsJpeg(file);
  if (picture.width() != pixelWidth || picture.height() != pixelHeight) {
    picture = picture.scaled(pixelWidth, pixelHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    asStored = false;
  }

  QImage work;
  const QSize workSize = WorkingCopySize(pixelWidth, pixelHeight);
  if (!workSize.isEmpty()) work = WorkingCopy(file, picture, workSize);

  Width = width;
  Height = height;
  Image = std::move(picture);
  WorkImage = std::move(work);
  SourceJpeg.clear();
  SourceJpegKey = 0;
  if (asStored) {
    file.seek(0);
    SourceJpeg = file.readAll();
    SourceJpegKey = Image.cacheKey();
  }
  FileName = QFileInfo(path).completeBaseName();
  return true;
}

bool CImageEdit::SetupFromBytes(const QByteArray& bytes, bool preview) {
  QByteArray data = bytes;  // shared, not copied
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImage picture;
  if (!Decode(buffer, picture)) return false;
  picture.convertTo(QImage::Format_RGB888);
  QImage work;
  const QSize workSize = preview ? WorkingCopySize(picture.width(), picture.height()) : QSize();
  if (!workSize.isEmpty()) work = WorkingCopy(buffer, picture, workSize);
  Image = std::move(picture);
  WorkImage = std::move(work);
  SourceJpeg = bytes;
  SourceJpegKey = Image.cacheKey();
  return true;
}

QByteArray CImageEdit::JpegBytes() const {
  if (Image.isNull()) return {};
  if (!SourceJpeg.isEmpty() && Image.cacheKey() == SourceJpegKey) return SourceJpeg;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  if (!writer.write(Image)) return {};
  return bytes;
}

void CImageEdit::FreeImages() {
  Image = QImage();
  WorkImage = QImage();
  SourceJpeg.clear();
  SourceJpegKey = 0;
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
