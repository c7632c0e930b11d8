#include "platform/picture_decoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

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

// A JPEG coded with Huffman tables spends at least one bit on every block of a
// component in its first scan, two in a sequential one (the DC difference and the
// end of the block's AC coefficients each take a code of one bit or more). True
// when the coded data the file holds is too short for the blocks its frame states:
// the picture was cut short, and would be decoded in full from next to nothing.
// Pictures in other formats, arithmetic coding or lossless frames are not judged.
bool JpegCutShort(const QByteArray& bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qint64 size = bytes.size();
  if (size < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  struct Component {
    int Id, H, V;
    bool Scanned = false;
  };
  std::vector<Component> components;
  qint64 width = 0, height = 0, data = 0;
  bool progressive = false;
  qint64 i = 2;
  while (i + 3 < size) {
    // Bytes where a marker should be are passed over as the decoder passes them:
    // anything up to the next 0xFF, fill bytes, a stuffed zero; markers of no
    // segment stand alone.
    const int marker = b[i + 1];
    if (b[i] != 0xFF || marker == 0xFF) {
      ++i;
      continue;
    }
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      i += 2;
      continue;
    }
    if (marker == 0xD9) break;  // end of the picture
    const qint64 length = b[i + 2] << 8 | b[i + 3];
    if (length < 2) return false;
    const unsigned char* segment = b + i + 4;
    const qint64 segmentEnd = std::min(size, i + 2 + length);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (!components.empty() || marker > 0xC2) return false;  // one frame, Huffman coded and not lossless
      if (i + 10 > size) return false;
      progressive = marker == 0xC2;
      height = segment[1] << 8 | segment[2];
      width = segment[3] << 8 | segment[4];
      for (int c = 0; c < segment[5] && i + 12 + 3 * c < segmentEnd; ++c)
        components.push_back({segment[6 + 3 * c], segment[7 + 3 * c] >> 4, segment[7 + 3 * c] & 15});
    } else if (marker == 0xDA) {
      for (int c = 0; i + 5 + 2 * c < segmentEnd && c < segment[0]; ++c)
        for (Component& component : components)
          if (component.Id == segment[1 + 2 * c]) component.Scanned = true;
      // The coded data runs to the next marker other than a restart marker; a
      // stuffed zero after 0xFF is data.
      qint64 j = i + 2 + length;
      while (j < size) {
        const void* ff = std::memchr(b + j, 0xFF, static_cast<size_t>(size - j));
        j = ff ? static_cast<const unsigned char*>(ff) - b : size;
        if (j + 1 < size && b[j + 1] != 0 && (b[j + 1] < 0xD0 || b[j + 1] > 0xD7)) break;
        ++j;
      }
      j = std::min(j, size);
      data += std::max<qint64>(0, j - (i + 2 + length));
      i = j;
      continue;
    }
    i += 2 + length;
  }
  if (width <= 0 || height <= 0 || components.empty()) return false;
  int hMax = 1, vMax = 1;
  for (const Component& c : components) {
    if (c.H < 1 || c.H > 4 || c.V < 1 || c.V > 4) return false;
    hMax = std::max(hMax, c.H);
    vMax = std::max(vMax, c.V);
  }
  qint64 bits = 0;
  for (const Component& c : components) {
    if (!c.Scanned) continue;
    const qint64 columns = ((width * c.H + hMax - 1) / hMax + 7) / 8;
    const qint64 rows = ((height * c.V + vMax - 1) / vMax + 7) / 8;
    bits += columns * rows * (progressive ? 1 : 2);
  }
  return data * 8 < bits;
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
  if (result.Format == "jpeg" && !device.isSequential()) {
    const qint64 at = device.pos();
    const bool cutShort = device.seek(0) && JpegCutShort(device.peek(device.size()));
    if (!device.seek(at)) return result;
    if (cutShort) {
      result.Error = QStringLiteral("The picture's data ends before its pixels do");
      return result;
    }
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
