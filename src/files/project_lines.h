#pragma once
// The line form of project files: one value per line, UTF-16LE or 8-bit text, each
// line ended by a line feed. LineSource reads values with a per-value limit and
// turns every misfit into EDamagedProject; LineSink writes values so that they come
// back as written (texts clamped to what their reader keeps, line feeds as blanks).

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/byte_stream.h"

namespace quodrel {

// The file is not a project file of a known layout, or it is damaged.
class EDamagedProject : public std::runtime_error {
 public:
  explicit EDamagedProject(const std::string& what) : std::runtime_error(what) {}
};

// The common line limit of the project file (values of at most 510 characters).
inline constexpr int kLineLimit = 512;

enum class LineForm { Utf16, Ansi };

class LineSource {
 public:
  LineSource(ByteReader& reader, LineForm form) : reader_(reader), form_(form) {}

  LineForm Form() const { return form_; }
  bool Unicode() const { return form_ == LineForm::Utf16; }

  // The next line with the limit n: the whole line up to and including its line
  // feed is consumed and its first n - 2 characters are kept. A last line without
  // a line feed loses its last character. Nothing at the end of the data.
  std::optional<QString> Next(int n);
  // Next, with an empty text at the end of the data.
  QString Text(int n);
  // A corner or side name (8-bit text in the document).
  std::string Name(int n);
  // A strict integer; anything else is damage.
  int Int(int n);
  // A real number through the tolerant parse (10000000 for text that is no number).
  double Real(int n);
  // A colour value: white for an empty line, else a strict integer.
  int Color(int n);
  // Reads one line; when it is not tag, goes back to where it began. With whole
  // lines only, the end of the file is no tag (nothing is read there).
  bool Probe(const QString& tag, int n);
  // A count of items of which each takes at least linesEach lines: damage when the
  // rest of the data cannot hold them or the count exceeds max; a negative count is
  // damage when negativeIsDamage, else it counts as none.
  int Count(int n, int linesEach, bool negativeIsDamage, int max = 1 << 30);
  // Checks that count items of linesEach lines each can still follow.
  void RequireLines(long long count, int linesEach) const;

  // Exactly count raw bytes; damage when fewer are left.
  QByteArray Bytes(long long count);
  // Skips bytes up to and including the next byte 0x0A.
  void SkipPastLineFeedByte();

  // Whole lines only (where the file may not end): a line that the end of the data
  // cuts short, without a line feed of its own, is damage, and so is a value read
  // where the file has ended. Off (the default), such reads give what there is.
  void SetWholeLinesOnly(bool on) { wholeLinesOnly_ = on; }
  // The last byte of the data was added to make its length even: it ends no 8-bit
  // line.
  void SetPaddedLastByte(bool padded) { paddedLastByte_ = padded; }
  // The file has ended: nothing is left but the byte 0x0A written after the last
  // UTF-16 line (alone, or as the unit U+0A0A it makes with the byte padded on), or
  // the padded byte after the last 8-bit line.
  bool AtFileEnd() const;
  // A source of the other form reading on from the same place, by the same rules.
  LineSource InForm(LineForm form) const;

  // The bytes under this source (another form may read on from the same place).
  ByteReader& Reader() const { return reader_; }
  qsizetype Position() const { return reader_.Position(); }
  void Seek(qsizetype pos) { reader_.Seek(pos); }
  bool AtEnd() const { return reader_.AtEnd(); }
  qsizetype BytesLeft() const { return reader_.Size() - reader_.Position(); }

 private:
  ByteReader& reader_;
  LineForm form_;
  bool wholeLinesOnly_ = false;
  bool paddedLastByte_ = false;
};

class LineSink {
 public:
  explicit LineSink(ByteWriter& writer) : writer_(writer) {}

  // A text, cut to the n - 2 characters its reader keeps, line feeds as blanks.
  void Text(const QString& text, int n = kLineLimit);
  void Name(const std::string& name, int n = kLineLimit);
  void Int(long long value);
  // A real in the general form; when that is longer than the n - 2 characters its
  // reader keeps, the shortest form of the same value that fits, else the most
  // significant digits that fit.
  void Real(double value, int n = kLineLimit);
  void Empty() { writer_.WriteUtf16Line(QString()); }
  void Bytes(const QByteArray& bytes) { writer_.WriteBytes(bytes); }

 private:
  ByteWriter& writer_;
};

// The float text of value in at most maxChars characters (see LineSink::Real).
QString FittedFloatText(double value, int maxChars);

}  // namespace quodrel
