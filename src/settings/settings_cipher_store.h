#pragma once
// The enciphered program settings file Settings.ini. It is never edited in place
// and never deciphered to disk: every reader and every writer deciphers the file
// afresh into memory; a writer enciphers its copy back over the file atomically (a
// new file, then a rename), so a failed write leaves the previous file whole.

#include <QString>

#include "platform/ini_file.h"
#include "settings/settings_cipher.h"

namespace quodrel {

class Registry;

inline constexpr char kSettingsFileName[] = "Settings.ini";
// The registry value that holds the pass phrase of the settings file.
inline constexpr char kSettingsPassPhraseValue[] = "SettingsPassPhrase";

// The pass phrase stored in the registry, or the program's own when none is stored.
QString SettingsPassPhrase(const Registry& registry);

// Whether deciphered bytes are INI text: empty, or lines of sections, keys with
// values, comments and blanks, without control characters other than tab and
// line ends (UTF-16LE with a byte-order mark or 8-bit).
bool IsIniText(const QByteArray& plain);

// What was taken from a settings file that deciphers to something that is not all
// INI text (damage, another pass phrase).
struct SettingsDamage {
  QString Path;         // the file; empty when nothing was damaged
  int Lines = 0;        // lines of its deciphered text
  int LinesRead = 0;    // of them, the INI lines taken
  int ValuesTaken = 0;  // keys with their values among those
  bool Damaged() const { return !Path.isEmpty(); }
};

// The lines of deciphered bytes that are INI text, in the bytes' encoding; the
// others are left out. *damage (when given) counts them; its Path is not set.
QByteArray ReadableIniLines(const QByteArray& plain, SettingsDamage* damage = nullptr);

class SettingsIniStore {
 public:
  // settingsDir: the settings folder (from the registry); exeDir: the program folder.
  SettingsIniStore(QString settingsDir, QString exeDir,
                   QString passPhrase = QString::fromLatin1(kDefaultSettingsPassPhrase));

  const QString& SettingsDir() const { return settingsDir_; }
  void SetSettingsDir(const QString& dir) { settingsDir_ = dir; }
  const QString& ExeDir() const { return exeDir_; }
  const QString& PassPhrase() const { return passPhrase_; }
  QString SettingsFilePath() const;

  // Deciphers the Settings.ini of the settings folder; when that cannot be read,
  // the one shipped beside the program, as a whole. The settings folder stays what
  // it is: writers encipher into it, never beside the program. When neither can be
  // read the profile is empty: readers find every default, writers start afresh.
  // The profile's file name is the settings folder's Settings.ini.
  // A file that deciphers to something that is not all INI text gives its INI
  // lines only; when it is the settings folder's, *damage (when given) says so.
  IniFile DecryptSettingsIni(SettingsDamage* damage = nullptr) const;

  // What reading the Settings.ini of one folder found.
  enum class FolderFile { Missing, Read, NotIniText, CannotRead };
  // Deciphers dir's Settings.ini into *ini without any fall-back. NotIniText: the
  // file deciphers to something that is not all INI text (another pass phrase,
  // damage); *ini then holds its INI lines. CannotRead: the file is there but
  // cannot be read (no right to, a disk error).
  FolderFile ReadFolder(const QString& dir, IniFile* ini) const;

  // Enciphers ini over the Settings.ini of the settings folder. False with a reason
  // when it cannot be written; the previous file then stays as it was.
  bool EncryptSettingsIni(const IniFile& ini, QString* error = nullptr) const;

 private:
  bool TryDecrypt(const QString& dir, IniFile* ini, SettingsDamage* damage) const;

  QString settingsDir_;
  QString exeDir_;
  QString passPhrase_;
};

}  // namespace quodrel
