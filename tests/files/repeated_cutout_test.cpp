// A cut-out added twice, as a user adds it: it stays in the list with its hole, and
// the film goes round it once, on the user's own sheets and laid from several
// textures. Clipper 1, which this program does not use, measures the film.

#include <gtest/gtest.h>

#include "clipper1_cover.h"
#include "cutting_fixture.h"
#include "editor_fixture.h"
#include "cutting/user_sheet_layout.h"
#include "model/layout_commands.h"
#include "model/multi_factura_commands.h"
#include "model/user_sheet_commands.h"
#include "shapes/figure.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

// The 6-corner room AB 400, BC 300, CD 200, DE 200, EF 200, AF 500 (diagonals AC
// 500, AD 360.555, AE 538.516).
const Ring kSixCorners{{0, 0}, {0, 400}, {300, 400}, {300, 200}, {500, 200}, {500, 0}};

ClipperLib::Paths RegionOf(const CPointArray& ring) {
  ClipperLib::Paths path(1);
  for (const CPoint* c : ring) path[0].push_back(Clipper1Point(c->X, c->Y));
  return Clipper1Region(path);
}

class RepeatedCutoutTest : public ::testing::Test, public EditorFixture {
 protected:
  void SetUp() override {
    auto* m = new CMaterial;
    m->ID = QStringLiteral("100");
    m->Name = QStringLiteral("MSD");
    m->Width = 150;
    m->KoefX = m->KoefY = 0.07;
    state.Materials.Add(m);
    state.CBFacturaMF.SetItems(NamesOf(state.Materials));
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    state.CBFacturaMF.Select(0);
    state.CBFacturaUserPol.Select(0);

    // The rectangle 120 x 80 at A (L1 100, L2 50, L3 50), added twice.
    editor.Run([&](EditScope& s) {
      CeilingDocument& d = s.Doc;
      d.Points = MakeContour(kSixCorners);
      d.PointCount = 6;
      d.IsBuilt = true;
      d.CurrentMaterial = std::make_unique<CMaterial>(*m);
      d.CurrentColor = std::make_unique<CColorFactura>();
      d.KoefRasXText = d.KoefRasYText = QStringLiteral("0.07");
      d.KoefRasX = d.KoefRasY = 0.07;
      for (int k = 0; k < 2; ++k) {
        auto shape = std::make_unique<CFigure>("A", tfRect, epCut, 100);
        shape->Params = {100, 50, 50, 120, 80, 0};
        d.DopForms->Add(std::move(shape));
      }
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
  }

  // The film covers the ceiling less the hole, once, and nothing of the hole.
  static void ExpectCoverRoundTheHole(const std::vector<ClipperLib::Paths>& film, const CPointArray& ceiling,
                                      const std::string& what) {
    double sum = 0;
    for (const ClipperLib::Paths& region : film) sum += Clipper1Area(region);
    const ClipperLib::Paths covered = Clipper1Union(film);
    const ClipperLib::Paths hole = RegionOf(*(*ceiling.InnerContours)[0]);
    const double inside = Clipper1Area(RegionOf(ceiling)) - Clipper1Area(hole);
    EXPECT_NEAR(Clipper1Area(Clipper1Combine(ClipperLib::ctIntersection, covered, hole)), 0, 1e-3) << what;
    EXPECT_NEAR(sum, inside, 1e-3) << what;
    EXPECT_NEAR(Clipper1Area(covered), inside, 1e-3) << what;
  }

  FacturaState state;
  MultiFacturaPanel multiPanel;
  UserSheetPanel sheetPanel;
};

TEST_F(RepeatedCutoutTest, KeepsItsHoleInTheList) {
  const COptionPointArray& holes = *doc.DopFormsContour->InnerContours;
  ASSERT_EQ(holes.GetCount(), 2);
  ASSERT_EQ(holes[0]->GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ((*holes[0])[i]->X, (*holes[1])[i]->X);
    EXPECT_EQ((*holes[0])[i]->Y, (*holes[1])[i]->Y);
  }
  EXPECT_NEAR(Clipper1Area(RegionOf(*holes[0])), 120 * 80, 1e-6);
}

TEST_F(RepeatedCutoutTest, UserSheetsAndTheirStripsGoRoundIt) {
  UserSheetContext sheets{editor, state, prompter, texts, sheetPanel};
  SwitchOnUserSeams(sheets);
  ASSERT_TRUE(MakeLayout(editor, kPage).Layout.Laid);
  ASSERT_TRUE(doc.UserPolotna && !doc.UserPolotna->IsEmpty());
  std::vector<ClipperLib::Paths> pieces;
  std::vector<ClipperLib::Paths> strips;
  int next = 100;
  for (const CUserPolotno* sheet : *doc.UserPolotna)
    for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet->Pieces)[j];
      pieces.push_back(Clipper1Region(Clipper1Runs(piece)));
      const LaidPiece laid = LayPiece(piece, *(*sheet->Shovs)[j], program.TypeCalcUsadca, next);
      ASSERT_TRUE(laid.SideFound);
      for (const CFloatPointArray* strip : laid.Strips) {
        EXPECT_TRUE(strip->Flag);  // no fallback strip
        strips.push_back(Clipper1Region(Clipper1Runs(*strip)));
      }
    }
  ExpectCoverRoundTheHole(pieces, *doc.ResultContour, "pieces");
  ExpectCoverRoundTheHole(strips, *doc.ResultContour, "strips");
}

TEST_F(RepeatedCutoutTest, StripsOfSeveralTexturesGoRoundIt) {
  SwitchMultiTextureMode(editor, kPage, true);
  for (const char* width : {"120", "90", "140"}) {
    multiPanel.WidthText = QString::fromLatin1(width);
    MultiFacturaContext c{editor, state, nullptr, prompter, texts, multiPanel, kPage};
    AddTextureEntry(c);
  }
  ASSERT_EQ(doc.MultiFactura->GetCount(), 3);
  // Each placement type puts the seams elsewhere across the hole.
  for (int type = 1; type <= 6; ++type) {
    ChangeLayoutChoices(editor, kPage, [type](LayoutChoices& d) { SetPlacementType(d, type, nullptr); });
    ASSERT_TRUE(MakeLayout(editor, kPage).Layout.Laid) << type;
    std::vector<ClipperLib::Paths> strips;
    for (const CFloatPointArray* strip : *doc.Cutting.PolotnoSheets) {
      EXPECT_TRUE(strip->Flag) << type;
      strips.push_back(Clipper1Region(Clipper1Runs(*strip)));
    }
    ExpectCoverRoundTheHole(strips, *doc.ResultContour, "type " + std::to_string(type));
  }
}

}  // namespace
}  // namespace quodrel::test
