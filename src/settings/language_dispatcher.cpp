/*
 * Holds the loaded texts and the active language, and announces each language switch through
 * LanguageChanged so that windows can take their texts again.
 */
#include "settings/language_dispatcher.h"

#include "platform/folders.h"

namespace quodrel {

TDMLanguage::TDMLanguage(const QString& textsFolder, QObject* parent) : QObject(parent) {
  // Load failures do not throw; they are collected in loadProblems_ for the caller to show.
  texts_.LoadFolder(textsFolder, &loadProblems_);
}

TDMLanguage::TDMLanguage(LanguageTexts texts, QStringList loadProblems, QObject* parent)
    : QObject(parent), texts_(std::move(texts)), loadProblems_(std::move(loadProblems)) {}

QString TDMLanguage::DefaultTextsFolder() { return JoinPath(ProgramDir(), QStringLiteral("texts")); }

QStringList TDMLanguage::LanguageNames() const {
  QStringList names;
  // Languages are numbered from 1, so position 0 of the list is language 1.
  for (int language = 1; language <= kLanguageCount; ++language) names.append(LanguageName(language));
  return names;
}

void TDMLanguage::SetActiveLanguage(int language) {
  // Out-of-range numbers are dropped silently, leaving the active language unchanged and emitting
  // no signal.
  if (!IsLanguageNumber(language)) return;
  activeLanguage_ = language;
  emit LanguageChanged(language);
}

}  // namespace quodrel
