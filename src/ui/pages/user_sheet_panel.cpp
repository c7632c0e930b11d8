/*
 * Builds the user sheet panel: texture and colour boxes, a row of command buttons, and a tree of
 * sheets with their pieces, each widget given an object name. Each button runs a free command on a
 * UserSheetContext made of the editor, the order page's factura state, the host prompt, the tables
 * and panel_. It then shows the command's messages, redraws from the document and emits
 * SheetsChanged. showing_ is set while widgets are filled from the document, so their handlers
 * neither write back nor reselect. A tree selection goes to SelectUserSheetNode, which turns the
 * item into sheet and piece indices.
 */
#include "ui/pages/user_sheet_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <utility>

#include "model/document_editor.h"
#include "settings/language_tables.h"
#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/order_page.h"
#include "ui/pages/page_controller.h"
#include "ui/pages/panel_helpers.h"
#include "ui/widgets/factura_selector_widget.h"

namespace quodrel {

using namespace cutting_controls;

UserSheetPanelWidget::UserSheetPanelWidget(PageContext& context, QWidget* parent) : QWidget(parent), ctx_(context) {
  setObjectName(QString::fromLatin1(kUserSheetPage));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  texture_ = new QComboBox(this);
  texture_->setObjectName(QString::fromLatin1(kSheetTexture));
  // A texture that left the catalogue is shown by its name (ShowTexture), as text,
  // not as a hint.
  QPalette names = texture_->palette();
  names.setColor(QPalette::PlaceholderText, names.color(QPalette::ButtonText));
  texture_->setPalette(names);
  colour_ = new QComboBox(this);
  colour_->setObjectName(QString::fromLatin1(kSheetColour));
  // The colour box is editable; typed text reaches the colour selector through editTextChanged.
  colour_->setEditable(true);
  auto* textureLabel = Named(new QLabel(this), kSheetTextureLabel);
  SetBaseText(textureLabel, QStringLiteral("Фактура"));
  grid->addWidget(textureLabel, 0, 0);
  grid->addWidget(texture_, 0, 1, 1, 5);
  grid->addWidget(KeyedLabel(kColourCaption, this), 1, 0);
  grid->addWidget(colour_, 1, 1, 1, 5);

  auto* add = PanelButton(kAddSheet, QStringLiteral("+"), kAddTextureHint, this);
  auto* clear = PanelButton(kClearSheets, QStringLiteral("×"), kClearTexturesHint, this);
  auto* del = PanelButton(kDeleteSheet, QStringLiteral("−"), kDeleteTextureHint, this);
  auto* up = PanelButton(kSheetUp, QStringLiteral("↑"), this);
  auto* down = PanelButton(kSheetDown, QStringLiteral("↓"), this);
  apply_ = PanelButton(kApplySheetTexture, QStringLiteral("✓"), kApplyTextureHint, this);
  auto* tmpDel = PanelButton(kAbandonDrawnSheet, QStringLiteral("TmpDel"), this);
  editOutline_ = PanelButton(kEditSheetOutline, QStringLiteral("edit"), this);
  // drawingEnded_ stays hidden and shares an exclusive group with editOutline_, so checking it
  // from RunCommand unchecks editOutline_.
  drawingEnded_ = PanelButton(kDrawingEnded, QString(), this);
  drawingEnded_->hide();
  auto* editGroup = new QButtonGroup(this);
  for (QToolButton* b : {editOutline_, drawingEnded_}) {
    b->setCheckable(true);
    editGroup->addButton(b);
  }
  editOutline_->setChecked(true);
  int column = 0;
  for (QToolButton* b : {add, del, clear, up, down, apply_}) grid->addWidget(b, 2, column++);
  grid->addWidget(tmpDel, 3, 0, 1, 3);
  grid->addWidget(editOutline_, 3, 3, 1, 3);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QString::fromLatin1(kSheetTree));
  tree_->setHeaderHidden(true);
  tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Items are never edited in place; their texts come from the document in ShowDocument.
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->addWidget(tree_, 4, 0, 1, 6);
  grid->setRowStretch(4, 1);

