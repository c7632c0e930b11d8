#include "ui/pages/user_sheet_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>

#include "model/document_editor.h"
#include "settings/language_tables.h"
#include "ui/pages/order_page.h"
#include "ui/pages/page_controller.h"
#include "ui/pages/panel_helpers.h"
#include "ui/widgets/factura_selector_widget.h"

namespace quodrel {

UserSheetPanelWidget::UserSheetPanelWidget(PageContext& context, QWidget* parent) : QWidget(parent), ctx_(context) {
  setObjectName(QStringLiteral("cxTSUserMF"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  CBFacturaUserPol_ = new QComboBox(this);
  CBFacturaUserPol_->setObjectName(QStringLiteral("CBFacturaUserPol"));
  CBColorUserPol_ = new QComboBox(this);
  CBColorUserPol_->setObjectName(QStringLiteral("CBColorUserPol"));
  CBColorUserPol_->setEditable(true);
  grid->addWidget(new QLabel(QStringLiteral("Фактура"), this), 0, 0);
  grid->addWidget(CBFacturaUserPol_, 0, 1, 1, 5);
  grid->addWidget(new QLabel(QStringLiteral("Цвет"), this), 1, 0);
  grid->addWidget(CBColorUserPol_, 1, 1, 1, 5);

  auto* add = PanelButton("cxBPolAddUserPol", QStringLiteral("+"), QStringLiteral("Добавить фактуру"), this);
  auto* clear = PanelButton("cxBPolClear", QStringLiteral("×"), QStringLiteral("Очистить список заданных фактур"), this);
  auto* del = PanelButton("cxBPolDel", QStringLiteral("−"), QStringLiteral("Удалить выбранную фактуру"), this);
  auto* up = PanelButton("cxBPolUp", QStringLiteral("↑"), QString(), this);
  auto* down = PanelButton("cxBPolDown", QStringLiteral("↓"), QString(), this);
  auto* apply = PanelButton("BEditUserMF", QStringLiteral("✓"), QStringLiteral("Применить изменения ширины полотна"), this);
  auto* tmpDel = PanelButton("cxButton4", QStringLiteral("TmpDel"), QString(), this);
  BEditUserPol_ = PanelButton("BEditUserPol", QStringLiteral("edit"), QString(), this);
  BNoEditUserPol_ = PanelButton("BNoEditUserPol", QString(), QString(), this);
  BNoEditUserPol_->hide();
  auto* editGroup = new QButtonGroup(this);
  for (QToolButton* b : {BEditUserPol_, BNoEditUserPol_}) {
    b->setCheckable(true);
    editGroup->addButton(b);
  }
  BEditUserPol_->setChecked(true);
  int column = 0;
  for (QToolButton* b : {add, del, clear, up, down, apply}) grid->addWidget(b, 2, column++);
  grid->addWidget(tmpDel, 3, 0, 1, 3);
  grid->addWidget(BEditUserPol_, 3, 3, 1, 3);

  TVMFUser_ = new QTreeWidget(this);
  TVMFUser_->setObjectName(QStringLiteral("TVMFUser"));
  TVMFUser_->setHeaderHidden(true);
  TVMFUser_->setSelectionBehavior(QAbstractItemView::SelectRows);
  TVMFUser_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->addWidget(TVMFUser_, 4, 0, 1, 6);
  grid->setRowStretch(4, 1);

  connect(CBFacturaUserPol_, &QComboBox::activated, this, [this](int k) { CBFacturaUserPolChange(k); });
  connect(CBColorUserPol_, &QComboBox::activated, this,
          [this](int j) { OrderPageOf(ctx_.Window).Factura().CBColorUserPol.Select(j); });
  connect(CBColorUserPol_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (!showing_) OrderPageOf(ctx_.Window).Factura().CBColorUserPol.SetText(text);
  });
  connect(add, &QToolButton::clicked, this, [this] { cxBPolAddUserPolClick(); });
  connect(clear, &QToolButton::clicked, this, [this] { cxBPolClear1Click(); });
  connect(del, &QToolButton::clicked, this, [this] { cxBPolDelClick(); });
  connect(up, &QToolButton::clicked, this, [this] { cxBPolUpClick(); });
  connect(down, &QToolButton::clicked, this, [this] { cxBPolDownClick(); });
  connect(apply, &QToolButton::clicked, this, [this] { BEditUserMFClick(); });
  connect(tmpDel, &QToolButton::clicked, this, [this] { cxButton4Click(); });
  connect(BEditUserPol_, &QToolButton::clicked, this, [this] { BEditUserPolClick(); });
  connect(TVMFUser_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!showing_) TVMFUserClick();
  });
}

UserSheetContext UserSheetPanelWidget::Context() {
  return {ctx_.Editor, OrderPageOf(ctx_.Window).Factura(), ctx_.Host.Prompt(), ctx_.Tables, panel_};
}

void UserSheetPanelWidget::RunCommand(CommandResult (*command)(UserSheetContext&), bool endsDrawing) {
  UserSheetContext c = Context();
  const CommandResult result = command(c);
  if (endsDrawing && (result.Changes & DocumentChange::LayoutChoices)) BNoEditUserPol_->setChecked(true);
  Done(result);
}

