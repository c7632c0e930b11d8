#pragma once
// The area-calculation page (ribbon tab "Расчет площади"): the cutting view, the
// layout made with the document's choices, and the handlers of the tab's controls
// (placement type, reference side, offsets, the stretch coefficient), each of
// which changes the layout choices and the record of the piece selected in the
// sheet tree, makes the layout again and marks the document modified in one command.

#include <functional>

#include "ui/pages/page_controller.h"

class QLineEdit;

namespace quodrel {

class CuttingView;
class CVectorShov;
class MultiFacturaPanelWidget;
struct LayoutChoices;
struct UserSheetPanel;

class CuttingPage : public PageController {
  Q_OBJECT
 public:
  CuttingPage(PageContext& context, int index, QWidget* page);

  CuttingView* Chart3() const { return chart3_; }
  MultiFacturaPanelWidget* MultiFacturaPanel() const { return multiFactura_; }

  std::vector<RibbonCommand> Commands() override;
  void Refresh(DocumentChanges changes) override;
  // The offset captions and the panels' lists (the sheet tree names its sheets) in
  // the language in force.
  void ShowLanguageTexts() override;
  void RepaintViews() override;
  void ZoomIn() override;
  void ZoomOut() override;
  void ZoomAll() override;
  void FitViews() override { FitChart3(); }

  // Lays the strips out for the page shown; true when a layout was made.
  bool CalcRaskroy();
  void ChoosePlacementType(int n);  // placement type button n (1..6)
  // "Многофактурность" clicked: the mode, the panel, the layout; the view fitted.
  void SwitchMultiTexture();
  // "Пользовательские швы": the ruler tool goes up, a sheet can be drawn at once.
  void SwitchOnUserSeams();
  // "Оптимизация раскроя": the document keeps the switch's state.
  void ToggleOptimisation();
  // "Отступы от точек" and "Отступ шва от отрезка" are down exactly while their
  // offsets are set.
  void ShowOffsetIndicators();
  void ChangeReferenceSide(const QString& text);  // the reference side's text changed
  // Puts a side into the reference-side combo, as code does; a different text runs
  // the combo's change handling.
  void SetReferenceSideText(const QString& text);
  // An offset from the reference side's first or second point (which: 1, 2), or
  // the seam's shift up or down, typed.
  void ChangePointOffset(int which, const QString& text);
  void ChangeSeamShift(bool up, const QString& text);
  // Puts text into the Y coefficient holder; a different text runs its change
  // handling, which makes the layout again.
  void ChangeStretchCoefficientY(const QString& text);
  // The reference-side combo steps to its next item (the window's shortcut), whose
  // text runs the combo's change handling.
  void StepReferenceSide();
  // The selection of the sheet tree.
  const UserSheetPanel& SheetSelection() const;
  // Enter in the reference-side combo: the strips are laid out at once for the side
  // it shows (a side other than the stored one is a change of the side).
  void EnterReferenceSide();
  void FitChart3();

 private:
  void ConnectOffsetEdit(const char* name, std::function<void(const QString&)> handler);
  // A strip-laying control changed: the document's choices and the record of the
  // piece selected in the sheet tree, in one command.
  void ChangeChoices(const std::function<void(LayoutChoices&, CVectorShov*)>& change);
  UserSheetPanel& UserSheetState();
  void ShowCuttingValues();
  void ShowReferenceSide();
  // The side the side combo shows: the selected piece's, else the document's.
  QString ShownReferenceSide();
  LayoutChoices ShownOffsets();
  void ShowOffsetCaptions();

  CuttingView* chart3_ = nullptr;
  MultiFacturaPanelWidget* multiFactura_ = nullptr;
  bool lockOtstupLineEvents_ = false;  // set while a seam-shift edit's handler runs
  bool sidesOfSheets_ = false;         // the side combo lists a piece's sides (or none, for a sheet)
};

}  // namespace quodrel
