/*
 * Maps between the program's language numbers and Qt locales and picks the start-up language:
 * StartLanguage turns the system locale into a number and hands it to ChooseStartLanguage as the
 * fallback, which wins only when the stored text gives no usable number.
 */
#include "settings/language_start.h"

#include <cmath>

#include "platform/numbers.h"
#include "settings/language_texts.h"

namespace quodrel {

int LanguageFromLocale(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Russian: return kLangRussian;
    case QLocale::English: return kLangEnglish;
    case QLocale::German: return kLangGerman;
    case QLocale::French: return kLangFrench;
    case QLocale::Estonian: return kLangEstonian;
    case QLocale::Polish: return kLangPolish;
    case QLocale::Finnish: return kLangFinnish;
    default: return kLangEnglish;
  }
}

// kLangEnglish has no case of its own; it falls to the default together with every number outside
// 1..7.
QLocale LocaleOfLanguage(int language) {
  switch (language) {
    case kLangRussian: return QLocale(QLocale::Russian);
    case kLangGerman: return QLocale(QLocale::German);
    case kLangFrench: return QLocale(QLocale::French);
    case kLangEstonian: return QLocale(QLocale::Estonian);
    case kLangPolish: return QLocale(QLocale::Polish);
    case kLangFinnish: return QLocale(QLocale::Finnish);
    default: return QLocale(QLocale::English);
  }
}

int ChooseStartLanguage(const QString& storedLanguage, int fallback) {
  if (storedLanguage.isEmpty()) return fallback;
  const double whole = std::trunc(TextToFloat(storedLanguage));  // not a number: kUnset, above 7
  // The range test is negated so that a NaN, which fails every comparison, also gives fallback;
  // e.g. "7.99" truncates to 7 and is kept, while "0.5" gives 0 and "-3" gives -3, both fallback.
  if (!(whole >= 1 && whole <= kLanguageCount)) return fallback;
  return static_cast<int>(whole);
}

int StartLanguage(const QString& storedLanguage, const QLocale& system) {
  return ChooseStartLanguage(storedLanguage, LanguageFromLocale(system));
}

}  // namespace quodrel
