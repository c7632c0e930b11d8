/*
 * Tests the order header's own edits on a CeilingDocument directly, without an editor. It covers
 * the harpoon radio-to-item mapping, Reset, and the client line that names the dealer firm, the
 * client, or the text as read. It also covers the setters that mark the document only on a real
 * change, the address and telephone holders joined from their parts, and the stretch-coefficient
 * edits that warn above one half. The fixture's Unmodify clears Modified and restores the plain
 * document name, so each step's mark, or its "* " prefix, is seen afresh. Film installs a current
 * material with the given coefficients, and Click runs ChooseHarpoonKind with the fixture's
 * prompter and texts.
 */
#include "settings/order_header.h"

#include <gtest/gtest.h>

#include <tuple>

#include "factura_fixture.h"
#include "model/order_header_edit.h"

namespace quodrel {
namespace {

// The warning expected when a coefficient edit is above 0.5 or does not parse.
const QString kKoefMessage = "Задан слишком большой коэффициент растяжения!";

class OrderHeaderEdit : public ::testing::Test, public test::FacturaFixture {
 protected:
  OrderHeaderEdit() { Unmodify(); }
  // Called before each step that checks Modified, because the setters only ever set it and nothing
  // under test clears it.
  void Unmodify() {
    doc.Modified = false;
    doc.DocumentName = "room.qdr";
  }
  // A film here is just a name and the two coefficients; the harpoon tests read those coefficients
  // back into the edits.
  void Film(double kx, double ky) {
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Name = "Сатин";
    doc.CurrentMaterial->KoefX = kx;
    doc.CurrentMaterial->KoefY = ky;
  }
  void Click(int radio) { ChooseHarpoonKind(doc, radio, prompter, texts); }
};

TEST(OrderHeader, RadioButtonsMapToTheHarpoonItems) {
  // Radios 0 and 5 map to no item (-1). Radio 1 gives item 1, radio 2 gives item 0, radio 3 gives
  // item 2 and radio 4 gives item 3, so items 0 to 3 round-trip through GarpunRadioOfItem.
  const int items[] = {-1, 1, 0, 2, 3, -1};
  for (int radio = 0; radio <= 5; ++radio) EXPECT_EQ(GarpunItemOfRadio(radio), items[radio]) << radio;
  for (int item = 0; item <= 3; ++item) EXPECT_EQ(GarpunItemOfRadio(GarpunRadioOfItem(item)), item);
  // An item past the last one maps to radio 0.
  EXPECT_EQ(GarpunRadioOfItem(4), 0);
  EXPECT_EQ(GarpunItems(), QStringList({"Невидимый", "Видимый", "Без гарпуна", "Allum"}));
  // The first three names come from the given texts, while the fourth is appended unchanged.
  EXPECT_EQ(GarpunItems({"Invisible", "Visible", "No harpoon"}),
            QStringList({"Invisible", "Visible", "No harpoon", "Allum"}));
}

TEST_F(OrderHeaderEdit, TheResetGivesAnEmptyHeaderWithOneSpaceForTheCompany) {
  // Every field is filled first so the reset's effect on each one can be seen.
  doc.Order.NumZakaz = doc.Order.Ribbon.NumZakaz = "17";
  doc.Order.ClientFIO = "Иванов";
  doc.Order.Comment = QStringList{"потолок"};
  doc.Order.Ribbon.Adress = "Тверская, 1";
  doc.Order.Ribbon.CommentClient = "срочно";
  doc.Order.Garpun = kGarpunModern;
  doc.Order.Ribbon.Garpun = 2;
  doc.KoefRasX = 0.07;
  doc.Reset("Новый.qdr");
  EXPECT_EQ(doc.Order.NumZakaz, "");
  EXPECT_EQ(doc.Order.Ribbon.NumZakaz, "");
  // The company comes back as a single space, and the client line names it.
  EXPECT_EQ(doc.Order.Company, " ");
  EXPECT_EQ(doc.Order.ClientLineText(), " ");
  EXPECT_EQ(doc.Order.ClientFIO, "");
  EXPECT_TRUE(doc.Order.Comment.isEmpty());
  EXPECT_EQ(doc.Order.Ribbon.Adress, "");
  EXPECT_EQ(doc.Order.Ribbon.CommentClient, "");
  // Both the order date and the holder's date become today.
  EXPECT_EQ(doc.Order.DateZakaz, QDate::currentDate());
  EXPECT_EQ(doc.Order.Ribbon.DateZakaz, QDate::currentDate());
  EXPECT_EQ(doc.Order.Garpun, kGarpunClassic);
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 0);
  EXPECT_EQ(doc.KoefRasX, 0.07);  // the reset leaves the coefficients alone
}

// The client line a file gave, once the order page's fields are read: it names the
// dealer firm when a firm is given or the line is the firm's, the client when it is
// the client's name (never a blank one), else it stays as read. An edit of the
// client's name then reaches the line only while it names the client; the firm
// typed makes it name the firm.
TEST_F(OrderHeaderEdit, AReadClientLineNamesTheFirmTheClientOrStaysAsRead) {
  // Each case gives the firm typed, the client's name, the line the file gave, and what the line
  // should name after SettleClientLine. A blank firm with the line equal to the client gives
  // ClientName. A line equal to the blank firm gives Dealer. A real firm gives Dealer. Another
  // name, or a blank client, gives AsRead.
  const struct {
    const char* company;
    const char* client;
    const char* line;
    ClientLine names;
  } cases[] = {
      {" ", "Иванов", "Иванов", ClientLine::ClientName},
      {" ", "Иванов", " ", ClientLine::Dealer},
      {"Фирма", "Иванов", "Иванов", ClientLine::Dealer},
      {" ", "Иванов", "Петров", ClientLine::AsRead},
      {" ", "", "", ClientLine::AsRead},
      {" ", " ", " ", ClientLine::Dealer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.company) + "|" + c.client + "|" + c.line);
    // Reset to an empty header each time so no case sees the previous case's line. The line is
    // read before the fields are set and settled after, as when a file is loaded.
    doc.Order = OrderHeader::Empty(QDate(2026, 1, 2));
    doc.Order.ReadClientLine(c.line);
    doc.Order.Company = c.company;
    doc.Order.ClientFIO = c.client;
    doc.Order.SettleClientLine();
    EXPECT_EQ(doc.Order.Ribbon.Client, c.names);
    // The text expected is the firm's when the line names the dealer, otherwise the line as read;
    // in the ClientName case that is also the client's name.
    const QString read = c.names == ClientLine::Dealer ? QString(c.company) : QString(c.line);
    EXPECT_EQ(doc.Order.ClientLineText(), read);

    Unmodify();
    SetOrderClientField(doc, &OrderHeader::ClientFIO, "Кузнецов");
    // A new client name reaches the line only in the ClientName case; the other cases keep the
    // text they had.
    EXPECT_EQ(doc.Order.ClientLineText(), c.names == ClientLine::ClientName ? QString("Кузнецов") : read);
    SetOrderCompany(doc, "Дилер");
    // Typing a firm makes the line name it in every case, whatever it named before.
    EXPECT_EQ(doc.Order.ClientLineText(), "Дилер");
    EXPECT_TRUE(doc.Modified);
  }
}

