/*
 * Reads and writes the one-value-per-line form of project files over a byte reader and writer.
 * LineSource::Next is the single place that splits a line, as UTF-16LE units or as 8-bit bytes
 * decoded from CP1251, and every typed reader (Text, Int, Real, Color, Probe, Count) goes through
 * it, seeking back when it only looks ahead. With whole lines only, a line cut short by the end of
 * the data becomes EDamagedProject. LineSink always writes UTF-16 lines and clamps texts and reals
 * to what the reader keeps.
 */
#include "files/project_lines.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {

// The limit counts two more than the kept characters: n 512 keeps 510, and an n below 2 keeps
// nothing.
QString KeepChars(QString line, int n) {
  const int keep = n - 2;
  if (keep < 0) return {};
  if (line.size() > keep) line.truncate(keep);
  return line;
}

}  // namespace

std::optional<QString> LineSource::Next(int n) {
  if (wholeLinesOnly_ && AtFileEnd()) throw EDamagedProject("the file ends where a value is due");
  const QByteArray& data = reader_.Data();
  qsizetype pos = reader_.Position();
  const qsizetype size = data.size();
  if (form_ == LineForm::Utf16) {
    // A lone last byte cannot form a UTF-16 unit, so fewer than two bytes left give no line.
    if (pos + 2 > size) {
      if (wholeLinesOnly_) throw EDamagedProject("the file ends inside a line");
      return std::nullopt;
    }
    QString line;
    bool ended = false;
    while (pos + 2 <= size) {
      // Units are little-endian: the bytes 0x41 0x00 give 'A'.
      const auto unit = static_cast<char16_t>(static_cast<unsigned char>(data[pos]) |
                                              (static_cast<unsigned char>(data[pos + 1]) << 8));
      pos += 2;
      if (unit == u'\n') {
        ended = true;
        break;
      }
      line.append(QChar(unit));
    }
    if (wholeLinesOnly_ && !ended) throw EDamagedProject("the file ends inside a line");
    reader_.Seek(pos);
    // A last line without its line feed loses its final character, the same loss as in the 8-bit
    // branch below.
    if (!ended) line.chop(1);
    return KeepChars(std::move(line), n);
  }
  // The 8-bit branch decodes the bytes from CP1251 after the line is cut.
  if (pos >= size) return std::nullopt;
  const qsizetype start = pos;
  while (pos < size && data[pos] != '\n') ++pos;
  // A line ended only by the padded byte is cut short.
  if (wholeLinesOnly_ && (pos == size || (paddedLastByte_ && pos == size - 1)))
    throw EDamagedProject("the file ends inside a line");
  std::string bytes(data.constData() + start, static_cast<size_t>(pos - start));
  if (pos < size) {
    ++pos;
  } else {
    // Here the line ran to the end of the data; pos is past start, so at least one byte is there
    // to drop.
    bytes.pop_back();
  }
  reader_.Seek(pos);
  return KeepChars(FromCp1251(bytes), n);
}

QString LineSource::Text(int n) { return Next(n).value_or(QString()); }

std::string LineSource::Name(int n) { return ToCp1251(Text(n)); }

