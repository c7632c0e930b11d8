#pragma once
// The additional-shapes page (ribbon tab "Дополнительные формы"): the panel of
// offset variants of the shape tools with the mode buttons of manual cut-outs, the
// chooser of the ceilings a subtraction leaves, and what the shapes being placed
// and the lamps are doing on the page. The shape tools themselves join this page.

#include "shapes/offset_variant_rule.h"
#include "shapes/shape_panel.h"
#include "drawing/shapes_drawing.h"
#include "ui/pages/page_controller.h"
#include "ui/views/shapes_tool_host.h"

namespace quodrel {

class CFloatPointArrayArray;
class CFigure;
class CLamp;
class OffsetVariantPanel;
class PolygonFigureTree;
class ShapeParamPanel;
class ShapesView;

class ShapesPage : public PageController, public ShapesToolHost {
  Q_OBJECT
 public:
  ShapesPage(PageContext& context, int index, QWidget* page);

  OffsetVariantPanel* TypeOtstupPanel() const { return GBTypeOtstup_; }
  ShapeParamPanel* ParamPanel() const { return cxGBParam_; }

  std::vector<RibbonCommand> Commands() override;

  // --- the shape tools: the reset of every tool and of the panel, and the clicks
  void ResetFigureTools();
  void dxBOutClick();
  void dxBInClick();
  void dxBCutClick();
  void dxBOutRectClick();
  void dxBInRectClick();
  void dxBCutRectPMClick();
  void dxBDelPointClick();
  void dxBCutPointClick();
  void dxBOutArcClick();
  void dxBInArcClick();
  void dxBRoundAngleOutClick();
  void dxBRoundAngleInClick();
  void dxBLBNewPointClick();
  void dxBBCircleClick();
  void dxBBEllipseClick();
  void dxBRazrezClick();
  void dxBLBUrovenClick();
  void dxBLArcManualClick();
  void dxBLBMoveLineClick();
  // The polygon entered by its sides, and the two tools that read another project
  // file (shapes_page_polygon.cpp, shapes_page_file.cpp).
  void dxBBPolygonUserClick();
  void dxBLBRazPotolokClick();
  void dxBPolygonFileClick();
  // The corner combos of the file page: this ceiling's corners with its shapes,
  // and the other ceiling's as read.
  void FillFilePolygonCorners();
  // A change on the file page: the preview placed again from the ceiling as read.
  void cxCBNameP1PropertiesChange();
  PolygonFigureTree* PolygonTree() const { return polygonTree_; }
  // The tool that is down (with its variant).
  ShapeTool ActiveTool() const;

  // --- the list of shapes and its commands
  void cxBAddFigClick();
  void cxBEditFigClick();
  void cxBDelfigClick();
  void cxListView1SelectItem(int row);
  int SelectedRow() const;
  // The panel as the commands read it: the tool, the variant and the texts.
  ShapePanelValues PanelValues() const;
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
  int AnchorIndex() const override { return anchorIndex_; }
  // The chooser of the ceilings a subtraction leaves (two or more); the index chosen.
  int ChooseCeilingVariant(const CFloatPointArrayArray& polygons);

  // What the page is doing: the shape being placed (-1 none), the lamp selected.
  bool FigureDragged() const { return dragFigureIndex_ >= 0; }
  bool LampSelected() const;
  int DragFigureIndex() const override { return dragFigureIndex_; }
  void SetDragFigure(int index) { dragFigureIndex_ = index; }
  void SelectLamp(const CLamp* lamp);
  // The arrow keys on the selected manual cut-out: shifted by (dx, dy) cm, or turned
  // by angle degrees about its anchor.
  void MoveDragFigure(double dx, double dy, double angle, bool shift);
  // The Delete key: the selected lamp goes and the lamps are numbered again.
  void DeleteSelectedLamp();

  // The corner and side combos from the result contour.
  void RefillCornerCombos();
  // The shapes view (Chart2): fitted to the contour with the shapes.
  ShapesView* Chart2() const { return chart2_; }
  void FitChart2();
  // What the view shows as selected: the cut-out, its anchor, the lamp, and whether
  // the polygon being placed is the file polygon the list has selected.
  ShapesViewMarks ViewMarks() const;

  void Refresh(DocumentChanges changes) override;
  void ZoomIn() override;
  void ZoomOut() override;
  void ZoomAll() override { FitChart2(); }
  void RepaintViews() override;
  void FitViews() override { FitChart2(); }

  // What the view's mouse asks of the page.
  int SelectManualCutAt(double x, double y) override;
  void SelectShapeRow(int row) override;
  CutMode CutModeDown() const override { return cutButtons_.Down(); }
  void ClickCutMode(CutMode mode) override;
  void RevealCutModeButtons() override;
  void HideCutModeButtons() override { ShowCutMoveButtons(false); }

 private:
  void ShowCutButtonsState();
  void ToolClick(ShapeTool tool);
  void ReleaseTools();
  void SetDefaultCaptions();
  void EnableInput(const char* editor, bool enabled);
  void ShowPanel(const ShapePanelValues& values);
  void ShowVariantBox(bool withTwoPoints);
  void ClearSelection();
  void SelectRow(int row);
  void FillList();
  void SelectPolygon(const CFigure& figure);
  void SelectFilePolygon(const CFigure& figure);
  void ClearFigurePreview();
  void InstallPolygonTree();
  void InstallFilePage();
  // The open dialog of the file tools; the other ceiling becomes the preview.
  void TakeOtherCeiling(const QString& filter);
  // The selected row is the file polygon whose values the file-polygon editors show.
  bool FilePolygonShown() const;
  // No lamp is selected or grabbed any more.
  void ClearLampSelection();

  OffsetVariantPanel* GBTypeOtstup_ = nullptr;
  ShapeParamPanel* cxGBParam_ = nullptr;
  bool shapeListLock_ = false;        // the selection handler runs, or code clears the selection
  bool hideFigurePreview_ = false;    // a hand-entered polygon of the list is shown
  bool filePolygonEventsOn_ = true;   // the file-polygon page's change handler may run
  CutModeButtons cutButtons_;
  int dragFigureIndex_ = -1;  // the shape selected for dragging
  int anchorIndex_ = -1;
  PolygonFigureTree* polygonTree_ = nullptr;  // TVLinesByPolygon with its edits
  ShapesView* chart2_ = nullptr;
};

}  // namespace quodrel