  connect(texture_, &QComboBox::activated, this, [this](int k) { ChooseUserSheetTexture(k); });
  connect(colour_, &QComboBox::activated, this,
          [this](int j) { OrderPageOf(ctx_.Window).Factura().CBColorUserPol.Select(j); });
  // Skipped while showing_, so filling the box from the selector does not write the same text
  // back.
  connect(colour_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (!showing_) OrderPageOf(ctx_.Window).Factura().CBColorUserPol.SetText(text);
  });
  connect(add, &QToolButton::clicked, this, [this] { AddUserSheet(); });
  connect(clear, &QToolButton::clicked, this, [this] { ClearUserSheets(); });
  connect(del, &QToolButton::clicked, this, [this] { DeleteUserSheet(); });
  connect(up, &QToolButton::clicked, this, [this] { MoveUserSheetUp(); });
  connect(down, &QToolButton::clicked, this, [this] { MoveUserSheetDown(); });
  connect(apply_, &QToolButton::clicked, this, [this] { ApplyUserSheetTexture(); });
  connect(tmpDel, &QToolButton::clicked, this, [this] { AbandonDrawnSheet(); });
  connect(editOutline_, &QToolButton::clicked, this, [this] { EditUserSheetOutline(); });
  // The flag records that this press already changed the selection and so already showed the node.
  connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    selectionChangedSincePress_ = true;
    SelectUserSheetNode();
  });
  // A press on the node selected already (as the tree selects one when it is
  // rebuilt, after an open) changes no selection: the press shows that node.
  tree_->viewport()->installEventFilter(this);
  // A tree view emits pressed after the press has changed the selection. exchange reads and clears
  // the flag, so each press shows the node once: either through the selection handler or, when the
  // selection did not change, here.
  connect(tree_, &QTreeWidget::itemPressed, this, [this] {
    if (!std::exchange(selectionChangedSincePress_, false)) SelectUserSheetNode();
  });
}

// Clears the flag at each press on the viewport, before the tree handles it, so only a selection
// change caused by this press counts. The event is still passed on to the tree.
bool UserSheetPanelWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonPress) selectionChangedSincePress_ = false;
  return QWidget::eventFilter(watched, event);
}

UserSheetContext UserSheetPanelWidget::Context() {
  return {ctx_.Editor, OrderPageOf(ctx_.Window).Factura(), ctx_.Host.Prompt(), ctx_.Tables, panel_};
}

// Only commands passed with endsDrawing check drawingEnded_, and only when their result changes
// the layout choices; every command then goes through Done.
void UserSheetPanelWidget::RunCommand(CommandResult (*command)(UserSheetContext&), bool endsDrawing) {
  UserSheetContext c = Context();
  const CommandResult result = command(c);
  if (endsDrawing && (result.Changes & DocumentChange::LayoutChoices)) drawingEnded_->setChecked(true);
  Done(result);
}

void UserSheetPanelWidget::Done(const CommandResult& result) {
  ShowMessages(ctx_.Host, result.Messages);
  ShowDocument();
  emit SheetsChanged();
}

void UserSheetPanelWidget::SwitchOnUserSeams() { RunCommand(quodrel::SwitchOnUserSeams); }

void UserSheetPanelWidget::AddUserSheet() { RunCommand(quodrel::AddUserSheet, true); }

void UserSheetPanelWidget::ClearUserSheets() { RunCommand(quodrel::ClearUserSheets); }

void UserSheetPanelWidget::MoveUserSheetUp() { RunCommand(quodrel::MoveUserSheetUp); }

void UserSheetPanelWidget::MoveUserSheetDown() { RunCommand(quodrel::MoveUserSheetDown); }

void UserSheetPanelWidget::DeleteUserSheet() { RunCommand(quodrel::DeleteUserSheet); }

void UserSheetPanelWidget::ApplyUserSheetTexture() { RunCommand(quodrel::ApplyUserSheetTexture, true); }

void UserSheetPanelWidget::EditUserSheetOutline() { RunCommand(quodrel::EditUserSheetOutline); }

void UserSheetPanelWidget::AbandonDrawnSheet() { RunCommand(quodrel::AbandonDrawnSheet); }

