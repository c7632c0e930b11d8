/*
 * Keeps an INI profile as a list of parsed lines, each holding its raw text and line end, so
 * ToBytes can join the untouched lines back exactly. FromBytes picks the encoding from the
 * byte-order mark, and Parse sorts each line into a section header, an entry or other text.
 * Lookups go through FindSection and FindEntry, which match names case-insensitively and use only
 * the first section of a name. Writes either edit an entry's raw text in place or insert a new
 * line after the last entry of its section.
 */
#include "platform/ini_file.h"

#include <QFile>

#include "platform/byte_stream.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Unquote(QString v) {
  v = v.trimmed();
  // Quotes are removed only when both ends carry the same quote character: 'abc' and "abc" lose
  // them, while 'abc" keeps both.
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
  return v;
}
}  // namespace

IniFile::IniFile(const QString& path) : path_(path) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    // The file is parsed into a temporary and moved over while path_ stays as given; an unreadable
    // file leaves the empty default profile.
    IniFile loaded = FromBytes(file.readAll());
    encoding_ = loaded.encoding_;
    crlf_ = loaded.crlf_;
    lines_ = std::move(loaded.lines_);
    oddByte_ = std::move(loaded.oddByte_);
  }
}

IniFile IniFile::FromBytes(const QByteArray& bytes) {
  IniFile ini;
  QString text;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    ini.encoding_ = Encoding::Utf16Le;
    text = FromUtf16Le(bytes.mid(2));
    // Once the two mark bytes are gone, an odd total leaves one lone byte; it is kept aside and
    // ToBytes appends it unchanged.
    if (bytes.size() % 2 != 0) ini.oddByte_ = bytes.right(1);
  } else {
    ini.encoding_ = Encoding::Cp1251;
    text = FromCp1251(bytes);
  }
  // New lines get CRLF when the file has any CRLF, or when it has no line feed at all, as an empty
  // file does.
  ini.crlf_ = text.contains(QLatin1String("\r\n")) || !text.contains(u'\n');
  ini.Parse(text);
  return ini;
}

void IniFile::Parse(const QString& text) {
  lines_.clear();
  qsizetype start = 0;
  while (start < text.size()) {
    const qsizetype feed = text.indexOf(u'\n', start);
    Line line;
    if (feed < 0) {
      line.raw = text.mid(start);
      start = text.size();
    } else {
      // A carriage return counts as part of the end only when it comes right before the feed; any
      // other one stays in raw.
      const bool cr = feed > start && text[feed - 1] == u'\r';
      line.raw = text.mid(start, feed - start - (cr ? 1 : 0));
      line.end = cr ? QStringLiteral("\r\n") : QStringLiteral("\n");
      start = feed + 1;
    }
    const QString t = line.raw.trimmed();
    // Example: "  [Main] ; x" is the section "Main", because the name runs up to the first ']'.
    if (t.startsWith(u'[') && t.contains(u']')) {
      line.kind = Line::Section;
      line.name = t.mid(1, t.indexOf(u']') - 1).trimmed();
    } else if (!t.startsWith(u';') && t.contains(u'=')) {
      const qsizetype eq = line.raw.indexOf(u'=');
      line.kind = Line::Entry;
      line.name = line.raw.left(eq).trimmed();
      line.value = line.raw.mid(eq + 1);
    }
    lines_.push_back(std::move(line));
  }
}

QByteArray IniFile::ToBytes() const {
  QString text;
  for (const Line& l : lines_) text += l.raw + l.end;
  if (encoding_ == Encoding::Utf16Le) return QByteArray("\xFF\xFE", 2) + ToUtf16Le(text) + oddByte_;
  const std::string bytes = ToCp1251(text);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void IniFile::InsertLine(int index, Line line) {
  // A last line without an end gets one first; otherwise the inserted line would run onto it when
  // saved.
  if (index > 0 && lines_[static_cast<size_t>(index - 1)].end.isEmpty())
    lines_[static_cast<size_t>(index - 1)].end = NewLineEnd();
  if (line.end.isEmpty()) line.end = NewLineEnd();
  lines_.insert(lines_.begin() + index, std::move(line));
}

int IniFile::FindSection(const QString& section) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Section && Same(lines_[i].name, section)) return static_cast<int>(i);
  return -1;
}

int IniFile::SectionEnd(int sectionLine) const {
  // New keys go after the section's last entry, not after trailing comments or blank lines. A
  // section with no entries takes them right under its header.
  int end = sectionLine + 1;
  int lastEntry = sectionLine;
  for (; end < static_cast<int>(lines_.size()) && lines_[end].kind != Line::Section; ++end)
    if (lines_[end].kind == Line::Entry) lastEntry = end;
  return lastEntry + 1;
}

