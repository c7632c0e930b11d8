#pragma once
// The additional-shapes page (ribbon tab "Дополнительные формы"): the panel of
// offset variants of the shape tools with the mode buttons of manual cut-outs, the
// chooser of the ceilings a subtraction leaves, and what the shapes being placed
// and the lamps are doing on the page. The shape tools themselves join this page.

#include "shapes/offset_variant_rule.h"
#include "ui/pages/page_controller.h"

namespace quodrel {

class CFloatPointArrayArray;
class CLamp;
class OffsetVariantPanel;

class ShapesPage : public PageController {
  Q_OBJECT
 public:
  ShapesPage(PageContext& context, int index, QWidget* page);

  OffsetVariantPanel* TypeOtstupPanel() const { return GBTypeOtstup_; }
  const CutModeButtons& CutButtons() const { return cutButtons_; }

  // The offset-variant rule for the active shape tool (while the panel is shown).
  void CBoxTypeOtstupPropertiesChange();
  void ShowCutMoveButtons(bool visible);
  void BCutLockClick();
  void BCutMoveClick();
  void BCutRotateClick();
  // Index in DopForms of the manual cut-out holding the model point, or -1; the
  // cut-out's ordinal among the manual cut-outs becomes the anchor index.
  int FindManualCutAtPoint(double x, double y);
  int AnchorIndex() const { return anchorIndex_; }
  // The chooser of the ceilings a subtraction leaves (two or more); the index chosen.
  int ChooseCeilingVariant(const CFloatPointArrayArray& polygons);

  // What the page is doing: the shape being placed (-1 none), the lamp selected.
  bool FigureDragged() const { return dragFigureIndex_ >= 0; }
  bool LampSelected() const { return selectedLamp_ != nullptr; }
  void SetDragFigure(int index) { dragFigureIndex_ = index; }
  void SelectLamp(const CLamp* lamp) { selectedLamp_ = lamp; }
  // The keys of the shape being placed: shifted, or turned; then the result contour.
  void MoveDragFigure(double dx, double dy, double angle, bool shift);
  void DeleteSelectedLamp();

  // The corner combos of the page's tools, and the fit of the shapes view: they
  // come with the shape tools.
  void RefillCornerCombos() {}
  void FitChart2() {}

  void Refresh(DocumentChanges changes) override;

 private:
  void ShowCutButtonsState();

  OffsetVariantPanel* GBTypeOtstup_ = nullptr;
  CutModeButtons cutButtons_;
  int dragFigureIndex_ = -1;  // the shape selected for dragging
  int anchorIndex_ = -1;
  const CLamp* selectedLamp_ = nullptr;
};

}  // namespace quodrel
