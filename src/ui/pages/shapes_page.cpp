#include "ui/pages/shapes_page.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QBoxLayout>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include "model/document_editor.h"
#include "model/shape_commands.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "shapes/corner_combos.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"
#include "shapes/polygon_builders.h"
#include "shapes/shape_tools.h"
#include "ui/dialogs/select_raznost_dialog.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/views/shapes_view.h"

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
  // The parameter panel and the offset variants at the left, the view at the right.
  auto* row = new QWidget(page);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  auto* panels = new QWidget(row);
  auto* panelsLayout = new QVBoxLayout(panels);
  panelsLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->addWidget(panels);
  page->layout()->addWidget(row);
  chart2_ = new ShapesView(context.Editor, &context.ViewOptions, &context.Interaction, row);
  chart2_->MouseTools().SetShapesHost(this);
  chart2_->SetMarks([this] { return ViewMarks(); });
  rowLayout->addWidget(chart2_, 1);
  page = panels;
  cxGBParam_ = new ShapeParamPanel(page);
  page->layout()->addWidget(cxGBParam_);
  connect(cxGBParam_, &ShapeParamPanel::AddClicked, this, [this] { cxBAddFigClick(); });
  connect(cxGBParam_, &ShapeParamPanel::EditClicked, this, [this] { cxBEditFigClick(); });
  connect(cxGBParam_, &ShapeParamPanel::DeleteClicked, this, [this] { cxBDelfigClick(); });
  connect(cxGBParam_, &ShapeParamPanel::RowSelected, this, [this](int row) { cxListView1SelectItem(row); });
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
  InstallPolygonTree();
  InstallFilePage();
}

void ShapesPage::Refresh(DocumentChanges changes) {
  if (changes & (DocumentChange::Shapes | DocumentChange::Result)) FillList();
  // A shape list emptied or replaced leaves no shape to drag.
  if ((changes & DocumentChange::Shapes) && dragFigureIndex_ >= ctx_.Editor.Document().DopForms->Count())
    dragFigureIndex_ = -1;
  if (changes == DocumentChange::Everything) {
    dragFigureIndex_ = -1;
    anchorIndex_ = -1;
    ClearLampSelection();
    ResetFigureTools();  // a new or opened document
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


}  // namespace quodrel
