// The polygon entered by its sides on the shapes page: its tool, the tree of its
// sides and diagonals on the polygon page of the panel, and its corner count.

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/polygon_figure_tree.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/pages/shapes_page_list.h"
#include "ui/pages/shapes_page_tools.h"

namespace quodrel {

namespace {

using namespace shapes_controls;

constexpr int kPolygonPage = 2;
constexpr int kPictureOnePoint = 11;
constexpr int kPictureOtherVariants = 13;
// The fewest corners the count box allows, and its starting value.
constexpr int kFewestCorners = 3;

}  // namespace

// The tree goes into a new last row of the polygon page's grid, spanning both columns, and the
// stretch moves from the old last row to it, so the tree takes the spare height. The placement
// lambda reads the panel at each call, giving the tree the current corner names (as CP1251) and
// offsets (as numbers).
void ShapeToolSet::InstallPolygonTree() {
  ShapeParamPanel& panel = *page_.ParamPanel();
  QWidget* polygonPage = panel.Pages()->widget(kPolygonPage);
  auto* grid = qobject_cast<QGridLayout*>(polygonPage->layout());
  const auto placement = [this] {
    const ShapePanelValues v = page_.PanelValues();
    return PolygonPlacement{ToCp1251(v.PolyName),  ToCp1251(v.PolyName2), TextToFloat(v.PolyL1),
                            TextToFloat(v.PolyL2), TextToFloat(v.PolyL3), v.Variant};
  };
  polygonTree_ = new PolygonFigureTree(
      ctx_.Editor, [this]() -> Prompter& { return ctx_.Host.Prompt(); }, ctx_.Tables, placement, polygonPage);
  const int row = grid->rowCount();
  grid->setRowStretch(row - 1, 0);
  grid->addWidget(polygonTree_, row, 0, 1, 2);
  grid->setRowStretch(row, 1);
  QObject::connect(polygonTree_, &PolygonFigureTree::PreviewChanged, &page_, [this] { page_.RepaintViews(); });

  auto* count = qobject_cast<QSpinBox*>(panel.Part(kPolygonCount));
  // Minimum and value are set before the connection, so this first value does not reach
  // ChangePolygonCorners.
  count->setMinimum(kFewestCorners);
  count->setValue(kFewestCorners);
  QObject::connect(count, &QSpinBox::valueChanged, &page_, [this](int n) { ChangePolygonCorners(n); });
}

void ShapeToolSet::ChangePolygonCorners(int n) {
  // The selection of a polygon of the list writes its count with its own lists.
  if (!page_.List().Locked()) polygonTree_->SetCornerCount(n);
}

void ShapeToolSet::EnterPolygonBySides() {
  ShapeParamPanel& panel = *page_.ParamPanel();
  Reset();
  for (const char* editor : {kPolygonOffset1, kPolygonOffset2, kPolygonOffset3}) panel.Part(editor)->setEnabled(true);
  ctx_.Ribbon.RequireAction(QString::fromLatin1(kPolygonTool)).setChecked(true);
  ctx_.Ribbon.RequireAction(QString::fromLatin1(kPolygonByHand)).setChecked(true);
  ShowVariantBox(true);
  panel.Pages()->setCurrentIndex(kPolygonPage);
  panel.AddButton()->setEnabled(true);
  // The tree is sized from the count box's present value, which may hold a count left from earlier
  // use of the page.
  polygonTree_->SetCornerCount(qobject_cast<QSpinBox*>(panel.Part(kPolygonCount))->value());
  page_.List().ClearSelection();
  OffsetVariantPanel& variants = *page_.VariantPanel();
  // One picture for variant 0, another for any other variant.
  variants.ShowPicture(variants.Variant() != 0 ? kPictureOtherVariants : kPictureOnePoint);
}

}  // namespace quodrel
