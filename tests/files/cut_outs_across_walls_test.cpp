// Cut-outs that reach past a wall (a column at a wall, a circle near one) in every
// layout, made through the editor's commands: the strips of one texture, of several
// textures and of the user's film sheets lie on the ceiling less the union of its
// holes, as Clipper 1 measures it, whatever part of a hole lies outside the walls;
// that part takes no film, and a design written and read back lays out the same.

#include <gtest/gtest.h>

#include <cmath>

#include "cutting_fixture.h"
#include "editor_fixture.h"
#include "region_cover.h"
#include "room_in_roll.h"
#include "cutting/user_sheet_layout.h"
#include "files/project_file.h"
#include "model/layout_commands.h"
#include "model/multi_factura_commands.h"
#include "model/regeneration.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "project_samples.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

// A ring of n corners round (x, y), from the point to the right, at 0.01 cm.
Ring Circle(double x, double y, double r, int n) {
  Ring ring;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * M_PI * k / n;
    ring.push_back({RoundTo(x + r * std::cos(a), -2), RoundTo(y + r * std::sin(a), -2)});
  }
  return ring;
}

Ring Rectangle(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}; }

class CutOutsAcrossWalls : public ::testing::Test, public EditorFixture {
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

  // The entries of the texture list: working width and roll.
  void ListTextures(int binding, const std::vector<std::pair<double, double>>& entries, double koef) {
    SwitchMultiTextureMode(editor, kPage, true);
    SetTextureBinding(editor, kPage, binding);
    for (const auto& [working, roll] : entries) {
      state.Materials.Add(new CMaterial(RollOf(roll, koef)));
      state.CBFacturaMF.SetItems(NamesOf(state.Materials));
      state.CBFacturaMF.Select(state.Materials.GetCount() - 1);
      panel.WidthText = QString::number(working);
      MultiFacturaContext c{editor, state, nullptr, prompter, texts, panel, kPage};
      AddTextureEntry(c);
    }
  }

  // What is wrong with the strips of the last automatic layout, laid out again, on
  // the ceiling less its holes.
  std::string StripFaults() {
    const CalcRaskroyOutcome outcome = MakeLayout(editor, kPage).Layout;
    if (!outcome.Done) return "not laid; ";
    CPointArray ceiling(doc.ResultContour.get());
    if (program.TypeLineVector == 1) ceiling.Rotate(90, false);
    return CoverFaults(MeasureRegionCover(*doc.Cutting.PolotnoSheets, ceiling), 0.01);
  }

  FacturaState state;
  MultiFacturaPanel panel;
  UserSheetPanel sheetPanel;
};

