#include "platform/picture_decoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

namespace {

// A 32-bit RGB picture the reader fills in a buffer of our own, narrowed to 24 bits
// in that same buffer, so that a large picture costs one buffer and one pass over it
// instead of a second buffer written by a conversion. The pixels are those the
// image's own conversion gives (red, green and blue taken as they are).
class NarrowedPicture {
 public:
  explicit NarrowedPicture(const QSize& size)
      : Width(size.width()),
        Height(size.height()),
        Data(static_cast<uchar*>(std::malloc(static_cast<size_t>(Width) * 4 * static_cast<size_t>(Height)))) {
    if (Data) Filled = QImage(Data, Width, Height, Width * 4, QImage::Format_RGB32);
  }
  ~NarrowedPicture() { std::free(Data); }
  NarrowedPicture(const NarrowedPicture&) = delete;
  NarrowedPicture& operator=(const NarrowedPicture&) = delete;

  // The image the reader is to fill; null when the buffer could not be had.
  QImage& Target() { return Filled; }

  // The 24-bit picture when the reader filled the buffer as it was; otherwise the
  // reader's own image converted.
  QImage Take() {
    if (Filled.isNull()) return {};
    if (Filled.constBits() != Data || Filled.format() != QImage::Format_RGB32 || Filled.width() != Width ||
        Filled.height() != Height)
      return std::move(Filled).convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = ((qsizetype{Width} * 24 + 31) / 32) * 4;
    for (int y = 0; y < Height; ++y) NarrowRow(Data + qsizetype{y} * Width * 4, Data + y * rowBytes, Width);
    uchar* data = Data;
    if (auto* shrunk = static_cast<uchar*>(std::realloc(Data, static_cast<size_t>(rowBytes * Height)))) data = shrunk;
    Data = nullptr;
    QImage picture(
        data, Width, Height, rowBytes, QImage::Format_RGB888, [](void* p) { std::free(p); }, data);
    picture.setDotsPerMeterX(Filled.dotsPerMeterX());
    picture.setDotsPerMeterY(Filled.dotsPerMeterY());
    picture.setOffset(Filled.offset());
    picture.setColorSpace(Filled.colorSpace());
    for (const QString& key : Filled.textKeys()) picture.setText(key, Filled.text(key));
    Filled = QImage();
    return picture;
  }

 private:
  // One row of 32-bit pixels (blue, green, red, unused in memory) packed as red,
  // green, blue bytes from the row's start; to never lies after from, and what is
  // written of a group of pixels is written after the group has been read.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are read as words");
  static void NarrowRow(const uchar* from, uchar* to, int width) {
    int x = NarrowGroupsOf16(from, to, width);
    from += 4 * x;
    to += 3 * x;
    for (; x + 4 <= width; x += 4, from += 16, to += 12) {
      quint32 v[4];
      std::memcpy(v, from, 16);
      quint32 t[4];
      for (int k = 0; k < 4; ++k) t[k] = (v[k] >> 16 & 0xff) | (v[k] & 0xff00) | (v[k] & 0xff) << 16;
      const quint32 w[3] = {t[0] | t[1] << 24, t[1] >> 8 | t[2] << 16, t[2] >> 16 | t[3] << 8};
      std::memcpy(to, w, 12);
    }
    for (; x < width; ++x, from += 4, to += 3) {
      const uchar b = from[0], g = from[1], r = from[2];
      to[0] = r;
      to[1] = g;
      to[2] = b;
    }
  }

  // The row's first pixels in groups of 16 with the processor's byte shuffle where
  // it has one; the number of pixels done.
#if defined(__x86_64__) || defined(__i386__)
  __attribute__((target("ssse3"))) static int NarrowGroupsOf16Ssse3(const uchar* from, uchar* to, int width) {
    const __m128i pick = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    for (; x + 16 <= width; x += 16, from += 64, to += 48) {
      const __m128i a = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), pick);
      const __m128i b = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16)), pick);
      const __m128i c = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 32)), pick);
      const __m128i d = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 48)), pick);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(a, _mm_slli_si128(b, 12)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), _mm_or_si128(_mm_srli_si128(b, 4), _mm_slli_si128(c, 8)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 32), _mm_or_si128(_mm_srli_si128(c, 8), _mm_slli_si128(d, 4)));
    }
    return x;
  }
  static int NarrowGroupsOf16(const uchar* from, uchar* to, int width) {
    static const bool shuffle = __builtin_cpu_supports("ssse3");
    return shuffle ? NarrowGroupsOf16Ssse3(from, to, width) : 0;
  }
#else
  static int NarrowGroupsOf16(const uchar*, uchar*, int) { return 0; }
#endif

  int Width;
  int Height;
  uchar* Data;
  QImage Filled;
};

DecodedPicture Decode(QIODevice& device, PictureKind kind, const char* format, const QSize& scaledSize, bool rgb24) {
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
  std::optional<NarrowedPicture> narrowed;
  if (scaledSize.isEmpty()) {
    // The reader fills an image of the stated size and of its own pixel format as it
    // is; only an image it makes itself is held to its allocation limit.
    const QImage::Format pixels = reader.imageFormat();
    if (rgb24 && pixels == QImage::Format_RGB32) narrowed.emplace(result.StatedSize);
    if (narrowed && narrowed->Target().isNull()) return result;  // no memory for it
    if (!narrowed && pixels != QImage::Format_Invalid) image = QImage(result.StatedSize, pixels);
  } else {
    if (!reader.supportsOption(QImageIOHandler::ScaledSize)) return result;
    reader.setScaledSize(scaledSize);
  }
  QImage& target = narrowed ? narrowed->Target() : image;
  if (!reader.read(&target) || target.isNull()) {
    result.Error = reader.errorString();
    return result;
  }
  if (narrowed)
    image = narrowed->Take();
  else if (rgb24 && image.format() != QImage::Format_RGB888) {
    LayOntoWhite(image);
    image.convertTo(QImage::Format_RGB888);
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

DecodedPicture DecodeBytes(const QByteArray& bytes, PictureKind kind, const char* format, const QSize& scaledSize,
                           bool rgb24) {
  QByteArray data = bytes;  // shared, not copied
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return Decode(buffer, kind, format, scaledSize, rgb24);
}

}  // namespace

void LayOntoWhite(QImage& picture) {
  if (!picture.hasAlphaChannel()) return;
  // Over white, a premultiplied pixel gains what its alpha leaves uncovered.
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = row[x];
      const int uncovered = 255 - qAlpha(p);
      row[x] = qRgb(qRed(p) + uncovered, qGreen(p) + uncovered, qBlue(p) + uncovered);
    }
  }
  picture.reinterpretAsFormat(QImage::Format_RGB32);
}

DecodedPicture DecodePicture(QIODevice& device, PictureKind kind, const char* format, const QSize& scaledSize) {
  return Decode(device, kind, format, scaledSize, false);
}

DecodedPicture DecodePictureRgb24(const QByteArray& bytes, PictureKind kind) {
  return DecodeBytes(bytes, kind, nullptr, QSize(), true);
}

DecodedPicture DecodePicture(const QByteArray& bytes, PictureKind kind, const char* format, const QSize& scaledSize) {
  return DecodeBytes(bytes, kind, format, scaledSize, false);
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
