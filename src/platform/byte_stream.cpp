/*
 * Holds a whole file in memory and reads it at a moving byte offset, or gathers bytes in memory
 * and saves them in one step. Reads never go past the end: they return nothing or fewer bytes and
 * leave the offset at the end.
 */
#include "platform/byte_stream.h"

#include <QFile>

#include "platform/text_codec.h"

namespace quodrel {

bool ByteReader::LoadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  data_ = file.readAll();
  pos_ = 0;
  return true;
}

std::optional<char16_t> ByteReader::ReadUnit() {
  if (pos_ + 2 > data_.size()) return std::nullopt;
  const auto lo = static_cast<unsigned char>(data_[pos_]);
  const auto hi = static_cast<unsigned char>(data_[pos_ + 1]);
  pos_ += 2;
  // Units are little-endian: the bytes 0x41 0x00 give u'A'.
  return static_cast<char16_t>(lo | (hi << 8));
}

std::optional<QString> ByteReader::ReadUtf16Line(int n) {
  if (n < 2 || pos_ + 2 > data_.size()) return std::nullopt;
  QString line;
  for (int read = 0; read < n - 1; ++read) {
    const auto unit = ReadUnit();
    if (!unit) break;
    line.append(QChar(*unit));
    if (*unit == u'\n') break;
  }
  // The last unit read is dropped even when it is not a line feed. With n = 3 over the units "ab",
  // the loop reads two units and returns "a".
  line.chop(1);
  return line;
}

std::optional<std::string> ByteReader::ReadAnsiLine(int n) {
  if (n < 2 || pos_ >= data_.size()) return std::nullopt;
  std::string line;
  for (int read = 0; read < n - 1 && pos_ < data_.size(); ++read) {
    const char c = data_[pos_++];
    line.push_back(c);
    if (c == '\n') break;
  }
  // The check above leaves at least one byte to read, so pop_back never runs on an empty string.
  line.pop_back();
  return line;
}

QByteArray ByteReader::ReadBytes(qsizetype count) {
  if (count <= 0) return {};
  const qsizetype n = std::min(count, data_.size() - pos_);
  QByteArray out = data_.mid(pos_, n);
  pos_ += n;
  return out;
}

void ByteWriter::WriteUtf16(const QString& text) { data_.append(ToUtf16Le(text)); }

void ByteWriter::WriteUtf16Line(const QString& text) {
  WriteUtf16(text);
  // The line feed goes out as the two bytes 0x0A 0x00, one UTF-16LE unit, which is the form
  // ReadUtf16Line stops at.
  data_.append('\n');
  data_.append('\0');
}

void ByteWriter::WriteAnsi(const std::string& bytes) {
  data_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool ByteWriter::SaveFile(const QString& path, QString* error) const { return SaveFileAtomically(path, data_, error); }

}  // namespace quodrel
