#pragma once
// The order header of a document: the order page's fields (number, date, dealer,
// harpoon type, the client's details, a note) and the ribbon value holders that
// the project file, the print sheets and the default file name read.

#include <QDate>
#include <QString>
#include <QStringList>

namespace quodrel {

// The harpoon radio buttons RBGarpun1..RBGarpun4 of the order page.
enum GarpunRadio : int {
  kGarpunVisible = 1,  // "Visible"
  kGarpunClassic = 2,  // "Classic"
  kGarpunModern = 3,   // "Modern": no harpoon, the stretch coefficients are 0
  kGarpunLuxury = 4,   // "Luxury"
};
// The item of the ribbon holder dxBCGarpun that means "no harpoon".
inline constexpr int kGarpunItemNone = 2;

// The dxBCGarpun item a radio button selects: Visible 1, Classic 0, Modern 2,
// Luxury 3; -1 for any other number.
int GarpunItemOfRadio(int radio);
// The radio button of a dxBCGarpun item; 0 for any other number.
int GarpunRadioOfItem(int item);
// The items of dxBCGarpun: the three translated ones ("Невидимый", "Видимый",
// "Без гарпуна" when fewer than three are given), then "Allum".
QStringList GarpunItems(const QStringList& translated = {});

// What the client line of the order (the ribbon holder dxBEClient: the sheets'
// "Клиент", the name Save As proposes, the order block's client line) names.
enum class ClientLine {
  Dealer,      // the dealer firm of the order page, as typing the firm keeps it
  ClientName,  // the client's name of the order page, as an import gives it
  AsRead,      // the line a file gave that names neither, kept as it was read
};

// The client's address (street, house, flat) or telephones (telephone, mobile) as
// their holder keeps them: the parts joined by ", " ("Lenina, 5, 12"); empty when
// every part is blank.
QString JoinedClientParts(const QStringList& parts);

struct OrderHeader {
  // The order page.
  QString NumZakaz;                       // TENumZakaz, "Номер"
  QDate DateZakaz;                        // DEDateZakaz, "Дата"
  QString Company = QStringLiteral(" ");  // TECompany, "Дилер"
  int Garpun = kGarpunClassic;            // the selected RBGarpun button
  QString ClientFIO;                      // TEClientFIO, "Фамилия заказчика"
  QString ClientStreet;                   // TEClientStreet
  QString ClientNumDom;                   // TEClientNumDom
  QString ClientNumKv;                    // TEClientNumKv
  QString ClientIndex;                    // TEClientIndex
  QString ClientCity;                     // TEClientCity
  QString ClientCountry;                  // TEClientCountry
  QString ClientTel;                      // TEClientTel
  QString ClientMobile;                   // TEClientMobile
  QString ClientFax;                      // TEClientFax
  QString ClientEmail;                    // TEClientEmail
  QStringList Comment;                    // MComment, the lines of the note

  // The ribbon value holders.
  struct Holders {
    QString NumZakaz;                        // dxBENumZakaz
    QDate DateZakaz;                         // dxDateZakaz
    ClientLine Client = ClientLine::Dealer;  // dxBEClient (ClientLineText)
    QString ClientAsRead;                    // its text, when it is as read
    QString Adress;                          // dxBEAdress
    QString TelClient;                       // dxBETelClient
    QString Comment;                         // dxBEComment, for production
    QString CommentClient;                   // dxBECommentClient, for the client
    int Garpun = 0;                          // dxBCGarpun item
  } Ribbon;

  // The header of a new document: empty texts, the company " ", dated today,
  // "Classic" harpoon.
  static OrderHeader Empty(const QDate& today);

  // The client line's text: the dealer firm's, the client's name or the line read.
  QString ClientLineText() const;
  // A file's client line, kept as read until the order page's fields are read too.
  void ReadClientLine(const QString& line);
  // Once they are: a line that names the dealer firm, or any line while a firm is
  // given, follows the firm from now on; a line that names the client (not blank)
  // follows the client's name; any other line stays as read.
  void SettleClientLine();

  // The address and telephone holders' texts from the client's fields.
  QString JoinedAddress() const { return JoinedClientParts({ClientStreet, ClientNumDom, ClientNumKv}); }
  QString JoinedTelephones() const { return JoinedClientParts({ClientTel, ClientMobile}); }
};

}  // namespace quodrel
