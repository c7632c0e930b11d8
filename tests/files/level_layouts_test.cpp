// Levels before a layout, as users make them through the shape panel (the random
// whole-flow test draws moved walls as well). A level keeps its chain's end corners
// and steps out to the offset walls; where the wall after a step runs back along
// it, the step is a needle of the outline (or of a hole) lying on that wall, and
// where the wall runs back over the level the ring crosses itself. Such a level
// (or one that turns a hole inside out) is refused with its message and the
// ceiling stays as it was; the layouts are still laid over the rings it would
// make, placed as the room's own (a corner dragged across the room makes an
// outline like them). Laid out after them, the strips of one texture and of
// several tile the ceiling less its holes as Clipper 1 measures it (this program
// does not use it): nothing bare, nothing outside, no overlap, no strip crossing
// itself and every vertex named (no fallback strip). The extra contours the levels
// keep are no holes. The drawing keeps every corner the shapes made, and a
// reference side on the corner of a needle is found.

#include <gtest/gtest.h>

#include "clipper1_cover.h"
#include "cutting_fixture.h"
#include "editor_fixture.h"
#include "room_in_roll.h"
#include "cutting/layout_options.h"
#include "model/layout_commands.h"
#include "model/multi_factura_commands.h"
#include "model/shape_commands.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shapes/wall_builders.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

struct Entry {
  double Working;  // the typed working width
  double Roll;     // the roll of its texture
};

// A room (corners from A) with its holes, one shape added through the shape panel
// (a level), the program's options and the layout's choices.
struct WallDesign {
  const char* What;
  Ring Outer;
  std::vector<Ring> Holes;
  ShapeTool Tool;
  const char* From;
  const char* To;
  const char* By;
  double Roll = 320;
  const char* Koef = "0.07";
  std::vector<Entry> Entries;  // several textures with these entries
  int Binding = 0;
  int Type = 1;
  const char* Side = "AB";
  const char* Offsets[2] = {"0", "0"};
  ProgramSettings Options{};
  bool Inverted = false;
  const char* ShiftUp = "0";  // the seam shifts ("0": none)
  const char* ShiftDown = "0";
  // The level takes a ring across the room or turns it inside out: refused, its
  // rings are laid as the room's own.
  bool Refused = false;
};

// The corners of the contour and of its inner contours, in order.
std::string Corners(const CPointArray& contour) {
  std::string text;
  const auto add = [&text](const CPointArray& ring) {
    for (const CPoint* p : ring) text += p->Name + '(' + FloatToStr8(p->X) + ',' + FloatToStr8(p->Y) + ") ";
    text += "| ";
  };
  add(contour);
  for (const CPointArray* ring : *contour.InnerContours) add(*ring);
  return text;
}

