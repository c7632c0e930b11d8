#pragma once
// What happens when the user picks another ribbon tab: the checks the new page
// needs and the work it does on entry. The rules are plain data so that the
// window only carries them out.

namespace quodrel {

class CeilingDocument;

// Ribbon tabs and the pages they select (tab index = page index).
enum PageIndex : int {
  kPageOrder = 0,
  kPageBaseDrawing = 1,
  kPageShapes = 2,
  kPageCutting = 3,
  kPageArt = 4,
  kPagePrint = 5,
};
inline constexpr int kPageCount = 6;

// The warnings that send the user back.
enum class PageWarning { None, NoTexture, NoColor, ColorNotForArt };

// Where the focus goes after being sent back.
enum class PageFocus { None, TextureCombo, ColorCombo };

struct PageEntryPlan {
  bool ShowPageFirst = false;   // show the new page before any check
  bool RunCornerCount = false;  // the corner-count command, as if its button were pressed
  bool FitChart1 = false;
  bool FitChart2 = false;
  bool RefillCornerCombos = false;
  PageWarning Warning = PageWarning::None;
  bool WarnBeforeSendBack = false;  // else the warning follows the switch back
  int SendBackTo = -1;              // tab to return to (the change is then refused); -1 none
  PageFocus Focus = PageFocus::None;
  bool PressRulerVisible = false;  // show the rulers of the art page
  bool ComputeLayout = false;      // the cutting layout
  bool ShowPrintPage = false;
  int PrintEntry = -1;  // the sheet whose preview is rendered (0..7); -1 none

  bool Allowed() const { return SendBackTo < 0; }
};

// The plan for entering tab newTab with the document as it stands.
// printType: the sheet the print page previews.
PageEntryPlan PlanPageEntry(int newTab, const CeilingDocument& doc, int printType);

// Message and caption positions of a warning (-1 for None).
int WarningMessageId(PageWarning warning);
int WarningCaptionId(PageWarning warning);

}  // namespace quodrel
