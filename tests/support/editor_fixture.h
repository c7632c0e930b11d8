#pragma once
// A document held by its editor, with default settings, the shipped Russian texts
// and a scripted prompter: what the model's tests work on.

#include <QStringList>

#include "model/document_editor.h"
#include "model/measure_commands.h"
#include "platform/scripted_prompter.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "test_support.h"

namespace quodrel::test {

struct EditorFixture {
  // Message boxes shown so far, as their texts.
  QStringList Shown() const {
    QStringList shown;
    for (const PromptMessage& m : prompter.Messages()) shown << m.text;
    return shown;
  }

  // The corner of the drawing moved to (x, y) and let go, as the base view's drag
  // tool does it.
  void DragCornerTo(const std::string& name, double x, double y) {
    const CPoint& corner = *doc.Points->FindByName(name);
    const CFloatPoint from(corner.X, corner.Y);
    DragCorner(editor, name, x, y);
    EndCornerDrag(editor, name, from);
  }

  ProgramSettings program;
  UserSettings user;
  TDMLanguage language{SourceDataDir() + "/texts"};
  LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  ScriptedPrompter prompter;
  DocumentEditor editor{EditorEnvironment{program, user, texts}};
  // The tests arrange the document directly; commands go through the editor.
  CeilingDocument& doc = const_cast<CeilingDocument&>(editor.Document());
};

}  // namespace quodrel::test
