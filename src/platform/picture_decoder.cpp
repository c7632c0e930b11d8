#include "platform/picture_decoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <utility>

namespace quodrel {

namespace {

struct Budget {
  int Side;
  qint64 Pixels;
};

Budget BudgetOf(PictureKind kind) {
  if (kind == PictureKind::Logo) return {4000, qint64{4000} * 4000};
  return {20000, 200'000'000};
}

}  // namespace

bool FitsPictureBudget(PictureKind kind, const QSize& size) {
  const Budget budget = BudgetOf(kind);
  return size.width() > 0 && size.height() > 0 && size.width() <= budget.Side && size.height() <= budget.Side &&
         qint64{size.width()} * size.height() <= budget.Pixels;
}

DecodedPicture DecodePicture(QIODevice& device, PictureKind kind, const char* format, const QSize& scaledSize) {
  DecodedPicture result;
  if (!device.isOpen() || !device.seek(0)) return result;
  QImageReader reader(&device, format ? QByteArray(format) : QByteArray());
  result.StatedSize = reader.size();
  result.Format = reader.format();
  if (result.StatedSize.isEmpty()) {
    result.StatedSize = QSize();
    result.Error = reader.errorString();
    return result;
  }
  if (!FitsPictureBudget(kind, result.StatedSize)) {
    result.Fault = PictureFault::OverBudget;
    return result;
  }
  QImage image;
  if (scaledSize.isEmpty()) {
    // The reader fills an image of the stated size and of its own pixel format as it
    // is; only an image it makes itself is held to its allocation limit.
    const QImage::Format pixels = reader.imageFormat();
    if (pixels != QImage::Format_Invalid) image = QImage(result.StatedSize, pixels);
  } else {
    if (!reader.supportsOption(QImageIOHandler::ScaledSize)) return result;
    reader.setScaledSize(scaledSize);
  }
  if (!reader.read(&image) || image.isNull()) {
    result.Error = reader.errorString();
    return result;
  }
  // A container whose pixels need not be the size of its header (an icon) is held
  // to the budget too.
  if (!FitsPictureBudget(kind, image.size())) {
    result.Fault = PictureFault::OverBudget;
    return result;
  }
  result.Image = std::move(image);
  result.Fault = PictureFault::None;
  return result;
}

DecodedPicture DecodePicture(const QByteArray& bytes, PictureKind kind, const char* format, const QSize& scaledSize) {
  QByteArray data = bytes;  // shared, not copied
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return DecodePicture(buffer, kind, format, scaledSize);
}

DecodedPicture DecodePictureFile(const QString& path, PictureKind kind, const char* format) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    DecodedPicture result;
    result.Error = file.errorString();
    return result;
  }
  return DecodePicture(file, kind, format);
}

}  // namespace quodrel
