/*
 * Helpers for settings files in tests. WriteEnciphered enciphers plain bytes with the default
 * settings pass phrase and writes them to a file. ReadEnciphered reads a file back, deciphers it
 * and parses the result as an ini file.
 */
#pragma once
// Writing and reading enciphered settings files in tests.

#include <QFile>
#include <QString>

#include "platform/ini_file.h"
#include "settings/settings_cipher.h"

namespace quodrel::test {

// A file that cannot be opened reads as empty bytes rather than failing here.
inline QByteArray ReadAllBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteEnciphered(const QString& path, const QByteArray& plain) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly))
    f.write(EncryptRijndael(plain, QString::fromLatin1(kDefaultSettingsPassPhrase)).value());
}

inline IniFile ReadEnciphered(const QString& path) {
  return IniFile::FromBytes(
      DecryptRijndael(ReadAllBytes(path), QString::fromLatin1(kDefaultSettingsPassPhrase)).value());
}

}  // namespace quodrel::test
