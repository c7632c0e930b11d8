/*
 * Reads and writes the enciphered Settings.ini through DecryptRijndael and EncryptRijndael, and
 * zero-fills each plaintext buffer once it has been parsed or enciphered. Text that is not wholly
 * INI is salvaged line by line through IsIniText and ReadableIniLines. DecryptSettingsIni tries
 * the settings folder, then the program folder; ReadFolder reads one folder and reports what it
 * found.
 */
#include "settings/settings_cipher_store.h"

#include <QFile>

#include "platform/byte_stream.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/text_codec.h"

namespace quodrel {

QString SettingsPassPhrase(const Registry& registry) {
  return registry.ReadString(QString::fromLatin1(kSettingsPassPhraseValue),
                             QString::fromLatin1(kDefaultSettingsPassPhrase));
}

SettingsIniStore::SettingsIniStore(QString settingsDir, QString exeDir, QString passPhrase)
    : settingsDir_(std::move(settingsDir)), exeDir_(std::move(exeDir)), passPhrase_(std::move(passPhrase)) {}

QString SettingsIniStore::SettingsFilePath() const {
  return JoinPath(settingsDir_, QString::fromLatin1(kSettingsFileName));
}

bool SettingsIniStore::TryDecrypt(const QString& dir, IniFile* ini, SettingsDamage* damage) const {
  const QString path = JoinPath(dir, QString::fromLatin1(kSettingsFileName));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray cipher = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  std::optional<QByteArray> plain = DecryptRijndael(cipher, passPhrase_);
  // DecryptRijndael fails only when the cipher library does. A wrong pass phrase still gives
  // bytes, and IsIniText judges them below.
  if (!plain) return false;
  if (IsIniText(*plain)) {
    *ini = IniFile::FromBytes(*plain);
  } else {
    SettingsDamage found;
    QByteArray readable = ReadableIniLines(*plain, &found);
    *ini = IniFile::FromBytes(readable);
    readable.fill('\0');
    found.Path = path;
    // Damage is reported only for the settings folder's own file. A damaged file still counts as
    // read, so the program folder's copy does not replace it.
    if (damage && dir == settingsDir_) *damage = found;
  }
  plain->fill('\0');
  return true;
}

namespace {

// UTF-16LE with a byte-order mark, else 8-bit.
bool IsWide(const QByteArray& plain) {
  return plain.size() >= 2 && static_cast<unsigned char>(plain[0]) == 0xFF &&
         static_cast<unsigned char>(plain[1]) == 0xFE;
}

QString TextOf(const QByteArray& plain) { return IsWide(plain) ? FromUtf16Le(plain.mid(2)) : FromCp1251(plain); }

// One line without its line feed: a section, a key with its value, a comment or a
// blank, without control characters other than tab and carriage return.
bool IsIniLine(QStringView line) {
  for (QChar c : line)
    if (c.unicode() < 0x20 && c != u'\t' && c != u'\r') return false;
  const QStringView t = line.trimmed();
  if (t.isEmpty() || t.startsWith(u';') || t.contains(u'=')) return true;
  // A section needs a closing bracket: "[Main]" passes, but "[Main" and "garbage" do not.
  return t.startsWith(u'[') && t.contains(u']');
}

bool IsEntryLine(QStringView line) {
  const QStringView t = line.trimmed();
  // Only key lines count as values; a comment or section header that contains '=' does not.
  return !t.startsWith(u';') && !(t.startsWith(u'[') && t.contains(u']')) && t.contains(u'=');
}

}  // namespace

bool IsIniText(const QByteArray& plain) {
  // An odd byte count cannot be whole UTF-16 units.
  if (IsWide(plain) && plain.size() % 2 != 0) return false;
  const QString text = TextOf(plain);
  for (QStringView line : QStringView(text).split(u'\n'))
    if (!IsIniLine(line)) return false;
  return true;
}

QByteArray ReadableIniLines(const QByteArray& plain, SettingsDamage* damage) {
  const QString text = TextOf(plain);
  const QList<QStringView> parts = QStringView(text).split(u'\n');
  SettingsDamage counted;
  QString kept;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const bool fed = i + 1 < parts.size();
    if (!fed && parts[i].isEmpty()) break;  // after the last line feed
    ++counted.Lines;
    if (!IsIniLine(parts[i])) continue;
    ++counted.LinesRead;
    if (IsEntryLine(parts[i])) ++counted.ValuesTaken;
    kept += parts[i];
    // A rejected line's feed is dropped with it, and the last line gets a feed only if it had one.
    if (fed) kept += u'\n';
  }
  if (damage) *damage = counted;
  // The kept lines go back into the input's encoding, with the byte-order mark restored for
  // UTF-16LE.
  if (IsWide(plain)) return QByteArray("\xFF\xFE", 2) + ToUtf16Le(kept);
  const std::string bytes = ToCp1251(kept);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

SettingsIniStore::FolderFile SettingsIniStore::ReadFolder(const QString& dir, IniFile* ini) const {
  QFile file(JoinPath(dir, QString::fromLatin1(kSettingsFileName)));
  // Checked before opening, so a missing file is told apart from one that cannot be read.
  if (!file.exists()) return FolderFile::Missing;
  if (!file.open(QIODevice::ReadOnly)) return FolderFile::CannotRead;
  const QByteArray cipher = file.readAll();
  if (file.error() != QFileDevice::NoError) return FolderFile::CannotRead;
  std::optional<QByteArray> plain = DecryptRijndael(cipher, passPhrase_);
  if (!plain) return FolderFile::CannotRead;
  const bool whole = IsIniText(*plain);
  if (whole) {
    *ini = IniFile::FromBytes(*plain);
  } else {
    QByteArray readable = ReadableIniLines(*plain);
    *ini = IniFile::FromBytes(readable);
    readable.fill('\0');
  }
  plain->fill('\0');
  // Unlike DecryptSettingsIni, the profile names the file actually read in dir.
  ini->SetFileName(file.fileName());
  return whole ? FolderFile::Read : FolderFile::NotIniText;
}

IniFile SettingsIniStore::DecryptSettingsIni(SettingsDamage* damage) const {
  IniFile ini;
  if (!TryDecrypt(settingsDir_, &ini, damage)) TryDecrypt(exeDir_, &ini, damage);
  // Set even when the program folder's copy was read, so the profile names the settings folder's
  // file, where writers put it.
  ini.SetFileName(SettingsFilePath());
  return ini;
}

bool SettingsIniStore::EncryptSettingsIni(const IniFile& ini, QString* error) const {
  QByteArray plain = ini.ToBytes();
  const std::optional<QByteArray> cipher = EncryptRijndael(plain, passPhrase_);
  // The plaintext is wiped before the result is checked, so no failure path leaves it behind.
  plain.fill('\0');
  if (!cipher) {
    if (error) *error = QStringLiteral("The settings could not be enciphered.");
    return false;
  }
  return SaveFileAtomically(SettingsFilePath(), *cipher, error);
}

}  // namespace quodrel
