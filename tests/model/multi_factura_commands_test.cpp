// The several-textures panel: the width proposed for a texture, adding, applying,
// deleting and clearing entries with the widths a roll gives, the row texts, the
// entry shown when a row is selected, the switch and the binding order. Every
// change makes the layout again and marks the document modified.

#include "model/multi_factura_commands.h"

#include <gtest/gtest.h>

#include "factura_fixture.h"
#include "model/factura_loaders.h"

namespace quodrel {
namespace {

// What the user is told of a width typed over the roll's limit (342.4 cm for the
// roll of 320 stretched by 0.07), and of a width of none.
QString OverRoll(const char* typed) {
  return QStringLiteral("Ширина %1 см больше предельной для рулона (342.4 см): задана 342.4 см").arg(typed);
}
QString NotSet(const char* typed, const char* kept) {
  return QStringLiteral("Ширина %1 см не задана: осталась %2 см").arg(typed, kept);
}
QString NoWidth(const char* kept) { return QStringLiteral("Ширина не задана: осталась %1 см").arg(kept); }

class MultiFacturaCommands : public ::testing::Test, public test::FacturaFixture {
 protected:
  void SetUp() override {
    satin = db->AddTexture("Сатин", 320, 0.07, 0.07, 1);
    matt = db->AddTexture("Мат", 130, 0.08, 0.08, 2);
    db->AddColor(satin, "Белый", 0xFFFFFF, true, 1);
    db->AddColor(satin, "Бежевый", std::nullopt, false, 2);  // empty colour value: white
    auto f = Ctx();
    LoadFacturaListOrderPanel(f);
    // A built room 300 × 800 with the texture of roll 300.
    auto contour = std::make_unique<CPointArray>();
    const double corners[4][2] = {{0, 0}, {0, 300}, {800, 300}, {800, 0}};
    for (int i = 0; i < 4; ++i) contour->AddPoint(CPointArray::NameOfIndex(i), corners[i][0], corners[i][1]);
    doc.DopFormsContour = std::move(contour);
    doc.ResultContour = std::make_unique<CPointArray>(doc.DopFormsContour.get());
    doc.IsBuilt = true;
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Width = 300;
    doc.KoefRasX = doc.KoefRasY = 0.07;
    doc.KoefRasXText = doc.KoefRasYText = "0.07";
    doc.MultiFacturaMode = doc.AutoSeams = true;
    doc.Modified = false;
  }

  MultiFacturaContext Panel() { return {editor, state, db.get(), prompter, texts, panel, 3}; }
  void Choose(const QString& name) {
    auto c = Panel();
    ChooseListTexture(c, state.CBFacturaMF.Items.indexOf(name));
  }
  CommandResult Add(const QString& width) {
    panel.WidthText = width;
    auto c = Panel();
    return AddTextureEntry(c);
  }
  CommandResult Apply(const QString& width) {
    panel.WidthText = width;
    auto c = Panel();
    return ApplyTextureEntry(c);
  }
  const CMaterial& Entry(int i) const { return *doc.MultiFactura->GetMaterial(i); }
  static QStringList Texts(const CommandResult& r) {
    QStringList texts;
    for (const PromptMessage& m : r.Messages) texts << m.text;
    return texts;
  }