void UserSheetPanelWidget::Done(const CommandResult& result) {
  ShowMessages(ctx_.Host, result.Messages);
  ShowDocument();
  emit SheetsChanged();
}

void UserSheetPanelWidget::dxBBUserMFClick() { RunCommand(quodrel::dxBBUserMFClick); }

void UserSheetPanelWidget::cxBPolAddUserPolClick() { RunCommand(quodrel::cxBPolAddUserPolClick, true); }

void UserSheetPanelWidget::cxBPolClear1Click() { RunCommand(quodrel::cxBPolClear1Click); }

void UserSheetPanelWidget::cxBPolUpClick() { RunCommand(quodrel::cxBPolUpClick); }

void UserSheetPanelWidget::cxBPolDownClick() { RunCommand(quodrel::cxBPolDownClick); }

void UserSheetPanelWidget::cxBPolDelClick() { RunCommand(quodrel::cxBPolDelClick); }

void UserSheetPanelWidget::BEditUserMFClick() { RunCommand(quodrel::BEditUserMFClick, true); }

void UserSheetPanelWidget::BEditUserPolClick() { RunCommand(quodrel::BEditUserPolClick); }

void UserSheetPanelWidget::cxButton4Click() { RunCommand(quodrel::cxButton4Click); }

void UserSheetPanelWidget::TVMFUserClick() {
  std::optional<UserSheetNode> node;
  const QList<QTreeWidgetItem*> rows = TVMFUser_->selectedItems();
  if (!rows.isEmpty()) {
    QTreeWidgetItem* item = rows.front();
    if (QTreeWidgetItem* parent = item->parent())
      node = UserSheetNode{TVMFUser_->indexOfTopLevelItem(parent), parent->indexOfChild(item)};
    else
      node = UserSheetNode{TVMFUser_->indexOfTopLevelItem(item), -1};
  }
  UserSheetContext c = Context();
  OrderPage& order = OrderPageOf(ctx_.Window);
  const UserPieceShown shown = quodrel::TVMFUserClick(c, order.FacturaDatabase(), node);
  showing_ = true;
  ShowFacturaSelector(CBFacturaUserPol_, order.Factura().CBFacturaUserPol);
  ShowFacturaSelector(CBColorUserPol_, order.Factura().CBColorUserPol);
  showing_ = false;
  if (showPiece_) showPiece_(shown);
  emit SheetsChanged();
}

void UserSheetPanelWidget::CBFacturaUserPolChange(int k) {
  UserSheetContext c = Context();
  OrderPage& order = OrderPageOf(ctx_.Window);
  quodrel::CBFacturaUserPolChange(c, order.FacturaDatabase(), k);
  showing_ = true;
  ShowFacturaSelector(CBColorUserPol_, order.Factura().CBColorUserPol);
  showing_ = false;
}

namespace {

bool SameShape(const QTreeWidget& shown, const UserSheetTree& tree) {
  if (shown.topLevelItemCount() != static_cast<int>(tree.Roots.size())) return false;
  for (int i = 0; i < shown.topLevelItemCount(); ++i)
    if (shown.topLevelItem(i)->childCount() != tree.Roots[i].Children.size()) return false;
  return true;
}

}  // namespace

void UserSheetPanelWidget::ShowDocument() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const FacturaState& state = OrderPageOf(ctx_.Window).Factura();
  showing_ = true;
  ShowFacturaSelector(CBFacturaUserPol_, state.CBFacturaUserPol);
  ShowFacturaSelector(CBColorUserPol_, state.CBColorUserPol);
  const UserSheetTree tree = RebuildUserPolotnoTree(doc.UserPolotna.get(), panel_, ctx_.Tables.UserSheetWord);
  // A click on the tree changes the document, whose notice comes back here while
  // the tree is still handling the click: the items stay when the shape of the
  // tree is the same, so the tree never loses the item it is working on.
  if (SameShape(*TVMFUser_, tree)) {
    for (int i = 0; i < TVMFUser_->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = TVMFUser_->topLevelItem(i);
      item->setText(0, tree.Roots[i].Text);
      for (int k = 0; k < item->childCount(); ++k) item->child(k)->setText(0, tree.Roots[i].Children[k]);
    }
  } else {
    TVMFUser_->clear();
    for (const UserSheetTreeRoot& root : tree.Roots) {
      auto* item = new QTreeWidgetItem(QStringList{root.Text});
      for (const QString& child : root.Children) item->addChild(new QTreeWidgetItem(QStringList{child}));
      TVMFUser_->addTopLevelItem(item);
    }
    TVMFUser_->expandAll();
  }
  TVMFUser_->clearSelection();
  if (tree.Selected) {
    QTreeWidgetItem* root = TVMFUser_->topLevelItem(tree.Selected->Sheet);
    QTreeWidgetItem* item = tree.Selected->IsSheet() || !root ? root : root->child(tree.Selected->Piece);
    if (item) item->setSelected(true);
  }
  showing_ = false;
}

}  // namespace quodrel
