// The ribbon's texture and colour holders: filtered refills and the colour
// holder's change handler.

#include <gtest/gtest.h>

#include "factura_fixture.h"
#include "model/factura_holders.h"

namespace quodrel::test {
namespace {

// Builds three colours with IDs "1" to "3" and distinct Color values, and two 320-wide textures
// with coefficients of 0.07.
class FacturaHoldersTest : public ::testing::Test, protected FacturaFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"Белый", "Ivory", "Бежевый Beige"}) {
      auto colour = std::make_unique<CColorFactura>();
      colour->ID = QString::number(state.FacturaColors.GetCount() + 1);
      colour->Name = QString::fromUtf8(name);
      colour->Color = 0x102030 + state.FacturaColors.GetCount();
      state.FacturaColors.Add(std::move(colour));
    }
    for (const char* name : {"Satin", "Matt"}) {
      auto material = std::make_unique<CMaterial>();
      material->Name = QString::fromLatin1(name);
      material->Width = 320;
      material->KoefX = material->KoefY = 0.07;
      state.Materials.Add(std::move(material));
    }
  }
  // These stand for the typed colour waiting to be taken. TakeRibbonColor clears both.
  QString pending_;
  bool hasPending_ = true;
};

TEST_F(FacturaHoldersTest, ColourRefillFiltersAndSelectsThePendingColour) {
  // The pending name differs from "Бежевый Beige" only in case, so the match ignores case.
  FillColorCombo(state, QString(), QStringLiteral("Бежевый BEIGE"));
  EXPECT_EQ(state.dxBEColorFactura.ItemIndex, 3);  // its place among the colours, plus one
  FillColorCombo(state, QStringLiteral("Бе"), QStringLiteral("Белый"));
  // The filter "Бе" keeps the two colours containing it, after the leading empty item.
  EXPECT_EQ(state.dxBEColorFactura.Items, (QStringList{"", "Белый", "Бежевый Beige"}));
  EXPECT_EQ(state.dxBEColorFactura.ItemIndex, 1);
  FillColorCombo(state, QString(), QStringLiteral("Нет такого"));
  // An unknown pending name leaves the list unfiltered: one empty item plus three colours.
  EXPECT_EQ(state.dxBEColorFactura.Items.size(), 4);
  EXPECT_EQ(state.dxBEColorFactura.ItemIndex, 1);
}

TEST_F(FacturaHoldersTest, TextureRefillFiltersAndSelectsThePendingTexture) {
  // The filter "mat" matches "Matt" regardless of case but not "Satin", and no pending name means
  // no selection (-1).
  FillMaterialCombo(state, QStringLiteral("mat"), QString());
  EXPECT_EQ(state.dxMaterial.Items, (QStringList{"", "Matt (320, X=0.07, Y=0.07)"}));
  EXPECT_EQ(state.dxMaterial.ItemIndex, -1);
  FillMaterialCombo(state, QString(), QStringLiteral("Matt (320, X=0.07, Y=0.07)"));
  // The pending full label selects "Matt" at index 2, after the empty item and "Satin".
  EXPECT_EQ(state.dxMaterial.ItemIndex, 2);
}

TEST_F(FacturaHoldersTest, ColourHolderChange) {
  pending_ = QStringLiteral("IVORY");
  FacturaContext ctx = Ctx();
  TakeRibbonColor(ctx, pending_, hasPending_);
  ASSERT_TRUE(doc.CurrentColor);
  EXPECT_EQ(doc.CurrentColor->Name, QStringLiteral("Ivory"));
  EXPECT_EQ(doc.CurrentColor->ID, QStringLiteral("2"));
  EXPECT_EQ(state.dxBEColorFactura.ItemIndex, 2);
  // DropDownCount equals the item count: three colours plus the empty item.
  EXPECT_EQ(state.dxBEColorFactura.DropDownCount, 4);
  EXPECT_TRUE(pending_.isEmpty());
  EXPECT_FALSE(hasPending_);

  // Nothing pending: no colour has an empty name, so an unnamed hand-typed one.
  TakeRibbonColor(ctx, pending_, hasPending_);
  ASSERT_TRUE(doc.CurrentColor);
  EXPECT_EQ(doc.CurrentColor->ID, QStringLiteral("-1"));
  EXPECT_EQ(doc.CurrentColor->Name, QString());

  // With material events locked, the pending "Белый" is not taken, and the unnamed colour with ID
  // "-1" stays.
  state.LockMaterialEvents = true;
  pending_ = QStringLiteral("Белый");
  TakeRibbonColor(ctx, pending_, hasPending_);
  EXPECT_EQ(doc.CurrentColor->ID, QStringLiteral("-1"));
}

}  // namespace
}  // namespace quodrel::test