// A child item gives its root's index and its own index among the root's children. A root gives
// piece -1, and no selection gives an empty node.
void UserSheetPanelWidget::SelectUserSheetNode() {
  std::optional<UserSheetNode> node;
  const QList<QTreeWidgetItem*> rows = tree_->selectedItems();
  if (!rows.isEmpty()) {
    QTreeWidgetItem* item = rows.front();
    if (QTreeWidgetItem* parent = item->parent())
      node = UserSheetNode{tree_->indexOfTopLevelItem(parent), parent->indexOfChild(item)};
    else
      node = UserSheetNode{tree_->indexOfTopLevelItem(item), -1};
  }
  UserSheetContext c = Context();
  OrderPage& order = OrderPageOf(ctx_.Window);
  quodrel::SelectUserSheetNode(c, order.FacturaDatabase(), node);
  showing_ = true;
  ShowTexture(order.Factura().CBFacturaUserPol);
  ShowFacturaSelector(colour_, order.Factura().CBColorUserPol);
  showing_ = false;
  ShowApplyOffered();
  emit SheetsChanged();
}

void UserSheetPanelWidget::ShowApplyOffered() { apply_->setEnabled(ApplyOffered(ctx_.Editor.Document(), panel_)); }

// Only sets panel_.Node; nothing is redrawn here.
void UserSheetPanelWidget::SelectFirstPiece() { panel_.Node = FirstPiece(ctx_.Editor.Document()); }

// A texture that is none of the list's (it left the catalogue) shows its name.
void UserSheetPanelWidget::ShowTexture(const FacturaSelector& selector) {
  ShowFacturaSelector(texture_, selector);
  // The name becomes the placeholder only when the selector has no item index; otherwise the
  // placeholder is cleared.
  texture_->setPlaceholderText(selector.ItemIndex < 0 ? selector.Text : QString());
}

// Afterwards, only the colour box is refilled, under showing_.
void UserSheetPanelWidget::ChooseUserSheetTexture(int k) {
  UserSheetContext c = Context();
  OrderPage& order = OrderPageOf(ctx_.Window);
  quodrel::ChooseUserSheetTexture(c, order.FacturaDatabase(), k);
  showing_ = true;
  ShowFacturaSelector(colour_, order.Factura().CBColorUserPol);
  showing_ = false;
}

namespace {

// Compares counts only: the number of roots and, root by root, the number of children; the texts
// may differ.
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
  ShowTexture(state.CBFacturaUserPol);
  ShowFacturaSelector(colour_, state.CBColorUserPol);
  const UserSheetTree tree = RebuildUserPolotnoTree(doc, panel_, ctx_.Tables.UserSheetWord);
  // A click on the tree changes the document, whose notice comes back here while
  // the tree is still handling the click: the items stay when the shape of the
  // tree is the same, so the tree never loses the item it is working on.
  if (SameShape(*tree_, tree)) {
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = tree_->topLevelItem(i);
      item->setText(0, tree.Roots[i].Text);
      for (int k = 0; k < item->childCount(); ++k) item->child(k)->setText(0, tree.Roots[i].Children[k]);
    }
  } else {
    // When the shape differs, the tree is rebuilt and fully expanded.
    tree_->clear();
    for (const UserSheetTreeRoot& root : tree.Roots) {
      auto* item = new QTreeWidgetItem(QStringList{root.Text});
      for (const QString& child : root.Children) item->addChild(new QTreeWidgetItem(QStringList{child}));
      tree_->addTopLevelItem(item);
    }
    tree_->expandAll();
  }
  // The selection is set under showing_, so the selection handler does not run SelectUserSheetNode
  // again. A missing root, or a piece index with no child, leaves nothing selected.
  tree_->clearSelection();
  if (tree.Selected) {
    QTreeWidgetItem* root = tree_->topLevelItem(tree.Selected->Sheet);
    QTreeWidgetItem* item = tree.Selected->IsSheet() || !root ? root : root->child(tree.Selected->Piece);
    if (item) item->setSelected(true);
  }
  showing_ = false;
  // Runs after showing_ is cleared, so the apply button reflects the document just shown.
  ShowApplyOffered();
}

}  // namespace quodrel
