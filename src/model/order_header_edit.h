#pragma once
// The edits of the order's header. The order's number and date are copied at once
// into their ribbon holders, and the client line names the company from then on;
// a holder that changes marks the document modified. The harpoon kind selects the harpoon item, which sets the
// document's stretch coefficients: 0 and 0 for "no harpoon", else the film's.

#include <QDate>
#include <QString>
#include <QStringList>

#include "settings/order_header.h"

namespace quodrel {

class CeilingDocument;
class Prompter;
struct LanguageTables;

// The order's number, date and company (the dealer): the value and its holder
// (for the company: the client line).
void SetOrderNumber(CeilingDocument& doc, const QString& text);
void SetOrderDate(CeilingDocument& doc, const QDate& date);
void SetOrderCompany(CeilingDocument& doc, const QString& text);

// A client field (one of the OrderHeader::Client... texts) or the note; the
// document is marked modified when the value changes, so that a closing window
// asks to save them. A changed street, house or flat sets the address holder to
// the three joined, a changed telephone or mobile the telephone holder to the two
// (JoinedClientParts); an edit of any other field leaves the holders as a reader
// or an import filled them. The client's name is what the client line shows while
// it names the client (as after an import).
void SetOrderClientField(CeilingDocument& doc, QString OrderHeader::*field, const QString& text);
void SetOrderComment(CeilingDocument& doc, const QStringList& lines);

// A ribbon holder written by a project reader or an import (address, telephone,
// the two comments, ...): marks the document modified when the value changes.
void SetOrderHolder(CeilingDocument& doc, QString OrderHeader::Holders::*field, const QString& text);
void SetOrderHolderDate(CeilingDocument& doc, const QDate& date);

// The base drawing's ribbon values that mark the document modified when they
// change: the corner count, the ellipse's corner count and the text of either
// ellipse radius (CeilingDocument::EllipseR1Text or EllipseR2Text). The ellipse's
// corner count is held at most kMaxCornerCount, as the corner count is.
void StoreCornerCount(CeilingDocument& doc, int count);
void StoreEllipseCornerCount(CeilingDocument& doc, int count);
void StoreEllipseRadiusText(CeilingDocument& doc, QString CeilingDocument::*radius, const QString& text);

// The harpoon kind radio (1..4) chosen (by the user, or selected in code):
// selects the harpoon item; except for "Modern", the film's coefficients are
// then written into both coefficient edits again (also when the button was
// selected already).
void ChooseHarpoonKind(CeilingDocument& doc, int radio, Prompter& prompter, const LanguageTables& texts);
// The harpoon item := item; ApplyHarpoonCoefficients runs when the item changes.
void SetHarpoonItem(CeilingDocument& doc, int item, Prompter& prompter, const LanguageTables& texts);
// Marks the document modified, then sets the coefficients: "no harpoon" 0 and 0,
// otherwise the film's when a film is chosen.
void ApplyHarpoonCoefficients(CeilingDocument& doc, Prompter& prompter, const LanguageTables& texts);

}  // namespace quodrel
