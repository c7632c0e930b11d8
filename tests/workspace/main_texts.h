#pragma once
// The main window's text tables in Russian, read from the program's text files.

#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "test_support.h"

namespace quodrel::test {

inline LanguageTables RussianMainTables() {
  const TDMLanguage dm(SourceDataDir() + "/texts");
  return LoadLanguageTexts(LanguageScope(dm, kMainWindowScope));
}

}  // namespace quodrel::test
