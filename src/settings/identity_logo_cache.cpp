#include "settings/identity_logo_cache.h"

#include <QFile>
#include <utility>

#include "platform/byte_stream.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/picture_decoder.h"
#include "settings/identity_logo.h"
#include "settings/settings_cipher.h"
#include "settings/settings_cipher_store.h"

namespace quodrel {

namespace {

// Loads the cache file into target when its fingerprint matches.
bool LoadValidCache(const QString& path, const std::string& storedHash, QImage* target) {
  if (storedHash.empty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || Sha1Hex(bytes) != storedHash) return false;
  DecodedPicture logo = DecodePicture(bytes, PictureKind::Logo, "bmp");
  if (!logo.Ok()) return false;
  *target = std::move(logo.Image);
  return true;
}

}  // namespace

QString LogoCache::CachePath(const LogoSlot& slot) const { return JoinPath(dir, QString::fromLatin1(slot.cacheFile)); }

void LogoCache::LoadLogoFromIni(const IniFile& ini, const LogoSlot& slot, const std::string& storedHash,
                                QImage* target) const {
  const QString cachePath = CachePath(slot);
  if (LoadValidCache(cachePath, storedHash, target)) return;
  const QString section = QString::fromLatin1(slot.section);
  if (ini.ReadInteger(section, QStringLiteral("Count"), 0) <= 0) return;
  const QByteArray bmp = ReadLogoChunks(ini, section);
  DecodedPicture logo = DecodePicture(bmp, PictureKind::Logo, "bmp");
  *target = std::move(logo.Image);
  if (!logo.Ok()) return;
  if (!SaveFileAtomically(cachePath, bmp) || !store) return;
  // The new fingerprint goes into a freshly deciphered copy; the caller's copy is
  // never written back, and the fingerprint read at start-up stays as it was. A
  // damaged settings file is not written here: the settings dialog replaces it,
  // keeping it aside.
  SettingsDamage damage;
  IniFile fresh = store->DecryptSettingsIni(&damage);
  if (damage.Damaged()) return;
  fresh.WriteString(QString::fromLatin1(kHashLogoSection), QString::fromLatin1(slot.hashKey),
                    QString::fromLatin1(Sha1Hex(bmp)));
  store->EncryptSettingsIni(fresh);
}

}  // namespace quodrel
