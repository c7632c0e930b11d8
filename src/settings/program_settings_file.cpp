/*
 * Both functions work through SettingsIniStore's in-memory copy of Settings.ini. Loading deciphers
 * it and fills the options and the identity. Saving deciphers the file again, lays the options and
 * prices over it and enciphers it back.
 */
#include "settings/program_settings_file.h"

#include "settings/identity_settings.h"
#include "settings/program_settings.h"
#include "settings/settings_cipher_store.h"
#include "settings/user_settings.h"

namespace quodrel {

IniFile LoadSettings(SettingsIniStore& store, const QString& cacheDir, ProgramSettings& settings,
                     IdentitySettings& identity, SettingsDamage* damage) {
  IniFile ini = store.DecryptSettingsIni(damage);
  settings.ReadFrom(ini);
  LoadIdentity(ini, identity, store, cacheDir);
  return ini;
}

bool SaveSettings(SettingsIniStore& store, const ProgramSettings& settings, const UserSettings& user,
                  const std::function<void(IniFile&)>& writePrices, QString* error) {
  // Deciphered again here so that sections the options and prices do not write keep the file's
  // current content.
  IniFile ini = store.DecryptSettingsIni();
  settings.WriteTo(ini, user);
  if (writePrices) writePrices(ini);
  return store.EncryptSettingsIni(ini, error);
}

}  // namespace quodrel