// Values outside the range of int are damage just as non-numbers are; the message quotes at most
// 40 characters of the text.
int LineSource::Int(int n) {
  const QString text = Text(n);
  long long value = 0;
  if (!TextToInt(text, &value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw EDamagedProject("not an integer: " + text.left(40).toStdString());
  return static_cast<int>(value);
}

double LineSource::Real(int n) { return TextToFloat(Text(n)); }

int LineSource::Color(int n) {
  const qsizetype start = Position();
  // The line is only peeked and then read again by Int, so a non-empty line gets the strict
  // integer check.
  if (Text(n).isEmpty()) return 0xFFFFFF;
  Seek(start);
  return Int(n);
}

bool LineSource::Probe(const QString& tag, int n) {
  // Checked before Next, which would throw at the end of the file in this mode.
  if (wholeLinesOnly_ && AtFileEnd()) return false;
  const qsizetype start = Position();
  const auto line = Next(n);
  if (line && *line == tag) return true;
  Seek(start);
  return false;
}

bool LineSource::AtFileEnd() const {
  const QByteArray& data = reader_.Data();
  const qsizetype pos = Position();
  const qsizetype left = BytesLeft();
  if (left <= 0) return true;
  if (form_ == LineForm::Ansi) return left == 1 && paddedLastByte_ && data[pos] == '\n';
  // Two bytes left can be the trailing 0x0A and the padded 0x0A, read together as the unit U+0A0A.
  return (left == 1 && data[pos] == '\n') || (left == 2 && data[pos] == '\n' && data[pos + 1] == '\n');
}

LineSource LineSource::InForm(LineForm form) const {
  // Both sources share the one reader, so reading through either moves the same position.
  LineSource other(reader_, form);
  other.wholeLinesOnly_ = wholeLinesOnly_;
  other.paddedLastByte_ = paddedLastByte_;
  return other;
}

void LineSource::RequireLines(long long count, int linesEach) const {
  // A line takes at least its line feed, 2 bytes in UTF-16 and 1 in 8-bit: 100 items of 10 lines
  // in UTF-16 need 2000 bytes left.
  const long long lineBytes = Unicode() ? 2 : 1;
  if (count > 0 && count * linesEach * lineBytes > BytesLeft())
    throw EDamagedProject("a count exceeds the rest of the file");
}

int LineSource::Count(int n, int linesEach, bool negativeIsDamage, int max) {
  const int count = Int(n);
  // A negative count is judged before the limit, so it never reaches max or the size check.
  if (count < 0) {
    if (negativeIsDamage) throw EDamagedProject("a negative count");
    return 0;
  }
  if (count > max) throw EDamagedProject("a count beyond its limit");
  RequireLines(count, linesEach);
  return count;
}

QByteArray LineSource::Bytes(long long count) {
  if (count < 0 || count > BytesLeft()) throw EDamagedProject("a byte count exceeds the rest of the file");
  return reader_.ReadBytes(count);
}

void LineSource::SkipPastLineFeedByte() {
  const QByteArray& data = reader_.Data();
  const qsizetype at = data.indexOf('\n', reader_.Position());
  // Without a later 0x0A the reader moves to the end of the data.
  reader_.Seek(at < 0 ? data.size() : at + 1);
}

void LineSink::Text(const QString& text, int n) {
  QString line = text;
  line.replace(QChar(u'\n'), QChar(u' '));
  const int keep = n - 2;
  if (line.size() > keep) {
    int cut = keep;
    // The cut never splits a surrogate pair: a pair that would straddle the limit is dropped
    // whole, keeping one character fewer.
    if (cut > 0 && line.at(cut - 1).isHighSurrogate()) --cut;
    line.truncate(cut);
  }
  writer_.WriteUtf16Line(line);
}

void LineSink::Name(const std::string& name, int n) { Text(FromCp1251(name), n); }

void LineSink::Int(long long value) { writer_.WriteUtf16Line(QString::number(value)); }

void LineSink::Real(double value, int n) { writer_.WriteUtf16Line(FittedFloatText(value, n - 2)); }

QString FittedFloatText(double value, int maxChars) {
  const QString general = FloatToStr(value);
  // A non-finite value keeps its general text even when it is too long.
  if (general.size() <= maxChars || !std::isfinite(value)) return general;
  // The same 15 digits in exponent form, then fewer digits in the shorter form:
  // the shortest text that reads back as written, else the most digits that fit.
  QString text = general;
  // Each digit count tries the form without an exponent first, then the exponent form. When none
  // fits, the last try (1 digit, exponent form) is returned.
  for (int digits = 15; digits >= 1; --digits) {
    for (const bool exponentForm : {false, true}) {
      text = FloatToStr(value, digits, exponentForm);
      if (text.size() <= maxChars) return text;
    }
  }
  return text;
}

}  // namespace quodrel