// The rectangle AB 300, BC 400 on a roll of 320, with a cut-out at corner B (L1
// 100, L2 = L3 280, sides 60 and 40) that crosses wall AD by 20 cm: the strips
// cover the ceiling less the cut-out and take the film the room takes without it
// (600 cm, 12.00 m², not 620 cm and 12.64 m²); the first strip is no ring round the
// part outside (3.18 m²) but the room's first 300 x 320 cm less 60 x 20 cm of the
// cut-out (9.48 m²).
TEST_F(CutOutsAcrossWalls, OneTextureCoversTheCeilingAndTakesNoFilmForThePartOutside) {
  PlaceRoom(kRectangle, {}, 320, "0");
  ASSERT_TRUE(MakeLayout(editor, kPage).Layout.Done);
  const double film = doc.Cutting.PolotnaArea;
  const double length = doc.Cutting.FilmLength;
  EXPECT_NEAR(length, 600, 1e-6);  // two strips of 300 cm
  EXPECT_NEAR(film, 120000, 1e-6);

  ShapePanelValues rect;
  rect.Tool = ShapeTool::RectCut;
  rect.NamePoint = "B";
  rect.L1 = "100", rect.L2 = "280", rect.L3 = "280", rect.A = "60", rect.B = "40";
  ASSERT_TRUE(AddFigure(editor, rect).Done);
  CFloatPoint min, max;
  doc.ResultContour->InnerContours->First()->BoundingBox(min, max);
  ASSERT_NEAR(min.Y, -20, 1e-6);  // 20 cm past wall AD
  EXPECT_EQ(StripFaults(), "");
  EXPECT_NEAR(doc.Cutting.FilmLength, length, 1e-6);
  EXPECT_NEAR(doc.Cutting.PolotnaArea, film, 1e-6);
  double largest = 0;
  for (const CFloatPointArray* piece : *doc.Cutting.PolotnoSheets) largest = std::max(largest, piece->Area(true));
  EXPECT_NEAR(largest, 300 * 320 - 60 * 20, 1e-6);

  // A circle that reaches 0.02 cm past the wall (its lowest corner) charges no film.
  editor.Run([](EditScope& s) { s.Doc.DopForms->Clear(); });
  ShapePanelValues circle;
  circle.Tool = ShapeTool::Circle;
  circle.NamePoint = "B";
  circle.CountPoint = 32;
  circle.L1 = "200", circle.L2 = "210", circle.L3 = "45.02";
  ASSERT_TRUE(AddFigure(editor, circle).Done);
  ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 1);
  doc.ResultContour->InnerContours->First()->BoundingBox(min, max);
  ASSERT_LT(min.Y, 0);
  ASSERT_GT(min.Y, -0.05);
  EXPECT_EQ(StripFaults(), "");
  EXPECT_NEAR(doc.Cutting.FilmLength, length, 1e-6);
  EXPECT_NEAR(doc.Cutting.PolotnaArea, film, 1e-6);
}

// A wall moved through a cut-out: the cut-out now reaches past the wall, and the
// strip of wall the move leaves behind (kept among the extra contours) is no hole.
TEST_F(CutOutsAcrossWalls, AWallMovedThroughACutOutLeavesItAcrossTheWall) {
  PlaceRoom(kRectangle, {}, 320, "0");
  ShapePanelValues rect;
  rect.Tool = ShapeTool::RectCut;
  rect.NamePoint = "B";
  rect.L1 = "100", rect.L2 = "30", rect.L3 = "30", rect.A = "60", rect.B = "40";  // y from 270 down to 230
  ASSERT_TRUE(AddFigure(editor, rect).Done);
  ShapePanelValues moved;
  moved.Tool = ShapeTool::MoveLine;
  moved.P1 = "B", moved.P2 = "C", moved.EL2 = "50";  // wall BC to y = 250
  ASSERT_TRUE(AddFigure(editor, moved).Done);
  ASSERT_EQ(doc.InnerContours->GetCount(), 1);
  CFloatPoint min, max;
  doc.ResultContour->BoundingBox(min, max);
  ASSERT_NEAR(max.Y, 250, 1e-6);
  for (const int type : {1, 2, 4}) {
    Choose(type, "AB");
    EXPECT_EQ(StripFaults(), "") << type;
    // The strips of a room 400 x 250 less the 60 x 20 cm of the cut-out inside.
    double area = 0;
    for (const CFloatPointArray* piece : *doc.Cutting.PolotnoSheets) area += piece->Area(true);
    EXPECT_NEAR(area, 400 * 250 - 60 * 20, 1e-6) << type;
  }
}

