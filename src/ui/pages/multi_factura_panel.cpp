/*
 * A panel widget that shows and edits the document's several-textures list. For each user action
 * it builds a MultiFacturaContext from the page context, the order page's factura state and its
 * own state panel_, and calls the matching free function in namespace quodrel. Most actions then
 * pass the CommandResult to Done, which shows the messages and refills every widget from the
 * document. The free functions record their outcome in panel_, such as the selection, the width
 * text and the enabled flags, and ShowPanelState copies that back into the widgets. showing_ keeps
 * the list's selection signal from feeding back while ShowDocument refills it.
 */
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
#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/offset_key_filter.h"
#include "ui/pages/order_page.h"
#include "ui/pages/page_controller.h"
#include "ui/pages/panel_helpers.h"
#include "ui/pages/user_sheet_panel.h"
#include "ui/widgets/factura_selector_widget.h"

namespace quodrel {

using namespace cutting_controls;

// Stacks two pages: page 0 holds the texture and colour combos, the width edit with its four
// buttons, the binding radios and the texture list, and page 1 is the user-sheet panel. The panel
// starts hidden until ShowDocument finds the mode on.
MultiFacturaPanelWidget::MultiFacturaPanelWidget(PageContext& context, QWidget* parent)
    : QGroupBox(parent), ctx_(context) {
  setObjectName(QString::fromLatin1(kTexturePanel));
  SetBaseText(this, QStringLiteral("Настройки многофактурности"));
  setFixedWidth(300);
  auto* outer = new QVBoxLayout(this);
  pages_ = Named(new QStackedWidget(this), kTexturePages);
  outer->addWidget(pages_);

  auto* automatic = new QWidget(pages_);
  auto* grid = new QGridLayout(automatic);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* choice = Named(new QWidget(automatic), kTextureChoice);
  auto* choiceGrid = new QGridLayout(choice);
  choiceGrid->setContentsMargins(0, 0, 0, 0);
  texture_ = Named(new QComboBox(choice), kTextureCombo);
  colour_ = Named(new QComboBox(choice), kTextureColour);
  auto* textureLabel = Named(new QLabel(choice), kTextureLabel);
  SetBaseText(textureLabel, QStringLiteral("Фактура"));
  choiceGrid->addWidget(textureLabel, 0, 0);
  choiceGrid->addWidget(texture_, 0, 1);
  choiceGrid->addWidget(KeyedLabel(kColourCaption, choice), 1, 0);
  choiceGrid->addWidget(colour_, 1, 1);
  grid->addWidget(choice, 0, 0, 1, 6);

  width_ = Named(new QLineEdit(automatic), kTextureWidth);
  // The width edit, apply and delete start disabled; ShowPanelState enables them from panel_ once
  // a command has set its flags.
  width_->setEnabled(false);
  add_ = PanelButton(kAddTexture, QStringLiteral("+"), kAddTextureHint, automatic);
  clear_ = PanelButton(kClearTextures, QStringLiteral("×"), kClearTexturesHint, automatic);
  apply_ = PanelButton(kApplyTexture, QStringLiteral("✓"), kApplyTextureHint, automatic);
  delete_ = PanelButton(kDeleteTexture, QStringLiteral("−"), kDeleteTextureHint, automatic);
  apply_->setEnabled(false);
  delete_->setEnabled(false);
  grid->addWidget(KeyedLabel(kWidthCaption, automatic), 1, 0);
  grid->addWidget(width_, 1, 1);
  grid->addWidget(add_, 1, 2);
  grid->addWidget(apply_, 1, 3);
  grid->addWidget(delete_, 1, 4);
  grid->addWidget(clear_, 1, 5);

  auto* binding = Named(new QGroupBox(automatic), kTextureBinding);
  SetBaseText(binding, QStringLiteral("Привязка фактур к полотнам"));
  auto* bindingLayout = new QVBoxLayout(binding);
  binding_ = new QButtonGroup(binding);
  // Radio ids 0 and 1 follow the order of items, and ShowDocument checks the button whose id
  // equals the document's MultiFacturaBinding, so this order must match the binding values.
  const KeyedText items[] = {kTopDownBinding, kBottomUpBinding};
  for (int i = 0; i < 2; ++i) {
    auto* radio = new QRadioButton(binding);
    SetKeyedText(radio, items[i]);
    binding_->addButton(radio, i);
    bindingLayout->addWidget(radio);
  }
  binding_->button(0)->setChecked(true);
  grid->addWidget(binding, 2, 0, 1, 6);

  list_ = Named(new QTreeWidget(automatic), kTextureList);
  list_->setRootIsDecorated(false);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetKeyedParts(list_, {kTextureListColumns[0], kTextureListColumns[1], kTextureListColumns[2]});
  list_->setColumnWidth(0, 50);
  list_->setColumnWidth(1, 150);
  list_->setColumnWidth(2, 60);
  grid->addWidget(list_, 3, 0, 1, 6);
  grid->setRowStretch(3, 1);
  pages_->addWidget(automatic);
  userSheets_ = new UserSheetPanelWidget(ctx_, pages_);
  pages_->addWidget(userSheets_);
  hide();

  connect(texture_, &QComboBox::activated, this, [this](int k) { ChooseListTexture(k); });
  // A colour pick goes straight to the order page's colour selector, with no command and no
  // refresh of the panel.
  connect(colour_, &QComboBox::activated, this,
          [this](int j) { OrderPageOf(ctx_.Window).Factura().CBColorFacturaMF.Select(j); });
  // Typed text is kept in panel_ as it is edited, so the commands and ShowPanelState work from
  // panel_.WidthText rather than from the widget.
  connect(width_, &QLineEdit::textEdited, this, [this](const QString& text) { panel_.WidthText = text; });
  // Enter in the width edit applies the entry, as the ✓ button does; the filter is parented to the
  // edit.
  width_->installEventFilter(new OffsetKeyFilter(width_, [this] { ApplyTextureEntry(); }));
  connect(add_, &QToolButton::clicked, this, [this] { AddTextureEntry(); });
  connect(apply_, &QToolButton::clicked, this, [this] { ApplyTextureEntry(); });
  connect(delete_, &QToolButton::clicked, this, [this] { DeleteTextureEntry(); });
  connect(clear_, &QToolButton::clicked, this, [this] { ClearTextureList(); });
  // Clicking the binding the document already has runs no command.
  connect(binding_, &QButtonGroup::idClicked, this, [this](int item) {
    if (item != ctx_.Editor.Document().MultiFacturaBinding) SetTextureBinding(item);
  });
  // Refilling the list in ShowDocument clears and re-selects rows, which fires this signal;
  // showing_ keeps those calls from running a selection command. An empty selection is reported as
  // row -1.
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    const QList<QTreeWidgetItem*> rows = list_->selectedItems();
    SelectTextureRow(rows.isEmpty() ? -1 : list_->indexOfTopLevelItem(rows.front()));
  });
}