class LevelLayouts : public ::testing::Test, public EditorFixture {
 protected:
  // The design through the editor's commands; the layout's outcome.
  CalcRaskroyOutcome LayOut(const WallDesign& w) {
    program = w.Options;
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    editor.Run([&](EditScope& s) {
      PlaceRoomInRoll(s.Doc, w.Outer, RollOf(w.Roll, w.Koef), QString::fromLatin1(w.Koef), QString::fromLatin1(w.Koef),
                      w.Holes);
      s.Doc.Inverted = w.Inverted;
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
    ShapePanelValues panel;
    panel.Tool = w.Tool;
    panel.P1 = QString::fromLatin1(w.From);
    panel.P2 = QString::fromLatin1(w.To);
    panel.EL2 = QString::fromLatin1(w.By);
    AddOrRefuse(panel, w.Refused, w.What);
    ChangeLayoutChoices(editor, kPage, [&](LayoutChoices& d) {
      SetPlacementType(d, w.Type, nullptr);
      SetReferenceSide(d, w.Side, nullptr);
      SetPointOffset(d, 1, QString::fromLatin1(w.Offsets[0]), nullptr);
      SetPointOffset(d, 2, QString::fromLatin1(w.Offsets[1]), nullptr);
      if (std::string(w.ShiftUp) != "0") SetSeamShift(d, true, QString::fromLatin1(w.ShiftUp), nullptr);
      if (std::string(w.ShiftDown) != "0") SetSeamShift(d, false, QString::fromLatin1(w.ShiftDown), nullptr);
    });
    if (!w.Entries.empty()) {
      SwitchMultiTextureMode(editor, kPage, true);
      SetTextureBinding(editor, kPage, w.Binding);
      for (const Entry& e : w.Entries) {
        state.Materials.Add(new CMaterial(RollOf(e.Roll, w.Koef)));
        state.CBFacturaMF.SetItems(NamesOf(state.Materials));
        state.CBFacturaMF.Select(state.Materials.GetCount() - 1);
        multiPanel.WidthText = QString::number(e.Working);
        MultiFacturaContext c{editor, state, nullptr, prompter, texts, multiPanel, kPage};
        AddTextureEntry(c);
      }
    }
    return MakeLayout(editor, kPage).Layout;
  }

  // Adds the level of the panel; one to be refused is, with its message, the
  // ceiling as it was, and the rings it would make (with the shapes before it)
  // become the room's own.
  void AddOrRefuse(const ShapePanelValues& panel, bool refused, const char* what) {
    const std::string before = Corners(*doc.DopFormsContour);
    const ShapeCommandOutcome added = AddFigure(editor, panel);
    EXPECT_EQ(added.Done, !refused) << what;
    if (!refused) return;
    EXPECT_EQ(Corners(*doc.DopFormsContour), before) << what;
    ASSERT_EQ(added.Result.Messages.size(), 1u) << what;
    EXPECT_TRUE(added.Result.Messages[0].text.contains(QStringLiteral("проводит стену сквозь помещение"))) << what;
    CPointArray levelled(doc.DopFormsContour.get());
    ASSERT_NE(ApplyUroven(levelled, ToCp1251(panel.P1), ToCp1251(panel.P2), TextToFloat(panel.EL2), false), nullptr)
        << what;
    editor.Run([&](EditScope& s) {
      s.Doc.Points = std::make_unique<CPointArray>(&levelled);
      s.Doc.PointCount = levelled.GetCount();
      s.Doc.DopForms->Clear();  // the shapes before it made the rings too
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
  }

  // What is wrong with the strips of the layout made last: "" when they tile the
  // ceiling less its holes (0.01 % of its area).
  std::string Failures() const {
    std::string failures;
    std::vector<ClipperLib::Paths> regions;
    for (const CFloatPointArray* piece : *doc.Cutting.PolotnoSheets) {
      if (!piece->Flag) failures += "fallback strip; ";
      if (CrossesItself(OuterRun(*piece))) failures += "a strip crosses itself; ";
      regions.push_back(Clipper1Region(Clipper1Runs(*piece)));
    }
    // The layout turned the contour on when the seams run along Y, not the pieces.
    CPointArray ceiling(doc.ResultContour.get());
    if (program.TypeLineVector == 1) ceiling.Rotate(90, false);
    const ClipperLib::Paths runs = Clipper1Runs(ceiling);
    std::vector<ClipperLib::Paths> holes;
    for (size_t h = 1; h < runs.size(); ++h) holes.push_back(Clipper1Region({runs[h]}));
    const ClipperLib::Paths d =
        Clipper1Combine(ClipperLib::ctDifference, Clipper1Region({runs[0]}), Clipper1Union(holes));
    const double tolerance = Clipper1Area(d) * 1e-4;
    const ClipperLib::Paths covered = Clipper1Union(regions);
    double sum = 0;
    for (const ClipperLib::Paths& region : regions) sum += Clipper1Area(region);
    const auto told = [&](const char* what, double area) {
      if (area > tolerance) failures += std::to_string(area) + what;
    };
    told(" cm2 overlap; ", sum - Clipper1Area(covered));
    told(" cm2 bare; ", Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, d, covered)));
    told(" cm2 outside; ", Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, covered, d)));
    return failures;
  }

  FacturaState state;
  MultiFacturaPanel multiPanel;
};

