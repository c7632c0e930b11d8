#pragma once
// The Russian texts of the main window, for the imports' messages in the tests.

#include "files/project_file.h"
#include "project_samples.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "test_support.h"

namespace quodrel::test {

struct ImportTables {
  TDMLanguage dm{SourceDataDir() + "/texts"};
  LanguageTables texts = LoadLanguageTexts(LanguageScope(dm, kMainWindowScope));
  ProjectFileSettings Settings() const {
    ProjectFileSettings s = TestSettings();
    s.Texts = &texts;
    return s;
  }
};

}  // namespace quodrel::test
