/*
 * Tests the order-information page on its own. It is built over the editor, state, prompter and
 * texts the fixture supplies, and reads a small texture database of two films, where only the
 * satin film has colours. Each test finds widgets by object name and drives them as a user would.
 * It then checks the document's order header, the ribbon's holders, the modified mark and the
 * editor's Changed signal. Refresh copies the document into the page without firing edit handlers,
 * and user edits write back at once.
 */
#include "ui/pages/order_info_page.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "factura_fixture.h"
#include "model/factura_choice.h"
#include "model/factura_holders.h"
#include "model/factura_loaders.h"

namespace quodrel {
namespace {

class OrderInfoPageTest : public ::testing::Test, public test::FacturaFixture {
 protected:
  // The film choice is reset before the page exists, so the page starts with no film selected and
  // an empty colour list (index -1, count 0), which MirrorsTheDocumentAfterAReset relies on.
  OrderInfoPageTest() {
    satin = db->AddTexture("Сатин", 320, 0.07, 0.07, 1);
    gloss = db->AddTexture("Глянец", 270, 0.6, 0.6, 2);
    db->AddColor(satin, "Белый", 0xFFFFFF, true, 1);
    db->AddColor(satin, "Бежевый", 0xDCF5F5, false, 2);
    auto ctx = Ctx();
    ResetFacturaChoice(ctx);
    page = std::make_unique<OrderInfoPage>(editor, state, prompter, texts);
    page->SetDatabase(db.get());
    page->show();
  }
  // Uses EXPECT rather than ASSERT because ASSERT only works in functions returning void. A
  // missing name is reported and nullptr comes back, so callers that dereference it still need the
  // widget to exist.
  template <class W>
  W* Find(const char* name) {
    W* w = page->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Picks item i of a combo as the user does.
  void Pick(const char* name, int i) {
    auto* combo = Find<QComboBox>(name);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to reach the page's handler.
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  }

  QString satin, gloss;
  std::unique_ptr<OrderInfoPage> page;
};

TEST_F(OrderInfoPageTest, CarriesTheComponentNames) {
  // Nothing is checked here beyond existence; a wrong name fails through Find's expectation.
  for (const char* name :
       {"TENumZakaz", "TECompany", "TEClientFIO", "TEClientStreet", "TEClientNumDom", "TEClientNumKv", "TEClientIndex",
        "TEClientCity", "TEClientCountry", "TEClientTel", "TEClientMobile", "TEClientFax", "TEClientEmail"})
    Find<QLineEdit>(name);
  Find<QDateEdit>("DEDateZakaz");
  Find<QPlainTextEdit>("MComment");
  Find<QComboBox>("CBFactura");
  Find<QComboBox>("CBColorFactura");
  const char* captions[] = {"Visible", "Classic", "Modern", "Luxury"};
  // The radios are numbered from 1, so RBGarpun1 must read captions[0] and RBGarpun4 captions[3].
  for (int i = 1; i <= 4; ++i) {
    auto* rb = page->findChild<QRadioButton*>(QString("RBGarpun%1").arg(i));
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->text(), captions[i - 1]);
  }
}

TEST_F(OrderInfoPageTest, MirrorsTheDocumentAfterAReset) {
  // After the reset the company holds one blank, not an empty string.
  EXPECT_EQ(Find<QLineEdit>("TECompany")->text(), " ");
  EXPECT_EQ(Find<QLineEdit>("TENumZakaz")->text(), "");
  EXPECT_EQ(Find<QDateEdit>("DEDateZakaz")->date(), QDate::currentDate());
  EXPECT_TRUE(Find<QRadioButton>("RBGarpun2")->isChecked());
  EXPECT_EQ(Find<QComboBox>("CBFactura")->count(), 2);
  EXPECT_EQ(Find<QComboBox>("CBFactura")->currentIndex(), -1);
  EXPECT_EQ(Find<QComboBox>("CBColorFactura")->count(), 0);

  // Code changes the document: the page shows them after Refresh, running no handler.
  doc.Order.NumZakaz = "42";
  doc.Order.ClientCity = "Тверь";
  doc.Order.Comment = {"a", "b"};
  doc.Order.Garpun = kGarpunLuxury;
  doc.Modified = false;
  // The spy starts after the direct writes, so it counts only signals Refresh might send.
  QSignalSpy edited(&editor, &DocumentEditor::Changed);
  page->Refresh();
  EXPECT_EQ(Find<QLineEdit>("TENumZakaz")->text(), "42");
  EXPECT_EQ(Find<QLineEdit>("TEClientCity")->text(), "Тверь");
  EXPECT_EQ(Find<QPlainTextEdit>("MComment")->toPlainText(), "a\nb");
  EXPECT_TRUE(Find<QRadioButton>("RBGarpun4")->isChecked());
  EXPECT_EQ(edited.count(), 0);
  EXPECT_FALSE(doc.Modified);
  EXPECT_EQ(doc.Order.Ribbon.NumZakaz, "");  // no copy made by the mirror
}

TEST_F(OrderInfoPageTest, TypingWritesTheHeaderBack) {
  doc.Modified = false;
  QSignalSpy edited(&editor, &DocumentEditor::Changed);
  auto* number = Find<QLineEdit>("TENumZakaz");
  number->setFocus();
  QTest::keyClicks(number, "7");
  EXPECT_EQ(doc.Order.NumZakaz, "7");
  EXPECT_EQ(doc.Order.Ribbon.NumZakaz, "7");
  EXPECT_TRUE(doc.Modified);
  EXPECT_GE(edited.count(), 1);

  // Clearing the company leaves the client line empty rather than one blank.
  Find<QLineEdit>("TECompany")->clear();
  EXPECT_EQ(doc.Order.ClientLineText(), "");
  Find<QLineEdit>("TEClientFIO")->insert("Иванов");
  EXPECT_EQ(doc.Order.ClientFIO, "Иванов");
  Find<QPlainTextEdit>("MComment")->setPlainText("первая\nвторая");
  EXPECT_EQ(doc.Order.Comment, QStringList({"первая", "вторая"}));
  Find<QDateEdit>("DEDateZakaz")->setDate(QDate(2024, 3, 1));
  EXPECT_EQ(doc.Order.Ribbon.DateZakaz, QDate(2024, 3, 1));
}

TEST_F(OrderInfoPageTest, PickingAFilmAndAColourSetsTheDocumentsChoice) {
  Pick("CBFactura", 0);
  ASSERT_NE(doc.CurrentMaterial, nullptr);
  EXPECT_EQ(doc.CurrentMaterial->ID, satin);
  auto* colours = Find<QComboBox>("CBColorFactura");
  // Choosing the satin film also selects its first colour, Белый, without a colour pick.
  EXPECT_EQ(colours->count(), 2);
  EXPECT_EQ(colours->currentText(), "Белый");
  EXPECT_EQ(doc.CurrentColor->Name, "Белый");
  EXPECT_EQ(doc.KoefRasXText, "0.07");

  Pick("CBColorFactura", 1);
  EXPECT_EQ(doc.CurrentColor->Name, "Бежевый");

  // A film without colours: the colour list empties, the colour stays.
  Pick("CBFactura", 1);
  EXPECT_EQ(colours->count(), 0);
  EXPECT_EQ(doc.CurrentColor->Name, "Бежевый");
  EXPECT_EQ(prompter.Messages().size(), 1u);  // its X coefficient 0.6
}

TEST_F(OrderInfoPageTest, TheRibbonHoldersAndThePageShowTheSameFilm) {
  // Chosen on the page: the ribbon's holders follow.
  Pick("CBFactura", 0);
  // The ribbon's holder index runs one above the combo index: film 0 gives 1, and colour 1 gives
  // 2.
  EXPECT_EQ(state.dxMaterial.ItemIndex, 1);
  EXPECT_EQ(state.dxMaterial.Text, DescriptionsOf(state.Materials)[0]);
  EXPECT_EQ(state.dxBEColorFactura.Text, "Белый");
  Pick("CBColorFactura", 1);
  EXPECT_EQ(state.dxBEColorFactura.ItemIndex, 2);
  EXPECT_EQ(state.dxBEColorFactura.Text, "Бежевый");

  // Chosen through the ribbon's texture holder (which only code changes): the page follows.
  editor.Run([&](EditScope& s) {
    FacturaContext ctx = Ctx();
    QString pending = DescriptionsOf(state.Materials)[1];
    TakeRibbonTexture(ctx, pending);
    MirrorDocumentFactura(state, s.Doc);
    s.Touch(DocumentChange::Film);
  });
  EXPECT_EQ(doc.CurrentMaterial->ID, gloss);
  EXPECT_EQ(Find<QComboBox>("CBFactura")->currentIndex(), 1);
  EXPECT_EQ(Find<QComboBox>("CBFactura")->currentText(), "Глянец");
}

TEST_F(OrderInfoPageTest, HarpoonRadiosSetTheCoefficients) {
  Pick("CBFactura", 0);
  // Modern zeroes both stretch coefficients. The ribbon's harpoon index here is the radio number
  // minus one: RBGarpun3 gives 2 and RBGarpun4 gives 3.
  QTest::mouseClick(Find<QRadioButton>("RBGarpun3"), Qt::LeftButton);
  EXPECT_EQ(doc.Order.Garpun, kGarpunModern);
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 2);
  EXPECT_EQ(doc.KoefRasX, 0.0);
  EXPECT_EQ(doc.KoefRasYText, "0");
  QTest::mouseClick(Find<QRadioButton>("RBGarpun4"), Qt::LeftButton);
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 3);
  EXPECT_EQ(doc.KoefRasX, 0.07);
  EXPECT_EQ(doc.KoefRasYText, "0.07");

  // Classic clicked while selected writes the film's values over typed ones.
  QTest::mouseClick(Find<QRadioButton>("RBGarpun2"), Qt::LeftButton);
  // Written straight into the document, as if typed into the stretch edit, so the second Classic
  // click has something to overwrite.
  doc.KoefRasXText = "0.3";
  QTest::mouseClick(Find<QRadioButton>("RBGarpun2"), Qt::LeftButton);
  EXPECT_EQ(doc.KoefRasXText, "0.07");
}

}  // namespace
}  // namespace quodrel