TEST_F(OrderHeaderEdit, PageFieldsReachTheirHoldersAndMarkTheDocument) {
  SetOrderNumber(doc, "1");
  EXPECT_EQ(doc.Order.Ribbon.NumZakaz, "1");
  EXPECT_EQ(doc.DocumentName, "* room.qdr");  // at the first keystroke

  Unmodify();
  // An empty company stays empty rather than becoming the reset's single space, and the client
  // line follows it.
  SetOrderCompany(doc, "");
  EXPECT_EQ(doc.Order.Company, "");
  EXPECT_EQ(doc.Order.ClientLineText(), "");
  EXPECT_TRUE(doc.Modified);

  Unmodify();
  const QDate date(2024, 2, 29);
  SetOrderDate(doc, date);
  EXPECT_EQ(doc.Order.Ribbon.DateZakaz, date);
  EXPECT_TRUE(doc.Modified);

  // The same value again changes no holder and marks nothing.
  Unmodify();
  // Each value equals what its holder already has, so none of these calls marks the document.
  SetOrderNumber(doc, "1");
  SetOrderDate(doc, date);
  SetOrderCompany(doc, "");
  SetOrderHolder(doc, &OrderHeader::Holders::Adress, "");
  EXPECT_FALSE(doc.Modified);
  SetOrderHolder(doc, &OrderHeader::Holders::Adress, "Тверская, 1");
  EXPECT_TRUE(doc.Modified);
}

