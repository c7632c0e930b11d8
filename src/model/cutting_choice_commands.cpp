/*
 * Commands of the cutting page that change layout choices, each run through the document's editor
 * as one command. SetLayoutSwitch writes one bool of CeilingDocument chosen by a member pointer.
 * ChangeStretchCoefficientY keeps the Y text the document had, lets the document take and check
 * the new text, then hands the old text to FollowStretchCoefficientY. That function acts only when
 * the text really changed: it puts the value into the selected piece's record, limits the
 * multi-texture strip widths, touches Film and asks for the layout of the given page.
 */
#include "model/cutting_choice_commands.h"

#include "cutting/multi_factura_widths.h"
#include "cutting/strip_width.h"
#include "cutting/user_polotno.h"
#include "cutting/vector_shov.h"
#include "model/ceiling_document.h"
#include "model/record_settings.h"
#include "model/user_sheet_commands.h"
#include "platform/numbers.h"
#include "settings/program_settings.h"

namespace quodrel {

void SetLayoutSwitch(DocumentEditor& editor, bool CeilingDocument::*field, bool on) {
  // No change kind is touched here, so the notice carries only what the editor's finish step
  // itself adds.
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

namespace {

// The selected piece's record takes the coefficient: a setting the user set on it.
void SetSelectedCoefficient(EditScope& s, const UserSheetPanel* sheets, double CVectorShov::*koef,
                            RecordSetting setting, const QString& text) {
  // Without a sheet panel no piece counts as selected, so nothing is recorded.
  CVectorShov* shov = sheets ? SelectedShov(s.Doc, *sheets) : nullptr;
  if (!shov) return;
  // The value is parsed from the document's kept text, so the record follows what the document
  // accepted rather than the raw input.
  shov->*koef = TextToFloat(text);
  MarkSettingsSet(*shov, setting, CountRecordChange(*s.Doc.UserPolotna));
}

}  // namespace

void FollowStretchCoefficientX(EditScope& s, const UserSheetPanel* sheets, const QString& before) {
  if (s.Doc.KoefRasXText == before) return;
  SetSelectedCoefficient(s, sheets, &CVectorShov::KoefX, kSetKoefX, s.Doc.KoefRasXText);
  s.Touch(DocumentChange::Film);
}

void FollowStretchCoefficientY(EditScope& s, const UserSheetPanel* sheets, int activePage, const QString& before) {
  CeilingDocument& doc = s.Doc;
  if (doc.KoefRasYText == before) return;
  SetSelectedCoefficient(s, sheets, &CVectorShov::KoefY, kSetKoefY, doc.KoefRasYText);
  // Both the mode and a list are needed; only the Ky of the coefficients read from both texts
  // limits the widths.
  if (doc.MultiFacturaMode && doc.MultiFactura)
    LimitMultiFacturaWidths(*doc.MultiFactura,
                            ReadShrinkKoefs(doc.KoefRasXText, doc.KoefRasYText, s.Program().KoefType).Ky,
                            s.Program().TypeCalcUsadca);
  s.Touch(DocumentChange::Film);
  s.RebuildLayout(activePage);
}

}  // namespace quodrel
