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
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
  return v;
}
}  // namespace

IniFile::IniFile(const QString& path) : path_(path) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    IniFile loaded = FromBytes(file.readAll());
    encoding_ = loaded.encoding_;
    crlf_ = loaded.crlf_;
    lines_ = std::move(loaded.lines_);
  }
}

IniFile IniFile::FromBytes(const QByteArray& bytes) {
  IniFile ini;
  QString text;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    ini.encoding_ = Encoding::Utf16Le;
    text = FromUtf16Le(bytes.mid(2));
  } else {
    ini.encoding_ = Encoding::Cp1251;
    text = FromCp1251(bytes);
  }
  ini.crlf_ = text.contains(QLatin1String("\r\n")) || !text.contains(u'\n');
  ini.Parse(text);
  return ini;
}

void IniFile::Parse(const QString& text) {
  lines_.clear();
  QStringList raw = text.split(u'\n');
  if (!raw.isEmpty() && raw.back().isEmpty()) raw.removeLast();
  for (QString l : raw) {
    if (l.endsWith(u'\r')) l.chop(1);
    const QString t = l.trimmed();
    Line line;
    if (t.startsWith(u'[') && t.contains(u']')) {
      line.kind = Line::Section;
      line.text = t.mid(1, t.indexOf(u']') - 1).trimmed();
    } else if (!t.startsWith(u';') && t.contains(u'=')) {
      const int eq = static_cast<int>(l.indexOf(u'='));
      line.kind = Line::Entry;
      line.text = l.left(eq).trimmed();
      line.value = l.mid(eq + 1);
    } else {
      line.kind = Line::Other;
      line.text = l;
    }
    lines_.push_back(std::move(line));
  }
}

QByteArray IniFile::ToBytes() const {
  QString text;
  const QString eol = crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n");
  for (const Line& l : lines_) {
    switch (l.kind) {
      case Line::Section: text += u'[' + l.text + u']'; break;
      case Line::Entry: text += l.text + u'=' + l.value; break;
      case Line::Other: text += l.text; break;
    }
    text += eol;
  }
  if (encoding_ == Encoding::Utf16Le) return QByteArray("\xFF\xFE", 2) + ToUtf16Le(text);
  const std::string bytes = ToCp1251(text);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

int IniFile::FindSection(const QString& section) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Section && Same(lines_[i].text, section)) return static_cast<int>(i);
  return -1;
}

int IniFile::SectionEnd(int sectionLine) const {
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
    if (lines_[i].kind == Line::Entry && Same(lines_[i].text, key)) return i;
  return -1;
}

const QString* IniFile::RawValue(const QString& section, const QString& key) const {
  const int i = FindEntry(section, key);
  return i < 0 ? nullptr : &lines_[i].value;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
  const QString* v = RawValue(section, key);
  if (!v) return fallback;
  return Unquote(*v).left(kMaxValueLength);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
  const QString* v = RawValue(section, key);
  if (!v) return fallback;
  return TextToIntDef(Unquote(*v).left(kMaxValueLength), fallback);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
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
  return QByteArray::fromHex(Unquote(*v).toLatin1());
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  const int e = FindEntry(section, key);
  if (e >= 0) {
    lines_[e].value = value;
    return;
  }
  Line entry;
  entry.kind = Line::Entry;
  entry.text = key;
  entry.value = value;
  int s = FindSection(section);
  if (s < 0) {
    Line header;
    header.kind = Line::Section;
    header.text = section;
    lines_.push_back(header);
    lines_.push_back(entry);
    return;
  }
  lines_.insert(lines_.begin() + SectionEnd(s), entry);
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
  WriteString(section, key, QString::fromLatin1(value.toHex().toUpper()));
}

bool IniFile::SectionExists(const QString& section) const { return FindSection(section) >= 0; }

bool IniFile::ValueExists(const QString& section, const QString& key) const { return FindEntry(section, key) >= 0; }

QStringList IniFile::Sections() const {
  QStringList out;
  for (const Line& l : lines_)
    if (l.kind == Line::Section) out << l.text;
  return out;
}

QStringList IniFile::Keys(const QString& section) const {
  QStringList out;
  const int s = FindSection(section);
  if (s < 0) return out;
  for (int i = s + 1; i < static_cast<int>(lines_.size()) && lines_[i].kind != Line::Section; ++i)
    if (lines_[i].kind == Line::Entry) out << lines_[i].text;
  return out;
}

void IniFile::EraseSection(const QString& section) {
  int s;
  while ((s = FindSection(section)) >= 0) {
    int end = s + 1;
    while (end < static_cast<int>(lines_.size()) && lines_[end].kind != Line::Section) ++end;
    lines_.erase(lines_.begin() + s, lines_.begin() + end);
  }
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
  const int e = FindEntry(section, key);
  if (e >= 0) lines_.erase(lines_.begin() + e);
}

bool IniFile::Save(QString* error) const { return SaveAs(path_, error); }

bool IniFile::SaveAs(const QString& path, QString* error) const { return SaveFileAtomically(path, ToBytes(), error); }

}  // namespace quodrel
