#pragma once
// The options of the print page's sheets: the cutting sheet's one-page box and
// coordinate-table layouts, the installers' zero corner and coordinates, the
// unified cutting sheet's diagonals and their corners, and the strip sheet's film
// sheets to turn. Each change redraws the sheet it belongs to.

#include <QObject>
#include <vector>

#include "production/production_input.h"

class QListWidget;
class QWidget;

namespace quodrel {

class PrintPage;
struct PageContext;
struct PrintPageForm;

class PrintOptions : public QObject {
 public:
  PrintOptions(PrintPage& page, PageContext& context);

  // Connects the options' widgets and builds the strip options (once the page's
  // widgets are built).
  void SetUp();

  // --- the cutting sheet
  // The user's last choice of the one-page box (not stored; checked at start).
  bool OnePageChecked() const { return onePageChecked_; }
  // The one-page box as the cutting sheet found it; the user's choice is kept.
  void ShowOnePageBox(bool enabled);
  void ToggleOnePage();
  // One of the three layouts of the coordinate table (1 to 3), kept for the user.
  void ChooseTableLayout(int variant);

  // --- the installers' sheet
  void ChangeZeroCorner();

  // --- the unified cutting sheet
  // "Диагонали" shows the option panel of the diagonals.
  void ShowDiagonalSettings();
  void RedrawUnifiedSheet();
  // The base diagonals lock the list of corners and its reset.
  void LockCornerChoice();
  void ClearDiagonalCorners();
  // The sheet's choices as they stand; the list of corners first takes the result
  // contour's corner names, keeping the ticks by name.
  UnifiedSheetOptions RefreshUnifiedOptions();

  // --- the strip sheet
  // One item "Полотно i" per film sheet of the layout, the ticks kept by index; the
  // options panel shown with the list.
  void ShowStripTicks();
  void HideStripOptions();
  void ClearTurnedStrips();
  // The ticked film sheets are turned and the strip sheet is drawn again.
  void TurnTickedStrips();
  QListWidget* TurnedStripList() const { return turnedStrips_; }
  // The items' texts in the language in force.
  void ShowStripTickTexts();

 private:
  void ConnectCuttingOptions();
  void ConnectInstallerOptions();
  void ConnectUnifiedOptions();
  void BuildStripOptions();
  // The text of the item of film sheet index (from 0).
  QString TurnedStripText(int index) const;
  // A redraw for a change the page made itself is skipped.
  void RedrawUnlessLocked();

  PrintPage& page_;
  PageContext& ctx_;
  PrintPageForm& form_;
  bool lockRadioEvents_ = false;
  bool lockOnePageEvents_ = false;
  bool onePageChecked_ = true;
  QWidget* stripOptions_ = nullptr;
  QListWidget* turnedStrips_ = nullptr;
  std::vector<QWidget*> hiddenForStrips_;
};

}  // namespace quodrel
