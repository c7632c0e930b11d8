#pragma once
// The additional-shapes page (ribbon tab "Дополнительные формы"): the parameter
// panel with the shape list, the group of offset variants with the mode buttons of
// manual cut-outs, and the shapes view. The page owns three parts: the tools
// (ShapeToolSet), the list (ShapeList) and the offset variants (OffsetVariantChoice);
// it keeps what the view shows as selected (the cut-out being placed, the lamp).

#include <memory>

#include "shapes/offset_variant_rule.h"
#include "shapes/shape_panel.h"
#include "drawing/shapes_drawing.h"
#include "ui/pages/page_controller.h"
#include "ui/views/shapes_tool_host.h"

namespace quodrel {

class CLamp;
class OffsetVariantChoice;
class OffsetVariantPanel;
class PolygonFigureTree;
class ShapeList;
class ShapeParamPanel;
class ShapeToolSet;
class ShapesView;

class ShapesPage : public PageController, public ShapesToolHost {
  Q_OBJECT
 public:
  ShapesPage(PageContext& context, int index, QWidget* page);
  ~ShapesPage() override;

  // The widgets and the parts of the page.
  OffsetVariantPanel* VariantPanel() const { return variantPanel_; }
  ShapeParamPanel* ParamPanel() const { return paramPanel_; }
  PolygonFigureTree* PolygonTree() const;
  ShapeToolSet& Tools() { return *tools_; }
  ShapeList& List() { return *list_; }
  OffsetVariantChoice& Variants() { return *variants_; }
  PageContext& Context() const { return ctx_; }

  // The binding of the tab's commands (shapes_page_controls.cpp).
  std::vector<RibbonCommand> Commands() override;

  // The panel as the commands read it: the tool, the variant and the texts.
  ShapePanelValues PanelValues() const;
  const CutModeButtons& CutButtons() const;
  // The corner and side combos from the result contour.
  void RefillCornerCombos();

  // Index in DopForms of the manual cut-out holding the model point, or -1; the
  // cut-out's ordinal among the manual cut-outs becomes the anchor index.
  int FindManualCutAtPoint(double x, double y);
  int AnchorIndex() const override { return anchorIndex_; }
  // The manual cut-out of a selected row (-1 none) with its anchor.
  void SetDragCut(int index, int anchor) { dragFigureIndex_ = index, anchorIndex_ = anchor; }
  // The hand-entered polygon of the list is shown: the preview is not drawn.
  void HidePreview(bool hidden) { hideFigurePreview_ = hidden; }

  // What the page is doing: the shape being placed (-1 none), the lamp selected.
  bool FigureDragged() const { return dragFigureIndex_ >= 0; }
  bool LampSelected() const;
  int DragFigureIndex() const override { return dragFigureIndex_; }
  void SetDragFigure(int index) { dragFigureIndex_ = index; }
  void SelectLamp(const CLamp* lamp);
  // No lamp is selected or grabbed any more.
  void ClearLampSelection();
  // The arrow keys on the selected manual cut-out: shifted by (dx, dy) cm, or turned
  // by angle degrees about its anchor.
  void MoveDragFigure(double dx, double dy, double angle, bool shift);
  // The Delete key: the selected lamp goes and the lamps are numbered again.
  void DeleteSelectedLamp();
  // A row was selected in the list: a cut-out held in the view is let go.
  void LetGoCutOut();

  // The shapes view (Chart2): fitted to the contour with the shapes.
  ShapesView* Chart2() const { return chart2_; }
  void FitChart2();
  // What the view shows as selected: the cut-out, its anchor, the lamp, and whether
  // the polygon being placed is the file polygon the list has selected.
  ShapesViewMarks ViewMarks() const;

  void Refresh(DocumentChanges changes) override;
  void ShowLanguageTexts() override;
  void ZoomIn() override;
  void ZoomOut() override;
  void ZoomAll() override { FitChart2(); }
  void RepaintViews() override;
  void FitViews() override { FitChart2(); }

  // What the view's mouse asks of the page.
  int SelectManualCutAt(double x, double y) override;
  void SelectShapeRow(int row) override;
  CutMode CutModeDown() const override;
  void ClickCutMode(CutMode mode) override;
  void RevealCutModeButtons() override;
  void HideCutModeButtons() override;

 private:
  // The selected row is the file polygon whose values the file-polygon editors show.
  bool FilePolygonShown() const;

  OffsetVariantPanel* variantPanel_ = nullptr;
  ShapeParamPanel* paramPanel_ = nullptr;
  ShapesView* chart2_ = nullptr;
  std::unique_ptr<ShapeToolSet> tools_;
  std::unique_ptr<ShapeList> list_;
  std::unique_ptr<OffsetVariantChoice> variants_;
  bool hideFigurePreview_ = false;  // a hand-entered polygon of the list is shown
  int dragFigureIndex_ = -1;        // the shape selected for dragging
  int anchorIndex_ = -1;
};

}  // namespace quodrel
