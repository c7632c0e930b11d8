/*
 * Turns a change of ribbon tab into a PageEntryPlan of flags and targets that the window carries
 * out. The base drawing page is always entered. Other pages are checked only when the document has
 * points. The cutting and art pages check the material, then the colour, then the colour's art
 * flag, and SendBack fills in the refusal for the first check that fails. The two id functions map
 * each warning to its positions in the message and caption tables.
 */
#include "ui/pages/page_rules.h"

#include "model/ceiling_document.h"
#include "print/sheet_renderer.h"

namespace quodrel {

namespace {

// Sets all four refusal fields together. Any SendBackTo of 0 or more makes Allowed() false.
void SendBack(PageEntryPlan& plan, int tab, PageWarning warning, bool warnFirst, PageFocus focus) {
  plan.SendBackTo = tab;
  plan.Warning = warning;
  plan.WarnBeforeSendBack = warnFirst;
  plan.Focus = focus;
}

}  // namespace

PageEntryPlan PlanPageEntry(int newTab, const CeilingDocument& doc, int printType) {
  PageEntryPlan plan;
  // The print page is the only one that is not shown before its checks run.
  plan.ShowPageFirst = newTab != kPagePrint;

  if (newTab == kPageBaseDrawing) {
    plan.RunCornerCount = !doc.WasBuilt;
    plan.FitChart1 = true;
    return plan;
  }
  // The order tab, tabs out of range and documents without points get a plan with only
  // ShowPageFirst set. For example, newTab 0 gives ShowPageFirst true and nothing else.
  if (newTab < kPageShapes || newTab > kPagePrint || !doc.Points) return plan;

  plan.RefillCornerCombos = true;
  switch (newTab) {
    case kPageCutting:
    case kPageArt:
      // A missing material comes first, so a document that lacks both material and colour gets
      // NoTexture. It is the only warning shown after the switch back rather than before it.
      if (!doc.CurrentMaterial) {
        SendBack(plan, kPageOrder, PageWarning::NoTexture, false, PageFocus::TextureCombo);
      } else if (!doc.CurrentColor) {
        SendBack(plan, kPageOrder, PageWarning::NoColor, true, PageFocus::ColorCombo);
      } else if (newTab == kPageArt && !doc.CurrentColor->Art) {
        SendBack(plan, kPageCutting, PageWarning::ColorNotForArt, true, PageFocus::None);
      } else {
        plan.PressRulerVisible = newTab == kPageArt && doc.Rulers && doc.Rulers->GetCount() > 0;
        plan.ComputeLayout = true;
      }
      break;
    case kPagePrint:
      plan.ShowPrintPage = true;
      if (printType >= 0 && printType < kPrintTypeCount) plan.PrintEntry = printType;
      break;
    case kPageShapes: plan.FitChart2 = true; break;
    default: break;
  }
  return plan;
}

int WarningMessageId(PageWarning warning) {
  switch (warning) {
    case PageWarning::NoTexture: return 0;         // IDS_176
    case PageWarning::NoColor: return 112;         // IDS_53
    case PageWarning::ColorNotForArt: return 111;  // IDS_52
    case PageWarning::None: break;
  }
  // None and any value not listed give -1.
  return -1;
}

int WarningCaptionId(PageWarning warning) {
  switch (warning) {
    case PageWarning::NoTexture: return 0;  // IDS_3
    case PageWarning::NoColor:
    case PageWarning::ColorNotForArt: return 5;  // IDS_172
    case PageWarning::None: break;
  }
  return -1;
}

}  // namespace quodrel
