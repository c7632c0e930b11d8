// The shapes page's view: its fit and zoom, what it shows as selected, and what its
// mouse and the arrow and Delete keys do to the selected cut-out and lamp.

#include <QListWidget>

#include "drawing/view_interaction.h"
#include "geometry/lamp.h"
#include "model/lamp_commands.h"
#include "model/manual_cut_commands.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shapes/figure.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"
#include "ui/pages/shapes_page_list.h"
#include "ui/pages/shapes_page_variants.h"
#include "ui/views/shapes_view.h"

namespace quodrel {

void ShapesPage::FitChart2() { chart2_->FitChart2(); }

void ShapesPage::ZoomIn() { chart2_->ZoomPercent(kZoomInPercent); }

void ShapesPage::ZoomOut() { chart2_->ZoomPercent(kZoomOutPercent); }

void ShapesPage::RepaintViews() { chart2_->update(); }

bool ShapesPage::LampSelected() const { return ctx_.Interaction.SelectedLamp != nullptr; }

void ShapesPage::SelectLamp(const CLamp* lamp) {
  ctx_.Interaction.SelectedLamp = lamp;
  RepaintViews();
}

void ShapesPage::ClearLampSelection() { ctx_.Interaction.ForgetLampsNotIn(nullptr); }

bool ShapesPage::FilePolygonShown() const {
  const CFigureArray& shapes = *ctx_.Editor.Document().DopForms;
  const int row = list_->SelectedRow();
  if (row < 0 || row >= shapes.GetCount()) return false;
  const CFigure& f = *shapes.GetItem(row);
  const ShapePanelValues v = PanelValues();
  return f.Type == tfPolygonFile && FromCp1251(f.Name) == v.NameP1 && FromCp1251(f.Name2) == v.NameP2 &&
         FloatToStr(f.Params[0]) == v.Raznost1 && FloatToStr(f.Params[1]) == v.Raznost2 &&
         FloatToStr(f.Params[2]) == v.Raznost3;
}

// The preview is hidden when asked, or when the panel only shows the selected file polygon. The
// selected lamp is marked only while this page is the shown page.
ShapesViewMarks ShapesPage::ViewMarks() const {
  ShapesViewMarks marks;
  marks.DragFigureIndex = dragFigureIndex_;
  marks.AnchorIndex = anchorIndex_;
  marks.HidePreview = hideFigurePreview_ || FilePolygonShown();
  if (ctx_.Host.ShownPage() == Index()) marks.SelectedLamp = ctx_.Interaction.SelectedLamp;
  return marks;
}

// Stores the index FindManualCutAtPoint returns; MoveDragFigure and ViewMarks later use it.
int ShapesPage::SelectManualCutAt(double x, double y) {
  dragFigureIndex_ = FindManualCutAtPoint(x, y);
  return dragFigureIndex_;
}

void ShapesPage::SelectShapeRow(int row) { list_->SelectRowQuietly(row); }

CutMode ShapesPage::CutModeDown() const { return variants_->Buttons().Down(); }

void ShapesPage::ClickCutMode(CutMode mode) { variants_->ChooseCutMode(mode); }

void ShapesPage::RevealCutModeButtons() { variants_->RevealCutModes(); }

void ShapesPage::HideCutModeButtons() { variants_->ShowCutModes(false); }

void ShapesPage::LetGoCutOut() { chart2_->MouseTools().LetGoCutOut(); }

// Shift takes precedence over turning: with shift the cut moves by the negated deltas, otherwise a
// non-zero angle turns it. The view repaints in every case.
void ShapesPage::MoveDragFigure(double dx, double dy, double angle, bool shift) {
  if (shift)
    ShiftManualCut(ctx_.Editor, dragFigureIndex_, anchorIndex_, -dx, -dy);
  else if (angle != 0)
    TurnManualCut(ctx_.Editor, dragFigureIndex_, anchorIndex_, angle);
  RepaintViews();
}

// Selection and drag are cleared before deleting so that neither keeps pointing at the removed
// lamp. The list refills and the views repaint only when a lamp was actually deleted.
void ShapesPage::DeleteSelectedLamp() {
  const CLamp* lamp = ctx_.Interaction.SelectedLamp;
  ctx_.Interaction.SelectedLamp = nullptr;
  if (ctx_.Interaction.DragLamp == lamp) ctx_.Interaction.DragLamp = nullptr;
  if (!lamp || !DeleteLamp(ctx_.Editor, lamp)) return;
  list_->Fill();
  RepaintViews();
}

}  // namespace quodrel
