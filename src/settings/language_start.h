#pragma once
// The language the program starts in.

#include <QLocale>
#include <QString>

namespace quodrel {

// The language number for the user's system language: Russian 1, English 2,
// German 3, French 4, Estonian 5, Polish 6, Finnish 7, any other language English.
int LanguageFromLocale(const QLocale& locale);

// The locale of a language number (the inverse of LanguageFromLocale); English
// for a number that is no language.
QLocale LocaleOfLanguage(int language);

// The stored language number (the per-user settings' language text) when it is a
// number whose whole part is a language number (1..7); fallback otherwise (empty
// text, not a number, above 7, below 1). "2.9" is 2.
int ChooseStartLanguage(const QString& storedLanguage, int fallback);

// ChooseStartLanguage over the system language's number. The per-user settings
// give "1" when they hold no language, so a first start is in Russian whatever the
// system language; the system language counts only when the stored text is empty
// or unusable.
int StartLanguage(const QString& storedLanguage, const QLocale& system = QLocale::system());

}  // namespace quodrel
