#pragma once
// Logo pictures kept in a settings section as BMP bytes cut into chunks: Count,
// then Pic0, Pic1, ... each holding 1,023 bytes as upper-case hexadecimal text
// (2,046 characters, within the 2,047 a value may hold); the last chunk holds the
// remaining 0 to 1,022 bytes.

#include <QByteArray>
#include <QString>

namespace quodrel {

class IniFile;

inline constexpr int kLogoChunkBytes = 1023;

// The number of chunks a picture of length bytes is stored in.
int LogoChunkCount(qsizetype length);

// Replaces the section with the chunks of bmp.
void WriteLogoChunks(IniFile& ini, const QString& section, const QByteArray& bmp);

// Joins the chunks Pic0 .. Pic(Count - 1) in order; a missing chunk adds nothing.
// Empty when Count is missing or not positive.
QByteArray ReadLogoChunks(const IniFile& ini, const QString& section);

}  // namespace quodrel
