#include "model/cutting_choice_commands.h"

#include "cutting/multi_factura_widths.h"
#include "cutting/strip_width.h"
#include "cutting/vector_shov.h"
#include "model/ceiling_document.h"
#include "model/user_sheet_commands.h"
#include "platform/numbers.h"
#include "settings/program_settings.h"

namespace quodrel {

void SetLayoutSwitch(DocumentEditor& editor, bool CeilingDocument::*field, bool on) {
  editor.Run([&](EditScope& s) { s.Doc.*field = on; });
}

CommandResult ChangeStretchCoefficientY(DocumentEditor& editor, UserSheetPanel& panel, int activePage,
                                        const QString& text, const LanguageTables& texts) {
  return editor.Run([&](EditScope& s) {
    const QString before = s.Doc.KoefRasYText;
    s.Report(s.Doc.SetStretchCoefficientYText(text, texts).Messages);
    FollowStretchCoefficientY(s, &panel, activePage, before);
  });
}

void FollowStretchCoefficientX(EditScope& s, const UserSheetPanel* sheets, const QString& before) {
  if (s.Doc.KoefRasXText == before) return;
  if (CVectorShov* shov = sheets ? SelectedShov(s.Doc, *sheets) : nullptr)
    shov->KoefX = TextToFloat(s.Doc.KoefRasXText);
  s.Touch(DocumentChange::Film);
}

void FollowStretchCoefficientY(EditScope& s, const UserSheetPanel* sheets, int activePage, const QString& before) {
  CeilingDocument& doc = s.Doc;
  if (doc.KoefRasYText == before) return;
  if (CVectorShov* shov = sheets ? SelectedShov(doc, *sheets) : nullptr) shov->KoefY = TextToFloat(doc.KoefRasYText);
  if (doc.MultiFacturaMode && doc.MultiFactura)
    LimitMultiFacturaWidths(*doc.MultiFactura,
                            ReadShrinkKoefs(doc.KoefRasXText, doc.KoefRasYText, s.Program().KoefType).Ky,
                            s.Program().TypeCalcUsadca);
  s.Touch(DocumentChange::Film);
  s.RebuildLayout(activePage);
}

}  // namespace quodrel
