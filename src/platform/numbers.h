#pragma once
// Number rules shared by the whole program: the tolerant parser, rounding half to
// even at a decimal digit, the general 15-digit float text, float comparison.
// Nothing here keeps process-wide state (the decimal separator is always the point).

#include <QString>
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
double RoundTo(double value, int digit);

// The general float text: the value rounded to 15 significant digits, written in
// its shortest form with "." as separator, no trailing zeros, "0" for zero (minus
// zero too); exponent form ("1E-5", "2E15", "1.5E-7") outside 1e-4 <= |x| < 1e15.
QString FloatToStr(double value);
std::string FloatToStr8(double value);

// Default comparison of two doubles: |a - b| <= max(1e-12 * min(|a|, |b|), 1e-12).
bool SameValue(double a, double b);
// Comparison with an explicit tolerance: |a - b| <= epsilon.
bool SameValue(double a, double b, double epsilon);

inline bool IsUnset(double v) { return v == kUnset; }

}  // namespace quodrel
