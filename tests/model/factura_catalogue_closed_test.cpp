#include "model/factura_catalogue_closed.h"

#include <gtest/gtest.h>

#include "factura_fixture.h"
#include "model/factura_choice.h"
#include "model/factura_loaders.h"
#include "settings/factura_exchange.h"

namespace quodrel {
namespace {

class CatalogueClosed : public ::testing::Test, public test::FacturaFixture {
 protected:
  void SetUp() override {
    satin = db->AddTexture("Satin", 320, 0.07, 0.07, 1);
    db->AddTexture("Satin", 270, 0.07, 0.07, 2);  // the same name, another width
    db->AddColor(satin, "Белый", std::nullopt, true, 1);
    red = db->AddColor(satin, "Red", 255, false, 2);
    auto ctx = Ctx();
    LoadFacturaListOrderPanel(ctx);
    ASSERT_TRUE(ChooseTexture(ctx, 0));
    state.CBColorFactura.Select(1);
    doc.CurrentColor = std::make_unique<CColorFactura>(*state.FacturaColors[1]);
  }
  QString satin, red;
};

TEST_F(CatalogueClosed, AfterAnImportTheDocumentsTextureAndColourTakeTheirNewIdentifiers) {
  ReplaceCatalogue(*db, ReadVisibleCatalogue(*db));
  const auto rows = db->VisibleTextures();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_NE(rows[0].ID, satin);

  auto ctx = Ctx();
  FacturaCatalogueClosed(ctx, true);
  EXPECT_EQ(doc.CurrentMaterial->ID, rows[0].ID);                        // by name and width
  EXPECT_EQ(doc.CurrentColor->ID, db->VisibleColors(rows[0].ID)[1].ID);  // by name
  EXPECT_EQ(doc.CurrentColor->Name, "Red");
  EXPECT_EQ(state.CBFactura.ItemIndex, 0);
  EXPECT_EQ(state.CBColorFactura.ItemIndex, 1);
}

TEST_F(CatalogueClosed, WithoutAnImportTheIdentifiersStay) {
  auto ctx = Ctx();
  FacturaCatalogueClosed(ctx, false);
  EXPECT_EQ(doc.CurrentMaterial->ID, satin);
  EXPECT_EQ(doc.CurrentColor->ID, red);
}

// The several-textures and user-sheet lists keep their textures (by name and width)
// and colours (by name) where the new catalogue still holds them; the ribbon lists
// the new catalogue and shows the document's texture.
TEST_F(CatalogueClosed, ThePanelsKeepWhatTheNewCatalogueStillHolds) {
  auto ctx = Ctx();
  state.CBFacturaMF.Select(0);  // "Satin" 320
  LoadFacturaColorsMF(ctx, *state.Materials[0]);
  state.CBColorFacturaMF.Select(1);  // "Red"
  state.CBFacturaUserPol.Select(1);  // "Satin" 270
  LoadUserPolotnoColors(ctx, *state.Materials[1]);

  // The new catalogue: "Satin" 320 with its colours the other way round, "Satin"
  // 270 gone, a new "Matt".
  std::vector<ExchangeTexture> textures = ReadVisibleCatalogue(*db);
  ASSERT_EQ(textures.size(), 2u);
  std::swap(textures[0].Colors[0], textures[0].Colors[1]);
  textures[1] = {"", "Matt", 270, 0.06, 0.06, {{"Grey", 0x808080, false}}};
  ReplaceCatalogue(*db, textures);
  FacturaCatalogueClosed(ctx, true);

  EXPECT_EQ(state.CBFacturaMF.Items, (QStringList{"Satin", "Matt"}));
  EXPECT_EQ(state.CBFacturaMF.ItemIndex, 0);
  EXPECT_EQ(state.CBColorFacturaMF.Items, (QStringList{"Red", "Белый"}));
  EXPECT_EQ(state.CBColorFacturaMF.ItemIndex, 0);
  EXPECT_EQ(state.MultiFacturaColors.GetCount(), 2);
  EXPECT_EQ(state.CBFacturaUserPol.ItemIndex, -1);
  EXPECT_TRUE(state.CBColorUserPol.Items.isEmpty());
  EXPECT_TRUE(state.UserPolotnoColors.IsEmpty());

  EXPECT_EQ(state.dxMaterial.Items, (QStringList{"", "Satin (320, X=0.07, Y=0.07)", "Matt (270, X=0.06, Y=0.06)"}));
  EXPECT_EQ(state.dxMaterial.ItemIndex, 1);
  EXPECT_EQ(doc.CurrentColor->Name, "Red");
  EXPECT_EQ(state.CBColorFactura.ItemIndex, 0);  // "Red", where it now stands
}

}  // namespace
}  // namespace quodrel
