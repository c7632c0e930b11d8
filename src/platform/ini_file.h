#pragma once
// An INI file with the semantics of the Windows profile functions: sections and
// keys are case-insensitive, values are at most 2,047 characters, booleans are
// written "1"/"0" and any non-zero integer reads as true, integers may be written
// in "0x" hexadecimal, a value that does not parse gives the caller's default,
// binary values are upper-case hex, and content that is not understood is kept.
// It reads 8-bit Windows-1251 files and UTF-16LE files with a byte-order mark and
// writes back in the encoding it found.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace quodrel {

class IniFile {
 public:
  enum class Encoding { Cp1251, Utf16Le };
  static constexpr int kMaxValueLength = 2047;

  IniFile() = default;
  // Loads path when it exists; a missing file gives an empty profile.
  explicit IniFile(const QString& path);

  static IniFile FromBytes(const QByteArray& bytes);
  QByteArray ToBytes() const;

  const QString& FileName() const { return path_; }
  void SetFileName(const QString& path) { path_ = path; }
  Encoding GetEncoding() const { return encoding_; }
  void SetEncoding(Encoding e) { encoding_ = e; }

  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
  int ReadInteger(const QString& section, const QString& key, int fallback) const;
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;
  double ReadFloat(const QString& section, const QString& key, double fallback) const;
  QByteArray ReadBinary(const QString& section, const QString& key) const;

  void WriteString(const QString& section, const QString& key, const QString& value);
  void WriteInteger(const QString& section, const QString& key, int value);
  void WriteBool(const QString& section, const QString& key, bool value);
  void WriteFloat(const QString& section, const QString& key, double value);
  void WriteBinary(const QString& section, const QString& key, const QByteArray& value);

  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;
  QStringList Sections() const;
  QStringList Keys(const QString& section) const;
  void EraseSection(const QString& section);
  void DeleteKey(const QString& section, const QString& key);

  // Writes to FileName() (atomically). False with a reason on failure.
  bool Save(QString* error = nullptr) const;
  bool SaveAs(const QString& path, QString* error = nullptr) const;

 private:
  struct Line {
    enum Kind { Section, Entry, Other } kind = Other;
    QString text;   // the line as read (Other) or the section name / key
    QString value;  // Entry only
  };
  void Parse(const QString& text);
  // Index of the section header line, -1 when absent.
  int FindSection(const QString& section) const;
  // Index of the entry line of key inside section, -1 when absent.
  int FindEntry(const QString& section, const QString& key) const;
  // Index past the last entry of the section (where a new key goes).
  int SectionEnd(int sectionLine) const;
  const QString* RawValue(const QString& section, const QString& key) const;

  QString path_;
  Encoding encoding_ = Encoding::Cp1251;
  bool crlf_ = true;
  std::vector<Line> lines_;
};

}  // namespace quodrel
