// libFuzzer target: the settings files. The input, taken as an INI text, is read
// as a profile; enciphered it must decipher to itself, and as Settings.ini of a
// settings folder it is loaded as at start-up (options, executor and dealer with
// their logos) and saved back as the settings dialog does. Taken as ciphertext it
// is deciphered and judged. As registry.ini its values are read and one written.

#include <QDir>

#include "fuzz_support.h"
#include "platform/registry.h"
#include "settings/identity_settings.h"
#include "settings/program_settings_file.h"
#include "settings/settings_cipher_store.h"
#include "settings/startup_steps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quodrel;
  fuzz::KeepPicturesSmall();
  const QByteArray bytes = fuzz::Bytes(data, size);
  const QString pass = QString::fromLatin1(kDefaultSettingsPassPhrase);

  const IniFile profile = IniFile::FromBytes(bytes);
  (void)profile.ToBytes();
  UserSettings user;
  user.ReadFrom(profile);

  const std::optional<QByteArray> cipher = EncryptRijndael(bytes, pass);
  if (!cipher || cipher->size() != bytes.size() || DecryptRijndael(*cipher, pass) != bytes) std::abort();
  if (const std::optional<QByteArray> plain = DecryptRijndael(bytes, pass)) (void)IsIniText(*plain);

  const QString dir = fuzz::ScratchDir();
  fuzz::PutScratchFile(QString::fromLatin1(kSettingsFileName), *cipher);
  QDir(dir).mkpath(QStringLiteral("cache"));
  SettingsIniStore store(dir, dir);
  ProgramSettings settings;
  IdentitySettings identity;
  LoadSettings(store, QDir(dir).filePath(QStringLiteral("cache")), settings, identity);
  SaveSettings(store, settings, user, {});

  const Registry registry(fuzz::PutScratchFile(QStringLiteral("registry.ini"), bytes));
  (void)ReadInstallPaths(registry);
  (void)SettingsPassPhrase(registry);
  Registry written(registry.FileName());
  if (written.WriteString(QString::fromLatin1(kPathFacturaValue), QString::fromUtf8(bytes.left(64))))
    (void)Registry(registry.FileName()).ReadString(QString::fromLatin1(kPathFacturaValue));
  return 0;
}
