#pragma once
// The edits of the order information and of the parties' logos as editor commands:
// each changes the order's header (order_header_edit.h) in one command.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include "model/document_editor.h"
#include "settings/order_header.h"

namespace quodrel {

class CeilingDocument;
struct LanguageTables;
struct PartyIdentity;
struct UserSheetPanel;

// The order's number, date and company (the dealer), a client field, the note.
CommandResult EditOrderNumber(DocumentEditor& editor, const QString& text);
CommandResult EditOrderDate(DocumentEditor& editor, const QDate& date);
CommandResult EditOrderCompany(DocumentEditor& editor, const QString& text);
CommandResult EditClientField(DocumentEditor& editor, QString OrderHeader::*field, const QString& text);
CommandResult EditOrderNote(DocumentEditor& editor, const QStringList& lines);

// The harpoon kind radio (1..4) chosen: the film's coefficients follow, so the film
// changed as well as the order, and the coefficient holders' change handling runs
// (FollowStretchCoefficientX and Y: sheets is the sheet tree's selection, none when
// no piece can be selected; activePage the page shown).
CommandResult EditHarpoonKind(DocumentEditor& editor, int radio, Prompter& prompter, const LanguageTables& texts,
                              const UserSheetPanel* sheets = nullptr, int activePage = 0);

// The production comment's holder.
CommandResult EditProductionComment(DocumentEditor& editor, const QString& text);

// A party's (the executor's or the dealer's) logo: the bytes of a BMP file.
CommandResult SetPartyLogo(DocumentEditor& editor, PartyIdentity CeilingDocument::*party, const QByteArray& bmp);

}  // namespace quodrel
