/*
 * Tests the order-header commands run through a DocumentEditor. Each edit of the order's number,
 * date, company, client field, note, production comment or harpoon kind returns a CommandResult,
 * and the test checks its Changes flags and the document's Modified flag afterwards. The fixture
 * resets the document and clears Modified, and the table test clears it again before each case so
 * that each case's mark is its own. A party logo set through SetPartyLogo reports an Order change
 * yet leaves Modified clear.
 */
#include "model/order_header_commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor_fixture.h"
#include "model/ceiling_document.h"

namespace quodrel {
namespace {

class OrderHeaderCommands : public ::testing::Test, public test::EditorFixture {
 protected:
  // Reset gives a fresh order header. Clearing Modified after it means any later true can only
  // come from the command under test.
  OrderHeaderCommands() {
    doc.Reset("room.qdr");
    doc.Modified = false;
  }
};

// Each edit of the order information is one command that names what it changed and
// marks the document modified; the harpoon kind changes the film too.
TEST_F(OrderHeaderCommands, EachEditIsOneCommandOnTheOrder) {
  // Most cases expect only the Order flag; the harpoon kind is the one case that adds Film.
  const DocumentChanges order = DocumentChange::Order;
  // Each case pairs a command with a check of the document afterwards and the change flags the
  // command must report.
  const struct {
    const char* what;
    std::function<CommandResult(DocumentEditor&)> run;
    std::function<bool(const CeilingDocument&)> done;
    DocumentChanges changes;
  } cases[] = {
      {"number", [](DocumentEditor& e) { return EditOrderNumber(e, "17"); },
       [](const CeilingDocument& d) { return d.Order.NumZakaz == "17" && d.Order.Ribbon.NumZakaz == "17"; }, order},
      {"date", [](DocumentEditor& e) { return EditOrderDate(e, QDate(2024, 2, 29)); },
       [](const CeilingDocument& d) { return d.Order.DateZakaz == QDate(2024, 2, 29); }, order},
      {"company", [](DocumentEditor& e) { return EditOrderCompany(e, "Дилер"); },
       [](const CeilingDocument& d) { return d.Order.Company == "Дилер" && d.Order.ClientLineText() == "Дилер"; },
       order},
      {"client field", [](DocumentEditor& e) { return EditClientField(e, &OrderHeader::ClientTel, "123"); },
       [](const CeilingDocument& d) { return d.Order.ClientTel == "123" && d.Order.Ribbon.TelClient.contains("123"); },
       order},
      {"note",
       [](DocumentEditor& e) {
         // The note is passed as a list of lines and compared as a whole list.
         return EditOrderNote(e, {"a", "b"});
       },
       [](const CeilingDocument& d) {
         return d.Order.Comment == QStringList({"a", "b"});
       },
       order},
      {"production comment", [](DocumentEditor& e) { return EditProductionComment(e, "Срочно"); },
       [](const CeilingDocument& d) { return d.Order.Ribbon.Comment == "Срочно"; }, order},
      {"harpoon kind", [this](DocumentEditor& e) { return EditHarpoonKind(e, kGarpunModern, prompter, texts); },
       [](const CeilingDocument& d) { return d.Order.Garpun == kGarpunModern && d.KoefRasX == 0; },
       DocumentChange::Order | DocumentChange::Film},
  };
  for (const auto& c : cases) {
    // Cleared for each case, since the previous case left it set.
    doc.Modified = false;
    const CommandResult result = c.run(editor);
    EXPECT_TRUE(c.done(doc)) << c.what;
    // Only the Order and Film bits are compared, so other flags a command may add do not fail the
    // case.
    EXPECT_EQ(result.Changes & (DocumentChange::Order | DocumentChange::Film), c.changes) << c.what;
    EXPECT_TRUE(doc.Modified) << c.what;
  }
}

// A logo read from a file goes to its party without marking the design modified.
TEST_F(OrderHeaderCommands, ALogoGoesToItsPartyAlone) {
  // Six bytes starting with the BMP signature. The explicit size is needed because the literal
  // holds zero bytes, and without it QByteArray would stop at the first one.
  const QByteArray bmp("BM\x06\0\0\0", 6);
  // Only the Dealer's logo is set; the empty Executor logo checked next shows the other party is
  // untouched.
  EXPECT_EQ(SetPartyLogo(editor, &CeilingDocument::Dealer, bmp).Changes, DocumentChanges(DocumentChange::Order));
  EXPECT_EQ(doc.Dealer.LogoBmp, bmp);
  EXPECT_TRUE(doc.Executor.LogoBmp.isEmpty());
  EXPECT_FALSE(doc.Modified);
}

}  // namespace
}  // namespace quodrel
