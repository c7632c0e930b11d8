/*
 * Applies edits of the order header to a CeilingDocument and keeps the ribbon holders in step with
 * the values they mirror. Most writes go through Store, which writes and marks the document
 * modified only when the value differs. A harpoon choice flows ChooseHarpoonKind → SetHarpoonItem
 * → ApplyHarpoonCoefficients. The coefficient texts are pushed through the document's setters, and
 * their messages are handed to the prompter.
 */
#include "model/order_header_edit.h"

#include <algorithm>

#include "measure/corner_count.h"
#include "platform/numbers.h"
#include "model/ceiling_document.h"

namespace quodrel {

namespace {

// Writes value into target; marks the document modified when it changed.
template <class T>
void Store(CeilingDocument& doc, T& target, const T& value) {
  // An equal value returns early, so re-entering the same text leaves the modified mark as it was.
  if (target == value) return;
  target = value;
  doc.MarkModified();
}

// Both coefficient edits and members from the film.
void TakeFilmCoefficients(CeilingDocument& doc, Prompter& prompter, const LanguageTables& texts) {
  // X is set before Y, and each setter's messages are asked in turn before the next setter runs.
  prompter.AskEach(doc.SetStretchCoefficientXText(FloatToStr(doc.CurrentMaterial->KoefX), texts).Messages);
  prompter.AskEach(doc.SetStretchCoefficientYText(FloatToStr(doc.CurrentMaterial->KoefY), texts).Messages);
}

// A date chosen anew is the date the design stores: the date lines its file gave
// go with the dates they replace.
void StoreHolderDate(CeilingDocument& doc, const QDate& date) {
  // Compared before Store writes the date: afterwards they would always be equal. The file's date
  // text therefore survives when the same date is chosen again.
  if (doc.Order.Ribbon.DateZakaz != date) doc.OrderDateText.clear();
  Store(doc, doc.Order.Ribbon.DateZakaz, date);
}

}  // namespace

void SetOrderNumber(CeilingDocument& doc, const QString& text) {
  // The order's own number is written unconditionally and unmarked; only a change of the ribbon
  // holder marks the document modified.
  doc.Order.NumZakaz = text;
  Store(doc, doc.Order.Ribbon.NumZakaz, text);
}

void SetOrderDate(CeilingDocument& doc, const QDate& date) {
  // Same pattern as the holder date: the card's date text is dropped only when the date really
  // changes.
  if (doc.Order.DateZakaz != date) doc.CardDateText.clear();
  doc.Order.DateZakaz = date;
  StoreHolderDate(doc, date);
}

void SetOrderCompany(CeilingDocument& doc, const QString& text) {
  OrderHeader& order = doc.Order;
  // The company and the dealer line are always written. The document is marked only when the shown
  // line text differs, so setting the same company while the line already names the dealer marks
  // nothing.
  const QString before = order.ClientLineText();
  order.Company = text;
  order.Ribbon.Client = ClientLine::Dealer;
  order.Ribbon.ClientAsRead.clear();
  if (order.ClientLineText() != before) doc.MarkModified();
}

void SetOrderClientField(CeilingDocument& doc, QString OrderHeader::*field, const QString& text) {
  OrderHeader& order = doc.Order;
  // An unchanged field returns before the joined holders are rebuilt.
  if (order.*field == text) return;
  Store(doc, order.*field, text);
  // The address and the telephones reach the sheets and the order block through
  // their holders, which follow every edit of their parts.
  if (field == &OrderHeader::ClientStreet || field == &OrderHeader::ClientNumDom || field == &OrderHeader::ClientNumKv)
    Store(doc, order.Ribbon.Adress, order.JoinedAddress());
  if (field == &OrderHeader::ClientTel || field == &OrderHeader::ClientMobile)
    Store(doc, order.Ribbon.TelClient, order.JoinedTelephones());
}

void SetOrderComment(CeilingDocument& doc, const QStringList& lines) { Store(doc, doc.Order.Comment, lines); }

void SetOrderHolder(CeilingDocument& doc, QString OrderHeader::Holders::*field, const QString& text) {
  Store(doc, doc.Order.Ribbon.*field, text);
}

void SetOrderHolderDate(CeilingDocument& doc, const QDate& date) { StoreHolderDate(doc, date); }

void StoreCornerCount(CeilingDocument& doc, int count) { Store(doc, doc.CountPoints, count); }

// The ellipse's corners are capped as the corner count is.
void StoreEllipseCornerCount(CeilingDocument& doc, int count) {
  // A count above kMaxCornerCount is stored as kMaxCornerCount, so a repeated over-limit count
  // marks nothing after the first.
  Store(doc, doc.EllipseCountPoints, std::min(count, kMaxCornerCount));
}

void StoreEllipseRadiusText(CeilingDocument& doc, QString CeilingDocument::*radius, const QString& text) {
  Store(doc, doc.*radius, text);
}

void ChooseHarpoonKind(CeilingDocument& doc, int radio, Prompter& prompter, const LanguageTables& texts) {
  const int item = GarpunItemOfRadio(radio);
  // A radio with no harpoon item changes nothing, not even Order.Garpun.
  if (item < 0) return;
  doc.Order.Garpun = radio;
  SetHarpoonItem(doc, item, prompter, texts);
  // Except for Modern, or when no film is chosen, the film's coefficients are written again even
  // if SetHarpoonItem already did so or the item was unchanged.
  if (radio == kGarpunModern || !doc.CurrentMaterial) return;
  TakeFilmCoefficients(doc, prompter, texts);
}

void SetHarpoonItem(CeilingDocument& doc, int item, Prompter& prompter, const LanguageTables& texts) {
  // An unchanged item leaves the coefficients and the modified mark alone.
  if (doc.Order.Ribbon.Garpun == item) return;
  doc.Order.Ribbon.Garpun = item;
  ApplyHarpoonCoefficients(doc, prompter, texts);
}

void ApplyHarpoonCoefficients(CeilingDocument& doc, Prompter& prompter, const LanguageTables& texts) {
  // Marked before either branch, so the document is marked even when no film is chosen and neither
  // branch runs.
  doc.MarkModified();
  if (doc.Order.Ribbon.Garpun == kGarpunItemNone) {
    prompter.AskEach(doc.SetStretchCoefficientXText(QStringLiteral("0"), texts).Messages);
    prompter.AskEach(doc.SetStretchCoefficientYText(QStringLiteral("0"), texts).Messages);
    doc.KoefRasX = 0.0;
    doc.KoefRasY = 0.0;
  } else if (doc.CurrentMaterial) {
    // With a film and any item other than none, the texts take the film's values first, then the
    // numeric coefficients copy them.
    TakeFilmCoefficients(doc, prompter, texts);
    doc.KoefRasX = doc.CurrentMaterial->KoefX;
    doc.KoefRasY = doc.CurrentMaterial->KoefY;
  }
}

}  // namespace quodrel
