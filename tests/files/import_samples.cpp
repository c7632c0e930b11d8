/*
 * Builds byte images of the import formats from the sample structs' fields, so each test can
 * change one field and keep the rest at their defaults. The NewMat and SarosDesigner2 forms fill
 * placeholder lines and then overwrite fixed positions, and CrLfAnsi encodes them as Windows-1251
 * with CR LF. The SBPotolok form is a binary stream written by the Put helpers: little-endian
 * 32-bit integers, raw floats and length-prefixed Windows-1251 strings. The mobile form is UTF-8
 * lines ended by LF. ImportSamples gathers one default of each for the fuzzers.
 */
#include "import_samples.h"

#include <QtEndian>
#include <cstring>

#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel::test {

namespace {

// Every line gets CR LF, the last one included, so three lines give three terminators.
QByteArray CrLfAnsi(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += QByteArray::fromStdString(ToCp1251(line)) + "\r\n";
  return bytes;
}

// Writes the low byte first, whatever the host's byte order.
void PutInt(QByteArray& bytes, qint32 value) {
  char raw[4];
  qToLittleEndian(value, raw);
  bytes.append(raw, 4);
}

// Copies the float's bit pattern into an integer, so its four IEEE bytes are written low first
// rather than a converted number.
void PutFloat(QByteArray& bytes, float value) {
  quint32 bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  PutInt(bytes, static_cast<qint32>(bits));
}

// The single length byte counts the encoded Windows-1251 bytes, not the QString's characters, and
// the text follows with no terminator.
void PutString(QByteArray& bytes, const QString& text) {
  const std::string raw = ToCp1251(text);
  bytes.append(static_cast<char>(raw.size()));
  bytes.append(raw.data(), static_cast<qsizetype>(raw.size()));
}

}  // namespace

QByteArray NewMatSample::Bytes() const {
  QStringList lines;
  // The placeholders x1 to x42 keep every fixed position present, and at() takes the 1-based line
  // number, so at(12) is lines[11].
  for (int i = 1; i <= 42; ++i) lines << QStringLiteral("x%1").arg(i);
  const auto at = [&lines](int line) -> QString& { return lines[line - 1]; };
  at(12) = Date;
  at(13) = Client;
  at(14) = AddressA;
  at(15) = AddressB;
  at(17) = AddressC;
  at(19) = Tel1;
  at(20) = Tel2;
  at(22) = Film[0];
  at(23) = Film[1];
  at(24) = Film[2];
  at(28) = QStringLiteral("Для клиента");
  at(35) = QStringLiteral("Для цеха");
  // An empty Count writes the number of corners, which is 4 for the default Points.
  at(38) = Count.isEmpty() ? QString::number(Points.size()) : Count;
  at(39) = QString::number(Records.size());
  // After the 42 lines come each corner's X then Y, then each record as three lines with a "-"
  // between records, then "-" and the closing fields. The defaults give 42 + 8 + 7 + 6 = 63 lines.
  for (const auto& [x, y] : Points) lines << FloatToStr(x) << FloatToStr(y);
  for (size_t r = 0; r < Records.size(); ++r) {
    if (r > 0) lines << QStringLiteral("-");
    lines << Records[r][0] << Records[r][1] << Records[r][2];
  }
  lines << QStringLiteral("-") << Placement << Side[0] << Side[1] << QStringLiteral("tail") << Width;
  return CrLfAnsi(lines);
}

