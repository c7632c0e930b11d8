#include "settings/options_save.h"

#include <QDir>

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "settings/program_settings.h"
#include "settings/settings_cipher_store.h"
#include "settings/user_settings.h"

namespace quodrel {

OptionsFileResult SaveOptionsFile(SettingsIniStore& store, const QString& newDir, const ProgramSettings& settings,
                                  const UserSettings& user, const std::function<void(IniFile&)>& writePrices) {
  OptionsFileResult result;
  result.Path = JoinPath(newDir, QString::fromLatin1(kSettingsFileName));

  // The copy to write into: the chosen folder's file, else the one in force.
  IniFile ini;
  bool found = false;
  for (const QString& dir : {newDir, store.SettingsDir(), store.ExeDir()}) {
    const auto state = store.ReadFolder(dir, &ini);
    if (state == SettingsIniStore::FolderFile::Missing) continue;
    if (state == SettingsIniStore::FolderFile::NotIniText && dir == newDir) {
      result.outcome = OptionsFileResult::NotIniText;
      return result;
    }
    found = state == SettingsIniStore::FolderFile::Read;
    break;
  }
  if (!found) ini = IniFile();

  settings.WriteTo(ini, user);
  if (writePrices) writePrices(ini);

  SettingsIniStore target(newDir, store.ExeDir(), store.PassPhrase());
  if (!target.EncryptSettingsIni(ini, &result.Reason)) {
    result.outcome = OptionsFileResult::WriteFailed;
    return result;
  }
  store.SetSettingsDir(newDir);
  return result;
}

}  // namespace quodrel
