// The text files: data/texts/<scope>.txt, UTF-8, one file per window.
//
//   # a comment line; blank lines are skipped
//   KEY<TAB>"Russian"<TAB>"English"<TAB>"German"<TAB>"French"<TAB>"Estonian"<TAB>"Polish"<TAB>"Finnish"
//
// One line per key. Every text is written between double quotes; everything
// between the first and the last quote of its column belongs to the text (quotes
// inside too, leading and trailing blanks too). Texts never hold a tab. A "\n"
// stays the two characters backslash and n; the tables that show the text turn it
// into a line break. An empty column ("" or nothing) and the columns left off at
// the end of the line mean "no text in that language": the lookup then gives the
// Russian text. A file is read in one pass at start-up.

#include "settings/language_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quodrel {

namespace {

constexpr std::array<const char*, kLanguageCount> kLanguageNames = {"Russian",  "English", "German", "French",
                                                                    "Estonian", "Polish",  "Finnish"};

// One column of a text line: an empty text or a text in double quotes.
bool ParseColumn(QStringView column, QString* text) {
  if (column.isEmpty()) {
    text->clear();
    return true;
  }
  if (column.size() < 2 || column.front() != u'"' || column.back() != u'"') return false;
  *text = column.mid(1, column.size() - 2).toString();
  return true;
}

}  // namespace

QString LanguageName(int language) {
  return IsLanguageNumber(language) ? QString::fromLatin1(kLanguageNames[static_cast<size_t>(language - 1)])
                                    : QString();
}

bool IsLanguageNumber(int language) { return language >= 1 && language <= kLanguageCount; }

bool LanguageTexts::LoadFolder(const QString& folder, QStringList* problems) {
  const QFileInfoList files =
      QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name);
  if (files.isEmpty()) {
    if (problems) problems->append(folder + QStringLiteral(": no text files"));
    return false;
  }
  bool ok = true;
  for (const QFileInfo& info : files) {
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
      if (problems) problems->append(info.absoluteFilePath() + QStringLiteral(": ") + file.errorString());
      ok = false;
      continue;
    }
    QStringList found;
    if (!LoadScope(info.completeBaseName(), QString::fromUtf8(file.readAll()), &found)) {
      ok = false;
      if (problems)
        for (const QString& p : found) problems->append(info.fileName() + QLatin1Char(':') + p);
    }
  }
  return ok;
}

bool LanguageTexts::LoadScope(const QString& scope, const QString& text, QStringList* problems) {
  QHash<QString, Row>& table = scopes_[scope];
  bool ok = true;
  const auto fail = [&](int lineNumber, const QString& why) {
    ok = false;
    if (problems) problems->append(QString::number(lineNumber) + QStringLiteral(": ") + why);
  };
  int lineNumber = 0;
  for (QStringView line : QStringView(text).split(u'\n')) {
    ++lineNumber;
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    const QList<QStringView> columns = line.split(u'\t');
    const QString key = columns[0].trimmed().toString();
    if (key.isEmpty()) {
      fail(lineNumber, QStringLiteral("no key"));
      continue;
    }
    if (columns.size() > kLanguageCount + 1) {
      fail(lineNumber, QStringLiteral("more than seven texts for ") + key);
      continue;
    }
    if (table.contains(key)) {
      fail(lineNumber, QStringLiteral("key given twice: ") + key);
      continue;
    }
    Row row;
    bool rowOk = true;
    for (qsizetype i = 1; i < columns.size() && rowOk; ++i) rowOk = ParseColumn(columns[i], &row[size_t(i - 1)]);
    if (!rowOk) {
      fail(lineNumber, QStringLiteral("a text not in double quotes for ") + key);
      continue;
    }
    table.insert(key, row);
  }
  return ok;
}

void LanguageTexts::SetText(const QString& scope, const QString& key, int language, const QString& text) {
  if (!IsLanguageNumber(language)) return;
  scopes_[scope][key][static_cast<size_t>(language - 1)] = text;
}

const LanguageTexts::Row* LanguageTexts::FindRow(const QString& scope, const QString& key) const {
  const auto table = scopes_.constFind(scope);
  if (table == scopes_.constEnd()) return nullptr;
  const auto row = table->constFind(key);
  return row == table->constEnd() ? nullptr : &*row;
}

QString LanguageTexts::GetTextOrDefault(const QString& scope, const QString& key, int language) const {
  const Row* row = FindRow(scope, key);
  if (!row) return {};
  if (IsLanguageNumber(language) && !(*row)[static_cast<size_t>(language - 1)].isEmpty())
    return (*row)[static_cast<size_t>(language - 1)];
  return (*row)[kLangRussian - 1];
}

QString LanguageTexts::StoredText(const QString& scope, const QString& key, int language) const {
  const Row* row = FindRow(scope, key);
  return row && IsLanguageNumber(language) ? (*row)[static_cast<size_t>(language - 1)] : QString();
}

bool LanguageTexts::Contains(const QString& scope, const QString& key) const { return FindRow(scope, key) != nullptr; }

}  // namespace quodrel
