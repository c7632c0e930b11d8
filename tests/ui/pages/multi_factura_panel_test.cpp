// The several-textures panel in the main window: the switch shows it at the left
// of the cutting view and lays the strips from its list; the width edit takes
// digits and one point only, and Enter applies the width.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "layout_room.h"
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

}  // namespace
}  // namespace quodrel::test
