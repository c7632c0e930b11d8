#pragma once
// An INI file with the semantics of the Windows profile functions: sections and
// keys are case-insensitive, values are at most 2,047 characters, booleans are
// written "1"/"0" and any non-zero integer reads as true, integers may be written
// in "0x" hexadecimal, a value that does not parse gives the caller's default,
// binary values are upper-case hex, and content that is not understood is kept.
// It reads 8-bit Windows-1251 files and UTF-16LE files with a byte-order mark and
// writes back in the encoding it found: every line it was not asked to change goes
// back byte for byte (code unit for code unit), line ends included. A value that
// the code page cannot hold turns an 8-bit file into a UTF-16LE one, so no text
// comes back changed.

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
    QString raw;    // the line as read or as last written, without its end
    QString name;   // the section name (Section) or the key (Entry)
    QString value;  // Entry only: everything after the first '='
    QString end;    // "\r\n", "\n", or nothing for a last line without one
  };
  void Parse(const QString& text);
  // Inserts a line at index (a last line without an end gets one first).
  void InsertLine(int index, Line line);
  QString NewLineEnd() const { return crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n"); }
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
  QByteArray oddByte_;  // UTF-16LE: a lone last byte, kept as read
};

}  // namespace quodrel
