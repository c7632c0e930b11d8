#include "ui/pages/shapes_page.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

#include "model/document_editor.h"
#include "settings/language_tables.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page_list.h"
#include "ui/pages/shapes_page_tools.h"
#include "ui/pages/shapes_page_variants.h"
#include "ui/views/shapes_view.h"

namespace quodrel {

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
  paramPanel_ = new ShapeParamPanel(page);
  page->layout()->addWidget(paramPanel_);
  variantPanel_ = new OffsetVariantPanel(page);
  variantPanel_->hide();  // shown with the shape tools' panel
  page->layout()->addWidget(variantPanel_);
  paramPanel_->PlacePicture(variantPanel_->Picture());
  // The mode buttons of a manual cut-out stand below the variants, not in their group:
  // a selected manual cut-out hides the variants and offers the buttons.
  auto* modes = new QHBoxLayout;
  for (CutMode mode : {CutMode::Lock, CutMode::Move, CutMode::Rotate})
    modes->addWidget(variantPanel_->ModeButton(mode));
  modes->addStretch(1);
  static_cast<QBoxLayout*>(page->layout())->addLayout(modes);

  list_ = std::make_unique<ShapeList>(*this);
  variants_ = std::make_unique<OffsetVariantChoice>(*this);
  tools_ = std::make_unique<ShapeToolSet>(*this);
  connect(paramPanel_, &ShapeParamPanel::AddClicked, this, [this] { list_->AddShape(); });
  connect(paramPanel_, &ShapeParamPanel::EditClicked, this, [this] { list_->ApplyShapeChanges(); });
  connect(paramPanel_, &ShapeParamPanel::DeleteClicked, this, [this] { list_->DeleteShape(); });
  connect(paramPanel_, &ShapeParamPanel::RowSelected, this, [this](int row) { list_->ShowShape(row); });
  connect(variantPanel_, &OffsetVariantPanel::VariantChanged, this, [this] { variants_->ApplyVariant(); });
  connect(variantPanel_, &OffsetVariantPanel::ModeClicked, this,
          [this](CutMode mode) { variants_->ChooseCutMode(mode); });
}

ShapesPage::~ShapesPage() = default;

PolygonFigureTree* ShapesPage::PolygonTree() const { return tools_->PolygonTree(); }

void ShapesPage::Refresh(DocumentChanges changes) {
  if (changes & (DocumentChange::Shapes | DocumentChange::Result)) list_->Fill();
  // A shape list emptied or replaced leaves no shape to drag.
  if ((changes & DocumentChange::Shapes) && dragFigureIndex_ >= ctx_.Editor.Document().DopForms->Count())
    dragFigureIndex_ = -1;
  // A new or opened document, or a new ceiling that took the shapes away with the
  // old one: the page starts over as in a new window, no row chosen, no tool down.
  const bool shapesDropped = (changes & DocumentChange::NewMeasurement) && (changes & DocumentChange::Shapes);
  if (changes == DocumentChange::Everything || shapesDropped) {
    dragFigureIndex_ = -1;
    anchorIndex_ = -1;
    LetGoCutOut();
    ClearLampSelection();
    list_->ClearSelection();
    tools_->StartOver();
  }
}

// The panel's captions and variants and the list's shape names follow the language.
void ShapesPage::ShowLanguageTexts() {
  tools_->ShowCaptions();
  variantPanel_->ShowVariantTexts(ctx_.Host.WindowTexts(QString::fromLatin1(kMainWindowScope)));
  list_->Fill();
}

ShapePanelValues ShapesPage::PanelValues() const {
  ShapePanelValues values;
  values.Tool = tools_->Active();
  values.VariantBoxVisible = !variantPanel_->isHidden();
  values.Variant = variantPanel_->Variant();
  paramPanel_->ReadInto(values);
  return values;
}

const CutModeButtons& ShapesPage::CutButtons() const { return variants_->Buttons(); }

void ShapesPage::RefillCornerCombos() { tools_->RefillCornerCombos(); }

int ShapesPage::FindManualCutAtPoint(double x, double y) {
  const ManualCutHit hit = quodrel::FindManualCutAtPoint(ctx_.Editor.Document().DopForms.get(), x, y);
  anchorIndex_ = hit.Ordinal;
  return hit.Index;
}

}  // namespace quodrel
