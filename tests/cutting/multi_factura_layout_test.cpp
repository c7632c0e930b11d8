// A ceiling laid from several textures: the entries of the texture list bound to
// the strips from the top or from the bottom, each strip's entry following it when
// narrow pieces are dropped and the strips are listed bottom up, the totals by each
// texture's roll, and widths the layout refuses.

#include <gtest/gtest.h>

#include "cutting/index_multi_facture.h"
#include "cutting/strip_factura.h"
#include "cutting_fixture.h"

namespace quodrel::test {
namespace {

class MultiFacturaLayoutTest : public CuttingTest {
 protected:
  void SetUp() override { doc_.MultiFacturaMode = doc_.AutoSeams = true; }

  // An entry of the given working width, cut from a roll of rollWidth.
  void AddEntry(double working, double rollWidth = 300, const char* name = "Satin") {
    CMaterial m;
    m.Name = QString::fromLatin1(name);
    m.Width = rollWidth;
    m.Reserved = working;
    doc_.MultiFactura->Add(new CMultiFactura(m, CColorFactura()));
  }

  // The texture of each strip, by its index in Polotna; -2 for a strip without an entry.
  std::vector<int> StripTextures() const {
    std::vector<int> textures;
    for (int i = 0; i < doc_.Cutting.Polotna->GetCount(); ++i) {
      const CIndexMultiFacture* e = doc_.Cutting.StripFactura->FindByKey(i);
      textures.push_back(e ? e->Value : -2);
    }
    return textures;
  }
};

// A(0, 0), B(0, 300), C(800, 300), D(800, 0): AB is turned to run along X, the
// ceiling 800 deep below it.
const Ring kLongRoom = {{0, 0}, {0, 300}, {800, 300}, {800, 0}};

TEST_F(MultiFacturaLayoutTest, EntriesBoundFromTheTopOrFromTheBottom) {
  SetRoom(kLongRoom);
  for (double width : {200, 250, 300}) AddEntry(width);
  const struct {
    int binding;
    Ring sizes;
    std::vector<int> textures;
  } cases[] = {
      {0, {{300, 200}, {300, 250}, {300, 300}, {300, 50}}, {0, 1, 2, -1}},
      {1, {{300, 50}, {300, 300}, {300, 250}, {300, 200}}, {-1, 2, 1, 0}},
  };
  for (const auto& c : cases) {
    doc_.MultiFacturaBinding = c.binding;
    ASSERT_TRUE(Lay().Done) << c.binding;
    EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), c.sizes) << c.binding;
    EXPECT_EQ(StripTextures(), c.textures) << c.binding;
    EXPECT_EQ(doc_.Cutting.StripFactura->GetCount(), doc_.Cutting.Polotna->GetCount());
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(MultiFacturaLayoutTest, EmptyListLaysAsOneTexture) {
  SetRoom(kLongRoom);
  doc_.MultiFacturaMode = false;
  ASSERT_TRUE(Lay().Done);
  const Ring single = SizesOf(*doc_.Cutting.Polotna);
  const double area = doc_.Cutting.PolotnaArea, film = doc_.Cutting.FilmArea, length = doc_.Cutting.FilmLength;
  EXPECT_TRUE(doc_.Cutting.StripFactura->IsEmpty());

  for (int binding : {0, 1}) {
    doc_.MultiFacturaMode = true;
    doc_.MultiFacturaBinding = binding;
    ASSERT_TRUE(Lay().Done);
    EXPECT_EQ(SizesOf(*doc_.Cutting.Polotna), single) << binding;
    EXPECT_DOUBLE_EQ(doc_.Cutting.PolotnaArea, area);
    EXPECT_DOUBLE_EQ(doc_.Cutting.FilmArea, film);
    EXPECT_DOUBLE_EQ(doc_.Cutting.FilmLength, length);
    EXPECT_EQ(StripTextures(), std::vector<int>(single.size(), -1)) << binding;
  }
}

// A sliver 2 cm high and 200 cm long pokes above the first seam: it takes the
// first texture and is dropped as too narrow. Listed bottom up, every strip still
// names its own texture, and the totals take each texture's roll.
TEST_F(MultiFacturaLayoutTest, EntriesFollowTheirStripsWhenPiecesAreDroppedAndReversed) {
  SetRoom({{0, 0}, {0, 50}, {-2, 150}, {0, 250}, {0, 300}, {800, 300}, {800, 0}});
  AddEntry(200, 190);
  AddEntry(250, 240);
  AddEntry(300, 290);
  params_.TypeNamePolotna = 1;
  ASSERT_TRUE(Lay().Done);
  const double length = RoundTo(300 / 1.07, -6);
  EXPECT_EQ(
      SizesOf(*doc_.Cutting.Polotna),
      (Ring{{length, RoundTo(250 / 1.07, -6)}, {length, RoundTo(300 / 1.07, -6)}, {length, RoundTo(250 / 1.07, -6)}}));
  EXPECT_EQ(StripTextures(), (std::vector<int>{-1, 2, 1}));
  // The strip without a texture counts its own height.
  EXPECT_NEAR(doc_.Cutting.PolotnaArea, 300 / 1.07 * (250 / 1.07 + 290 + 240), 1e-6);
  EXPECT_NEAR(doc_.Cutting.FilmArea, 300 / 1.07 * 300 * 3, 1e-6);
  const CIndexMultiFacture& middle = *doc_.Cutting.StripFactura->FindByKey(1);
  EXPECT_NEAR(middle.Length, 300 / 1.07, 1e-9);
  EXPECT_NEAR(middle.RollArea, 300 / 1.07 * 290, 1e-6);
  EXPECT_NEAR(middle.PieceArea, 300 / 1.07 * 300 / 1.07, 1e-6);
  EXPECT_NEAR(middle.RoomArea, 300 * 300, 1e-6);
}

// A corner of 50 cm² pokes above the first seam. Its strip uses up no texture, so
// the walk lays the next strip with the first texture's width again: that strip
// is labelled with the first texture too, and every strip keeps the width of its
// own texture down to the bottom of the ceiling.
TEST_F(MultiFacturaLayoutTest, SmallCornerAboveTheFirstSeamTakesTheNextStripsTexture) {
  SetRoom({{0, 0}, {0, 140}, {-5, 150}, {0, 160}, {0, 300}, {800, 300}, {800, 0}});
  for (double width : {200, 250, 300}) AddEntry(width);
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), (Ring{{20, 5}, {300, 200}, {300, 250}, {300, 300}, {300, 50}}));
  EXPECT_EQ(StripTextures(), (std::vector<int>{0, 0, 1, 2, -1}));
}

