#include "settings/settings_cipher_store.h"

#include <QFile>

#include "platform/byte_stream.h"
#include "platform/folders.h"
#include "platform/registry.h"

namespace quodrel {

QString SettingsPassPhrase(const Registry& registry) {
  return registry.ReadString(QString::fromLatin1(kSettingsPassPhraseValue), QString::fromLatin1(kDefaultSettingsPassPhrase));
}

SettingsIniStore::SettingsIniStore(QString settingsDir, QString exeDir, QString passPhrase)
    : settingsDir_(std::move(settingsDir)), exeDir_(std::move(exeDir)), passPhrase_(std::move(passPhrase)) {}

QString SettingsIniStore::SettingsFilePath() const { return JoinPath(settingsDir_, QString::fromLatin1(kSettingsFileName)); }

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
  ini->SetFileName(path);
  return true;
}

IniFile SettingsIniStore::DecryptSettingsIni() {
  IniFile ini;
  if (TryDecrypt(settingsDir_, &ini)) return ini;
  if (TryDecrypt(exeDir_, &ini)) {
    settingsDir_ = exeDir_;
    return ini;
  }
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
