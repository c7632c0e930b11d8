/*
 * Tests how textures and their colours are loaded from the catalogue database into the ribbon list
 * (dxMaterial, which has a leading blank item), the order page (CBFactura and CBColorFactura) and
 * the several-textures and user-sheet lists. It also tests how choosing a texture fills the
 * document's current material, colour and stretch coefficients. The shared fixture supplies the
 * database, the document, the selector state and a scripted prompter whose recorded messages show
 * warnings and errors. A panel must be loaded before Choose is called, because Choose looks the
 * name up among the order page's items.
 */
#include "model/factura_choice.h"

#include <gtest/gtest.h>

#include "factura_fixture.h"
#include "model/factura_loaders.h"
#include "model/order_header_edit.h"

namespace quodrel {
namespace {

// The warning expected when a chosen texture's coefficient is too large.
const QString kKoefMessage = "Задан слишком большой коэффициент растяжения!";

class FacturaChoice : public ::testing::Test, public test::FacturaFixture {
 protected:
  // Three visible textures added out of order (NumberPP 2, 1, 3) and a hidden one.
  void AddCatalogue() {
    // The arguments are name, width, X and Y coefficients and position; the returned identifiers
    // are kept for later comparisons.
    satin = db->AddTexture("Сатин", 320, 0.07, 0.07, 2);
    matt = db->AddTexture("Мат", 130, 0.08, 0.08, 1);
    gloss = db->AddTexture("Глянец", 270, 0.6, 0.6, 3);
    Hide(db->AddTexture("Удалённая", 100, 0, 0, 0));
    // The fourth colour argument is the flag read back as Art and the last is the position, so
    // Бежевый (1) is listed before Белый (2).
    db->AddColor(matt, "Белый", std::nullopt, true, 2);  // empty colour value
    db->AddColor(matt, "Бежевый", 0xDCF5F5, false, 1);
    HideColor(db->AddColor(matt, "Скрытый", 1, false, 0));
    db->AddColor(satin, "Белый", 0xFFFFFF, true, 1);
  }
  // Chooses the texture named on the order page.
  bool Choose(const QString& name) {
    auto ctx = Ctx();
    // The index is the name's place in the order page's list, so that list must already be loaded.
    return ChooseTexture(ctx, state.CBFactura.Items.indexOf(name));
  }
  void LoadPanel() {
    auto ctx = Ctx();
    LoadFacturaListOrderPanel(ctx);
  }

