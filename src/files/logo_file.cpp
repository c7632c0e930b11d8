/*
 * Loads a picture file and returns BMP bytes: decoding first turns away files that are unreadable
 * or hold no usable logo, a BMP comes back byte for byte, and any other format is re-encoded to
 * BMP in memory.
 */
#include "files/logo_file.h"

#include <QBuffer>

#include "platform/byte_stream.h"
#include "platform/picture_decoder.h"

namespace quodrel {

std::optional<QByteArray> LogoBmpFromFile(const QString& path) {
  ByteReader file;
  if (!file.LoadFile(path)) return std::nullopt;
  const QByteArray bytes = file.Data();
  const DecodedPicture picture = DecodePicture(bytes, PictureKind::Logo);
  if (!picture.Ok()) return std::nullopt;
  if (picture.Format == "bmp") return bytes;
  QByteArray bmp;
  QBuffer out(&bmp);
  out.open(QIODevice::WriteOnly);
  if (!picture.Image.save(&out, "BMP")) return std::nullopt;
  return bmp;
}

}  // namespace quodrel
