/*
 * Reads the executor and dealer sections of the settings file and then their logos. ReadFrom fills
 * the texts, the logo flags and the stored fingerprints. LoadIdentity then hands each fingerprint
 * to a LogoCache, so a matching cache file is loaded instead of the chunks. Each logo whose flag
 * is false is cleared.
 */
#include "settings/identity_settings.h"

#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "settings/identity_logo_cache.h"

namespace quodrel {

namespace {

IdentityTexts ReadTexts(const IniFile& ini, const QString& section) {
  IdentityTexts t;
  t.FullName = ini.ReadString(section, QStringLiteral("FullName"), QString());
  t.PrintName = ini.ReadString(section, QStringLiteral("PrintName"), QString());
  t.Adress = ini.ReadString(section, QStringLiteral("Adress"), QString());
  t.Tel = ini.ReadString(section, QStringLiteral("Tel"), QString());
  return t;
}

std::string ReadHash(const IniFile& ini, const QString& key) {
  // A missing key reads as an empty string, which makes the logo cache skip its file and decode
  // the chunks instead.
  return ToCp1251(ini.ReadString(QString::fromLatin1(kHashLogoSection), key, QString()));
}

}  // namespace

void IdentitySettings::ReadFrom(const IniFile& ini) {
  IspolnHash = ReadHash(ini, QString::fromLatin1(kIspolnLogo.hashKey));
  DialerHash = ReadHash(ini, QString::fromLatin1(kDialerLogo.hashKey));
  IspolnitelTexts = ReadTexts(ini, QStringLiteral("Ispolnitel"));
  IspolnitelEmptyLogo = ini.ReadBool(QStringLiteral("Ispolnitel"), QStringLiteral("EmptyLogo"), true);
  DialerTexts = ReadTexts(ini, QStringLiteral("Dialer"));
  // The dealer's flag is read under the key EmtyLogo and the executor's under EmptyLogo. Both
  // default to true, meaning a logo is loaded.
  DialerEmptyLogo = ini.ReadBool(QStringLiteral("Dialer"), QStringLiteral("EmtyLogo"), true);
}

void LoadIdentity(const IniFile& ini, IdentitySettings& identity, SettingsIniStore& store, const QString& cacheDir) {
  identity.ReadFrom(ini);
  // The cache is built anew for each call. Through store, a rebuild writes its new fingerprint to
  // the settings file, but IspolnHash and DialerHash keep the values read above.
  const LogoCache cache{&store, cacheDir};
  // A false flag drops any image left over from an earlier load, so a stale logo is never printed.
  if (identity.IspolnitelEmptyLogo)
    cache.LoadLogoFromIni(ini, kIspolnLogo, identity.IspolnHash, &identity.IspolnitelLogo);
  else
    identity.IspolnitelLogo = QImage();
  if (identity.DialerEmptyLogo)
    cache.LoadLogoFromIni(ini, kDialerLogo, identity.DialerHash, &identity.DialerLogo);
  else
    identity.DialerLogo = QImage();
}

}  // namespace quodrel
