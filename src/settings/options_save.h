#pragma once
// Writing the settings dialog's options into Settings.ini.
//
// The file goes into the chosen settings folder. When that folder holds no
// Settings.ini yet, the sections the dialog does not write (the executor and
// dealer, their logos, the site) come from the file in force (the former folder,
// else the one beside the program). A file there that does not decipher to INI
// text all through (damage, another pass phrase) is kept beside the new one under
// its set-aside name; the new file holds what could be read of it and the
// dialog's values. A file that cannot be read at all is never written over.

#include <QString>
#include <functional>

namespace quodrel {

class IniFile;
class SettingsIniStore;
struct ProgramSettings;
struct UserSettings;

struct OptionsFileResult {
  enum Outcome { Written, CannotRead, WriteFailed } outcome = Written;
  QString Path;        // the Settings.ini concerned
  QString Reason;      // WriteFailed: what went wrong
  QString SetAsideAs;  // Written: where the file it replaced was kept, when it was damaged
  bool Ok() const { return outcome == Written; }
};

// store: the settings folder in force, the program folder and the pass phrase.
// On success the store's settings folder becomes newDir; otherwise it stays.
OptionsFileResult SaveOptionsFile(SettingsIniStore& store, const QString& newDir, const ProgramSettings& settings,
                                  const UserSettings& user, const std::function<void(IniFile&)>& writePrices);

}  // namespace quodrel
