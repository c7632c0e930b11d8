#include "ui/pages/multi_factura_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/document_editor.h"
#include "ui/pages/offset_key_filter.h"
#include "ui/pages/order_page.h"
#include "ui/pages/page_controller.h"
#include "ui/pages/panel_helpers.h"
#include "ui/pages/user_sheet_panel.h"
#include "ui/widgets/factura_selector_widget.h"

namespace quodrel {

MultiFacturaPanelWidget::MultiFacturaPanelWidget(PageContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Настройки многофактурности"), parent), ctx_(context) {
  setObjectName(QStringLiteral("cxGBMultiFactura"));
  setFixedWidth(300);
  auto* outer = new QVBoxLayout(this);
  cxPCMultifact_ = Named(new QStackedWidget(this), "cxPCMultifact");
  outer->addWidget(cxPCMultifact_);

  auto* automatic = new QWidget(cxPCMultifact_);
  auto* grid = new QGridLayout(automatic);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* choice = Named(new QWidget(automatic), "cxPCMultyFact");
  auto* choiceGrid = new QGridLayout(choice);
  choiceGrid->setContentsMargins(0, 0, 0, 0);
  CBFacturaMF_ = Named(new QComboBox(choice), "CBFacturaMF");
  CBColorFacturaMF_ = Named(new QComboBox(choice), "CBColorFacturaMF");
  choiceGrid->addWidget(new QLabel(QStringLiteral("Фактура"), choice), 0, 0);
  choiceGrid->addWidget(CBFacturaMF_, 0, 1);
  choiceGrid->addWidget(new QLabel(QStringLiteral("Цвет"), choice), 1, 0);
  choiceGrid->addWidget(CBColorFacturaMF_, 1, 1);
  grid->addWidget(choice, 0, 0, 1, 6);

  cxTEWidthFact_ = Named(new QLineEdit(automatic), "cxTEWidthFact");
  cxTEWidthFact_->setEnabled(false);
  cxBAddMultFact_ = PanelButton("cxBAddMultFact", QStringLiteral("+"), QStringLiteral("Добавить фактуру"), automatic);
  cxBClearMultFact_ = PanelButton("cxBClearMultFact", QStringLiteral("×"),
                             QStringLiteral("Очистить список заданных фактур"), automatic);
  cxBEditWidthFact_ = PanelButton("cxBEditWidthFact", QStringLiteral("✓"),
                             QStringLiteral("Применить изменения ширины полотна"), automatic);
  cxBDelFactura_ = PanelButton("cxBDelFactura", QStringLiteral("−"), QStringLiteral("Удалить выбранную фактуру"), automatic);
  cxBEditWidthFact_->setEnabled(false);
  cxBDelFactura_->setEnabled(false);
  grid->addWidget(new QLabel(QStringLiteral("Ширина"), automatic), 1, 0);
  grid->addWidget(cxTEWidthFact_, 1, 1);
  grid->addWidget(cxBAddMultFact_, 1, 2);
  grid->addWidget(cxBEditWidthFact_, 1, 3);
  grid->addWidget(cxBDelFactura_, 1, 4);
  grid->addWidget(cxBClearMultFact_, 1, 5);

  auto* binding = Named(new QGroupBox(QStringLiteral("Привязка фактур к полотнам"), automatic), "cxRGTypePolotna");
  auto* bindingLayout = new QVBoxLayout(binding);
  cxRGTypePolotna_ = new QButtonGroup(binding);
  const QString items[] = {QStringLiteral("Сверху вниз"), QStringLiteral("Снизу вверх")};
  for (int i = 0; i < 2; ++i) {
    auto* radio = new QRadioButton(items[i], binding);
    cxRGTypePolotna_->addButton(radio, i);
    bindingLayout->addWidget(radio);
  }
  cxRGTypePolotna_->button(0)->setChecked(true);
  grid->addWidget(binding, 2, 0, 1, 6);

  cxLVMultiFact_ = Named(new QTreeWidget(automatic), "cxLVMultiFact");
  cxLVMultiFact_->setRootIsDecorated(false);
  cxLVMultiFact_->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxLVMultiFact_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxLVMultiFact_->setHeaderLabels({QStringLiteral("№ п/п"), QStringLiteral("Фактура"), QStringLiteral("Ширина")});
  cxLVMultiFact_->setColumnWidth(0, 50);
  cxLVMultiFact_->setColumnWidth(1, 150);
  cxLVMultiFact_->setColumnWidth(2, 60);
  grid->addWidget(cxLVMultiFact_, 3, 0, 1, 6);
  grid->setRowStretch(3, 1);
  cxPCMultifact_->addWidget(automatic);
  userSheets_ = new UserSheetPanelWidget(ctx_, cxPCMultifact_);
  cxPCMultifact_->addWidget(userSheets_);
  hide();

  connect(CBFacturaMF_, &QComboBox::activated, this, [this](int k) { CBFacturaMFChange(k); });
  connect(CBColorFacturaMF_, &QComboBox::activated, this,
          [this](int j) { OrderPageOf(ctx_.Window).Factura().CBColorFacturaMF.Select(j); });
  connect(cxTEWidthFact_, &QLineEdit::textEdited, this, [this](const QString& text) { panel_.WidthText = text; });
  cxTEWidthFact_->installEventFilter(new OffsetKeyFilter(cxTEWidthFact_, [this] { cxBEditWidthFactClick(); }));
  connect(cxBAddMultFact_, &QToolButton::clicked, this, [this] { cxBAddMultFactClick(); });
  connect(cxBEditWidthFact_, &QToolButton::clicked, this, [this] { cxBEditWidthFactClick(); });
  connect(cxBDelFactura_, &QToolButton::clicked, this, [this] { cxBDelFacturaClick(); });
  connect(cxBClearMultFact_, &QToolButton::clicked, this, [this] { cxBClearMultFactClick(); });
  connect(cxRGTypePolotna_, &QButtonGroup::idClicked, this, [this](int item) {
    if (item != ctx_.Editor.Document().MultiFacturaBinding) cxRGTypePolotnaPropertiesChange(item);
  });
  connect(cxLVMultiFact_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    const QList<QTreeWidgetItem*> rows = cxLVMultiFact_->selectedItems();
    cxLVMultiFactSelectItem(rows.isEmpty() ? -1 : cxLVMultiFact_->indexOfTopLevelItem(rows.front()));
  });
}

