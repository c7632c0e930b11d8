#pragma once
// The start-up steps of the main window that need no widget: the program's
// version, the installation folders, the print templates, the price list and the
// settings read at start-up. The window runs them in its fixed order.

#include <QString>
#include <array>
#include <string>

#include "settings/price_list.h"
#include "settings/identity_settings.h"
#include "settings/program_settings.h"
#include "settings/settings_cipher_store.h"
#include "settings/user_settings.h"

namespace quodrel {

class Registry;

// The registry values that name the two installation folders.
inline constexpr char kPathFacturaValue[] = "PathFactura";
inline constexpr char kPathSettingsValue[] = "PathSettings";

// "3." + version + "." + build: the version printed in the sheet footers.
std::string MakeProgVersionText(const std::string& version, const std::string& build);

// The two folder values of the registry; a value that is not stored stays empty.
struct InstallPaths {
  QString PathFactura;
  QString PathSettings;
};
InstallPaths ReadInstallPaths(const Registry& registry);

// The settings folder: the stored one, else the user's own configuration folder
// (what a user saves never lands beside the program; a Settings.ini there is only
// read while the user has none, see SettingsIniStore).
QString ResolveSettingsDir(const InstallPaths& paths, const QString& userConfigDir);
// The catalogue folder: the stored one, else the per-user data folder (the
// catalogue is edited by its user, and the program folder may not be writable).
QString ResolveFacturaDir(const InstallPaths& paths, const QString& perUserDir);

// Everything the main window reads at start-up besides the document and the
// catalogue: folders, the per-user settings, the program settings, the executor
// and dealer and the price list.
struct SettingsSet {
  std::string ProgVersion = kProgVersion;
  std::string ProgBuild = kProgBuild;
  std::string ProgVersionText;  // set by the start-up, see MakeProgVersionText

  QString ExeDir;       // the program's data folder
  QString TempDir;      // the per-user data folder (per-user settings, recent files, logo caches)
  QString SettingsDir;  // folder of Settings.ini (where it is written)
  QString FacturaDir;   // folder of the textures catalogue
  // The damaged Settings.ini the start told of, until the settings dialog replaces it.
  QString DamagedSettingsFile;

  UserSettings User;
  ProgramSettings Program;
  IdentitySettings Identity;
  CCalcPriceProizvArray CalcPriceProizv;
  QStringList CommentClient;
  QStringList CommentProizv;
};

// Reads the enciphered settings into set.Program and set.Identity and the prices
// into set.CalcPriceProizv (whose three entries must exist). Without a settings
// file every value keeps its default. Returns what was taken from a damaged
// settings file (see SettingsIniStore::DecryptSettingsIni), whose name goes into
// set.DamagedSettingsFile.
SettingsDamage LoadProgramSettings(SettingsIniStore& store, SettingsSet& set);

}  // namespace quodrel
