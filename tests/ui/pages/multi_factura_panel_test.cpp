// The several-textures panel in the main window: the switch shows it at the left
// of the cutting view and lays the strips from its list; the width edit takes
// digits and one point only, and Enter applies the width.

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "built_room_fixture.h"
#include "layout_room.h"
#include "room_fixtures.h"
#include "sheet_texts.h"
#include "platform/numbers.h"
#include "settings/materials.h"
#include "ui/pages/multi_factura_panel.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

class MultiFacturaPanelTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    w_ = Start();
    ArrangeLayoutRoom(*w_);
  }
  template <class W>
  W* Find(const char* name) {
    return w_->findChild<W*>(QString::fromLatin1(name));
  }

  std::unique_ptr<TfmMain> w_;
};

TEST_F(MultiFacturaPanelTest, SwitchShowsThePanelAndItsListLaysTheStrips) {
  auto* panel = Find<QWidget>("cxGBMultiFactura");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isHidden());
  w_->Ribbon()->Action(QStringLiteral("dxBLBMultiFactura"))->trigger();
  EXPECT_FALSE(panel->isHidden());
  EXPECT_TRUE(Doc(*w_).MultiFacturaMode);
  EXPECT_TRUE(w_->Ribbon()->Action(QStringLiteral("dxBBAutoMF"))->isChecked());

  auto* textures = Find<QComboBox>("CBFacturaMF");
  ASSERT_GT(textures->count(), 0) << "the shipped catalogue has textures";
  textures->setCurrentIndex(0);
  emit textures->activated(0);
  auto* width = Find<QLineEdit>("cxTEWidthFact");
  EXPECT_TRUE(width->isEnabled());
  EXPECT_FALSE(width->text().isEmpty());
  Find<QToolButton>("cxBAddMultFact")->click();
  auto* list = Find<QTreeWidget>("cxLVMultiFact");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "1");
  EXPECT_EQ(Doc(*w_).Cutting.StripFactura->FindByKey(0)->Value, 0);

  // Letters do not go in; a comma becomes the point; Enter applies.
  width->clear();
  width->setFocus();
  QTest::keyClicks(width, "1a5,5.");
  EXPECT_EQ(width->text(), "15.5");
  QTest::keyClick(width, Qt::Key_Return);
  EXPECT_EQ(list->topLevelItem(0)->text(2), "15.5");

  w_->Ribbon()->Action(QStringLiteral("dxBLBMultiFactura"))->trigger();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_TRUE(Doc(*w_).Cutting.StripFactura->IsEmpty());
}

// Rows of the list are chosen, take a new width, go one by one or all at once; the
// binding order is the document's.
TEST_F(MultiFacturaPanelTest, EntriesAreChosenChangedDeletedAndCleared) {
  w_->resize(1400, 900);
  w_->show();
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  w_->Ribbon()->Action(QStringLiteral("dxBLBMultiFactura"))->trigger();
  auto* textures = Find<QComboBox>("CBFacturaMF");
  ASSERT_GT(textures->count(), 1) << "the shipped catalogue has textures";
  auto* list = Find<QTreeWidget>("cxLVMultiFact");
  auto* width = Find<QLineEdit>("cxTEWidthFact");
  for (int k : {0, 1}) {
    textures->setCurrentIndex(k);
    emit textures->activated(k);
    Find<QToolButton>("cxBAddMultFact")->click();
  }
  ASSERT_EQ(list->topLevelItemCount(), 2);
  const QString first = list->topLevelItem(0)->text(1);

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
  EXPECT_EQ(textures->currentIndex(), 0);
  EXPECT_EQ(width->text(), list->topLevelItem(0)->text(2));
  Doc(*w_).Modified = false;
  width->selectAll();
  QTest::keyClicks(width, "250");
  Find<QToolButton>("cxBEditWidthFact")->click();
  EXPECT_EQ(list->topLevelItem(0)->text(2), "250");
  EXPECT_EQ(Doc(*w_).MultiFactura->GetMaterial(0)->Reserved, 250);
  EXPECT_TRUE(Doc(*w_).Modified);

  Find<QToolButton>("cxBDelFactura")->click();  // the first row goes
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_NE(list->topLevelItem(0)->text(1), first);
  EXPECT_TRUE(list->topLevelItem(0)->isSelected());

  QList<QRadioButton*> order = Find<QWidget>("cxRGTypePolotna")->findChildren<QRadioButton*>();
  ASSERT_EQ(order.size(), 2);
  Doc(*w_).Modified = false;
  QTest::mouseClick(order[1], Qt::LeftButton, {}, QPoint(8, order[1]->height() / 2));  // "Снизу вверх"
  EXPECT_EQ(Doc(*w_).MultiFacturaBinding, 1);
  EXPECT_TRUE(Doc(*w_).Modified);

  Find<QToolButton>("cxBClearMultFact")->click();
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_TRUE(Doc(*w_).MultiFactura->IsEmpty());
  EXPECT_FALSE(width->isEnabled());
  EXPECT_FALSE(Find<QToolButton>("cxBEditWidthFact")->isEnabled());
  EXPECT_FALSE(Find<QToolButton>("cxBDelFactura")->isEnabled());
}

