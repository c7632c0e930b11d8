/*
 * Reads and writes named strings under the one fixed section of a single INI file. Each call opens
 * the file afresh, so nothing is cached between calls and a write is saved at once.
 */
#include "platform/registry.h"

#include "platform/folders.h"
#include "platform/ini_file.h"

namespace quodrel {

Registry::Registry() : fileName_(JoinPath(ConfigDir(), QStringLiteral("registry.ini"))) {}

Registry::Registry(const QString& fileName) : fileName_(fileName) {}

bool Registry::ValueExists(const QString& name) const {
  return IniFile(fileName_).ValueExists(QString::fromLatin1(kSection), name);
}

QString Registry::ReadString(const QString& name, const QString& fallback) const {
  return IniFile(fileName_).ReadString(QString::fromLatin1(kSection), name, fallback);
}

bool Registry::WriteString(const QString& name, const QString& value) {
  IniFile ini(fileName_);
  ini.WriteString(QString::fromLatin1(kSection), name, value);
  return ini.Save();
}

}  // namespace quodrel