TEST_F(OrderHeaderEdit, BaseDrawingValuesMarkTheDocumentOnlyWhenTheyChange) {
  // 3 corners, 30 ellipse corners and an R2 text of "0" are what the document already holds, so
  // none of them marks; 150, 5 and 40 differ, and each marks.
  StoreCornerCount(doc, 3);
  StoreEllipseCornerCount(doc, 30);
  StoreEllipseRadiusText(doc, &CeilingDocument::EllipseR2Text, "0");
  EXPECT_FALSE(doc.Modified);
  StoreEllipseRadiusText(doc, &CeilingDocument::EllipseR2Text, "150");
  EXPECT_EQ(doc.EllipseR2Text, "150");
  EXPECT_TRUE(doc.Modified);
  Unmodify();
  StoreCornerCount(doc, 5);
  EXPECT_EQ(doc.CountPoints, 5);
  EXPECT_TRUE(doc.Modified);
  Unmodify();
  StoreEllipseCornerCount(doc, 40);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(OrderHeaderEdit, ClientDetailsAndTheNoteMarkTheDocumentSoThatClosingAsks) {
  SetOrderClientField(doc, &OrderHeader::ClientEmail, "a@b.ru");
  EXPECT_EQ(doc.Order.ClientEmail, "a@b.ru");
  EXPECT_TRUE(doc.Modified);
  Unmodify();
  SetOrderComment(doc, {"первая", "вторая"});
  EXPECT_EQ(doc.Order.Comment, QStringList({"первая", "вторая"}));
  EXPECT_TRUE(doc.Modified);
  Unmodify();
  // The same note again is no change.
  SetOrderComment(doc, {"первая", "вторая"});
  EXPECT_FALSE(doc.Modified);
}

// The address and telephone holders follow the edits of their parts, joined as the
// order card's reader joins them; other fields leave what a reader put there.
TEST_F(OrderHeaderEdit, AddressAndTelephonePartsSetTheirHolders) {
  OrderHeader& order = doc.Order;
  order.Ribbon.Adress = "из файла";
  order.Ribbon.TelClient = "555";
  // None of these fields feeds either holder, so the address and telephone a reader put there
  // survive.
  for (auto field : {&OrderHeader::ClientFIO, &OrderHeader::ClientFax, &OrderHeader::ClientEmail,
                     &OrderHeader::ClientCity, &OrderHeader::ClientIndex, &OrderHeader::ClientCountry})
    SetOrderClientField(doc, field, "x");
  EXPECT_EQ(order.Ribbon.Adress, "из файла");
  EXPECT_EQ(order.Ribbon.TelClient, "555");

  // Each step edits one part and gives the address and telephone expected after it. The parts are
  // joined with ", " in a fixed order (street, house, flat; telephone, mobile), and empty parts
  // keep their place. For example, the street alone gives "Lenina, , ". The telephone holder keeps
  // the reader's "555" until the first telephone part is edited.
  const struct {
    QString OrderHeader::*field;
    const char* text;
    const char* address;
    const char* telephone;
  } steps[] = {
      {&OrderHeader::ClientStreet, "Lenina", "Lenina, , ", "555"},
      {&OrderHeader::ClientNumDom, "5", "Lenina, 5, ", "555"},
      {&OrderHeader::ClientNumKv, "12", "Lenina, 5, 12", "555"},
      {&OrderHeader::ClientMobile, "+7 900", "Lenina, 5, 12", ", +7 900"},
      {&OrderHeader::ClientTel, "123", "Lenina, 5, 12", "123, +7 900"},
      {&OrderHeader::ClientMobile, "", "Lenina, 5, 12", "123, "},
      // Every part cleared: the holder is empty, not ", , ".
      {&OrderHeader::ClientTel, " ", "Lenina, 5, 12", ""},
      {&OrderHeader::ClientStreet, "", ", 5, 12", ""},
  };
  for (const auto& step : steps) {
    Unmodify();
    SetOrderClientField(doc, step.field, QString::fromUtf8(step.text));
    EXPECT_EQ(order.Ribbon.Adress, QString::fromUtf8(step.address)) << step.text;
    EXPECT_EQ(order.Ribbon.TelClient, QString::fromUtf8(step.telephone)) << step.text;
    EXPECT_TRUE(doc.Modified) << step.text;
  }
  // Parts holding only whitespace count as empty, so three of them join to an empty text.
  EXPECT_EQ(JoinedClientParts({"", " ", "\t"}), "");
}

TEST_F(OrderHeaderEdit, WithoutAFilmAHarpoonClickChangesOnlyTheItem) {
  doc.KoefRasXText = "0.05";
  doc.KoefRasYText = "0.05";
  // With no current material, the click changes only the item (Ribbon.Garpun 1) and leaves both
  // typed coefficient texts alone.
  Click(kGarpunVisible);
  EXPECT_EQ(doc.Order.Garpun, kGarpunVisible);
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 1);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(doc.KoefRasXText, "0.05");
  EXPECT_EQ(doc.KoefRasYText, "0.05");

  // Classic while Classic is selected: nothing changes.
  Click(kGarpunClassic);
  // The first Classic click may mark the document. It is cleared after that click so the second,
  // repeated click is the one checked.
  Unmodify();
  Click(kGarpunClassic);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(OrderHeaderEdit, ModernZeroesTheCoefficientsAndLuxuryRestoresTheFilms) {
  Film(0.07, 0.06);
  // The harpoon item, then both edits' texts and both members.
  using Koef = std::tuple<int, QString, QString, double, double>;
  auto state = [&] {
    return Koef{doc.Order.Ribbon.Garpun, doc.KoefRasXText, doc.KoefRasYText, doc.KoefRasX, doc.KoefRasY};
  };
  // Modern gives item 2 and sets both texts and both values to zero.
  Click(kGarpunModern);
  EXPECT_EQ(state(), Koef(2, "0", "0", 0.0, 0.0));
  EXPECT_TRUE(doc.Modified);
  // Luxury gives item 3 and puts back the film's 0.07 and 0.06. There is no warning, since both
  // are under one half.
  Click(kGarpunLuxury);
  EXPECT_EQ(state(), Koef(3, "0.07", "0.06", 0.07, 0.06));
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(OrderHeaderEdit, ClassicAgainRewritesTypedCoefficients) {
  Film(0.07, 0.07);
  doc.KoefRasXText = "0.2";
  doc.KoefRasYText = "0.3";
  // With a film, Classic rewrites both typed texts to the film's coefficients.
  Click(kGarpunClassic);
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 0);
  EXPECT_EQ(doc.KoefRasXText, "0.07");
  EXPECT_EQ(doc.KoefRasYText, "0.07");
  EXPECT_TRUE(doc.Modified);  // the Y edit's change
}

TEST_F(OrderHeaderEdit, CoefficientEditsWarnAboveHalfAndOnlyOnAChange) {
  struct Case {
    // Within the cases: 0.5 is the limit and does not warn, while 0.51 and an unparsable text do.
    // The X edit never marks in these cases, and the Y edit marks unless it is quiet.
    bool x;      // the X edit, else the Y edit
    bool quiet;  // code writes the edit
    const char* text;
    bool warns;
    bool marks;
  } cases[] = {
      {true, false, "0.5", false, false}, {true, false, "0.51", true, false}, {true, false, "abc", true, false},
      {false, false, "0.6", true, true},  {false, false, "0.1", false, true}, {false, true, "0.6", false, false},
  };
  for (const Case& c : cases) {
    // Both texts start at "0" so each case's text is a change.
    doc.KoefRasXText = doc.KoefRasYText = "0";
    Unmodify();
    prompter.ClearRecords();
    const CeilingDocument::CoefficientTextOutcome out =
        c.x ? doc.SetStretchCoefficientXText(c.text, texts) : doc.SetStretchCoefficientYText(c.text, texts, c.quiet);
    // The outcome only carries the messages; they are shown when passed to the prompter here.
    prompter.AskEach(out.Messages);
    // Accepted even when it warns; the text is kept as typed.
    EXPECT_TRUE(out.Accepted);
    EXPECT_EQ(c.x ? doc.KoefRasXText : doc.KoefRasYText, c.text);  // kept all the same
    EXPECT_EQ(Shown(), c.warns ? QStringList{kKoefMessage} : QStringList{}) << c.x << c.text;
    EXPECT_EQ(doc.Modified, c.marks) << c.x << c.text;
    // The same text again is no change.
    prompter.ClearRecords();
    // The repeat is refused with no message, so a too-large text warns only on the change that
    // brought it.
    const CeilingDocument::CoefficientTextOutcome again =
        c.x ? doc.SetStretchCoefficientXText(c.text, texts) : doc.SetStretchCoefficientYText(c.text, texts);
    EXPECT_FALSE(again.Accepted);
    EXPECT_TRUE(again.Messages.empty());
  }
}

}  // namespace
}  // namespace quodrel
