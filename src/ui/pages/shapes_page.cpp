#include "ui/pages/shapes_page.h"

#include <QAction>
#include <QLayout>

#include "model/document_editor.h"
#include "shapes/manual_cut_hit_test.h"
#include "ui/dialogs/select_raznost_dialog.h"
#include "ui/pages/offset_variant_panel.h"

namespace quodrel {

namespace {

constexpr char kSelectVariantScope[] = "fmSelectRaznostPotolok";

QString N(const char* name) { return QString::fromLatin1(name); }

// The shape tool whose button is down, as the offset-variant rule knows them.
OffsetTool ActiveOffsetTool(const RibbonWidget& ribbon) {
  const struct {
    const char* action;
    OffsetTool tool;
  } tools[] = {{"dxBCut", OffsetTool::TriangleCut},
               {"dxBCutRectPM", OffsetTool::RectangleCut},
               {"dxBCutPolygon", OffsetTool::Polygon},
               {"dxBBCircle", OffsetTool::Circle},
               {"dxBBEllipse", OffsetTool::Ellipse}};
  for (const auto& t : tools)
    if (ribbon.RequireAction(N(t.action)).isChecked()) return t.tool;
  return OffsetTool::Other;
}

}  // namespace

ShapesPage::ShapesPage(PageContext& context, int index, QWidget* page) : PageController(context, index, page) {
  GBTypeOtstup_ = new OffsetVariantPanel(page);
  GBTypeOtstup_->hide();  // shown with the shape tools' panel
  page->layout()->addWidget(GBTypeOtstup_);
  connect(GBTypeOtstup_, &OffsetVariantPanel::VariantChanged, this, [this] { CBoxTypeOtstupPropertiesChange(); });
  connect(GBTypeOtstup_, &OffsetVariantPanel::ModeClicked, this, [this](CutMode mode) {
    switch (mode) {
      case CutMode::Lock: BCutLockClick(); break;
      case CutMode::Move: BCutMoveClick(); break;
      case CutMode::Rotate: BCutRotateClick(); break;
    }
  });
}

void ShapesPage::Refresh(DocumentChanges changes) {
  // A shape list emptied or replaced leaves no shape to drag.
  if ((changes & DocumentChange::Shapes) && dragFigureIndex_ >= ctx_.Editor.Document().DopForms->Count())
    dragFigureIndex_ = -1;
  if (changes == DocumentChange::Everything) {
    dragFigureIndex_ = -1;
    anchorIndex_ = -1;
    selectedLamp_ = nullptr;
  }
}

void ShapesPage::CBoxTypeOtstupPropertiesChange() {
  if (!GBTypeOtstup_->isVisible()) return;
  const QAction* fromFile = ctx_.Ribbon.Action(N("dxBPolygonFile"));
  const OffsetVariantEffect effect =
      OffsetVariantRule(GBTypeOtstup_->Variant(), ActiveOffsetTool(ctx_.Ribbon), fromFile && fromFile->isChecked());
  GBTypeOtstup_->ShowPicture(effect.Picture);
  for (const InputSwitch& input : effect.Inputs)
    if (auto* widget = ctx_.Window.findChild<QWidget*>(N(input.Name))) widget->setEnabled(input.Enabled);
  ShowCutMoveButtons(effect.ShowCutButtons);
}

void ShapesPage::ShowCutButtonsState() { GBTypeOtstup_->ShowCutButtons(cutButtons_); }

void ShapesPage::ShowCutMoveButtons(bool visible) {
  cutButtons_.Show(visible);
  ShowCutButtonsState();
}

void ShapesPage::BCutLockClick() {
  cutButtons_.Click(CutMode::Lock);
  ShowCutButtonsState();
}

void ShapesPage::BCutMoveClick() {
  cutButtons_.Click(CutMode::Move);
  ShowCutButtonsState();
}

void ShapesPage::BCutRotateClick() {
  cutButtons_.Click(CutMode::Rotate);
  ShowCutButtonsState();
}

int ShapesPage::FindManualCutAtPoint(double x, double y) {
  const ManualCutHit hit = quodrel::FindManualCutAtPoint(ctx_.Editor.Document().DopForms.get(), x, y);
  anchorIndex_ = hit.Ordinal;
  return hit.Index;
}

int ShapesPage::ChooseCeilingVariant(const CFloatPointArrayArray& polygons) {
  return quodrel::ChooseCeilingVariant(polygons, ctx_.Host.WindowTexts(N(kSelectVariantScope)), &ctx_.Window);
}

// Moving and turning the shape being placed come with the shape tools; the result
// contour follows the keys already.
void ShapesPage::MoveDragFigure(double, double, double, bool) {
  RepaintViews();
  ctx_.Editor.Run([](EditScope& s) { s.Rebuild(Stage::Result); });
}

void ShapesPage::DeleteSelectedLamp() {}

}  // namespace quodrel
