#pragma once
// Text encodings at the edges of the program: names of corners and lines are
// Windows-1251 bytes (std::string); other texts are QString. Files store text as
// UTF-16LE (never through wchar_t, which is four bytes here) or as 8-bit text.

#include <QByteArray>
#include <QString>
#include <string>

namespace quodrel {

QString FromCp1251(const std::string& bytes);
QString FromCp1251(const QByteArray& bytes);
// Characters outside the code page become '?'.
std::string ToCp1251(const QString& text);
// True when ToCp1251 keeps every character of text.
bool FitsCp1251(const QString& text);

QByteArray ToUtf16Le(const QString& text);
// An odd trailing byte is ignored.
QString FromUtf16Le(const QByteArray& bytes);

// Upper-cases the ASCII letters a..z only (as names are compared).
std::string AsciiUpper(std::string text);
QString AsciiUpper(const QString& text);

}  // namespace quodrel
