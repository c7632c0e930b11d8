#include "settings/settings_cipher_store.h"

#include <QFile>

#include "platform/byte_stream.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/text_codec.h"

namespace quodrel {

QString SettingsPassPhrase(const Registry& registry) {
  return registry.ReadString(QString::fromLatin1(kSettingsPassPhraseValue),
                             QString::fromLatin1(kDefaultSettingsPassPhrase));
}

SettingsIniStore::SettingsIniStore(QString settingsDir, QString exeDir, QString passPhrase)
    : settingsDir_(std::move(settingsDir)), exeDir_(std::move(exeDir)), passPhrase_(std::move(passPhrase)) {}

QString SettingsIniStore::SettingsFilePath() const {
  return JoinPath(settingsDir_, QString::fromLatin1(kSettingsFileName));
}

bool SettingsIniStore::TryDecrypt(const QString& dir, IniFile* ini) const {
  const QString path = JoinPath(dir, QString::fromLatin1(kSettingsFileName));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray cipher = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  std::optional<QByteArray> plain = DecryptRijndael(cipher, passPhrase_);
  if (!plain) return false;
  *ini = IniFile::FromBytes(*plain);
  plain->fill('\0');
  return true;
}

bool IsIniText(const QByteArray& plain) {
  const bool wide =
      plain.size() >= 2 && static_cast<unsigned char>(plain[0]) == 0xFF && static_cast<unsigned char>(plain[1]) == 0xFE;
  if (wide && plain.size() % 2 != 0) return false;
  const QString text = wide ? FromUtf16Le(plain.mid(2)) : FromCp1251(plain);
  for (QStringView line : QStringView(text).split(u'\n')) {
    for (QChar c : line)
      if (c.unicode() < 0x20 && c != u'\t' && c != u'\r') return false;
    const QStringView t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.contains(u'=')) continue;
    if (t.startsWith(u'[') && t.contains(u']')) continue;
    return false;
  }
  return true;
}

SettingsIniStore::FolderFile SettingsIniStore::ReadFolder(const QString& dir, IniFile* ini) const {
  QFile file(JoinPath(dir, QString::fromLatin1(kSettingsFileName)));
  if (!file.exists()) return FolderFile::Missing;
  if (!file.open(QIODevice::ReadOnly)) return FolderFile::NotIniText;
  const QByteArray cipher = file.readAll();
  std::optional<QByteArray> plain = DecryptRijndael(cipher, passPhrase_);
  if (!plain || file.error() != QFileDevice::NoError || !IsIniText(*plain)) {
    if (plain) plain->fill('\0');
    return FolderFile::NotIniText;
  }
  *ini = IniFile::FromBytes(*plain);
  plain->fill('\0');
  ini->SetFileName(file.fileName());
  return FolderFile::Read;
}

IniFile SettingsIniStore::DecryptSettingsIni() const {
  IniFile ini;
  if (!TryDecrypt(settingsDir_, &ini)) TryDecrypt(exeDir_, &ini);
  ini.SetFileName(SettingsFilePath());
  return ini;
}

bool SettingsIniStore::EncryptSettingsIni(const IniFile& ini, QString* error) const {
  QByteArray plain = ini.ToBytes();
  const std::optional<QByteArray> cipher = EncryptRijndael(plain, passPhrase_);
  plain.fill('\0');
  if (!cipher) {
    if (error) *error = QStringLiteral("The settings could not be enciphered.");
    return false;
  }
  return SaveFileAtomically(SettingsFilePath(), *cipher, error);
}

}  // namespace quodrel