// "Modern" on the order page zeroes the Y coefficient: a strip width of the list that
// the roll gave at 0.07 (the roll's width * 1.07) is more than it gives now, and comes
// back to the roll's width.
TEST_F(MultiFacturaPanelTest, AHarpoonChoiceBringsTheStripWidthsBackToTheRoll) {
  w_->show();
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  w_->Ribbon()->Action(QStringLiteral("dxBLBMultiFactura"))->trigger();
  auto* textures = Find<QComboBox>("CBFacturaMF");
  ASSERT_GT(textures->count(), 0) << "the shipped catalogue has textures";
  textures->setCurrentIndex(0);
  emit textures->activated(0);
  Find<QToolButton>("cxBAddMultFact")->click();
  const CMaterial& texture = *Doc(*w_).MultiFactura->GetMaterial(0);
  const QString widest = FloatToStr(RoundTo(texture.Width * 1.07, -2));
  auto* width = Find<QLineEdit>("cxTEWidthFact");
  width->setFocus();
  width->setText(widest);
  QTest::keyClick(width, Qt::Key_Return);
  auto* list = Find<QTreeWidget>("cxLVMultiFact");
  ASSERT_EQ(list->topLevelItem(0)->text(2), widest);

  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
  Find<QRadioButton>("RBGarpun3")->click();
  ASSERT_EQ(Doc(*w_).KoefRasYText, "0");
  EXPECT_EQ(texture.Reserved, texture.Width);
  EXPECT_EQ(list->topLevelItem(0)->text(2), FloatToStr(texture.Width));
}

class TextureOrderTest : public BuiltRoomFixture {};

// Three textures on the six-corner room: bound from the top or from the bottom, the
// drawing sheet and the client sheet list them in the order of the list, the first
// texture first.
TEST_F(TextureOrderTest, TheSheetsListTheTexturesInTheListsOrderFromEitherEnd) {
  auto w = StartRoom("F");
  for (const auto& [name, length] : SixCornerRoomLengths()) {
    TypeEnter(*w, LinesPanel(*w)->ENameLine, name);
    TypeEnter(*w, LinesPanel(*w)->ELenLine, QByteArray::number(length).constData());
  }
  ASSERT_TRUE(Doc(*w).IsBuilt);
  GiveFilm(*w, 320);
  Doc(*w).CurrentColor = std::make_unique<CColorFactura>();
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
  w->Ribbon()->Action(QStringLiteral("dxBLBMultiFactura"))->trigger();
  auto* textures = w->findChild<QComboBox*>("CBFacturaMF");
  auto* width = w->findChild<QLineEdit*>("cxTEWidthFact");
  const QStringList names = {"Глянцевый", "Тканевый", "Сатиновый"};
  const char* widths[] = {"200", "250", "150"};
  for (int i = 0; i < 3; ++i) {
    int k = 0;
    while (k < textures->count() && !textures->itemText(k).startsWith(names[i])) ++k;
    ASSERT_LT(k, textures->count()) << names[i].toStdString();
    textures->setCurrentIndex(k);
    emit textures->activated(k);
    width->selectAll();
    QTest::keyClicks(width, widths[i]);
    w->findChild<QToolButton*>("cxBAddMultFact")->click();
  }
  const QList<QRadioButton*> binding = w->findChild<QWidget*>("cxRGTypePolotna")->findChildren<QRadioButton*>();
  ASSERT_EQ(binding.size(), 2);
  for (QRadioButton* order : binding) {
    SCOPED_TRACE(order->text().toStdString());
    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
    order->click();
    for (const auto& [button, type] :
         {std::pair{"dxBBPrintZakazProizv", kPrintDrawing}, std::pair{"dxBPrinterClient", kPrintClient}}) {
      const QStringList texts = ShownSheetTexts(*w, button, type);
      std::vector<qsizetype> first;
      for (const QString& name : names) {
        qsizetype at = 0;
        while (at < texts.size() && !texts[at].contains(name)) ++at;
        first.push_back(at);
        EXPECT_LT(at, texts.size()) << button << ": " << name.toStdString() << " in " << texts.join('|').toStdString();
      }
      EXPECT_TRUE(std::is_sorted(first.begin(), first.end())) << button << ": " << texts.join('|').toStdString();
    }
  }
}

}  // namespace
}  // namespace quodrel::test
