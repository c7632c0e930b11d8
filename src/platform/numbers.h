#pragma once
// Number rules shared by the whole program: the tolerant parser, rounding half to
// even at a decimal digit, the general 15-digit float text, float comparison.
// Nothing here keeps process-wide state (the decimal separator is always the point).

#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

namespace quodrel {

// A length or coordinate that was not entered or does not fit.
inline constexpr double kUnset = 10000000.0;

// Parses text as a decimal number: first with the point as decimal separator,
// then with the comma. Leading and trailing blanks, a sign and an exponent are
// accepted; anything else (also empty text) gives kUnset.
double TextToFloat(const QString& text);
double TextToFloat(const std::string& text);
// The same parse, telling failure apart from a value that happens to be kUnset.
bool TryTextToFloat(const QString& text, double* value);

// Strict integer parse (decimal, or hexadecimal with a "0x" prefix, optional sign,
// surrounding blanks allowed). Returns false and leaves *value alone on failure.
bool TextToInt(const QString& text, long long* value);
int TextToIntDef(const QString& text, int fallback);

// Rounds value to the decimal digit 10^digit (digit -2 means hundredths): the value
// is multiplied by 10^-digit, rounded to the nearest integer with ties to even and
// divided back. For digit >= 0 the value is divided by 10^digit and multiplied back.
// A value too large to be multiplied (and so without such digits) stays as it is.
// Inline: the constructions round in their inner loops.
inline double RoundTo(double value, int digit) {
  if (!std::isfinite(value)) return value;
  // 10^0 .. 10^22 are exact doubles, the same values pow gives for them.
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const int exponent = digit < 0 ? -digit : digit;
  const double factor = exponent >= 0 && exponent <= 22 ? kPowersOfTen[exponent] : std::pow(10.0, exponent);
  if (digit < 0) {
    const double scaled = value * factor;
    return std::isfinite(scaled) ? std::nearbyint(scaled) / factor : value;
  }
  return std::nearbyint(value / factor) * factor;
}

// The general float text: the value rounded to 15 significant digits, written in
// its shortest form with "." as separator, no trailing zeros, "0" for zero (minus
// zero too); exponent form ("1E-5", "2E15", "1.5E-7") outside 1e-4 <= |x| < 1e15.
QString FloatToStr(double value);
std::string FloatToStr8(double value);
// The value rounded to digits significant digits (1 to 15, ties as the binary value
// falls), written as FloatToStr writes it, or always in exponent form ("1.5E-7").
QString FloatToStr(double value, int digits, bool exponentForm);

// Default comparison of two doubles: |a - b| <= max(1e-12 * min(|a|, |b|), 1e-12).
inline bool SameValue(double a, double b) {
  const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  return std::fabs(a - b) <= epsilon;
}
// Comparison with an explicit tolerance: |a - b| <= epsilon.
bool SameValue(double a, double b, double epsilon);

inline bool IsUnset(double v) { return v == kUnset; }

}  // namespace quodrel
