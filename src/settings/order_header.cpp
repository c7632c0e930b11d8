/*
 * Maps the order page's harpoon radio buttons to the ribbon holder's items and back, and builds
 * that holder's item list. It also keeps what the client line names. A file's line goes through
 * ReadClientLine first and SettleClientLine once the order fields are read; ClientLineText then
 * follows the firm, the client's name or the line as read.
 */
#include "settings/order_header.h"

namespace quodrel {

int GarpunItemOfRadio(int radio) {
  switch (radio) {
    case kGarpunVisible: return 1;
    case kGarpunClassic: return 0;
    case kGarpunModern: return kGarpunItemNone;
    case kGarpunLuxury: return 3;
    default: return -1;
  }
}

// Tries radios 1 to 4 in turn: item 2 gives 3 (Modern), and item 5 gives 0.
int GarpunRadioOfItem(int item) {
  for (int radio = kGarpunVisible; radio <= kGarpunLuxury; ++radio)
    if (GarpunItemOfRadio(radio) == item) return radio;
  return 0;
}

// Only the first three translations are used; a fourth or later is dropped before "Allum" is
// added.
QStringList GarpunItems(const QStringList& translated) {
  QStringList items = translated.size() >= 3 ? translated.mid(0, 3)
                                             : QStringList{QStringLiteral("Невидимый"), QStringLiteral("Видимый"),
                                                           QStringLiteral("Без гарпуна")};
  items << QStringLiteral("Allum");
  return items;
}

QString JoinedClientParts(const QStringList& parts) {
  // One non-blank part is enough to join them all, blanks included: {"Lenina", "", "12"} gives
  // "Lenina, , 12".
  for (const QString& part : parts)
    if (!part.trimmed().isEmpty()) return parts.join(QStringLiteral(", "));
  return QString();
}

QString OrderHeader::ClientLineText() const {
  switch (Ribbon.Client) {
    case ClientLine::Dealer: return Company;
    case ClientLine::ClientName: return ClientFIO;
    case ClientLine::AsRead: break;
  }
  return Ribbon.ClientAsRead;
}

void OrderHeader::ReadClientLine(const QString& line) {
  Ribbon.Client = ClientLine::AsRead;
  Ribbon.ClientAsRead = line;
}

void OrderHeader::SettleClientLine() {
  if (Ribbon.Client != ClientLine::AsRead) return;
  const QString& line = Ribbon.ClientAsRead;
  // Company starts as " ", which trims to blank; a line " " read with that default still equals
  // Company and follows the firm.
  if (!Company.trimmed().isEmpty() || line == Company)
    Ribbon.Client = ClientLine::Dealer;
  else if (!line.trimmed().isEmpty() && line == ClientFIO)
    Ribbon.Client = ClientLine::ClientName;
  else
    return;
  // The text is cleared only when the line now follows a field; a line that stays as read keeps
  // it.
  Ribbon.ClientAsRead.clear();
}

OrderHeader OrderHeader::Empty(const QDate& today) {
  OrderHeader header;
  header.DateZakaz = today;
  header.Ribbon.DateZakaz = today;
  return header;
}

}  // namespace quodrel
