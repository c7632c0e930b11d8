#pragma once
// The language data module: the translated texts of every window and the language
// in force. Setting the active language tells every window (LanguageChanged) to
// take its texts again; a window looks its keys up through a LanguageScope.

#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>

#include "settings/language_texts.h"

namespace quodrel {

class TDMLanguage : public QObject {
  Q_OBJECT
 public:
  // Loads the texts of textsFolder (the program folder's "texts" by default). The
  // active language is Russian.
  explicit TDMLanguage(const QString& textsFolder = DefaultTextsFolder(), QObject* parent = nullptr);
  // The texts of a folder read already (on another thread), with what went wrong.
  TDMLanguage(LanguageTexts texts, QStringList loadProblems, QObject* parent = nullptr);

  static QString DefaultTextsFolder();

  // What went wrong while loading the texts; empty when nothing did.
  const QStringList& LoadProblems() const { return loadProblems_; }
  LanguageTexts& Texts() { return texts_; }
  const LanguageTexts& Texts() const { return texts_; }

  int LanguageCount() const { return kLanguageCount; }
  // The languages in dispatcher order (position + 1 is the language number).
  QStringList LanguageNames() const;
  int ActiveLanguage() const { return activeLanguage_; }
  // Makes language (1..7) active and announces it, also when it was active
  // already; any other number changes nothing.
  void SetActiveLanguage(int language);

  // The key's text in the active language (Russian when it has none, empty for a
  // missing key).
  QString GetTextOrDefault(const QString& scope, const QString& key) const {
    return texts_.GetTextOrDefault(scope, key, activeLanguage_);
  }

 signals:
  void LanguageChanged(int language);

 private:
  LanguageTexts texts_;
  QStringList loadProblems_;
  int activeLanguage_ = kLangRussian;
};

// The texts of one window in the active language.
class LanguageScope {
 public:
  LanguageScope(const TDMLanguage& dispatcher, QString scope) : dispatcher_(&dispatcher), scope_(std::move(scope)) {}

  const QString& Scope() const { return scope_; }
  int ActiveLanguage() const { return dispatcher_->ActiveLanguage(); }
  QString GetTextOrDefault(const QString& key) const { return dispatcher_->GetTextOrDefault(scope_, key); }

 private:
  const TDMLanguage* dispatcher_;
  QString scope_;
};

}  // namespace quodrel
