// A cut-out across the wall the strips are laid from, made through the editor's
// commands: whatever that wall and the placement type, the strips of one texture
// and of several tile the ceiling less the union of its holes, as Clipper 1 (which
// this program does not use) measures it: nothing bare, nothing outside, no strip
// crossing itself, every vertex named.

#include <gtest/gtest.h>

#include "cutting_fixture.h"
#include "editor_fixture.h"
#include "region_cover.h"
#include "room_in_roll.h"
#include "model/layout_commands.h"
#include "model/multi_factura_commands.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

class ReferenceSideCutOuts : public ::testing::Test, public EditorFixture {
 protected:
  // The room (corners from A) with its holes, built, in a texture of the roll.
  void PlaceRoom(const Ring& outer, const std::vector<Ring>& holes, double roll, const char* koef) {
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    editor.Run([&](EditScope& s) {
      const QString k = QString::fromLatin1(koef);
      PlaceRoomInRoll(s.Doc, outer, RollOf(roll, TextToFloat(k)), k, k, holes);
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
  }

  void Choose(int type, const std::string& side) {
    ChangeLayoutChoices(editor, kPage, [&](LayoutChoices& d) {
      SetPlacementType(d, type, nullptr);
      SetReferenceSide(d, side, nullptr);
    });
  }

  // The cover of the strips of the layout made last (layout frame) on the ceiling.
  RegionCover Cover() const {
    CPointArray ceiling(doc.ResultContour.get());
    if (program.TypeLineVector == 1) ceiling.Rotate(90, false);
    return MeasureRegionCover(*doc.Cutting.PolotnoSheets, ceiling);
  }

  std::string Faults() {
    if (!MakeLayout(editor, kPage).Layout.Done) return "not laid; ";
    return CoverFaults(Cover(), 0.01);
  }

  FacturaState state;
  MultiFacturaPanel panel;
};

// The reported room with a triangle cut-out inside and a circle of 16 corners
// centred on wall AB, roll 356, stretch 0.07, laid from AB.
const Ring kRoom{{0, 0}, {-421, -533.7}, {-1011.1, 92.7}, {-603.1, 484.7}};
const Ring kTriangle{{-347.7, 92.9}, {-289.7, 180.9}, {-231.7, 92.9}};
const Ring kCircleOnAB{{-225.2, -313.3}, {-226.8, -321.8}, {-231.6, -328.9}, {-238.7, -333.7},
                       {-247.2, -335.3}, {-255.6, -333.7}, {-262.7, -328.9}, {-267.5, -321.8},
                       {-269.2, -313.3}, {-267.5, -304.9}, {-262.7, -297.8}, {-255.6, -293},
                       {-247.2, -291.3}, {-238.7, -293},   {-231.6, -297.8}, {-226.8, -304.9}};

TEST_F(ReferenceSideCutOuts, EveryPlacementTypeTilesTheCeilingFromTheWallTheCircleCrosses) {
  program.IgnorPolMinWidth = false;  // no strip of the ceiling left out
  PlaceRoom(kRoom, {kTriangle, kCircleOnAB}, 356, "0.07");
  for (int type = 1; type <= 6; ++type) {
    for (const char* side : {"AB", "BC", "CD", "DA"}) {
      Choose(type, side);
      EXPECT_EQ(Faults(), "") << "type " << type << " from " << side;
    }
  }
}

// The same room laid from several textures, bound from the top and from the
// bottom.
TEST_F(ReferenceSideCutOuts, SeveralTexturesTileTheCeilingFromTheWallTheCircleCrosses) {
  program.IgnorPolMinWidth = false;
  PlaceRoom(kRoom, {kTriangle, kCircleOnAB}, 356, "0.07");
  SwitchMultiTextureMode(editor, kPage, true);
  for (const auto& [working, roll] : {std::pair{250.0, 270.0}, {320.0, 320.0}, {180.0, 200.0}}) {
    state.Materials.Add(new CMaterial(RollOf(roll, 0.07)));
    state.CBFacturaMF.SetItems(NamesOf(state.Materials));
    state.CBFacturaMF.Select(state.Materials.GetCount() - 1);
    panel.WidthText = QString::number(working);
    MultiFacturaContext c{editor, state, nullptr, prompter, texts, panel, kPage};
    AddTextureEntry(c);
  }
  ASSERT_EQ(doc.MultiFactura->GetCount(), 3);
  for (int binding : {0, 1}) {
    SetTextureBinding(editor, kPage, binding);
    for (int type = 1; type <= 6; ++type) {
      Choose(type, "AB");
      EXPECT_EQ(Faults(), "") << "type " << type << ", binding " << binding;
    }
  }
}

}  // namespace
}  // namespace quodrel::test
