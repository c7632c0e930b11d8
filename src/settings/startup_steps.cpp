/*
 * Start-up helpers that need no widget. They compose the version text, read the two folder values
 * from the registry and choose each folder with its fall-back. They also load the settings and the
 * prices from one deciphered Settings.ini.
 */
#include "settings/startup_steps.h"

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "settings/program_settings_file.h"
#include "settings/settings_cipher_store.h"

namespace quodrel {

std::string MakeProgVersionText(const std::string& version, const std::string& build) {
  // E.g. version "1" and build "22" give "3.1.22".
  return "3." + version + "." + build;
}

InstallPaths ReadInstallPaths(const Registry& registry) {
  InstallPaths paths;
  paths.PathFactura = registry.ReadString(QString::fromLatin1(kPathFacturaValue));
  paths.PathSettings = registry.ReadString(QString::fromLatin1(kPathSettingsValue));
  return paths;
}

QString ResolveSettingsDir(const InstallPaths& paths, const QString& userConfigDir) {
  return paths.PathSettings.isEmpty() ? userConfigDir : paths.PathSettings;
}

QString ResolveFacturaDir(const InstallPaths& paths, const QString& perUserDir) {
  return paths.PathFactura.isEmpty() ? perUserDir : paths.PathFactura;
}

SettingsDamage LoadProgramSettings(SettingsIniStore& store, SettingsSet& set) {
  SettingsDamage damage;
  const IniFile ini = LoadSettings(store, set.TempDir, set.Program, set.Identity, &damage);
  // The price list reads the same deciphered profile, so LoadSettings must run first.
  set.CalcPriceProizv.LoadFromIni(ini);
  // When nothing was damaged, Path is empty, so any earlier name is cleared.
  set.DamagedSettingsFile = damage.Path;
  return damage;
}

}  // namespace quodrel
