// The main window's textures catalogue: opening it at start-up, the order page
// of the first tab and the ribbon's texture and colour holders. The holders and
// the order page mirror the selectors of the texture choice; every pick goes to
// the core handlers first.

#include <QComboBox>
#include <QLineEdit>

#include "ui/widgets/ribbon_widget.h"
#include "model/factura_choice.h"
#include "settings/factura_database.h"
#include "model/factura_loaders.h"
#include "model/factura_ribbon.h"
#include "ui/widgets/factura_selector_widget.h"
#include "ui/pages/order_info_page.h"
#include "ui/shell/main_window.h"

namespace quodrel {

namespace {

QComboBox* Combo(const RibbonWidget& ribbon, const char* name) {
  return qobject_cast<QComboBox*>(ribbon.Editor(QString::fromLatin1(name)));
}

}  // namespace

FacturaContext TfmMain::FacturaCtx() { return {doc_, facturaState_, DMFactura_.get(), *prompter_, tables_}; }

void TfmMain::CreateOrderPage() {
  orderPage_ = new OrderInfoPage(doc_, facturaState_, *prompter_, tables_);
  orderPage_->setObjectName(QStringLiteral("OrderInfoPage"));
  SetOrderPage(orderPage_);
  connect(orderPage_, &OrderInfoPage::DocumentEdited, this, [this] { OrderPageEdited(); });

  if (QComboBox* texture = Combo(*ribbon_, "dxMaterial"))
    connect(texture, &QComboBox::activated, this, [this, texture](int i) { dxMaterialPicked(texture->itemText(i)); });
  if (QComboBox* colour = Combo(*ribbon_, "dxBEColorFactura")) {
    connect(colour, &QComboBox::activated, this, [this, colour](int j) { dxBEColorFacturaPicked(colour->itemText(j)); });
    // A colour typed by hand counts once Enter is pressed; it is not added to the list.
    colour->setInsertPolicy(QComboBox::NoInsert);
    if (colour->lineEdit())
      connect(colour->lineEdit(), &QLineEdit::returnPressed, this,
              [this, colour] { dxBEColorFacturaPicked(colour->currentText()); });
  }
}

// Start-up: the order page, the catalogue of the textures folder (created with
// the default catalogue when missing) and the texture list. A catalogue that
// cannot be opened ends the start-up with its error.
void TfmMain::OpenTexturesCatalogue() {
  CreateOrderPage();
  DMFactura_ = std::make_unique<TDMFactura>(settings_.FacturaDir);
  orderPage_->SetDatabase(DMFactura_.get());
  FacturaContext ctx = FacturaCtx();
  LoadFacturaListAtStartUp(ctx);
  ShowFacturaSelectors();
}

void TfmMain::ShowFacturaSelectors() {
  if (QComboBox* texture = Combo(*ribbon_, "dxMaterial")) ShowFacturaSelector(texture, facturaState_.dxMaterial);
  if (QComboBox* colour = Combo(*ribbon_, "dxBEColorFactura"))
    ShowFacturaSelector(colour, facturaState_.dxBEColorFactura);
  if (orderPage_) orderPage_->Refresh();
}

void TfmMain::dxMaterialPicked(const QString& text) {
  QString pending = text;
  FacturaContext ctx = FacturaCtx();
  dxMaterialChange(ctx, pending);
  ShowFacturaSelectors();
}

void TfmMain::dxBEColorFacturaPicked(const QString& text) {
  QString pending = text;
  FacturaContext ctx = FacturaCtx();
  dxBEColorFacturaChange(ctx, pending);
  ShowFacturaSelectors();
}

void TfmMain::OrderPageEdited() {
  ribbon_->SetDocumentName(doc_.DocumentName);
  if (QComboBox* colour = Combo(*ribbon_, "dxBEColorFactura"))
    ShowFacturaSelector(colour, facturaState_.dxBEColorFactura);
}

}  // namespace quodrel
