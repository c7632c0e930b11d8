/*
 * Runs each order-header edit from order_header_edit.h as one command inside DocumentEditor::Run.
 * The edit is applied to the scope's document and then the Order change is named with Touch.
 * Whether the document is marked modified is left to the edit functions. EditHarpoonKind differs:
 * it copies both coefficient texts before the choice, names Order and Film, then passes the
 * earlier texts to the X and Y follow handlers.
 */
#include "model/order_header_commands.h"

#include "model/ceiling_document.h"
#include "model/cutting_choice_commands.h"
#include "model/order_header_edit.h"

namespace quodrel {

namespace {

// One command that edits the order's header and changed what is named.
template <class Edit>
CommandResult RunOrderEdit(DocumentEditor& editor, DocumentChanges changes, Edit&& edit) {
  // Touch comes after the edit in the same scope, so the named change covers whatever the edit
  // wrote.
  return editor.Run([&](EditScope& s) {
    edit(s.Doc);
    s.Touch(changes);
  });
}

constexpr DocumentChanges kOrder = DocumentChange::Order;

}  // namespace

CommandResult EditOrderNumber(DocumentEditor& editor, const QString& text) {
  return RunOrderEdit(editor, kOrder, [&](CeilingDocument& doc) { SetOrderNumber(doc, text); });
}

CommandResult EditOrderDate(DocumentEditor& editor, const QDate& date) {
  return RunOrderEdit(editor, kOrder, [&](CeilingDocument& doc) { SetOrderDate(doc, date); });
}

CommandResult EditOrderCompany(DocumentEditor& editor, const QString& text) {
  return RunOrderEdit(editor, kOrder, [&](CeilingDocument& doc) { SetOrderCompany(doc, text); });
}

CommandResult EditClientField(DocumentEditor& editor, QString OrderHeader::*field, const QString& text) {
  return RunOrderEdit(editor, kOrder, [&](CeilingDocument& doc) { SetOrderClientField(doc, field, text); });
}

CommandResult EditOrderNote(DocumentEditor& editor, const QStringList& lines) {
  return RunOrderEdit(editor, kOrder, [&](CeilingDocument& doc) { SetOrderComment(doc, lines); });
}

CommandResult EditHarpoonKind(DocumentEditor& editor, int radio, Prompter& prompter, const LanguageTables& texts,
                              const UserSheetPanel* sheets, int activePage) {
  return editor.Run([&](EditScope& s) {
    // Copied before ChooseHarpoonKind rewrites the coefficient texts, so the follow handlers
    // receive the texts the document had before the choice.
    const QString x = s.Doc.KoefRasXText;
    const QString y = s.Doc.KoefRasYText;
    ChooseHarpoonKind(s.Doc, radio, prompter, texts);
    s.Touch(DocumentChange::Order | DocumentChange::Film);
    FollowStretchCoefficientX(s, sheets, x);
    FollowStretchCoefficientY(s, sheets, activePage, y);
  });
}

CommandResult EditProductionComment(DocumentEditor& editor, const QString& text) {
  return RunOrderEdit(editor, kOrder,
                      [&](CeilingDocument& doc) { SetOrderHolder(doc, &OrderHeader::Holders::Comment, text); });
}

// party selects which PartyIdentity member is written. The bytes are assigned directly with no
// comparison, so unlike the Store-based edits the assignment itself never marks the document
// modified.
CommandResult SetPartyLogo(DocumentEditor& editor, PartyIdentity CeilingDocument::*party, const QByteArray& bmp) {
  return RunOrderEdit(editor, kOrder, [&](CeilingDocument& doc) { (doc.*party).LogoBmp = bmp; });
}

}  // namespace quodrel