int IniFile::FindEntry(const QString& section, const QString& key) const {
  // Windows reads the first section of that name only.
  const int s = FindSection(section);
  if (s < 0) return -1;
  for (int i = s + 1; i < static_cast<int>(lines_.size()) && lines_[i].kind != Line::Section; ++i)
    if (lines_[i].kind == Line::Entry && Same(lines_[i].name, key)) return i;
  return -1;
}

const QString* IniFile::RawValue(const QString& section, const QString& key) const {
  const int i = FindEntry(section, key);
  return i < 0 ? nullptr : &lines_[i].value;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
  const QString* v = RawValue(section, key);
  if (!v) return fallback;
  // Values longer than 2047 characters are cut to that length.
  return Unquote(*v).left(kMaxValueLength);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
  const QString* v = RawValue(section, key);
  if (!v) return fallback;
  return TextToIntDef(Unquote(*v).left(kMaxValueLength), fallback);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
  // Any non-zero integer reads as true. An unparsable value gives back the fallback, which was
  // passed on as 1 or 0.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& section, const QString& key, double fallback) const {
  const QString* v = RawValue(section, key);
  if (!v) return fallback;
  const QString text = Unquote(*v).left(kMaxValueLength);
  double d = 0;
  return TryTextToFloat(text, &d) ? d : fallback;
}

QByteArray IniFile::ReadBinary(const QString& section, const QString& key) const {
  const QString* v = RawValue(section, key);
  if (!v) return {};
  // QByteArray::fromHex skips characters that are not hex digits.
  return QByteArray::fromHex(Unquote(*v).toLatin1());
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  // This is checked before any change. One value outside Windows-1251 switches the whole file to
  // UTF-16LE, and ToBytes then writes it with a mark.
  if (encoding_ == Encoding::Cp1251 && !(FitsCp1251(section) && FitsCp1251(key) && FitsCp1251(value)))
    encoding_ = Encoding::Utf16Le;
  const int e = FindEntry(section, key);
  if (e >= 0) {
    Line& line = lines_[static_cast<size_t>(e)];
    if (line.value == value) return;  // the line stays as it was
    line.value = value;
    // Everything after the first '=' is replaced, while the key as written, with its spacing and
    // case, is kept.
    line.raw = line.raw.left(line.raw.indexOf(u'=') + 1) + value;
    return;
  }
  Line entry;
  entry.kind = Line::Entry;
  entry.name = key;
  entry.value = value;
  entry.raw = key + u'=' + value;
  const int s = FindSection(section);
  // A missing section is added at the end of the file together with its first key.
  if (s < 0) {
    Line header;
    header.kind = Line::Section;
    header.name = section;
    header.raw = u'[' + section + u']';
    InsertLine(static_cast<int>(lines_.size()), std::move(header));
    InsertLine(static_cast<int>(lines_.size()), std::move(entry));
    return;
  }
  InsertLine(SectionEnd(s), std::move(entry));
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
  WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
  WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString& section, const QString& key, double value) {
  WriteString(section, key, FloatToStr(value));
}

void IniFile::WriteBinary(const QString& section, const QString& key, const QByteArray& value) {
  // Upper-case hex, two characters per byte: the bytes 0x0A 0xFF are written as "0AFF".
  WriteString(section, key, QString::fromLatin1(value.toHex().toUpper()));
}

bool IniFile::SectionExists(const QString& section) const { return FindSection(section) >= 0; }

bool IniFile::ValueExists(const QString& section, const QString& key) const { return FindEntry(section, key) >= 0; }

QStringList IniFile::Sections() const {
  QStringList out;
  for (const Line& l : lines_)
    if (l.kind == Line::Section) out << l.name;
  return out;
}

QStringList IniFile::Keys(const QString& section) const {
  QStringList out;
  const int s = FindSection(section);
  if (s < 0) return out;
  for (int i = s + 1; i < static_cast<int>(lines_.size()) && lines_[i].kind != Line::Section; ++i)
    if (lines_[i].kind == Line::Entry) out << lines_[i].name;
  return out;
}

void IniFile::EraseSection(const QString& section) {
  int s;
  // The loop repeats because FindSection finds only the first header. Each section of that name is
  // removed together with its lines up to the next header, comments included.
  while ((s = FindSection(section)) >= 0) {
    int end = s + 1;
    while (end < static_cast<int>(lines_.size()) && lines_[end].kind != Line::Section) ++end;
    lines_.erase(lines_.begin() + s, lines_.begin() + end);
  }
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
  const int e = FindEntry(section, key);
  // Only the first matching entry of the first matching section is removed; a later duplicate
  // stays.
  if (e >= 0) lines_.erase(lines_.begin() + e);
}

bool IniFile::Save(QString* error) const { return SaveAs(path_, error); }

bool IniFile::SaveAs(const QString& path, QString* error) const { return SaveFileAtomically(path, ToBytes(), error); }

}  // namespace quodrel