// The reported staircase with three cut-outs and a level of 10 cm on CD: the
// new corner E steps back to D, now F, and the wall FG runs back along the step.
const WallDesign kStaircase{
    "several textures on the staircase with a level on CD",
    {{0, 0}, {0, 444.5}, {114.8, 444.5}, {114.8, 377.2}, {209.3, 377.2}, {209.3, 300.8}, {322.3, 300.8}, {322.3, 0}},
    {{{17.2, 111.7}, {17.2, 147.7}, {79.2, 147.7}, {79.2, 111.7}},
     {{86.3, 27.1}, {134.3, 129.1}, {182.3, 27.1}},
     {{179.5, 169.5}, {192.5, 275.5}, {205.5, 169.5}}},
    ShapeTool::Uroven,
    "C",
    "D",
    "10",
    302,
    "0.07",
    {{347.75, 325}},
    1,
    4,
    "HA",
    {"0", "91"}};

TEST_F(LevelLayouts, ReportedDesignsTileTheCeiling) {
  WallDesign lRoom{"one texture on the L-room with a level on CD",
                   {{0, 0}, {0, 316.4}, {307.2, 316.4}, {307.2, 252.6}, {721.5, 252.6}, {721.5, 0}},
                   {},
                   ShapeTool::Uroven,
                   "C",
                   "D",
                   "27",
                   222};
  lRoom.Type = 4;
  lRoom.Side = "FA";
  lRoom.Options.PrintProizvRotate = true;

  for (const WallDesign& w : {kStaircase, lRoom}) {
    const CalcRaskroyOutcome outcome = LayOut(w);
    EXPECT_EQ(doc.InnerContours->GetCount(), 1) << w.What;  // the former course of CD, no hole
    EXPECT_TRUE(outcome.Done) << w.What;
    EXPECT_EQ(Failures(), "") << w.What;
  }
}