  QString satin, matt, gloss;
};

TEST_F(FacturaChoice, TheRibbonListShowsVisibleTexturesByPositionWithDescriptions) {
  AddCatalogue();
  auto ctx = Ctx();
  LoadFacturaList(ctx);
  LoadFacturaList(ctx);  // reloading never duplicates
  // Materials follow position: Мат (1), Сатин (2), Глянец (3). The hidden texture is left out, and
  // the second load replaces the list rather than appending to it.
  ASSERT_EQ(state.Materials.GetCount(), 3);
  EXPECT_EQ(state.Materials[0]->ID, matt);
  EXPECT_EQ(state.Materials[1]->ID, satin);
  EXPECT_EQ(state.Materials[2]->ID, gloss);
  EXPECT_EQ(state.dxMaterial.Items, QStringList({"", "Мат (130, X=0.08, Y=0.08)", "Сатин (320, X=0.07, Y=0.07)",
                                                 "Глянец (270, X=0.6, Y=0.6)"}));
  // The other two lists hold the same descriptions without the ribbon's blank first item; the
  // drop-down count of 4 includes the blank.
  EXPECT_EQ(state.CBFacturaMF.Items, state.dxMaterial.Items.mid(1));
  EXPECT_EQ(state.CBFacturaUserPol.Items, state.dxMaterial.Items.mid(1));
  EXPECT_EQ(state.dxMaterial.DropDownCount, 4);
  EXPECT_EQ(state.dxMaterial.ItemIndex, 0);  // no texture chosen: the blank item
}

TEST_F(FacturaChoice, EqualPositionsKeepTheInsertionOrderAndTheDropDownStopsAtTwenty) {
  // All 22 textures share position 5.
  for (int i = 0; i < 22; ++i) db->AddTexture(QString("T%1").arg(i), 100 + i, 0, 0, 5);
  auto ctx = Ctx();
  LoadFacturaList(ctx);
  ASSERT_EQ(state.Materials.GetCount(), 22);
  for (int i = 0; i < 22; ++i) EXPECT_EQ(state.Materials[i]->Name, QString("T%1").arg(i));
  // There are 23 items including the blank one, but the drop-down shows at most 20.
  EXPECT_EQ(state.dxMaterial.DropDownCount, 20);
}

TEST_F(FacturaChoice, AnEmptyCatalogueGivesEmptyLists) {
  auto ctx = Ctx();
  LoadFacturaList(ctx);
  EXPECT_EQ(state.Materials.GetCount(), 0);
  EXPECT_EQ(state.dxMaterial.Items, QStringList({""}));
  // Only the blank item remains, so the drop-down count is 1, and an empty catalogue raises no
  // message.
  EXPECT_EQ(state.dxMaterial.DropDownCount, 1);
  LoadFacturaListOrderPanel(ctx);
  EXPECT_TRUE(state.CBFactura.Items.isEmpty());
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(FacturaChoice, ChoosingATextureListsItsColoursAndTakesTheFirst) {
  AddCatalogue();
  LoadPanel();
  doc.Modified = false;
  ASSERT_TRUE(Choose("Мат"));
  ASSERT_NE(doc.CurrentMaterial, nullptr);
  EXPECT_EQ(doc.CurrentMaterial->ID, matt);
  // Colours are ordered by position and the hidden one is skipped; choosing a texture takes its
  // first colour.
  EXPECT_EQ(state.CBColorFactura.Items, QStringList({"Бежевый", "Белый"}));
  EXPECT_EQ(state.CBColorFactura.ItemIndex, 0);
  EXPECT_EQ(doc.CurrentColor->Name, "Бежевый");
  EXPECT_EQ(doc.CurrentColor->Color, 0xDCF5F5);
  EXPECT_EQ(state.dxBEColorFactura.Text, "Бежевый");
  // The empty colour value reads as white.
  EXPECT_EQ(state.FacturaColors[1]->Color, 16777215);
  EXPECT_TRUE(state.FacturaColors[1]->Art);
  // The document's coefficients and their texts come from the texture's value of 0.08.
  EXPECT_EQ(doc.KoefRasX, 0.08);
  EXPECT_EQ(doc.KoefRasXText, "0.08");
  EXPECT_EQ(doc.KoefRasYText, "0.08");
  EXPECT_TRUE(doc.Modified);

  auto ctx = Ctx();
  // Picking the second colour copies that catalogue row, identifier included, into the document.
  ChooseTextureColor(ctx, 1);
  EXPECT_EQ(doc.CurrentColor->Name, "Белый");
  EXPECT_EQ(doc.CurrentColor->ID, state.FacturaColors[1]->ID);
}

TEST_F(FacturaChoice, ChoosingRefreshesWidthAndCoefficientsFromTheCatalogue) {
  AddCatalogue();
  LoadPanel();
  // The row is changed after the panel was loaded, so these checks show that Choose rereads it.
  Exec("UPDATE Factura SET Width=?, KoefX=?, KoefY=? WHERE IDFactura=?", {150.5, 0.05, 0.04, satin.toLongLong()});
  ASSERT_TRUE(Choose("Сатин"));
  EXPECT_EQ(doc.CurrentMaterial->Width, 150.5);
  // The refreshed width reaches both the document's copy and the list entry at index 1.
  EXPECT_EQ(state.Materials[1]->Width, 150.5);
  EXPECT_EQ(doc.KoefRasX, 0.05);
  EXPECT_EQ(doc.KoefRasY, 0.04);
  EXPECT_EQ(doc.KoefRasYText, "0.04");
}

TEST_F(FacturaChoice, ACoefficientAboveHalfIsWarnedOnceAndUsed) {
  AddCatalogue();
  LoadPanel();
  ASSERT_TRUE(Choose("Мат"));
  prompter.ClearRecords();
  ASSERT_TRUE(Choose("Глянец"));  // KoefX and KoefY 0.6; only the X edit warns
  ASSERT_EQ(Shown(), QStringList({kKoefMessage}));
  EXPECT_EQ(prompter.Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Warning);
  EXPECT_EQ(doc.KoefRasX, 0.6);
  EXPECT_EQ(doc.KoefRasXText, "0.6");
  EXPECT_EQ(doc.KoefRasY, 0.6);

  // Choosing the same texture again, with the coefficient already at 0.6, raises no second
  // warning.
  prompter.ClearRecords();
  ASSERT_TRUE(Choose("Глянец"));
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_EQ(doc.KoefRasX, 0.6);
  EXPECT_EQ(doc.CurrentMaterial->ID, gloss);
}

TEST_F(FacturaChoice, WithoutHarpoonTheCoefficientsAreZero) {
  AddCatalogue();
  LoadPanel();
  // With this harpoon kind, the document's coefficients are forced to zero while the material
  // keeps its catalogue values.
  ChooseHarpoonKind(doc, kGarpunModern, prompter, texts);
  ASSERT_TRUE(Choose("Сатин"));
  EXPECT_EQ(doc.KoefRasX, 0);
  EXPECT_EQ(doc.KoefRasY, 0);
  EXPECT_EQ(doc.KoefRasXText, "0");
  EXPECT_EQ(doc.KoefRasYText, "0");
  EXPECT_EQ(doc.CurrentMaterial->KoefX, 0.07);  // the film keeps its own
}

TEST_F(FacturaChoice, WhileAProjectIsReadTheCatalogueIsLeftAlone) {
  AddCatalogue();
  LoadPanel();
  Exec("UPDATE Factura SET Width=999 WHERE IDFactura=?", {satin.toLongLong()});
  doc.KoefRasX = 0.01;
  // While LoadingFactura is set, Choose neither rereads the catalogue row (the width stays 320)
  // nor changes the coefficients, but it still takes the texture's first colour.
  state.LoadingFactura = true;
  ASSERT_TRUE(Choose("Сатин"));
  EXPECT_EQ(doc.CurrentMaterial->Width, 320);
  EXPECT_EQ(doc.KoefRasX, 0.01);
  EXPECT_EQ(doc.CurrentColor->Name, "Белый");
}

TEST_F(FacturaChoice, ACatalogueFailureRefusesTheChoiceAsAWhole) {
  AddCatalogue();
  LoadPanel();
  ASSERT_TRUE(Choose("Мат"));
  const QString colourBefore = doc.CurrentColor->Name;
  doc.Modified = false;
  // Renaming the table makes every catalogue query fail.
  Exec("ALTER TABLE Factura RENAME TO Gone");
  prompter.ClearRecords();
  // The choice is refused with one error, and the material, colour, modified flag and page
  // selection all stay as they were.
  EXPECT_FALSE(Choose("Сатин"));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Error);
  EXPECT_EQ(prompter.Messages()[0].caption, "Ошибка");
  EXPECT_EQ(doc.CurrentMaterial->ID, matt);
  EXPECT_EQ(doc.CurrentColor->Name, colourBefore);
  EXPECT_EQ(state.CBFactura.ItemIndex, 0);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(FacturaChoice, ATextureWithoutColoursKeepsTheColourOnThePageAndTypesOneOnTheRibbon) {
  AddCatalogue();
  LoadPanel();
  ASSERT_TRUE(Choose("Мат"));
  ASSERT_TRUE(Choose("Глянец"));  // no colours
  EXPECT_TRUE(state.CBColorFactura.Items.isEmpty());
  // A texture without colours leaves the page's colour list empty with nothing selected, and the
  // document keeps its earlier colour.
  EXPECT_EQ(state.CBColorFactura.ItemIndex, -1);
  EXPECT_EQ(doc.CurrentColor->Name, "Бежевый");

  auto ctx = Ctx();
  // The ribbon's list then holds only its blank item, so the document's colour becomes a typed
  // one: identifier -1, an empty name and white.
  LoadFacturaColors(ctx);
  EXPECT_EQ(state.dxBEColorFactura.Items, QStringList({""}));
  EXPECT_EQ(doc.CurrentColor->ID, "-1");
  EXPECT_EQ(doc.CurrentColor->Name, "");
  EXPECT_EQ(doc.CurrentColor->Color, 16777215);
}

TEST_F(FacturaChoice, TheRibbonReselectsTheDocumentsTextureAndColourByName) {
  AddCatalogue();
  LoadPanel();
  ASSERT_TRUE(Choose("Мат"));
  auto ctx = Ctx();
  ChooseTextureColor(ctx, 1);
  // The catalogue now spells the colour "White" while the document remembers "WHITE"; the match
  // ignores case for a..z, and the catalogue's spelling is written back.
  Exec("UPDATE FacturaColor SET Name='White' WHERE IDFacCol=?", {doc.CurrentColor->ID.toLongLong()});
  doc.CurrentColor->Name = "WHITE";  // names compare with a..z upper-cased
  LoadFacturaList(ctx);
  EXPECT_EQ(state.dxMaterial.ItemIndex, 1);
  EXPECT_EQ(state.dxMaterial.Text, "Мат (130, X=0.08, Y=0.08)");
  // Index 2 counts the ribbon's blank item, so it points to the second colour.
  EXPECT_EQ(state.dxBEColorFactura.Items, QStringList({"", "Бежевый", "White"}));
  EXPECT_EQ(state.dxBEColorFactura.ItemIndex, 2);
  EXPECT_EQ(doc.CurrentColor->Name, "White");

  // A remembered colour the texture no longer has gives a hand-typed colour.
  doc.CurrentColor->Name = "Зелёный";
  LoadFacturaColors(ctx);
  // When nothing matches, the blank item is selected and the colour gets identifier -1.
  EXPECT_EQ(state.dxBEColorFactura.ItemIndex, 0);
  EXPECT_EQ(doc.CurrentColor->ID, "-1");
}

TEST_F(FacturaChoice, AHiddenRememberedTextureLeavesTheRibbonBlankAndTheDocumentAsItWas) {
  AddCatalogue();
  LoadPanel();
  ASSERT_TRUE(Choose("Мат"));
  auto ctx = Ctx();
  LoadFacturaList(ctx);
  const QStringList colours = state.dxBEColorFactura.Items;
  // Once Мат is hidden, the reload finds no ribbon item for the remembered texture.
  Hide(matt);
  LoadFacturaList(ctx);
  EXPECT_EQ(state.dxMaterial.ItemIndex, 0);
  EXPECT_EQ(state.dxMaterial.Text, "");
  EXPECT_EQ(state.dxBEColorFactura.Items, colours);  // no colours loaded
  EXPECT_EQ(doc.CurrentMaterial->Name, "Мат");       // the document's copy stays valid
  EXPECT_EQ(doc.CurrentMaterial->Width, 130);
}

TEST_F(FacturaChoice, TheOrderPageKeepsItsTextureByIdentifierAcrossReloads) {
  AddCatalogue();
  LoadPanel();
  ASSERT_TRUE(Choose("Сатин"));           // position 1
  // Position 0 puts the new texture before Мат, so Сатин moves from index 1 to 2 and is found
  // again by its identifier.
  db->AddTexture("Новая", 200, 0, 0, 0);  // now first
  LoadPanel();
  EXPECT_EQ(state.CBFactura.Items.size(), 4);
  EXPECT_EQ(state.CBFactura.Text, "Сатин");
  EXPECT_EQ(state.CBFactura.ItemIndex, 2);
  EXPECT_EQ(state.CBColorFactura.Text, "Белый");
  EXPECT_EQ(state.CBFacturaMF.Items, state.CBFactura.Items);
  EXPECT_EQ(state.CBFacturaUserPol.Items.size(), 4);

  // A texture deleted meanwhile is no longer shown; the document keeps it.
  Hide(satin);
  LoadPanel();
  // No item matches the hidden texture, so nothing is selected.
  EXPECT_EQ(state.CBFactura.ItemIndex, -1);
  EXPECT_EQ(doc.CurrentMaterial->ID, satin);
}

TEST_F(FacturaChoice, WithNoColourSelectedAReloadTakesTheFirstColour) {
  AddCatalogue();
  LoadPanel();
  ASSERT_TRUE(Choose("Глянец"));  // no colours yet
  // A colour is added after the choice was made, at a time when no colour was selected.
  db->AddColor(gloss, "Чёрный", 0, false, 1);
  doc.Modified = false;
  LoadPanel();
  // The reload selects it as the first colour and marks the document modified.
  EXPECT_EQ(state.CBColorFactura.ItemIndex, 0);
  EXPECT_EQ(doc.CurrentColor->Name, "Чёрный");
  EXPECT_TRUE(doc.Modified);
}

TEST_F(FacturaChoice, AColourValueThatIsNoNumberIsShownAndEndsTheList) {
  AddCatalogue();
  // Text is stored where a number is expected, in Мат's second colour by position.
  Exec("UPDATE FacturaColor SET Color='white' WHERE Name='Белый' AND IDFactura=?", {matt.toLongLong()});
  LoadPanel();
  ASSERT_TRUE(Choose("Мат"));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_TRUE(prompter.Messages()[0].text.contains("white"));
  // The message names the bad value, and the list stops before that colour, keeping only Бежевый.
  EXPECT_EQ(state.CBColorFactura.Items, QStringList({"Бежевый"}));
}

TEST_F(FacturaChoice, AWidthOrCoefficientThatIsNoNumberIsShownAndEndsTheList) {
  const struct {
    const char* column;
    const char* value;
  } cases[] = {{"Width", "300 cm"}, {"KoefX", "0,07"}, {"KoefY", "seven"}};
  AddCatalogue();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    // Satin, the second of the list, holds the value as text.
    Exec(QString("UPDATE Factura SET Width=320, KoefX=0.07, KoefY=0.07 WHERE IDFactura=?"), {satin.toLongLong()});
    Exec(QString("UPDATE Factura SET %1=? WHERE IDFactura=?").arg(c.column),
         {QString::fromUtf8(c.value), satin.toLongLong()});
    for (bool ribbon : {false, true}) {
      prompter.ClearRecords();
      auto ctx = Ctx();
      // Both the ribbon load and the order-page load are checked against the same bad row.
      ribbon ? LoadFacturaList(ctx) : LoadFacturaListOrderPanel(ctx);
      ASSERT_EQ(prompter.Messages().size(), 1u);
      EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Error);
      EXPECT_TRUE(prompter.Messages()[0].text.contains(c.value));
      EXPECT_TRUE(prompter.Messages()[0].text.contains(c.column));
      // Loading stops at the bad row, so only Мат, first by position, is listed; the error names
      // both the column and the value.
      ASSERT_EQ(state.Materials.GetCount(), 1);
      EXPECT_EQ(state.Materials[0]->ID, matt);
      EXPECT_EQ(state.CBFacturaMF.Items.size(), 1);
    }
  }
  // A number stored as text reads as that number.
  Exec("UPDATE Factura SET KoefX='0.05' WHERE IDFactura=?", {satin.toLongLong()});
  Exec("UPDATE Factura SET KoefY='0.07' WHERE IDFactura=?", {satin.toLongLong()});
  prompter.ClearRecords();
  LoadPanel();
  EXPECT_TRUE(prompter.Messages().empty());
  // With numeric text, all three textures load and Сатин's KoefX reads as 0.05.
  ASSERT_EQ(state.Materials.GetCount(), 3);
  EXPECT_EQ(state.Materials[1]->KoefX, 0.05);
}

TEST_F(FacturaChoice, ChoosingATextureWhoseWidthIsNoNumberIsRefused) {
  AddCatalogue();
  LoadPanel();
  ASSERT_TRUE(Choose("Мат"));
  doc.Modified = false;
  Exec("UPDATE Factura SET Width='300 cm' WHERE IDFactura=?", {satin.toLongLong()});
  prompter.ClearRecords();
  // Choose rereads the row, so the bad width refuses the choice; the document keeps Мат with width
  // 130 and stays unmodified.
  EXPECT_FALSE(Choose("Сатин"));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].icon, PromptIcon::Error);
  EXPECT_TRUE(prompter.Messages()[0].text.contains("300 cm"));
  EXPECT_EQ(doc.CurrentMaterial->ID, matt);
  EXPECT_EQ(doc.CurrentMaterial->Width, 130);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(FacturaChoice, TheRibbonTextureHolderTakesATypedDescription) {
  AddCatalogue();
  auto ctx = Ctx();
  LoadFacturaList(ctx);
  ChooseHarpoonKind(doc, kGarpunModern, prompter, texts);
  doc.Modified = false;

  QString pending = "Нет такой";
  // Typed text that matches no description leaves the document without a material.
  TakeRibbonTexture(ctx, pending);
  EXPECT_EQ(doc.CurrentMaterial, nullptr);

  pending = "Мат (130, X=0.08, Y=0.08)";
  state.LockMaterialEvents = true;
  // While LockMaterialEvents is set, even a matching text is ignored.
  TakeRibbonTexture(ctx, pending);
  EXPECT_EQ(doc.CurrentMaterial, nullptr);
  state.LockMaterialEvents = false;

  // Once unlocked, the match selects Мат, empties the pending text and takes the first colour
  // (index 1, past the blank) without marking the document modified.
  TakeRibbonTexture(ctx, pending);
  ASSERT_NE(doc.CurrentMaterial, nullptr);
  EXPECT_EQ(doc.CurrentMaterial->ID, matt);
  EXPECT_EQ(state.dxMaterial.ItemIndex, 1);
  EXPECT_EQ(pending, "");
  EXPECT_EQ(doc.CurrentColor->Name, "Бежевый");
  EXPECT_EQ(state.dxBEColorFactura.ItemIndex, 1);
  EXPECT_EQ(doc.KoefRasX, 0);  // the harpoon item is "no harpoon"
  EXPECT_FALSE(doc.Modified);
}

