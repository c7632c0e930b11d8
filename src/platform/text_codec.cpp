/*
 * Converts between QString and Windows-1251 bytes with a built-in table for the upper half, and
 * between QString and little-endian UTF-16 bytes one 16-bit unit at a time. Decoding maps every
 * byte to a character, so FromCp1251 cannot fail; encoding searches the table and falls back to
 * '?'. The upper-casing touches ASCII letters only.
 */
#include "platform/text_codec.h"

namespace quodrel {

namespace {
// Windows-1251 0x80..0xFF. Built in, so the conversion does not depend on which
// codecs the Qt build carries (ICU builds have it, others may not). The one byte
// the code page leaves unassigned, 0x98, stands for U+0098 as on Windows, so every
// byte comes back as it was.
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// Searches all 128 entries for each character; below 0x80 a character is its own byte, and one
// found at index 64 becomes byte 0x80 + 64 = 0xC0.
char EncodeChar(char16_t u) {
  if (u < 0x80) return static_cast<char>(u);
  for (int i = 0; i < 128; ++i)
    if (kCp1251High[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}
}  // namespace

QString FromCp1251(const std::string& bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  // Bytes are read as unsigned char, so 0x80..0xFF index the table at c - 0x80 instead of going
  // negative.
  for (unsigned char c : bytes) out.append(c < 0x80 ? QChar(c) : QChar(kCp1251High[c - 0x80]));
  return out;
}

// toStdString keeps every byte, embedded zero bytes included.
QString FromCp1251(const QByteArray& bytes) { return FromCp1251(bytes.toStdString()); }

std::string ToCp1251(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  // Each QChar gives exactly one byte, so the output is as long as text; each half of a surrogate
  // pair becomes '?'.
  for (QChar c : text) out.push_back(EncodeChar(c.unicode()));
  return out;
}

bool FitsCp1251(const QString& text) {
  for (QChar c : text)
    if (c != u'?' && EncodeChar(c.unicode()) == '?') return false;
  return true;
}

QByteArray ToUtf16Le(const QString& text) {
  QByteArray out;
  out.reserve(text.size() * 2);
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // Low byte first, then high: U+0410 gives the bytes 0x10, 0x04.
    out.append(static_cast<char>(u & 0xFF));
    out.append(static_cast<char>(u >> 8));
  }
  return out;
}

QString FromUtf16Le(const QByteArray& bytes) {
  QString out;
  // Integer division drops an odd last byte: 5 bytes give 2 characters.
  const qsizetype n = bytes.size() / 2;
  out.reserve(n);
  for (qsizetype i = 0; i < n; ++i) {
    const auto lo = static_cast<unsigned char>(bytes[2 * i]);
    const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
    // A byte-order mark at the start is kept as an ordinary character.
    out.append(QChar(static_cast<char16_t>(lo | (hi << 8))));
  }
  return out;
}

// Takes its argument by value, so the copy is changed in place and returned.
std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

QString AsciiUpper(const QString& text) {
  QString out = text;
  // Only a..z change; accented or Cyrillic letters keep their case, unlike QString::toUpper.
  for (QChar& c : out)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
  return out;
}

}  // namespace quodrel