  MultiFacturaPanel panel;
  QString satin, matt;
};

TEST_F(MultiFacturaCommands, ChoosingATextureProposesTheWidthItsRollGives) {
  Choose("Сатин");
  EXPECT_EQ(panel.WidthText, "342.4");
  EXPECT_TRUE(panel.WidthEnabled);
  EXPECT_EQ(state.CBColorFacturaMF.Items, QStringList({"Белый", "Бежевый"}));
  EXPECT_EQ(state.CBColorFacturaMF.ItemIndex, 0);
  EXPECT_EQ(state.MultiFacturaColors[1]->Color, 0xFFFFFF);
  program.TypeCalcUsadca = 1;
  Choose("Сатин");
  EXPECT_EQ(panel.WidthText, "344.09");  // 320 / 0.93
  EXPECT_EQ(StretchedRollWidth(320, 0.07, 0), 342.4);
}

// A width of none, or a text that gives no width (emptied, or pasted and no
// number), is refused, and the user is told which width stays: the entry's, or the
// one the edit proposes again for a new entry; a width whose film the roll does not
// give is cut back to the widest strip the roll gives, and the user is told once
// the limit and the width set.
TEST_F(MultiFacturaCommands, WidthsOfNoneAreRefusedAndWidthsTheRollCannotGiveAreCutBack) {
  Choose("Сатин");
  EXPECT_TRUE(Add("").Messages.empty());
  ASSERT_EQ(doc.MultiFactura->GetCount(), 1);
  EXPECT_EQ(Entry(0).Reserved, 320);  // the roll's own width
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(doc.Cutting.StripFactura->GetCount(), doc.Cutting.Polotna->GetCount());
  EXPECT_EQ(doc.Cutting.StripFactura->FindByKey(0)->Value, 0);

  for (const char* none : {"0", "-5"}) {
    EXPECT_EQ(Texts(Apply(none)), QStringList{NotSet(none, "320")}) << none;
    EXPECT_EQ(Entry(0).Reserved, 320) << none;
    EXPECT_EQ(Texts(Add(none)), QStringList{NotSet(none, "342.4")}) << none;
    EXPECT_EQ(doc.MultiFactura->GetCount(), 1) << none;
  }
  for (const char* noNumber : {"", " ", "abc", "1e"}) {
    if (*noNumber) {  // an empty edit adds the roll's own width
      EXPECT_EQ(Texts(Add(noNumber)), QStringList{NoWidth("342.4")}) << noNumber;
      EXPECT_EQ(doc.MultiFactura->GetCount(), 1) << noNumber;
    }
    panel.Selected = 0;
    EXPECT_EQ(Texts(Apply(noNumber)), QStringList{NoWidth("320")}) << noNumber;
    EXPECT_EQ(Entry(0).Reserved, 320) << noNumber;
  }
  for (const char* wide : {"400", "10000000", "342.41"}) {
    panel.Selected = 0;
    Apply("300");
    EXPECT_EQ(Texts(Apply(wide)), QStringList{OverRoll(wide)}) << wide;
    EXPECT_EQ(Entry(0).Reserved, 342.4) << wide;
    const int entries = doc.MultiFactura->GetCount();
    EXPECT_EQ(Texts(Add(wide)), QStringList{OverRoll(wide)}) << wide;
    ASSERT_EQ(doc.MultiFactura->GetCount(), entries + 1) << wide;
    EXPECT_EQ(Entry(entries).Reserved, 342.4) << wide;
  }
  panel.Selected = 0;
  EXPECT_TRUE(Apply("342.4").Messages.empty());
  EXPECT_EQ(Entry(0).Reserved, 342.4);
  // With the coefficients in per cent the roll gives the same strips.
  program.KoefType = 1;
  doc.KoefRasYText = "7";
  EXPECT_EQ(Texts(Apply("400")), QStringList{OverRoll("400")});
  EXPECT_EQ(Entry(0).Reserved, 342.4);
}

TEST_F(MultiFacturaCommands, AddTakesTheChosenColourOrWhiteAndApplyKeepsWhatIsNotChosen) {
  auto c = Panel();
  EXPECT_TRUE(AddTextureEntry(c).Changes == DocumentChanges());  // no texture chosen
  EXPECT_TRUE(doc.MultiFactura->IsEmpty());

  Choose("Мат");  // a texture without colours
  Add("");
  ASSERT_EQ(doc.MultiFactura->GetCount(), 1);
  EXPECT_EQ(doc.MultiFactura->GetItem(0)->Color->Name, "");
  EXPECT_EQ(doc.MultiFactura->GetItem(0)->Color->Color, 0xFFFFFF);
  EXPECT_EQ(MultiFacturaRowTexts(*doc.MultiFactura, 0), QStringList({"1", "Мат", "130"}));

  Choose("Сатин");
  state.CBColorFacturaMF.Select(1);
  Add("300");
  EXPECT_EQ(MultiFacturaRowTexts(*doc.MultiFactura, 1), QStringList({"2", "Бежевый, Сатин", "300"}));
  EXPECT_EQ(panel.Selected, 1);
  EXPECT_TRUE(panel.ApplyEnabled && panel.DeleteEnabled);

  // Row 0 applied with Сатин chosen: the texture is replaced, the colour too.
  panel.Selected = 0;
  state.CBColorFacturaMF.Select(0);
  Apply("330");
  EXPECT_EQ(MultiFacturaRowTexts(*doc.MultiFactura, 0), QStringList({"1", "Белый, Сатин", "330"}));
  EXPECT_EQ(Entry(0).ID, satin);
  // Nothing chosen: the entry keeps its texture and colour.
  state.CBFacturaMF.Select(-1);
  state.CBColorFacturaMF.Select(-1);
  Apply("320");
  EXPECT_EQ(MultiFacturaRowTexts(*doc.MultiFactura, 0), QStringList({"1", "Белый, Сатин", "320"}));
  // Another texture's colours loaded: the entry's colour stays its own.
  Choose("Мат");
  EXPECT_EQ(doc.MultiFactura->GetItem(0)->Color->Name, "Белый");
}

TEST_F(MultiFacturaCommands, SelectingARowShowsItsEntry) {
  Choose("Сатин");
  state.CBColorFacturaMF.Select(1);
  Add("300");
  Choose("Мат");
  Add("");
  auto c = Panel();
  SelectTextureRow(c, 0);
  EXPECT_EQ(panel.WidthText, "300");
  EXPECT_TRUE(panel.WidthEnabled);
  EXPECT_EQ(state.CBFacturaMF.ItemIndex, state.CBFacturaMF.Items.indexOf("Сатин"));
  EXPECT_EQ(state.CBColorFacturaMF.ItemIndex, 1);
  // An entry whose texture the catalogue no longer has by name and width.
  doc.MultiFactura->GetMaterial(1)->Width = 131;
  SelectTextureRow(c, 1);
  EXPECT_EQ(state.CBFacturaMF.ItemIndex, -1);
  SelectTextureRow(c, 5);
  EXPECT_FALSE(panel.WidthEnabled);
  EXPECT_EQ(state.CBColorFacturaMF.ItemIndex, -1);
}

TEST_F(MultiFacturaCommands, DeleteAndClear) {
  Choose("Сатин");
  Add("300");
  Add("250");
  auto c = Panel();
  panel.Selected = 0;
  DeleteTextureEntry(c);
  ASSERT_EQ(doc.MultiFactura->GetCount(), 1);
  EXPECT_EQ(Entry(0).Reserved, 250);
  EXPECT_EQ(panel.Selected, 0);
  DeleteTextureEntry(c);
  EXPECT_TRUE(doc.MultiFactura->IsEmpty());
  EXPECT_EQ(panel.WidthText, "");
  EXPECT_FALSE(panel.WidthEnabled || panel.ApplyEnabled || panel.DeleteEnabled);

  Add("300");
  doc.Modified = false;
  ClearTextureList(c);
  EXPECT_TRUE(doc.MultiFactura->IsEmpty());
  EXPECT_EQ(panel.WidthText, "300");  // the text stays
  EXPECT_FALSE(panel.WidthEnabled);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(MultiFacturaCommands, SwitchAndBindingOrderMakeTheLayoutAgain) {
  doc.MultiFacturaMode = doc.AutoSeams = false;
  doc.UserSeams = true;
  SwitchMultiTextureMode(editor, 3, true);
  EXPECT_TRUE(doc.MultiFacturaMode && doc.AutoSeams);
  EXPECT_FALSE(doc.UserSeams);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(doc.Cutting.StripFactura->GetCount(), doc.Cutting.Polotna->GetCount());

  Choose("Сатин");
  Add("200");
  EXPECT_EQ(doc.Cutting.StripFactura->FindByKey(0)->Value, 0);
  SetTextureBinding(editor, 3, 1);
  EXPECT_EQ(doc.MultiFacturaBinding, 1);
  const int last = doc.Cutting.Polotna->GetCount() - 1;
  EXPECT_EQ(doc.Cutting.StripFactura->FindByKey(last)->Value, 0);
  EXPECT_EQ(doc.Cutting.StripFactura->FindByKey(0)->Value, -1);

  SwitchMultiTextureMode(editor, 3, false);
  EXPECT_FALSE(doc.MultiFacturaMode || doc.AutoSeams || doc.UserSeams);
  EXPECT_TRUE(doc.Cutting.StripFactura->IsEmpty());
  // A new design keeps the binding order.
  doc.Reset("Новый.qdr");
  EXPECT_EQ(doc.MultiFacturaBinding, 1);
}

}  // namespace
}  // namespace quodrel
