/*
 * Checks PlanPageEntry, which turns a page number, the document's state and a print type into a
 * PageEntryPlan of flags for what entering that page should do. Each test builds a fresh
 * CeilingDocument and sets only the choices its case needs through ChooseTexture and ChooseColor.
 * It then reads the plan's fields; Allowed() reports whether entry goes ahead. The cutting and art
 * cases also turn the plan's warning into message and caption ids through WarningMessageId and
 * WarningCaptionId.
 */
#include "ui/pages/page_rules.h"

#include <gtest/gtest.h>

#include "model/ceiling_document.h"

namespace quodrel {
namespace {

// A default CMaterial is all these tests use to make the document count as having a chosen
// texture.
void ChooseTexture(CeilingDocument& doc) { doc.CurrentMaterial = std::make_unique<CMaterial>(); }

// The art flag decides whether the art page accepts the colour: with it false, entering the art
// page gives ColorNotForArt and sends the user to the cutting page.
void ChooseColor(CeilingDocument& doc, bool art) {
  doc.CurrentColor = std::make_unique<CColorFactura>();
  doc.CurrentColor->Art = art;
}

TEST(PageRules, OrderPageOnlyShowsItself) {
  CeilingDocument doc;
  const PageEntryPlan plan = PlanPageEntry(kPageOrder, doc, 0);
  EXPECT_TRUE(plan.ShowPageFirst);
  EXPECT_TRUE(plan.Allowed());
  EXPECT_FALSE(plan.RunCornerCount);
  EXPECT_FALSE(plan.RefillCornerCombos);
  EXPECT_FALSE(plan.ComputeLayout);
  EXPECT_EQ(plan.PrintEntry, -1);
}

TEST(PageRules, BaseDrawingAsksForTheCornerCountUntilOneIsConfirmed) {
  CeilingDocument doc;
  PageEntryPlan plan = PlanPageEntry(kPageBaseDrawing, doc, 0);
  EXPECT_TRUE(plan.RunCornerCount);
  EXPECT_TRUE(plan.FitChart1);
  EXPECT_TRUE(plan.Allowed());
  // Once WasBuilt is set, the plan stops asking for the corner count but still fits chart 1.
  doc.WasBuilt = true;
  plan = PlanPageEntry(kPageBaseDrawing, doc, 0);
  EXPECT_FALSE(plan.RunCornerCount);
  EXPECT_TRUE(plan.FitChart1);
}

// The cutting and art pages need a texture, a colour and (art) a colour for art
// print; the order of warning, switch back and focus differs per case.
TEST(PageRules, CuttingAndArtPagesSendTheUserBack) {
  // Each case gives the document's choices and the plan expected from them; a missing texture
  // expects message and caption 0, and the colour warnings expect their own ids with caption 5.
  struct Case {
    int tab;
    bool texture, color, art;
    PageWarning warning;
    int backTo;
    bool warnFirst;
    PageFocus focus;
    int message, caption;
  } cases[] = {
      {kPageCutting, false, false, false, PageWarning::NoTexture, kPageOrder, false, PageFocus::TextureCombo, 0, 0},
      {kPageArt, false, true, true, PageWarning::NoTexture, kPageOrder, false, PageFocus::TextureCombo, 0, 0},
      {kPageCutting, true, false, false, PageWarning::NoColor, kPageOrder, true, PageFocus::ColorCombo, 112, 5},
      {kPageArt, true, false, false, PageWarning::NoColor, kPageOrder, true, PageFocus::ColorCombo, 112, 5},
      {kPageArt, true, true, false, PageWarning::ColorNotForArt, kPageCutting, true, PageFocus::None, 111, 5},
  };
  for (const Case& c : cases) {
    CeilingDocument doc;
    if (c.texture) ChooseTexture(doc);
    if (c.color) ChooseColor(doc, c.art);
    const PageEntryPlan plan = PlanPageEntry(c.tab, doc, 0);
    // The trace is set up inside the loop so that a failing expectation names the tab and warning
    // of its case.
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " warning " << int(c.warning));
    EXPECT_TRUE(plan.ShowPageFirst);
    EXPECT_TRUE(plan.RefillCornerCombos);
    // Every case here refuses entry, yet the page is still shown first and the corner combos
    // refilled.
    EXPECT_FALSE(plan.Allowed());
    EXPECT_EQ(plan.Warning, c.warning);
    EXPECT_EQ(plan.SendBackTo, c.backTo);
    EXPECT_EQ(plan.WarnBeforeSendBack, c.warnFirst);
    EXPECT_EQ(plan.Focus, c.focus);
    EXPECT_FALSE(plan.ComputeLayout);
    EXPECT_EQ(WarningMessageId(plan.Warning), c.message);
    EXPECT_EQ(WarningCaptionId(plan.Warning), c.caption);
  }
}

TEST(PageRules, CuttingAndArtPagesComputeTheLayout) {
  CeilingDocument doc;
  ChooseTexture(doc);
  ChooseColor(doc, false);
  PageEntryPlan plan = PlanPageEntry(kPageCutting, doc, 0);
  EXPECT_TRUE(plan.Allowed());
  EXPECT_TRUE(plan.ComputeLayout);
  EXPECT_FALSE(plan.PressRulerVisible);

  // Replacing the colour with one marked for art lets the art page pass its colour check.
  ChooseColor(doc, true);
  plan = PlanPageEntry(kPageArt, doc, 0);
  EXPECT_TRUE(plan.ComputeLayout);
  EXPECT_FALSE(plan.PressRulerVisible);  // no rulers on the art page yet
  // One ruler in doc.Rulers is enough to turn PressRulerVisible on for the art page.
  doc.Rulers->Add(new CRuler(0, 0, 100, 0));
  plan = PlanPageEntry(kPageArt, doc, 0);
  EXPECT_TRUE(plan.PressRulerVisible);
  EXPECT_TRUE(plan.ComputeLayout);
}

TEST(PageRules, PrintPageRendersThePreviewOfItsType) {
  CeilingDocument doc;
  // Types 0 to 7 pass through as PrintEntry, while 8 and -1 lie outside that range and give -1;
  // every type still shows the print page and allows entry.
  for (int type : {0, 1, 4, 5, 6, 7, 8, -1}) {
    const PageEntryPlan plan = PlanPageEntry(kPagePrint, doc, type);
    EXPECT_FALSE(plan.ShowPageFirst);
    EXPECT_TRUE(plan.ShowPrintPage);
    EXPECT_TRUE(plan.Allowed());
    EXPECT_EQ(plan.PrintEntry, type >= 0 && type <= 7 ? type : -1) << type;
  }
}

TEST(PageRules, ShapesPageFitsItsView) {
  CeilingDocument doc;
  const PageEntryPlan plan = PlanPageEntry(kPageShapes, doc, 0);
  EXPECT_TRUE(plan.FitChart2);
  EXPECT_TRUE(plan.RefillCornerCombos);
  EXPECT_TRUE(plan.Allowed());
  EXPECT_FALSE(plan.ComputeLayout);
}

}  // namespace
}  // namespace quodrel
