#pragma once
// The sheet buttons of the print tab: which sheet is chosen, and the document's
// sheet switches, which follow the buttons in the command that moves them.

#include <vector>

namespace quodrel {

class DocumentEditor;
class RibbonWidget;
struct SheetSwitches;

class PrintSheetButtons {
 public:
  PrintSheetButtons(RibbonWidget& ribbon, DocumentEditor& editor);

  // Whether a button of the print tab is down.
  bool Down(const char* name) const;
  bool SheetDown(int printType) const;
  // The sheet whose button is down: the client kind's first, then the production
  // sheets' in the dispatcher's order; -1 none.
  int Pressed() const;
  // The production sheet whose button is down, in the dispatcher's order (the page
  // buttons' order when paging); -1 none.
  int PressedProduction(bool paging = false) const;

  // The document's sheet switches as the buttons stand, as a command of its own.
  void Follow();
  // Every sheet button released.
  void ReleaseAll();
  // Every sheet button released, then the sheet's own pressed.
  void PressOnly(int printType);
  // The released sheet's button goes up, the pressed one's down again.
  void GiveBack(int released, int pressed);

 private:
  void Set(int printType, bool down);
  SheetSwitches AsShown() const;
  void Follow(const std::vector<SheetSwitches>& steps);

  RibbonWidget& ribbon_;
  DocumentEditor& editor_;
};

}  // namespace quodrel
