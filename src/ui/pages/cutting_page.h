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
struct UserPieceShown;
struct UserSheetPanel;

class CuttingPage : public PageController {
  Q_OBJECT
 public:
  CuttingPage(PageContext& context, int index, QWidget* page);

  CuttingView* Chart3() const { return chart3_; }
  MultiFacturaPanelWidget* MultiFacturaPanel() const { return multiFactura_; }

  std::vector<RibbonCommand> Commands() override;
  // "Отступы от точек" and "Отступ шва от отрезка": a click does not toggle them;
  // they stay down exactly while their offsets are set.
  void dxBLBOtstupPointClick() { ShowOffsetIndicators(); }
  void dxBTypeOtstupClick() { ShowOffsetIndicators(); }
  void Refresh(DocumentChanges changes) override;
  void RepaintViews() override;
  void ZoomIn() override;
  void ZoomOut() override;
  void ZoomAll() override;
  void FitViews() override { FitChart3(); }

  // Lays the strips out for the page shown; true when a layout was made.
  bool CalcRaskroy();
  void dxBTypeRaskroyClick(int n);                // placement type button n (1..6)
  void dxBCLineRaskrChange(const QString& text);  // the reference side's text changed
  // Puts a side into the reference-side combo, as code does; a different text runs
  // the combo's change handling.
  void SetLineRaskroyText(const QString& text);
  void dxBEOtstupP1Change(const QString& text);
  void dxBEOtstupP2Change(const QString& text);
  void dxBEOtstupUpChange(const QString& text);
  void dxBEOtstupDownChange(const QString& text);
  // Puts text into the Y coefficient holder; a different text runs its change
  // handling, which makes the layout again.
  void dxBEKoefRasYChange(const QString& text);
  // The reference-side combo steps to its next item (the window's shortcut).
  void StepReferenceSide();
  // Brings the strip widths of the texture list back to what the rolls give (while
  // several textures are laid).
  void LimitMultiFacturaWidths();
  void FitChart3();
  // A piece clicked in the sheet tree: its sides and placement type on the ribbon.
  void ShowUserPiece(const UserPieceShown& shown);

 private:
  void ConnectOffsetEdit(const char* name, void (CuttingPage::*handler)(const QString&));
  // A strip-laying control changed: the document's choices and the record of the
  // piece selected in the sheet tree, in one command.
  void ChangeChoices(const std::function<void(LayoutChoices&, CVectorShov*)>& change);
  UserSheetPanel& UserSheetState();
  void SetPointOffsetText(int which, const QString& text);
  void SetSeamShiftText(bool up, const QString& text);
  void ShowCuttingValues();
  void ShowOffsetCaptions();
  void ShowOffsetIndicators();

  CuttingView* chart3_ = nullptr;
  MultiFacturaPanelWidget* multiFactura_ = nullptr;  // cxGBMultiFactura
  bool lockOtstupLineEvents_ = false;  // set while a seam-shift edit's handler runs
};

}  // namespace quodrel
