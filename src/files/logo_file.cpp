#include "files/logo_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "platform/byte_stream.h"

namespace quodrel {

std::optional<QByteArray> LogoBmpFromFile(const QString& path) {
  ByteReader file;
  if (!file.LoadFile(path)) return std::nullopt;
  const QByteArray bytes = file.Data();
  QImage picture;
  if (!picture.loadFromData(bytes) || picture.isNull()) return std::nullopt;
  QBuffer probe;
  probe.setData(bytes);
  if (QImageReader(&probe).format() == "bmp") return bytes;
  QByteArray bmp;
  QBuffer out(&bmp);
  out.open(QIODevice::WriteOnly);
  if (!picture.save(&out, "BMP")) return std::nullopt;
  return bmp;
}

}  // namespace quodrel
