#include "settings/identity_logo.h"

#include <map>

#include "platform/ini_file.h"

namespace quodrel {

namespace {
const QString kCount = QStringLiteral("Count");
const QString kPic = QStringLiteral("Pic");

// The chunk number a key names ("Pic" and a number in plain decimal), or -1.
long long ChunkNumber(const QString& key) {
  if (!key.startsWith(kPic, Qt::CaseInsensitive)) return -1;
  const QString digits = key.mid(kPic.size());
  bool ok = false;
  const long long n = digits.toLongLong(&ok);
  return ok && n >= 0 && QString::number(n) == digits ? n : -1;
}
}  // namespace

int LogoChunkCount(qsizetype length) { return static_cast<int>(length / kLogoChunkBytes + 1); }

void WriteLogoChunks(IniFile& ini, const QString& section, const QByteArray& bmp) {
  ini.EraseSection(section);
  const int count = LogoChunkCount(bmp.size());
  ini.WriteInteger(section, kCount, count);
  for (int i = 0; i < count; ++i)
    ini.WriteBinary(section, kPic + QString::number(i),
                    bmp.mid(static_cast<qsizetype>(i) * kLogoChunkBytes, kLogoChunkBytes));
}

QByteArray ReadLogoChunks(const IniFile& ini, const QString& section) {
  const int count = ini.ReadInteger(section, kCount, 0);
  if (count <= 0) return {};
  // Only the chunks present can add bytes, so a huge Count costs nothing; each
  // number is read once, in order, as a lookup of "Pic" and the number would.
  std::map<long long, QString> chunks;
  for (const QString& key : ini.Keys(section)) {
    const long long n = ChunkNumber(key);
    if (n >= 0 && n < count) chunks.emplace(n, kPic + QString::number(n));
  }
  QByteArray bytes;
  for (const auto& [n, key] : chunks) bytes.append(ini.ReadBinary(section, key));
  return bytes;
}

}  // namespace quodrel
