// The tool table of the shape panel, the panel's values of a shape, and the items
// of the corner and side combos.

#include <gtest/gtest.h>

#include "shapes/corner_combos.h"
#include "shapes/figure.h"
#include "shapes/shape_tools.h"
#include "shapes_fixture.h"

namespace quodrel {
namespace {

TEST(CornerCombos, ListTheCornersAndSidesOfTheOutlineAndItsHoles) {
  const CornerComboItems items = CornerComboItemsOf(test::RoomWithHole());
  EXPECT_EQ(items.AllSides, QStringList({"AB", "BC", "CD", "AD", "EF", "FG", "GH", "EH"}));
  EXPECT_EQ(items.OutlineSides, QStringList({"AB", "BC", "CD", "AD"}));
  EXPECT_EQ(items.AllCorners, QStringList({"A", "B", "C", "D", "E", "F", "G", "H"}));
  EXPECT_EQ(items.OutlineCorners, QStringList({"A", "B", "C", "D"}));
  // An empty kept corner falls back to the first corner name, A; a given name such as C is kept as
  // it is.
  EXPECT_EQ(KeptCornerText(QString()), "A");
  EXPECT_EQ(KeptCornerText("C"), "C");
  // A contour with no points gives empty item lists rather than failing.
  EXPECT_TRUE(CornerComboItemsOf(CPointArray()).AllSides.isEmpty());
}

TEST(ShapeTools, PointCountRules) {
  // ArcEight raises a count of 4 to 8 but leaves 5 alone. RoundFour raises 0 to 4 and keeps 6.
  // Keep returns the count unchanged, even 0.
  EXPECT_EQ(PointCountOf(CountRule::ArcEight, 4), 8);
  EXPECT_EQ(PointCountOf(CountRule::ArcEight, 5), 5);
  EXPECT_EQ(PointCountOf(CountRule::RoundFour, 0), 4);
  EXPECT_EQ(PointCountOf(CountRule::RoundFour, 6), 6);
  EXPECT_EQ(PointCountOf(CountRule::Keep, 0), 0);
}

// Every shape of the list presses the tool whose shapes it is: a tool's rule
// makes that kind, and selecting it gives the tool back.
TEST(ShapeTools, EachShapeKindPressesItsOwnTool) {
  for (const ShapeToolRule& rule : ShapeToolRules()) {
    // The tool's number is traced so that a failing loop pass names the rule that broke.
    SCOPED_TRACE(static_cast<int>(rule.Tool));
    CFigure f("A", ShapeTypeOfTool(rule.Tool), epNone, 0);
    const bool out = rule.Tool == ShapeTool::TriangleOut || rule.Tool == ShapeTool::RectOut ||
                     rule.Tool == ShapeTool::ArcOut || rule.Tool == ShapeTool::RoundOut;
    const bool cut = rule.Tool == ShapeTool::TriangleCut || rule.Tool == ShapeTool::RectCut;
    const bool in = rule.Tool == ShapeTool::TriangleIn || rule.Tool == ShapeTool::RectIn ||
                    rule.Tool == ShapeTool::ArcIn || rule.Tool == ShapeTool::RoundIn;
    // Each tool's placement is set from its group (Out, Cut or In, otherwise epNone), so the
    // figure differs only in what ToolOfFigure must read back.
    f.Placement = out ? epOut : cut ? epCut : in ? epIn : epNone;
    EXPECT_EQ(ToolOfFigure(f), rule.Tool);
  }
  // Lamps, subtracted ceilings and hand-made cuts belong to no tool, so no button is pressed for
  // them.
  EXPECT_EQ(ToolOfFigure(CFigure("A", tfLamp, epNone, 0)), ShapeTool::None);
  EXPECT_EQ(ToolOfFigure(CFigure("A", tfRazPotolok, epNone, 0)), ShapeTool::None);
  EXPECT_EQ(ToolOfFigure(CFigure("A", tfManualCut, epNone, 0)), ShapeTool::None);
}

TEST(ShapeTools, TheManualCutOutVariant) {
  ShapePanelValues p;
  // A manual cut needs both the visible variant box and variant 2; dropping either one turns it
  // off.
  p.Tool = ShapeTool::TriangleCut, p.VariantBoxVisible = true, p.Variant = 2;
  EXPECT_TRUE(MakesManualCut(p));
  p.VariantBoxVisible = false;
  EXPECT_FALSE(MakesManualCut(p));
  p.VariantBoxVisible = true, p.Variant = 1;
  EXPECT_FALSE(MakesManualCut(p));
  p.Tool = ShapeTool::PolygonFile;  // its box has no "От двух точек"
  // For PolygonFile, variant 1 already counts as the manual cut.
  EXPECT_TRUE(MakesManualCut(p));
}

TEST(ShapeTools, ThePanelShowsAShapesValues) {
  CFigure slit("B", tfRazrez, epIn, 12.5);
  slit.Name2 = "D";
  slit.Params[1] = 30;
  ShapePanelValues p;
  // The slit's name and length fill both the P1/EL1 pair and the NamePoint/L1 pair; Name2 and the
  // second parameter fill P2/EL2.
  FillPanelFromFigure(slit, p);
  EXPECT_EQ(p.P1, "B");
  EXPECT_EQ(p.EL1, "12.5");
  EXPECT_EQ(p.P2, "D");
  EXPECT_EQ(p.EL2, "30");
  EXPECT_EQ(p.NamePoint, "B");
  EXPECT_EQ(p.L1, "12.5");

  CFigure arc("C", tfArc, epOut, 0);
  arc.CountPoint = 5;
  ShapePanelValues kept;
  // The ArcOut rule keeps the point count but not the corner name. The TriangleOut rule keeps the
  // name, and the count stays from this first fill.
  FillKeptValues(arc, RuleOfTool(ShapeTool::ArcOut)->Fill, kept);
  EXPECT_EQ(kept.CountPoint, 5);
  EXPECT_TRUE(kept.NamePoint.isEmpty());
  FillKeptValues(arc, RuleOfTool(ShapeTool::TriangleOut)->Fill, kept);
  EXPECT_EQ(kept.NamePoint, "C");
}

}  // namespace
}  // namespace quodrel
