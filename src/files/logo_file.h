#pragma once
// A logo picture chosen as a file, as the project file keeps it: the bytes of a
// BMP file.

#include <QByteArray>
#include <QString>
#include <optional>

namespace quodrel {

// The picture file at path as BMP bytes: a BMP file as it is, a picture of another
// format the program can read converted to BMP; nothing when the file cannot be
// read, holds no picture or one beyond a logo's budget.
std::optional<QByteArray> LogoBmpFromFile(const QString& path);

}  // namespace quodrel
