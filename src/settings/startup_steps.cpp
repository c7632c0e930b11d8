#include "settings/startup_steps.h"

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "settings/program_settings_file.h"

namespace quodrel {

std::string MakeProgVersionText(const std::string& version, const std::string& build) {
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

void LoadProgramSettings(SettingsIniStore& store, SettingsSet& set) {
  const IniFile ini = LoadSettings(store, set.TempDir, set.Program, set.Identity);
  set.CalcPriceProizv.LoadFromIni(ini);
}

}  // namespace quodrel
