/*
 * Writes the dialog's settings into the Settings.ini of a chosen folder. It starts from an
 * existing copy (the chosen folder's, else the one in force, else the program folder's) so that
 * sections the dialog does not write survive. It then overlays the options and the prices, keeps a
 * damaged target aside and enciphers the result into newDir. Only after that succeeds does the
 * store move to newDir.
 */
#include "settings/options_save.h"

#include <QDir>
#include <QFile>

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "settings/program_settings.h"
#include "settings/set_aside.h"
#include "settings/settings_cipher_store.h"
#include "settings/user_settings.h"

namespace quodrel {

OptionsFileResult SaveOptionsFile(SettingsIniStore& store, const QString& newDir, const ProgramSettings& settings,
                                  const UserSettings& user, const std::function<void(IniFile&)>& writePrices) {
  OptionsFileResult result;
  result.Path = JoinPath(newDir, QString::fromLatin1(kSettingsFileName));

  // The copy to write into: the chosen folder's file, else the one in force. What
  // can be read of a damaged file is taken.
  IniFile ini;
  bool found = false;
  bool damagedTarget = false;
  using FolderFile = SettingsIniStore::FolderFile;
  // The first folder whose file is not Missing ends the search; an unreadable file outside newDir
  // leaves found false, so the copy is emptied below.
  for (const QString& dir : {newDir, store.SettingsDir(), store.ExeDir()}) {
    const FolderFile state = store.ReadFolder(dir, &ini);
    if (state == FolderFile::Missing) continue;
    if (state == FolderFile::CannotRead && dir == newDir) {
      result.outcome = OptionsFileResult::CannotRead;
      return result;
    }
    // Only a NotIniText file in newDir itself is set aside, since only that file gets overwritten.
    damagedTarget = state == FolderFile::NotIniText && dir == newDir;
    found = state != FolderFile::CannotRead;
    break;
  }
  if (!found) ini = IniFile();

  settings.WriteTo(ini, user);
  if (writePrices) writePrices(ini);

  if (damagedTarget) {
    result.SetAsideAs = SetAsideName(result.Path);
    // The copy is made before enciphering so the damaged original survives the overwrite; if
    // copying fails, nothing is written.
    if (!QFile::copy(result.Path, result.SetAsideAs)) {
      result.outcome = OptionsFileResult::WriteFailed;
      result.Reason = QStringLiteral("The damaged file could not be kept as %1.").arg(result.SetAsideAs);
      result.SetAsideAs.clear();
      return result;
    }
  }
  // A separate store for newDir with the same program folder and pass phrase, so store keeps its
  // own folder when writing fails.
  SettingsIniStore target(newDir, store.ExeDir(), store.PassPhrase());
  if (!target.EncryptSettingsIni(ini, &result.Reason)) {
    // The damaged file is still in place, whole: its copy goes.
    if (!result.SetAsideAs.isEmpty()) QFile::remove(result.SetAsideAs);
    result.SetAsideAs.clear();
    result.outcome = OptionsFileResult::WriteFailed;
    return result;
  }
  store.SetSettingsDir(newDir);
  return result;
}

}  // namespace quodrel