// Built afresh for each command, so the order page and the shown page are looked up at the moment
// of the call.
MultiFacturaContext MultiFacturaPanelWidget::Context() {
  OrderPage& order = OrderPageOf(ctx_.Window);
  return {ctx_.Editor, order.Factura(), order.FacturaDatabase(), ctx_.Host.Prompt(),
          ctx_.Tables, panel_,          ctx_.Host.ShownPage()};
}

// Every command ends here: its messages go to the host, and then the whole panel is redrawn from
// the document.
void MultiFacturaPanelWidget::Done(const CommandResult& result) {
  ShowMessages(ctx_.Host, result.Messages);
  ShowDocument();
}

void MultiFacturaPanelWidget::SwitchMultiTextureMode(bool down) {
  Done(quodrel::SwitchMultiTextureMode(ctx_.Editor, ctx_.Host.ShownPage(), down));
}

void MultiFacturaPanelWidget::SelectTextureRow(int row) {
  MultiFacturaContext c = Context();
  quodrel::SelectTextureRow(c, row);
  ShowPanelState();
}

void MultiFacturaPanelWidget::ChooseListTexture(int k) {
  MultiFacturaContext c = Context();
  quodrel::ChooseListTexture(c, k);
  ShowPanelState();
}

// The row selected after a change is shown as a row the user selected.
void MultiFacturaPanelWidget::AddTextureEntry() {
  MultiFacturaContext c = Context();
  Done(quodrel::AddTextureEntry(c));
  // Skipped when the command left no row selected (-1).
  if (panel_.Selected >= 0) SelectTextureRow(panel_.Selected);
}

void MultiFacturaPanelWidget::ApplyTextureEntry() {
  MultiFacturaContext c = Context();
  Done(quodrel::ApplyTextureEntry(c));
}

void MultiFacturaPanelWidget::DeleteTextureEntry() {
  MultiFacturaContext c = Context();
  Done(quodrel::DeleteTextureEntry(c));
  if (panel_.Selected >= 0) SelectTextureRow(panel_.Selected);
}

void MultiFacturaPanelWidget::ClearTextureList() {
  MultiFacturaContext c = Context();
  Done(quodrel::ClearTextureList(c));
}

void MultiFacturaPanelWidget::SetTextureBinding(int item) {
  Done(quodrel::SetTextureBinding(ctx_.Editor, ctx_.Host.ShownPage(), item));
}

void MultiFacturaPanelWidget::ShowDocument() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  showing_ = true;
  setVisible(doc.MultiFacturaMode);
  // Page 1, the user sheets, is shown when the document has user seams; otherwise page 0 is shown.
  pages_->setCurrentIndex(doc.UserSeams ? 1 : 0);
  {
    // A binding value with no button of that id finds nothing, and the radios keep their previous
    // check.
    const QSignalBlocker quiet(binding_);
    if (QAbstractButton* item = binding_->button(doc.MultiFacturaBinding)) item->setChecked(true);
  }
  const int rows = doc.MultiFactura ? doc.MultiFactura->GetCount() : 0;
  // Clamps the selection to the new row count: with row 5 selected and 3 rows left it becomes 2,
  // and with no rows it becomes -1, so nothing is selected below.
  if (panel_.Selected >= rows) panel_.Selected = rows - 1;
  list_->clear();
  for (int r = 0; r < rows; ++r)
    list_->addTopLevelItem(new QTreeWidgetItem(MultiFacturaRowTexts(*doc.MultiFactura, r)));
  if (panel_.Selected >= 0) list_->topLevelItem(panel_.Selected)->setSelected(true);
  showing_ = false;
  ShowPanelState();
  // The user-sheet panel is refreshed only while its page is the one shown.
  if (doc.UserSeams) userSheets_->ShowDocument();
}

void MultiFacturaPanelWidget::ShowPanelState() {
  const FacturaState& state = OrderPageOf(ctx_.Window).Factura();
  ShowFacturaSelector(texture_, state.CBFacturaMF);
  ShowFacturaSelector(colour_, state.CBColorFacturaMF);
  // Text is written only when it differs, so the edit's cursor and undo history stay intact when
  // panel_ already matches what was typed.
  if (width_->text() != panel_.WidthText) width_->setText(panel_.WidthText);
  width_->setEnabled(panel_.WidthEnabled);
  apply_->setEnabled(panel_.ApplyEnabled);
  delete_->setEnabled(panel_.DeleteEnabled);
}

}  // namespace quodrel
