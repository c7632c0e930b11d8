#pragma once
// Helpers of the quick-build tests: the main window's text tables in Russian, and
// the names along a list of corners or lines.

#include <string>
#include <vector>

#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "test_support.h"

namespace quodrel::test {

inline LanguageTables RussianMainTables() {
  const TDMLanguage dm(SourceDataDir() + "/texts");
  return LoadLanguageTexts(LanguageScope(dm, kMainWindowScope));
}

// The Name of every item in order (corners of a contour, measured lines).
template <class List>
std::vector<std::string> NamesOf(const List& list) {
  std::vector<std::string> names;
  for (const auto* item : list) names.push_back(item->Name);
  return names;
}

}  // namespace quodrel::test