QByteArray SbpSample::Bytes() const {
  QByteArray bytes;
  PutInt(bytes, Kind);
  PutInt(bytes, K);
  PutString(bytes, Manufacturer);
  PutInt(bytes, 0);
  PutString(bytes, Number);
  PutString(bytes, CommentClient);
  PutString(bytes, Dealer);
  PutString(bytes, Client);
  PutString(bytes, Address);
  // Seventeen filler bytes. With the default texts they run from byte 43 to byte 60, and the two
  // side indices follow.
  bytes.append(17, '\x11');
  PutInt(bytes, Side[0]);
  PutInt(bytes, Side[1]);
  // Any other kind ends after the side indices, with no table, film or width. The kind-2 test
  // expects sides without lengths from this.
  if (Kind != 1) return bytes;
  const int n = K + 1;
  // The filler grows with the corner count as ((n - 3) * 3 + 10) * 4 bytes. For the default n = 4
  // that is 52 bytes, ending at byte 120.
  bytes.append(((n - 3) * 3 + 10) * 4, '\x22');
  std::vector<float> table = Table;
  if (table.empty()) {
    // Later assignments win, so every cell on or below the diagonal ends as 77777 even where an
    // earlier rule matched. Cells above the diagonal that no rule matches stay 0, such as (1, 3)
    // for n = 4.
    table.assign(static_cast<size_t>(n * n), 0);
    const float sides[] = {300000, 400000, 300000, 400000};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        float& entry = table[static_cast<size_t>(i * n + j)];
        if (j == i + 1) entry = sides[i];
        if (i == 0 && j == n - 1) entry = sides[n - 1];
        if (i == 0 && j == 2) entry = 500000;  // the diagonal AC
        if (j <= i) entry = 77777;             // ignored
      }
  }
  // Writes n * n floats row by row, then a zero integer, the film and the width. The default file
  // totals 198 bytes.
  for (float entry : table) PutFloat(bytes, entry);
  PutInt(bytes, 0);
  PutString(bytes, Film);
  PutInt(bytes, Width);
  return bytes;
}

QByteArray Sd2Sample::Bytes() const {
  QStringList lines;
  for (int i = 0; i < Lines; ++i) lines << QStringLiteral("item%1").arg(i);
  const auto set = [&lines](int item, const QString& text) {
    if (item < lines.size()) lines[item] = text;
  };
  set(1, Number);
  set(11, QStringLiteral("Lines=") + Count + QLatin1Char(';') + Records + QLatin1Char('"'));
  set(22, QLatin1Char('"') + Client + QLatin1Char('"'));
  set(36, QLatin1Char('"') + Film1 + QLatin1Char('"'));
  set(38, Width);
  set(40, QLatin1Char('"') + Film2 + QLatin1Char('"'));
  set(42, QLatin1Char('"') + Coordinates + QLatin1Char('"'));
  return CrLfAnsi(lines);
}

QByteArray MobileSample::Bytes() const {
  QStringList lines = {QStringLiteral("Android 2.1"), QStringLiteral("Петров"), QStringLiteral("Тарту"),
                       QStringLiteral("555")};
  lines << Film;
  for (const QString& note : Notes) lines << note;
  lines << QString::number(Points.size());
  for (const auto& p : Points)
    lines << p[0] << "u"
          << "u" << p[1] << p[2];
  lines << QString::number(Measured.size());
  for (const auto& m : Measured)
    lines << m[0] << m[1] << "u"
          << "u" << m[2] << "u"
          << "u" << m[3];
  if (Shapes) {
    lines << QStringLiteral("<Figura>") << QString::number(Shapes->size());
    for (const QStringList& shape : *Shapes) lines << shape;
    lines << QStringLiteral("</Figura>");
  }
  lines << Side[0] << Side[1] << QStringLiteral("320") << QStringLiteral("7%") << Built;
  return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

std::vector<QByteArray> ImportSamples() {
  MobileSample mobile;
  // One shape makes the mobile seed carry a "<Figura>" block, which the default sample leaves out.
  mobile.Shapes = std::vector<QStringList>{{"tfRect", "epIn", "A", "B", "4", "50", "40", "0", "0", "0", "0"}};
  return {NewMatSample().Bytes(), SbpSample().Bytes(), Sd2Sample().Bytes(), mobile.Bytes()};
}

}  // namespace quodrel::test
