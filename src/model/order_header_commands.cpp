#include "model/order_header_commands.h"

#include "model/ceiling_document.h"
#include "model/order_header_edit.h"

namespace quodrel {

namespace {

// One command that edits the order's header and changed what is named.
template <class Edit>
CommandResult RunOrderEdit(DocumentEditor& editor, DocumentChanges changes, Edit&& edit) {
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

CommandResult EditHarpoonKind(DocumentEditor& editor, int radio, Prompter& prompter, const LanguageTables& texts) {
  return RunOrderEdit(editor, DocumentChange::Order | DocumentChange::Film,
                      [&](CeilingDocument& doc) { ChooseHarpoonKind(doc, radio, prompter, texts); });
}

CommandResult EditProductionComment(DocumentEditor& editor, const QString& text) {
  return RunOrderEdit(editor, kOrder,
                      [&](CeilingDocument& doc) { SetOrderHolder(doc, &OrderHeader::Holders::Comment, text); });
}

CommandResult SetPartyLogo(DocumentEditor& editor, PartyIdentity CeilingDocument::*party, const QByteArray& bmp) {
  return RunOrderEdit(editor, kOrder, [&](CeilingDocument& doc) { (doc.*party).LogoBmp = bmp; });
}

}  // namespace quodrel