// Designs the random whole-flow test found, laid with one texture: needles of the
// outline and of cut-outs, a level deeper than its cut-out, and rings a level makes
// cross themselves (a cut-out on its own and one over another, and the outline).
TEST_F(LevelLayouts, FoundDesignsTileTheCeiling) {
  const Ring room{{-193.41, 67.32},   {383.46, 85.2},    {207.33, -467.22},
                  {-223.33, -716.36}, {-426.6, -384.82}, {-615.68, -4.14}};
  WallDesign needleOfAnLRoom{
      "an L-room with a level on BC and CD",
      {{154.23, 63.38}, {154.23, 407.37}, {412.57, 407.37}, {412.57, 218.53}, {647.44, 218.53}, {647.44, 63.38}},
      {{{353.07, 348.17}, {335.57, 309.6597}, {265.5596, 341.4742}, {283.0596, 379.9844}}},
      ShapeTool::Uroven,
      "B",
      "D",
      "39",
      225,
      "0"};
  needleOfAnLRoom.Type = 5;
  needleOfAnLRoom.Side = "FA";
  needleOfAnLRoom.Options.PrintProizvRotate = true;
  needleOfAnLRoom.Options.IgnorPolMinWidth = true;

  WallDesign needleOfAHole{"a level on three sides of a cut-out",
                           {{-98, -392.71},
                            {-207.49, -172.86},
                            {-358.18, -86.89},
                            {-301.8, 85.13},
                            {-409.8, 282.57},
                            {-116.34, 315.51},
                            {175.6, 641.38},
                            {371.28, 335.68},
                            {614.65, 146.74},
                            {505.32, -302.95},
                            {121.46, -226.46}},
                           {{{-11.2983, 229.9549}, {-83.4581, 253.1626}, {-90.7964, 276.852}},
                            {{324.8382, 107.9428}, {227.0282, 119.5815}, {298.055, 125.8174}},
                            {{-82.9116, 301.9758}, {-96.9404, 311.5775}, {-68.9825, 352.4261}, {-54.9537, 342.8244}},
                            {{130.8745, 523.2678}, {134.6846, 538.9105}, {227.7634, 516.2392}, {223.9533, 500.5965}}},
                           ShapeTool::Uroven,
                           "W",
                           "Y",
                           "37.8"};
  needleOfAHole.Type = 5;
  needleOfAHole.Side = "JK";
  needleOfAHole.Options.TypeLineVector = 1;
  needleOfAHole.Options.PrintProizvRotate = true;
  needleOfAHole.Options.TypeCalcUsadca = 1;
  needleOfAHole.Inverted = true;
  needleOfAHole.ShiftUp = "355.5";
  needleOfAHole.Refused = true;  // the cut-out is 16 cm wide: turned inside out

  WallDesign deeperThanTheHole{
      "a level deeper than its cut-out",
      {{135.71, 127.27}, {-63.28, -234.28}, {-380.74, -59.56}, {-339.15, 16}, {-555.58, 135.11}, {-398.18, 421.11}},
      {{{-168.6669, 62.4555}, {-149.1986, 101.3558}, {-122.1919, 87.8398}, {-141.6603, 48.9395}}},
      ShapeTool::Uroven,
      "G",
      "J",
      "44.9",
      270,
      "0"};
  deeperThanTheHole.Type = 5;
  deeperThanTheHole.Options.PrintProizvRotate = true;
  deeperThanTheHole.Options.IgnorPolMinWidth = true;
  deeperThanTheHole.Options.TypeCalcUsadca = 1;
  deeperThanTheHole.Inverted = true;

  WallDesign crossedHole{"a level on a side of a triangular cut-out",
                         room,
                         {{{-201.8772, -460.1639}, {-221.3398, -376.1898}, {-201.5555, -399.6647}},
                          {{-140.532, -211.9759}, {-81.5122, -184.0341}, {-160.8047, -248.9875}}},
                         ShapeTool::Uroven,
                         "K",
                         "L",
                         "5.6",
                         484,
                         "0.05"};
  crossedHole.Type = 6;
  crossedHole.Side = "EF";
  crossedHole.Options.TypeCalcUsadca = 1;
  crossedHole.Inverted = true;
  crossedHole.ShiftUp = "343";
  crossedHole.Refused = true;

  WallDesign crossedHoleOverAnother{"a level on two sides of a triangular cut-out over another",
                                    {{849.93, -20.14},
                                     {906.43, -313.6},
                                     {474.79, -505.24},
                                     {258.84, -701.14},
                                     {-6.47, -772.45},
                                     {-42.79, -360.38},
                                     {-1.43, -126.29},
                                     {36.78, -34.16},
                                     {-29.13, 437.5},
                                     {346.07, 79.2},
                                     {713.12, 224.43}},
                                    {{{321.2651, -434.9716}, {302.6536, -318.3473}, {378.8576, -385.9975}},
                                     {{335.7118, -373.3652}, {297.649, -261.5671}, {384.1944, -315.3583}},
                                     {{87.7618, -314.2869}, {-18.8738, -317.9931}, {57.1663, -297.7052}}},
                                    ShapeTool::Uroven,
                                    "M",
                                    "L",
                                    "11",
                                    234,
                                    "0"};
  crossedHoleOverAnother.Type = 4;
  crossedHoleOverAnother.Side = "KA";
  crossedHoleOverAnother.Offsets[0] = "56.8";
  crossedHoleOverAnother.Options.TypeLineVector = 1;
  crossedHoleOverAnother.Options.PrintProizvRotate = true;
  crossedHoleOverAnother.Options.IgnorPolMinWidth = true;
  crossedHoleOverAnother.Inverted = true;
  crossedHoleOverAnother.Refused = true;

  WallDesign crossedOutline{"a level past a sharp corner of the outline",
                            {{355.78, -48.26},
                             {-50.78, -4.21},
                             {-46.4, -447.9},
                             {-273.4, -317.92},
                             {-502.55, -221.37},
                             {-728.65, -103.57},
                             {-898.45, 298.02},
                             {-427.99, 354.83},
                             {-570.03, 654.29},
                             {-279.24, 472.32},
                             {7.47, 864.53},
                             {282.18, 716.5},
                             {384.48, 283.27}},
                            {},
                            ShapeTool::Uroven,
                            "E",
                            "H",
                            "7",
                            270,
                            "0.08"};
  crossedOutline.Type = 3;
  crossedOutline.Side = "GH";
  crossedOutline.Options.TypeLineVector = 1;
  crossedOutline.ShiftDown = "206";
  crossedOutline.Refused = true;

  for (const WallDesign& w :
       {needleOfAnLRoom, needleOfAHole, deeperThanTheHole, crossedHole, crossedHoleOverAnother, crossedOutline}) {
    const CalcRaskroyOutcome outcome = LayOut(w);
    EXPECT_TRUE(outcome.Done) << w.What;
    EXPECT_EQ(Failures(), "") << w.What;
  }
}

