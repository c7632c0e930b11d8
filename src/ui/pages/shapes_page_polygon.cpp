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

namespace quodrel {

namespace {

constexpr int kPolygonPage = 2;
constexpr int kPictureOnePoint = 11;
constexpr int kPictureOtherVariants = 13;
constexpr int kFewestCorners = 3;

}  // namespace

void ShapesPage::InstallPolygonTree() {
  QWidget* page = cxGBParam_->Pages()->widget(kPolygonPage);
  auto* grid = qobject_cast<QGridLayout*>(page->layout());
  const auto placement = [this] {
    const ShapePanelValues v = PanelValues();
    return PolygonPlacement{ToCp1251(v.PolyName), ToCp1251(v.PolyName2), TextToFloat(v.PolyL1),
                            TextToFloat(v.PolyL2),  TextToFloat(v.PolyL3),  v.Variant};
  };
  polygonTree_ = new PolygonFigureTree(
      ctx_.Editor, [this]() -> Prompter& { return ctx_.Host.Prompt(); }, ctx_.Tables, placement, page);
  const int row = grid->rowCount();
  grid->setRowStretch(row - 1, 0);
  grid->addWidget(polygonTree_, row, 0, 1, 2);
  grid->setRowStretch(row, 1);
  connect(polygonTree_, &PolygonFigureTree::PreviewChanged, this, [this] { RepaintViews(); });

  auto* count = qobject_cast<QSpinBox*>(cxGBParam_->Part("cxSECountPointByPolygon"));
  count->setMinimum(kFewestCorners);
  count->setValue(kFewestCorners);
  // The selection of a polygon of the list writes its count with its own lists.
  connect(count, &QSpinBox::valueChanged, this, [this](int n) {
    if (!shapeListLock_) polygonTree_->cxSECountPointByPolygonPropertiesChange(n);
  });
}

void ShapesPage::dxBBPolygonUserClick() {
  ResetFigureTools();
  for (const char* editor : {"dxEL1ByPolygon", "dxEL2ByPolygon", "dxEL3ByPolygon"})
    cxGBParam_->Part(editor)->setEnabled(true);
  ctx_.Ribbon.RequireAction(QStringLiteral("dxBCutPolygon")).setChecked(true);
  ctx_.Ribbon.RequireAction(QStringLiteral("dxBBPolygonUser")).setChecked(true);
  ShowVariantBox(true);
  cxGBParam_->Pages()->setCurrentIndex(kPolygonPage);
  cxGBParam_->AddButton()->setEnabled(true);
  polygonTree_->cxSECountPointByPolygonPropertiesChange(
      qobject_cast<QSpinBox*>(cxGBParam_->Part("cxSECountPointByPolygon"))->value());
  ClearSelection();
  GBTypeOtstup_->ShowPicture(GBTypeOtstup_->Variant() != 0 ? kPictureOtherVariants : kPictureOnePoint);
}

}  // namespace quodrel