// A corner of 120 cm² with a cut-out of 2.4 cm² in it pokes above the first seam:
// it holds film enough to use up the first texture, its film taken as its outline
// less the cut-out. Taken as one run of all its points, with the cut-out's ring
// spliced in where it starts, the corner counted below 100 cm² and the first
// texture was laid again below it.
TEST_F(MultiFacturaLayoutTest, CornerWithACutOutAboveTheFirstSeamTakesATextureByItsFilm) {
  SetRoom({{0, 0}, {0, 140}, {-12, 150}, {0, 160}, {0, 300}, {800, 300}, {800, 0}},
          {{{-4, 149}, {-4, 151}, {-1.6, 150}}});
  for (double width : {200, 250, 300}) AddEntry(width);
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), (Ring{{20, 12}, {300, 250}, {300, 300}, {300, 250}}));
  EXPECT_EQ(StripTextures(), (std::vector<int>{0, 1, 2, -1}));
}

// A room thinner than the first entry's strip, with the seams shifted so that no
// seam line crosses it: the one strip takes the first entry from either end.
TEST_F(MultiFacturaLayoutTest, NoSeamInTheRoomGivesOneStripOfTheFirstEntry) {
  SetRoom({{0, 0}, {0, 300}, {100, 300}, {100, 0}});
  AddEntry(200);
  doc_.OtstupDownText = "150";
  for (int binding : {0, 1}) {
    doc_.MultiFacturaBinding = binding;
    ASSERT_TRUE(Lay().Done);
    EXPECT_TRUE(doc_.RaskroyContour->IsEmpty()) << binding;
    EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), (Ring{{300, 100}})) << binding;
    EXPECT_EQ(StripTextures(), std::vector<int>{0}) << binding;
  }
}

// An entry whose strip width is none is refused, and no layout is left: none of
// the strips laid before.
TEST_F(MultiFacturaLayoutTest, EntryWidthOfNoneIsRefused) {
  SetRoom(kLongRoom);
  for (double bad : {0.0, -5.0, std::nan("")}) {
    doc_.MultiFactura->Clear();
    AddEntry(200);
    ASSERT_TRUE(Lay().Done);
    AddEntry(bad, 320, "Glossy");
    const CalcRaskroyOutcome outcome = Lay();
    EXPECT_FALSE(outcome.Laid) << bad;
    ASSERT_EQ(outcome.Messages.size(), 1u);
    EXPECT_TRUE(outcome.Messages[0].text.startsWith(QStringLiteral("Выбранная фактура: Glossy"))) << bad;
    EXPECT_TRUE(doc_.Cutting.Polotna->IsEmpty()) << bad;
    EXPECT_FALSE(doc_.Cutting.IsRaskroyDone) << bad;
  }
  // In the user-seam mode the list is not laid.
  doc_.UserSeams = true;
  doc_.AutoSeams = false;
  EXPECT_TRUE(Lay().Messages.empty());
}