// The layout cuts its strips from the ceiling without the needle, but the drawing
// keeps the corner at its tip, and a side named by it is found: FG lays the strips
// along the wall it lies on.
TEST_F(LevelLayouts, TheNeedlesCornerStaysInTheDrawingAndNamesASide) {
  WallDesign w = kStaircase;
  w.Entries.clear();
  w.Type = 1;
  w.Side = "FG";
  w.Offsets[1] = "0";
  const CalcRaskroyOutcome outcome = LayOut(w);
  EXPECT_TRUE(outcome.Done);
  EXPECT_TRUE(outcome.Messages.empty());
  EXPECT_EQ(doc.LineRaskroy, "FG");
  EXPECT_EQ(Failures(), "");
  ASSERT_EQ(doc.ResultContour->GetCount(), 10);
  const CPoint& f = *doc.ResultContour->FindByName("F");
  const CPoint& g = *doc.ResultContour->FindByName("G");
  EXPECT_NEAR(f.Y, g.Y, 0.01);  // the wall FG runs along the strips
  EXPECT_NEAR(g.X - f.X, 94.5, 0.01);
}

// A level of 400 cm on two corners of an ellipse cut-out (K to J): the cut-out
// would swell far past the walls, its ring crossing itself, so the level is
// refused. The rings it would make leave a sliver of ceiling of 0.37 m², which no
// seam line crosses, and a loop of the level's ring inside the swollen cut-out,
// film between two turns of the ring. Every layout covers the sliver and the loop
// with film cut to them (none where the cut-out reaches past the walls: no list of
// the band's corners taken as a strip), and the area to pay is the ceiling's.
TEST_F(LevelLayouts, ALevelOnACutOutsCornersPutsNoFilmOutsideTheRoom) {
  program.IgnorPolMinWidth = false;
  editor.ResetDocument(QStringLiteral("Новый.qdr"));
  editor.Run([&](EditScope& s) {
    const QString k = QStringLiteral("0.07");
    PlaceRoomInRoll(s.Doc, {{0, 0}, {100, 300}, {300, 300}, {400, 0}}, RollOf(320, 0.07), k, k);
    s.Rebuild(Stage::Result);
    s.RegenerateNow();
  });
  ShapePanelValues ellipse;
  ellipse.Tool = ShapeTool::Ellipse;
  ellipse.VariantBoxVisible = true;
  ellipse.Variant = 0;
  ellipse.NamePoint = "B";
  ellipse.NamePoint2 = "D";
  ellipse.CountPoint = 39;
  ellipse.L1 = "14", ellipse.L2 = "134.18", ellipse.L3 = "18", ellipse.A = "57.89", ellipse.B = "94.1";
  ASSERT_TRUE(AddFigure(editor, ellipse).Done);
  ShapePanelValues level;
  level.Tool = ShapeTool::Uroven;
  level.P1 = "K", level.EL1 = "0", level.P2 = "J", level.EL2 = "400";
  AddOrRefuse(level, true, "the level on the cut-out");
  for (int type = 1; type <= 6; ++type)
    for (const char* side : {"AB", "BC", "CD", "DA"}) {
      ChangeLayoutChoices(editor, kPage, [&](LayoutChoices& d) {
        SetPlacementType(d, type, nullptr);
        SetReferenceSide(d, side, nullptr);
      });
      const CalcRaskroyOutcome outcome = MakeLayout(editor, kPage).Layout;
      EXPECT_TRUE(outcome.Done) << type << side;
      EXPECT_EQ(Failures(), "") << type << side;
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 0.37) << type << side;
    }
  // Shifted seams lay the same sliver.
  for (const bool up : {true, false})
    for (const char* shift : {"150", "1000"}) {
      ChangeLayoutChoices(editor, kPage, [&](LayoutChoices& d) {
        SetPlacementType(d, 2, nullptr);
        SetReferenceSide(d, "AB", nullptr);
        SetSeamShift(d, up, QString::fromLatin1(shift), nullptr);
      });
      EXPECT_TRUE(MakeLayout(editor, kPage).Layout.Done) << shift;
      EXPECT_EQ(Failures(), "") << shift;
      EXPECT_DOUBLE_EQ(doc.Cutting.PayArea, 0.37) << shift;
    }
}

}  // namespace
}  // namespace quodrel::test
