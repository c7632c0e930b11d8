#pragma once
// The SarosDesigner2 import: a "*.sd2" text file whose items sit at fixed line
// positions: the order number, the client, the corner coordinates, the measured
// lines between corners and the film. The contour is constructed from the lines.

#include <QByteArray>
#include <QStringList>

#include "files/project_file.h"

namespace quodrel {

// The lines of a text file as the string-list loader gives them: a byte-order
// mark chooses UTF-8 or UTF-16, otherwise the bytes are Windows-1251; CR LF, LF
// and CR end lines, and a line end at the end of the file adds no empty line.
QStringList LoadTextLines(const QByteArray& bytes);

// A new document from the file's bytes; a damaged file is a failure result.
ProjectReadResult ImportSd2File(const QByteArray& bytes, const ProjectFileSettings& settings);

}  // namespace quodrel
