#include "model/cutting_choice_commands.h"

#include "cutting/vector_shov.h"
#include "model/ceiling_document.h"
#include "model/user_sheet_commands.h"
#include "platform/numbers.h"

namespace quodrel {

void SetLayoutSwitch(DocumentEditor& editor, bool CeilingDocument::*field, bool on) {
  editor.Run([&](EditScope& s) { s.Doc.*field = on; });
}

CommandResult ChangeStretchCoefficientY(DocumentEditor& editor, UserSheetPanel& panel, int activePage,
                                        const QString& text, const LanguageTables& texts) {
  return editor.Run([&](EditScope& s) {
    const CeilingDocument::CoefficientTextOutcome out = s.Doc.SetStretchCoefficientYText(text, texts);
    s.Report(out.Messages);
    if (!out.Accepted) return;
    if (CVectorShov* shov = SelectedShov(s.Doc, panel)) shov->KoefY = TextToFloat(text);
    s.Touch(DocumentChange::Film);
    s.RebuildLayout(activePage);
  });
}

}  // namespace quodrel
