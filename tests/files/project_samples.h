#pragma once
// Hand-built project files and documents for the project-file tests.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "files/project_file.h"

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace quodrel::test {

// UTF-16LE lines, each ended by a line feed; with the trailing byte 0x0A when asked.
QByteArray Utf16File(const QStringList& lines, bool trailingByte = true);
// Windows-1251 lines, each ended by a line feed.
QByteArray AnsiFile(const QStringList& lines);
// The lines of a written file (the trailing byte dropped).
QStringList FileLines(const QByteArray& bytes);
// The first line in which two written files differ ("" when they are equal).
std::string FirstDifference(const QByteArray& a, const QByteArray& b);
// True when the lines hold run as consecutive lines.
bool HasRun(const QStringList& lines, const QStringList& run);

// A small BMP file of w x h pixels, with one extra byte when odd is set.
QByteArray SampleBmp(int w, int h, bool odd);

// The rectangle 400 x 300: corners (0,0), (0,300), (400,300), (400,0), five lines,
// built; as the program writes it.
QStringList MinimalRectangleLines();

// A catalogue of two textures with their colours.
struct SampleCatalogue {
  CMaterialArray Materials;
  ProjectCatalogue View;
  SampleCatalogue();
};

// A document as the program keeps it: holders as the order card sets them,
// Cyrillic texts, every kind of shape, lamps in groups of 3 and 2, logos.
struct GeneratedOptions {
  bool Built = true;
  bool OddLogos = false;
  bool TextureInCatalogue = true;
  bool TypedColor = false;
};
std::unique_ptr<CeilingDocument> GeneratedDocument(const GeneratedOptions& options);

// The program's reading settings for the tests.
ProjectFileSettings TestSettings();

// The rectangle in user-seam mode with two film sheets over it: one of two pieces,
// one of eleven records, whose two-digit 8-bit count leaves everything after it at
// odd byte offsets. As the program writes it.
QByteArray UserSheetsFile();

// The sample files of the tests (current and 8-bit), for the robustness checks; the
// 8-bit one is the last.
std::vector<QByteArray> SampleFiles();

}  // namespace quodrel::test
