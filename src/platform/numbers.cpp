/*
 * Converts between text and doubles or integers. The float parse tries the point as separator and
 * then the comma, rebuilding the text into a form std::from_chars accepts and applying the sign
 * itself; a failed parse maps to kUnset. The integer parse takes decimal or hexadecimal with a
 * sign and rejects magnitudes beyond long long. FloatText8 rounds through printf's exponent form,
 * splits the result into digits and exponent, and reassembles plain or exponent text; the
 * FloatToStr overloads wrap it.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quodrel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only ASCII spaces, tabs and line breaks count as blanks.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Parses s where `separator` is the only accepted decimal separator.
bool ParseWithSeparator(std::string_view s, char separator, double* out) {
  s = Trim(s);
  if (s.empty()) return false;
  std::string text;
  text.reserve(s.size());
  bool negative = false;
  size_t i = 0;
  // The sign is taken off here because from_chars accepts no leading '+'; it is applied to the
  // result at the end.
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    i = 1;
  }
  bool digits = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      text.push_back(c);
      digits = true;
    } else if (c == separator) {
      text.push_back('.');
    } else if (c == 'e' || c == 'E' || c == '+' || c == '-') {
      text.push_back(c);
    } else {
      return false;
    }
  }
  // A text without digits, such as "e" or ".", fails. So does one whose first kept character is a
  // sign or an exponent, as in "--5" or "e5".
  if (!digits || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return false;
  double value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // Trailing characters, as in "1-2", leave ptr short of last, and out-of-range values like
  // "1e400" set ec; both fail.
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return false;
  *out = negative ? -value : value;
  return true;
}

bool TryParseNumber(std::string_view s, double* v) {
  // The point is tried first, so "1.5" never reaches the comma parse.
  return ParseWithSeparator(s, '.', v) || ParseWithSeparator(s, ',', v);
}

double ParseNumber(std::string_view s) {
  double v = 0;
  return TryParseNumber(s, &v) ? v : kUnset;
}

bool IsAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0x7F) return false;
  return true;
}

}  // namespace

double TextToFloat(const std::string& text) { return ParseNumber(text); }

double TextToFloat(const QString& text) {
  double v = 0;
  return TryTextToFloat(text, &v) ? v : kUnset;
}

bool TryTextToFloat(const QString& text, double* value) {
  // Only ASCII can form a number; anything else fails the parse anyway.
  if (!IsAscii(text)) return false;
  // After the ASCII check, the Latin-1 conversion keeps every character.
  return TryParseNumber(text.toLatin1().toStdString(), value);
}

bool TextToInt(const QString& text, long long* value) {
  const std::string s(Trim(text.toLatin1().toStdString()));
  std::string_view v(s);
  if (v.empty()) return false;
  bool negative = false;
  if (v[0] == '+' || v[0] == '-') {
    negative = v[0] == '-';
    v.remove_prefix(1);
  }
  int base = 10;
  // Requiring more than two characters keeps a bare "0x" decimal, where it then fails on 'x'. A
  // '$' prefix also selects hexadecimal.
  if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    base = 16;
    v.remove_prefix(2);
  } else if (!v.empty() && v[0] == '$') {
    base = 16;
    v.remove_prefix(1);
  }
  if (v.empty()) return false;
  unsigned long long magnitude = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), magnitude, base);
  if (ec != std::errc() || ptr != v.data() + v.size()) return false;
  // Keeps the magnitude within long long so that the cast and the negation below stay in range.
  if (magnitude > 0x7FFFFFFFFFFFFFFFULL) return false;
  *value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  return true;
}

int TextToIntDef(const QString& text, int fallback) {
  long long v = 0;
  // Also returns fallback when the value lies outside the 32-bit int range.
  if (!TextToInt(text, &v) || v < INT32_MIN || v > INT32_MAX) return fallback;
  return static_cast<int>(v);
}

namespace {

std::string FloatText8(double value, int significant, bool exponentForm) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  significant = std::clamp(significant, 1, 15);
  // Round to the significant digits: d.ddd...e[+-]xx
  char buf[64];
  // With precision significant - 1, printf rounds to exactly significant digits: 1234.5 at 15
  // gives "1.23450000000000e+03".
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
  std::string s(buf);
  const bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  const size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  // Joins the digit before the point with those after it; with one significant digit, printf
  // writes no point.
  std::string digits = significant > 1 ? s.substr(0, 1) + s.substr(2, e - 2) : s.substr(0, 1);
  if (exponent == 308 && !std::isfinite(std::strtod(buf, nullptr))) {
    // Rounded up past the largest double, the text would read as no number: the
    // digits are cut instead.
    std::snprintf(buf, sizeof buf, "%.20e", value);
    const std::string all(buf + (negative ? 1 : 0));
    // Skips the point in "d.ddd...e+308" and keeps the first significant characters. Twenty
    // fraction digits mean the exponent is never reached.
    digits = (all.substr(0, 1) + all.substr(2)).substr(0, static_cast<size_t>(significant));
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return "0";

  std::string out;
  // Only -4 <= exponent < 15 without exponentForm gives plain text.
  if (exponentForm || exponent < -4 || exponent >= 15) {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
      out = digits + std::string(intDigits - digits.size(), '0');
    } else {
      out = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  }
  return negative ? "-" + out : out;
}

}  // namespace

std::string FloatToStr8(double value) { return FloatText8(value, 15, false); }

QString FloatToStr(double value) { return QString::fromLatin1(FloatToStr8(value)); }

QString FloatToStr(double value, int digits, bool exponentForm) {
  return QString::fromLatin1(FloatText8(value, digits, exponentForm));
}

// A NaN on either side makes the comparison false; a difference of exactly epsilon counts as the
// same value.
bool SameValue(double a, double b, double epsilon) { return std::fabs(a - b) <= epsilon; }

}  // namespace quodrel