MultiFacturaContext MultiFacturaPanelWidget::Context() {
  OrderPage& order = OrderPageOf(ctx_.Window);
  return {ctx_.Editor, order.Factura(), order.FacturaDatabase(), ctx_.Host.Prompt(), ctx_.Tables, panel_,
          ctx_.Host.ShownPage()};
}

void MultiFacturaPanelWidget::Done(const CommandResult& result) {
  ShowMessages(ctx_.Host, result.Messages);
  ShowDocument();
}

void MultiFacturaPanelWidget::dxBLBMultiFacturaClick(bool down) {
  Done(quodrel::dxBLBMultiFacturaClick(ctx_.Editor, ctx_.Host.ShownPage(), down));
}

void MultiFacturaPanelWidget::cxLVMultiFactSelectItem(int row) {
  MultiFacturaContext c = Context();
  quodrel::cxLVMultiFactSelectItem(c, row);
  ShowPanelState();
}

void MultiFacturaPanelWidget::CBFacturaMFChange(int k) {
  MultiFacturaContext c = Context();
  quodrel::CBFacturaMFChange(c, k);
  ShowPanelState();
}

// The row selected after a change is shown as a row the user selected.
void MultiFacturaPanelWidget::cxBAddMultFactClick() {
  MultiFacturaContext c = Context();
  Done(quodrel::cxBAddMultFactClick(c));
  if (panel_.Selected >= 0) cxLVMultiFactSelectItem(panel_.Selected);
}

void MultiFacturaPanelWidget::cxBEditWidthFactClick() {
  MultiFacturaContext c = Context();
  Done(quodrel::cxBEditWidthFactClick(c));
}

void MultiFacturaPanelWidget::cxBDelFacturaClick() {
  MultiFacturaContext c = Context();
  Done(quodrel::cxBDelFacturaClick(c));
  if (panel_.Selected >= 0) cxLVMultiFactSelectItem(panel_.Selected);
}

void MultiFacturaPanelWidget::cxBClearMultFactClick() {
  MultiFacturaContext c = Context();
  Done(quodrel::cxBClearMultFactClick(c));
}

void MultiFacturaPanelWidget::cxRGTypePolotnaPropertiesChange(int item) {
  Done(quodrel::cxRGTypePolotnaPropertiesChange(ctx_.Editor, ctx_.Host.ShownPage(), item));
}

void MultiFacturaPanelWidget::ShowDocument() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  showing_ = true;
  setVisible(doc.MultiFacturaMode);
  cxPCMultifact_->setCurrentIndex(doc.UserSeams ? 1 : 0);
  {
    const QSignalBlocker quiet(cxRGTypePolotna_);
    if (QAbstractButton* item = cxRGTypePolotna_->button(doc.MultiFacturaBinding)) item->setChecked(true);
  }
  const int rows = doc.MultiFactura ? doc.MultiFactura->GetCount() : 0;
  if (panel_.Selected >= rows) panel_.Selected = rows - 1;
  cxLVMultiFact_->clear();
  for (int r = 0; r < rows; ++r) cxLVMultiFact_->addTopLevelItem(new QTreeWidgetItem(MultiFacturaRowTexts(*doc.MultiFactura, r)));
  if (panel_.Selected >= 0) cxLVMultiFact_->topLevelItem(panel_.Selected)->setSelected(true);
  showing_ = false;
  ShowPanelState();
  if (doc.UserSeams) userSheets_->ShowDocument();
}

void MultiFacturaPanelWidget::ShowPanelState() {
  const FacturaState& state = OrderPageOf(ctx_.Window).Factura();
  ShowFacturaSelector(CBFacturaMF_, state.CBFacturaMF);
  ShowFacturaSelector(CBColorFacturaMF_, state.CBColorFacturaMF);
  if (cxTEWidthFact_->text() != panel_.WidthText) cxTEWidthFact_->setText(panel_.WidthText);
  cxTEWidthFact_->setEnabled(panel_.WidthEnabled);
  cxBEditWidthFact_->setEnabled(panel_.ApplyEnabled);
  cxBDelFactura_->setEnabled(panel_.DeleteEnabled);
}

}  // namespace quodrel