// Rooms whose top corner the walk's first line met only by its floating-point
// error: the first step then laid the strip below the top seam, but the bands took
// the next step's width and entry, so that the whole ceiling lay outside every
// piece, a strip took the other entry's label, or the rest of the ceiling fell to a
// list of points. Every strip must now be the step's that laid it: the strips tile
// the ceiling and each fits the roll of the entry it is labelled with.
TEST_F(MultiFacturaLayoutTest, StripsAreLabelledWithTheEntryThatLaidThemAndTileTheCeiling) {
  const struct {
    const char* what;
    Ring room;
    double roll;
    const char* koef;
    int type;
    const char* side;
    const char* p2;
    std::vector<std::pair<double, double>> entries;  // working width, roll
    std::vector<int> textures;                       // of the strips, top first
  } cases[] = {
      {"no strip at all",
       {{485.6, -100.4}, {-32.6, -261}, {-518.4, 184.9}, {-195.7, 511.3}},
       500,
       "0.08",
       1,
       "DA",
       "0",
       {{480.11, 500}, {438.92, 500}},
       {0}},
      {"the first strip labelled with the second entry",
       {{447.9, 150.6}, {-141.5, -392.5}, {-390.8, 6.9}, {-113.4, 623.5}},
       150,
       "0.07",
       1,
       "AB",
       "0",
       {{170.84, 200}, {130.38, 150}},
       {0, 1, -1, -1, -1}},
      {"most of the ceiling uncovered",
       {{0, 0}, {-160.3, -160.5}, {-296.2, -183}, {-546.4, -5}, {-405.1, 248.6}, {-127.9, 205.6}},
       300,
       "0.07",
       2,
       "DE",
       "70",
       {{475.08, 444}, {202.23, 189}, {313.51, 293}, {160.5, 150}, {497.55, 465}},
       {0}},
  };
  params_.PrintProizvRotate = false;
  for (const auto& c : cases) {
    SetRoom(c.room);
    SetTexture(c.roll, c.koef);
    doc_.PlacementType = c.type;
    doc_.LineRaskroy = c.side;
    doc_.OtstupP2Text = QString::fromLatin1(c.p2);
    doc_.MultiFactura->Clear();
    for (const auto& [working, roll] : c.entries) AddEntry(working, roll);
    ASSERT_TRUE(Lay().Laid) << c.what;
    EXPECT_EQ(StripTextures(), c.textures) << c.what;
    double area = 0;
    for (const CFloatPointArray* piece : *doc_.Cutting.PolotnoSheets) {
      EXPECT_TRUE(piece->Flag) << c.what;  // cut from the ceiling, not a list of points
      area += piece->Area(true);
    }
    EXPECT_NEAR(area, doc_.ResultContour->Area(), 0.01) << c.what;
    const std::vector<int> textures = StripTextures();
    for (int i = 0; i < doc_.Cutting.Polotna->GetCount(); ++i) {
      const double roll = textures[i] >= 0 ? c.entries[textures[i]].second : c.roll;
      EXPECT_LE(BoxSize(*(*doc_.Cutting.Polotna)[i]).Y, roll + 0.01) << c.what << ", strip " << i;
    }
  }
}

// An entry wider than its roll gives, as a design may have stored it: its strips
// are as wide as the roll gives, and the entry keeps its width.
TEST_F(MultiFacturaLayoutTest, AnEntryWiderThanItsRollLaysTheWidestStripTheRollGives) {
  SetRoom(kLongRoom);
  AddEntry(400, 300);
  ASSERT_TRUE(Lay().Done);
  EXPECT_EQ(SizesOf(*doc_.Cutting.PolotnoSheets), (Ring{{300, 321}, {300, 321}, {300, 158}}));
  EXPECT_EQ(StripTextures(), (std::vector<int>{0, -1, -1}));
  EXPECT_EQ(doc_.MultiFactura->GetMaterial(0)->Reserved, 400);
  // A roll of no width gives no strip: the entry is refused.
  doc_.MultiFactura->GetMaterial(0)->Width = 0;
  const CalcRaskroyOutcome outcome = Lay();
  EXPECT_FALSE(outcome.Laid);
  EXPECT_EQ(outcome.Messages.size(), 1u);
}

TEST(StripFacturaTest, RollOfEachStrip) {
  CMultiFacturaArray list;
  CMaterial m;
  m.Width = 250;
  list.Add(new CMultiFactura(m, CColorFactura()));
  list.Add(new CMultiFactura(m, CColorFactura()));
  list.GetItem(1)->Material.reset();  // an entry whose texture is missing
  const struct {
    int texture;
    double roll;
  } cases[] = {{0, 250}, {1, 320}, {-1, 320}, {2, 320}};
  for (const auto& c : cases) EXPECT_EQ(StripRollWidth(&list, c.texture, 320), c.roll) << c.texture;
  EXPECT_EQ(StripRollWidth(nullptr, 0, 320), 320);
}

}  // namespace
}  // namespace quodrel::test
