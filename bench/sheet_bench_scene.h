#pragma once
// What the sheet benchmarks start from: an editor with default settings and the
// main window's texts, and the star-shaped room they measure on.

#include <cmath>

#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/startup_steps.h"
#include "settings/user_settings.h"

namespace quodrel::bench {

// n corners named A, B, ..., alternately 1000 and 800 cm from the centre.
inline void AddStarCorners(CPointArray& points, int n) {
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = i % 2 ? 800 : 1000;
    points.AddPoint(CPointArray::NameOfIndex(i), r * std::sin(a), r * std::cos(a));
  }
}

struct SheetBenchScene {
  ProgramSettings program;
  UserSettings user;
  TDMLanguage language;
  LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  DocumentEditor editor{EditorEnvironment{program, user, texts}};
  SettingsSet settings;

  // The document as a project reader arranges it.
  CeilingDocument& Doc() { return const_cast<CeilingDocument&>(editor.Document()); }
};

}  // namespace quodrel::bench
