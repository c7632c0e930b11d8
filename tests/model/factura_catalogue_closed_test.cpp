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

}  // namespace
}  // namespace quodrel