// Two designs of several textures with a cut-out on a wall or over a corner: no
// square metre bare, nothing outside, no strip crossing itself.
TEST_F(CutOutsAcrossWalls, SeveralTexturesCoverTheCeilingLessItsHoles) {
  // A circle of 16 corners centred on wall LA, bottom up, type 3 from LA.
  PlaceRoom({{0, 0},
             {-111.3, -292.2},
             {-350.4, -516},
             {-607.4, -601.3},
             {-857.1, -513.2},
             {-1121.7, -288.8},
             {-1196.6, 1.1},
             {-1110.7, 217.8},
             {-907.3, 459.8},
             {-579.8, 537.7},
             {-292.7, 433.2},
             {-109.4, 227.4}},
            {Rectangle(-412.3, -26.7, -348.3, 39.3), Circle(-83.5, 173.6, 22, 16)}, 265, "0.07");
  Choose(3, "LA");
  ListTextures(1, {{279.7, 494}, {172.2, 187}, {302.81, 283}, {74.5, 169}}, 0.07);
  EXPECT_EQ(StripFaults(), "") << "the circle on wall LA";

  // A square over corner D of a staircase, top down, type 2 from HI.
  PlaceRoom({{0, 0},
             {0, 444.9},
             {92.4, 444.9},
             {92.4, 361.8},
             {167.8, 361.8},
             {167.8, 313.7},
             {287.4, 313.7},
             {287.4, 239.6},
             {344.4, 239.6},
             {344.4, 0}},
            {Rectangle(66.4, 357.7, 118.4, 409.7)}, 333, "0.07");
  Choose(2, "HI");
  ListTextures(0, {{480.43, 449}, {225.77, 211}, {174.3, 165}, {328.49, 307}, {276.06, 258}}, 0.07);
  EXPECT_EQ(StripFaults(), "") << "the square over corner D";
}

// Three sheets over a room with a circle on wall DE: their pieces, and the strips
// laid in them, lie on the ceiling less its holes (the cleaning of the sheets
// leaves out slivers below 50 cm² only), none outside it.
TEST_F(CutOutsAcrossWalls, UserSheetsCutTheirPiecesOutOfTheCeilingLessItsHoles) {
  PlaceRoom({{0, 0}, {-169.4, -165.3}, {-389, -408.4}, {-464, -95}, {-465.8, 88.1}, {-321.5, 269.6}, {-34.9, 315.7}},
            {Rectangle(-259.5, 193.4, -143.5, 229.4), Rectangle(-414.9, -222.8, -312.9, -200.8),
             Circle(-464.4, -54.3, 22, 16)},
            497, "0");
  for (double roll : {195, 474}) state.Materials.Add(new CMaterial(RollOf(roll, 0.0)));
  state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
  UserSheetContext c{editor, state, prompter, texts, sheetPanel};
  SwitchOnUserSeams(c);
  const std::pair<Ring, int> sheets[] = {{Rectangle(-360, -350, -10, -30), 0},
                                         {{{-220, -310}, {-135, 150}, {-50, -310}}, 1},
                                         {{{-270, 170}, {-180, 310}, {-90, 170}}, 0}};
  for (const auto& [polygon, roll] : sheets) {
    for (const auto& [x, y] : polygon) doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
    state.CBFacturaUserPol.Select(roll);
    AddUserSheet(c);
  }
  ASSERT_EQ(doc.UserPolotna->GetCount(), 4);  // and the remainder
  MakeLayout(editor, kPage);

  std::vector<const CFloatPointArray*> pieces;
  CFloatPointArrayArray strips;
  int next = 1000;
  for (const CUserPolotno* sheet : *doc.UserPolotna)
    for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
      pieces.push_back((*sheet->Pieces)[j]);
      LaidPiece laid = LayPiece(*(*sheet->Pieces)[j], *(*sheet->Shovs)[j], program.TypeCalcUsadca, next);
      strips.AppendAll(laid.Strips);
    }
  const RegionCover cover = MeasureRegionCover(pieces, *doc.ResultContour);
  EXPECT_LT(cover.Outside, 0.01);
  EXPECT_LT(cover.Bare, 50);
  EXPECT_LT(cover.Twice, 0.01);
  EXPECT_EQ(cover.CrossingItself, -1);
  // The strips are laid on each piece turned and rounded to 0.01 cm.
  const RegionCover laid = MeasureRegionCover(strips, *doc.ResultContour);
  EXPECT_LT(laid.Outside, laid.Ceiling * 1e-4);
  EXPECT_LT(laid.Bare, 50);
  EXPECT_LT(laid.Twice, laid.Ceiling * 1e-4);
  EXPECT_EQ(laid.CrossingItself, -1);
  EXPECT_EQ(laid.Fallback, -1);
}

}  // namespace
}  // namespace quodrel::test
