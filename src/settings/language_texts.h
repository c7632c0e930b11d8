#pragma once
// The translated texts of the windows: for every window (a scope, named after the
// window's object name, e.g. "fmMain") a table of keys, each with up to seven
// texts, one per language. The same key may mean different things in different
// windows, so a key is always looked up within its window's scope.

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

namespace quodrel {

// The languages, numbered as the program numbers them; Russian is the fallback of
// every lookup.
enum LanguageNumber : int {
  kLangRussian = 1,
  kLangEnglish = 2,
  kLangGerman = 3,
  kLangFrench = 4,
  kLangEstonian = 5,
  kLangPolish = 6,
  kLangFinnish = 7,
};
inline constexpr int kLanguageCount = 7;

// "Russian", "English", ..., "Finnish" for 1..7; empty otherwise.
QString LanguageName(int language);
bool IsLanguageNumber(int language);

class LanguageTexts {
 public:
  // Loads every "*.txt" file of folder; the file's base name is its scope. Returns
  // false when the folder holds no text file or a file has faulty lines; the faulty
  // lines are skipped, the rest is loaded, and each fault is described in
  // *problems.
  bool LoadFolder(const QString& folder, QStringList* problems = nullptr);
  // Loads the text of one scope file (format in language_texts.cpp).
  bool LoadScope(const QString& scope, const QString& text, QStringList* problems = nullptr);

  void SetText(const QString& scope, const QString& key, int language, const QString& text);

  // The key's text in language; its Russian text when that is empty; empty text
  // when the scope or the key is absent. The text comes back as stored (a
  // backslash-n pair stays two characters).
  QString GetTextOrDefault(const QString& scope, const QString& key, int language) const;
  // The text stored for exactly that language, without fallback.
  QString StoredText(const QString& scope, const QString& key, int language) const;
  bool Contains(const QString& scope, const QString& key) const;
  QStringList Scopes() const { return scopes_.keys(); }
  void Clear() { scopes_.clear(); }

 private:
  using Row = std::array<QString, kLanguageCount>;
  const Row* FindRow(const QString& scope, const QString& key) const;

  QHash<QString, QHash<QString, Row>> scopes_;
};

}  // namespace quodrel
