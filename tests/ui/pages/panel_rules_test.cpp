/*
 * Tests the small rule functions behind the shapes page and the main panel. Most tests run a table
 * of inputs through a function and compare the value it returns. Disabled and Enables reduce an
 * OffsetVariantEffect's ordered input switches to widget names, and Square builds square shapes in
 * the document for the hit test. CutModeButtons is driven through clicks and Show calls, and
 * ResolveSubtractionVariant is given a counting chooser so the test can see when the user would be
 * asked.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>
#include <map>

#include "geometry/float_point_array.h"
#include "shapes/figure.h"
#include "model/ceiling_document.h"
#include "drawing/contour_variants.h"
#include "ui/pages/main_panel_rules.h"
#include "ui/pages/shapes_page_controls.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes/offset_variant_rule.h"
#include "drawing/view_fit.h"

namespace quodrel {
namespace {

// The inputs an effect leaves disabled, after all its switches are applied in order.
std::vector<std::string> Disabled(const OffsetVariantEffect& effect) {
  // Later switches of the same widget overwrite earlier ones in the map, so only each input's
  // final state counts; std::map also sorts by name, which is why the expected lists are
  // alphabetical.
  std::map<std::string, bool> state;
  for (const InputSwitch& s : effect.Inputs) state[shapes_controls::WidgetOf(s.Input)] = s.Enabled;
  std::vector<std::string> off;
  for (const auto& [name, enabled] : state)
    if (!enabled) off.push_back(name);
  return off;
}

// Unlike Disabled, this looks at every switch, so it is true even if a later switch turns the same
// widget off again.
bool Enables(const OffsetVariantEffect& effect, const std::string& name) {
  for (const InputSwitch& s : effect.Inputs)
    if (shapes_controls::WidgetOf(s.Input) == name && s.Enabled) return true;
  return false;
}

TEST(OffsetVariantRule, PicturesByVariantAndTool) {
  const struct {
    int variant;
    OffsetTool tool;
    bool fromFile;
    int picture;
  } cases[] = {
      {0, OffsetTool::TriangleCut, false, 1},  {0, OffsetTool::RectangleCut, false, 3},
      {0, OffsetTool::Polygon, false, 11},     {0, OffsetTool::Circle, false, 8},
      {0, OffsetTool::Ellipse, false, 19},     {0, OffsetTool::Ellipse, true, 19},
      {1, OffsetTool::TriangleCut, false, 14}, {1, OffsetTool::RectangleCut, false, 15},
      {1, OffsetTool::Polygon, false, 13},     {1, OffsetTool::Circle, false, 17},
      {1, OffsetTool::Ellipse, false, 18},     {1, OffsetTool::Circle, true, -1},
      {2, OffsetTool::Circle, false, -1},      {0, OffsetTool::Other, false, -1},
  };
  // Whatever the variant and tool, only variant 2 shows the cut buttons, and the first switch
  // always turns "cxLRazP1" on.
  for (const auto& c : cases) {
    const OffsetVariantEffect effect = OffsetVariantRule(c.variant, c.tool, c.fromFile);
    EXPECT_EQ(effect.Picture, c.picture) << c.variant << " " << int(c.tool);
    EXPECT_EQ(effect.ShowCutButtons, c.variant == 2);
    // Step one always enables the second point's inputs first.
    ASSERT_GE(effect.Inputs.size(), kSecondPointInputs.size());
    EXPECT_STREQ(shapes_controls::WidgetOf(effect.Inputs[0].Input), "cxLRazP1");
    EXPECT_TRUE(effect.Inputs[0].Enabled);
  }
}

TEST(OffsetVariantRule, InputsSwitchedByVariantAndTool) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Disabled(OffsetVariantRule(0, OffsetTool::Ellipse, false)), (V{"cxLL3", "dxEL3"}));
  EXPECT_TRUE(Enables(OffsetVariantRule(0, OffsetTool::Polygon, false), "dxEL2ByPolygon"));
  EXPECT_TRUE(Enables(OffsetVariantRule(1, OffsetTool::Ellipse, false), "dxEL3"));
  // With variant 1 and a shape from a file, as many inputs end up disabled as kSecondPointInputs
  // holds.
  EXPECT_EQ(Disabled(OffsetVariantRule(1, OffsetTool::TriangleCut, true)).size(), kSecondPointInputs.size());
  EXPECT_EQ(
      Disabled(OffsetVariantRule(2, OffsetTool::Circle, false)),
      (V{"cxLA", "cxLB", "cxLC", "cxLL1", "cxLL2", "cxLP", "dxEA", "dxEB", "dxEC", "dxEL1", "dxEL2", "dxENamePoint"}));
  EXPECT_EQ(Disabled(OffsetVariantRule(2, OffsetTool::TriangleCut, false)),
            (V{"cxLL1", "cxLL2", "cxLL3", "cxLP", "dxEL1", "dxEL2", "dxEL3", "dxENamePoint"}));
  // In variant 2 a rectangle cut and an ellipse leave the same inputs disabled.
  EXPECT_EQ(Disabled(OffsetVariantRule(2, OffsetTool::RectangleCut, false)),
            Disabled(OffsetVariantRule(2, OffsetTool::Ellipse, false)));
  EXPECT_EQ(Disabled(OffsetVariantRule(2, OffsetTool::Polygon, false)),
            (V{"cxLP", "dxEL1ByPolygon", "dxEL2ByPolygon", "dxEL3ByPolygon", "dxENamePoint"}));
  // In variant 2 a polygon from a file and the Other tool leave no input disabled once all
  // switches are applied.
  EXPECT_TRUE(Disabled(OffsetVariantRule(2, OffsetTool::Polygon, true)).empty());
  EXPECT_TRUE(Disabled(OffsetVariantRule(2, OffsetTool::Other, false)).empty());
}

TEST(CutModeButtons, ClicksSetGlyphsAndHidingReturnsToLock) {
  CutModeButtons buttons;
  EXPECT_FALSE(buttons.Visible());
  EXPECT_EQ(buttons.Down(), CutMode::Lock);
  // Each button has two glyphs, the higher one when it is down: lock 0 or 1, move 2 or 3, rotate 4
  // or 5, so a pressed lock reads {1, 2, 4}.
  EXPECT_EQ(buttons.Glyphs(), (std::array<int, 3>{1, 2, 4}));
  buttons.Show(true);
  EXPECT_TRUE(buttons.Visible());
  buttons.Click(CutMode::Move);
  EXPECT_EQ(buttons.Glyphs(), (std::array<int, 3>{0, 3, 4}));
  buttons.Click(CutMode::Rotate);
  EXPECT_EQ(buttons.Glyphs(), (std::array<int, 3>{0, 2, 5}));
  // Hiding the group puts it back to Lock, whatever button was down.
  buttons.Show(false);
  EXPECT_EQ(buttons.Down(), CutMode::Lock);
  EXPECT_EQ(buttons.Glyphs(), (std::array<int, 3>{1, 2, 4}));
  buttons.Click(CutMode::Move);
  buttons.Show(true);  // showing puts the group back to lock too
  EXPECT_EQ(buttons.Glyphs(), (std::array<int, 3>{1, 2, 4}));
  // Clicking the button that is already down changes nothing.
  buttons.Click(CutMode::Lock);
  EXPECT_EQ(buttons.Glyphs(), (std::array<int, 3>{1, 2, 4}));
}

// Builds a square with corners A at (x, y), B above it, C opposite and D to the right, and adds it
// to doc.DopForms; offset is stored in TypeOtstup, which decides whether FindManualCutAtPoint
// counts the shape as a manual cut-out.
CFigure* Square(CeilingDocument& doc, double x, double y, double side, int offset) {
  auto* shape = new CFigure("A", 2, epCut, side);
  shape->TypeOtstup = offset;
  shape->Points = std::make_unique<CPointArray>();
  shape->Points->AddPoint("A", x, y);
  shape->Points->AddPoint("B", x, y + side);
  shape->Points->AddPoint("C", x + side, y + side);
  shape->Points->AddPoint("D", x + side, y);
  doc.DopForms->Add(shape);
  return shape;
}

// Index is the shape's position in the array, while Ordinal counts manual cut-outs only, so shape
// 2 is manual cut-out 1.
TEST(FindManualCutAtPoint, TheLaterOfOverlappingCutOutsIsFound) {
  CeilingDocument doc;
  Square(doc, 0, 0, 100, kManualCutOffset);         // shape 0, manual cut-out 0
  Square(doc, 20, 20, 100, kOffsetFromOnePoint);    // shape 1, not a manual cut-out
  Square(doc, 50, 50, 100, kManualCutOffset);       // shape 2, manual cut-out 1
  doc.DopForms->Add(new CFigure("B", 5, epIn, 1));  // shape 3: no contour of its own

  const CFigureArray* shapes = doc.DopForms.get();
  // (75, 75) lies in square 0 (0 to 100) and in square 2 (50 to 150); the later one is returned.
  EXPECT_EQ(FindManualCutAtPoint(shapes, 75, 75).Index, 2);  // in both cut-outs
  EXPECT_EQ(FindManualCutAtPoint(shapes, 75, 75).Ordinal, 1);
  EXPECT_EQ(FindManualCutAtPoint(shapes, 25, 30).Index, 0);
  EXPECT_EQ(FindManualCutAtPoint(shapes, 25, 30).Ordinal, 0);
  // (110, 30) lies only in square 1, which spans 20 to 120 but has an offset other than
  // kManualCutOffset.
  EXPECT_EQ(FindManualCutAtPoint(shapes, 110, 30).Index, -1);  // only in the shape that is no manual cut-out
  EXPECT_EQ(FindManualCutAtPoint(shapes, 110, 30).Ordinal, -1);
  EXPECT_EQ(FindManualCutAtPoint(shapes, 300, 300).Index, -1);
  EXPECT_EQ(FindManualCutAtPoint(shapes, -10, 75).Index, -1);  // left of a cut-out: two crossings
}

// A name made only of ".qdr" counts as no name, but ".QDR" passes, so that comparison is
// case-sensitive; a path ending in a slash and an empty path are refused.
TEST(MainPanelRules, SaveDialogNameCheck) {
  const struct {
    const char* path;
    bool closes;
  } cases[] = {
      {"", false}, {".qdr", false},    {"/home/u/.qdr", false}, {"/home/u/room.qdr", true}, {"/home/u/.QDR", true},
      {"a", true}, {"/home/u/", false}};
  for (const auto& c : cases) EXPECT_EQ(SaveDialog1CanClose(QString::fromUtf8(c.path)), c.closes) << c.path;
}

// When the first flag is false nothing is returned; otherwise the second flag chooses between an
// enabled, empty edit with the picture shown and a disabled edit holding the given text with the
// picture hidden.
TEST(MainPanelRules, DealerLogoCheckBox) {
  EXPECT_FALSE(DealerLogoRule(false, true, "none").has_value());
  const auto ticked = DealerLogoRule(true, true, "Логотип не задан");
  ASSERT_TRUE(ticked);
  EXPECT_TRUE(ticked->EditEnabled);
  EXPECT_TRUE(ticked->EditText.isEmpty());
  EXPECT_TRUE(ticked->PictureVisible);
  const auto cleared = DealerLogoRule(true, false, "Логотип не задан");
  ASSERT_TRUE(cleared);
  EXPECT_FALSE(cleared->EditEnabled);
  EXPECT_EQ(cleared->EditText, "Логотип не задан");
  EXPECT_FALSE(cleared->PictureVisible);
}

// The subject is the argument, a space and the program name, read back fully decoded so that
// Cyrillic text comes through unchanged.
TEST(MainPanelRules, MailLinkToTheMaker) {
  const QUrl link = DeveloperMailLink("Программа");
  EXPECT_EQ(link.scheme(), "mailto");
  EXPECT_EQ(link.path(), "support@quodrel-studio.example");
  EXPECT_EQ(QUrlQuery(link).queryItemValue("Subject", QUrl::FullyDecoded), "Программа QuodrelStudio");
}

TEST(ContourVariants, NamesBoxesAndTheChosenVariant) {
  // Item names are the prefix followed by a space and a number counted from 1; a count of 0 gives
  // an empty list.
  EXPECT_EQ(VariantItemNames(2, "Потолок"), (QStringList{"Потолок 1", "Потолок 2"}));
  EXPECT_TRUE(VariantItemNames(0, "Ceiling").isEmpty());

  CFloatPointArrayArray polygons;
  auto* first = new CFloatPointArray;
  first->AddPoint(-5, 2, "A", true);
  first->AddPoint(40, 2, "B", true);
  first->AddPoint(40, 9, "C", true);
  polygons.Add(first);
  // The box spans the points' smallest and largest coordinates: x from -5 to 40, y from 2 to 9.
  const FitBox box = VariantBox(*first);
  EXPECT_EQ(box.Min.X, -5);
  EXPECT_EQ(box.Max.X, 40);
  EXPECT_EQ(box.Min.Y, 2);
  EXPECT_EQ(box.Max.Y, 9);

  // The chooser counts how often it is called and always picks the last polygon.
  int asked = 0;
  const CeilingVariantChooser choose = [&](const CFloatPointArrayArray& p) {
    ++asked;
    return p.Count() - 1;
  };
  CFigure shape;
  // With a single polygon the variant is set to 0 without calling the chooser.
  ResolveSubtractionVariant(shape, polygons, choose);
  EXPECT_EQ(shape.VariantIndex, 0);  // the only polygon, without asking
  EXPECT_EQ(asked, 0);
  polygons.Add(new CFloatPointArray);
  // Resetting VariantIndex to -1 marks the variant as unchosen again, so with two polygons the
  // chooser is called once and its answer, 1, is stored.
  shape.VariantIndex = -1;
  ResolveSubtractionVariant(shape, polygons, choose);
  EXPECT_EQ(shape.VariantIndex, 1);
  EXPECT_EQ(asked, 1);
  ResolveSubtractionVariant(shape, polygons, choose);  // chosen already
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace quodrel