TEST_F(FacturaChoice, TheResetEmptiesTheSelectorsAndReloadsTheOrderPage) {
  AddCatalogue();
  auto ctx = Ctx();
  LoadFacturaList(ctx);
  LoadPanel();
  ASSERT_TRUE(Choose("Мат"));
  LoadFacturaList(ctx);
  db->AddTexture("Новая", 200, 0, 0, 9);

  doc.Reset("Новый.qdr");
  // After the document reset, the choice reset empties the ribbon's selectors and reloads the
  // order page, which now lists the texture added meanwhile with nothing selected.
  ResetFacturaChoice(ctx);
  EXPECT_EQ(doc.CurrentMaterial, nullptr);
  EXPECT_EQ(doc.CurrentColor, nullptr);
  EXPECT_EQ(state.dxMaterial.Text, "");
  EXPECT_TRUE(state.dxBEColorFactura.Items.isEmpty());
  EXPECT_EQ(state.CBFactura.Items.size(), 4);
  EXPECT_EQ(state.CBFactura.ItemIndex, -1);
  EXPECT_TRUE(state.CBColorFactura.Items.isEmpty());
  EXPECT_EQ(state.CBColorFactura.ItemIndex, -1);
  EXPECT_EQ(state.Materials.GetCount(), 4);
}

TEST_F(FacturaChoice, WithoutACatalogueNothingIsLoadedOrRefreshed) {
  AddCatalogue();
  LoadPanel();
  // With the database gone, the loaders leave the earlier lists untouched, and Choose succeeds
  // from the loaded copy without any message.
  db.reset();
  auto ctx = Ctx();
  LoadFacturaList(ctx);
  LoadFacturaListOrderPanel(ctx);
  EXPECT_EQ(state.Materials.GetCount(), 3);
  EXPECT_TRUE(Choose("Сатин"));
  EXPECT_EQ(doc.CurrentMaterial->ID, satin);
  EXPECT_TRUE(prompter.Messages().empty());
}

}  // namespace
}  // namespace quodrel
