#pragma once
// Byte-level reading and writing of the project-style files: UTF-16LE lines ended by
// a line feed, 8-bit lines, raw bytes, at any byte offset (odd ones too).

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "platform/safe_save.h"

namespace quodrel {

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(QByteArray data) : data_(std::move(data)) {}

  // Reads the whole file; false when it cannot be opened.
  bool LoadFile(const QString& path);

  qsizetype Position() const { return pos_; }
  void Seek(qsizetype pos) { pos_ = pos < 0 ? 0 : (pos > data_.size() ? data_.size() : pos); }
  qsizetype Size() const { return data_.size(); }
  bool AtEnd() const { return pos_ >= data_.size(); }
  const QByteArray& Data() const { return data_; }

  // Reads a line of UTF-16LE units with a limit of n: at most n - 1 units, up to and
  // including a line feed (0x000A), then drops the last unit read without testing
  // it. Returns nothing at the end of the data (no unit could be read). A lone byte
  // left at the end is not a unit.
  std::optional<QString> ReadUtf16Line(int n);
  // The same over 8-bit bytes (a line feed is 0x0A).
  std::optional<std::string> ReadAnsiLine(int n);
  // Up to count raw bytes (fewer at the end).
  QByteArray ReadBytes(qsizetype count);
  // One UTF-16LE unit; nothing at the end.
  std::optional<char16_t> ReadUnit();

 private:
  QByteArray data_;
  qsizetype pos_ = 0;
};

class ByteWriter {
 public:
  void WriteUtf16(const QString& text);
  // Text followed by a line feed, both UTF-16LE.
  void WriteUtf16Line(const QString& text);
  void WriteAnsi(const std::string& bytes);
  void WriteBytes(const QByteArray& bytes) { data_.append(bytes); }

  const QByteArray& Data() const { return data_; }
  qsizetype Size() const { return data_.size(); }

  // Saves the bytes to path (SaveFileAtomically). Returns false on failure.
  bool SaveFile(const QString& path, QString* error = nullptr) const;

 private:
  QByteArray data_;
};

}  // namespace quodrel
