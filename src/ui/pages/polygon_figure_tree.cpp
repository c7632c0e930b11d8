#include "ui/pages/polygon_figure_tree.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/key_filters.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"

namespace quodrel {

PolygonFigureTree::PolygonFigureTree(Prompter& prompter, const LanguageTables& texts,
                                     std::function<CPointArray*()> ceiling,
                                     std::function<PolygonPlacement()> placement, QWidget* parent)
    : QWidget(parent),
      prompter_(prompter),
      texts_(texts),
      ceiling_(std::move(ceiling)),
      placement_(std::move(placement)) {
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("TVLinesByPolygon"));
  tree_->setHeaderHidden(true);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("ENameLineByPolygon"));
  length_ = new QLineEdit(this);
  length_->setObjectName(QStringLiteral("ELenLineByPolygon"));
  length_->installEventFilter(this);
  apply_ = new QToolButton(this);
  apply_->setObjectName(QStringLiteral("cxBApplyByPolygon"));
  apply_->setText(QStringLiteral("✓"));
  auto* edits = new QHBoxLayout;
  edits->addWidget(name_);
  edits->addWidget(length_);
  edits->addWidget(apply_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  layout->addLayout(edits);

  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { TVLinesByPolygonChange(); });
  connect(tree_, &QTreeWidget::itemClicked, this, [this] {
    length_->setFocus();
    length_->selectAll();
  });
  connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { TVLinesByPolygonExpanding(item); });
  connect(tree_, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* item) { TVLinesByPolygonCollapsed(item); });
  connect(apply_, &QToolButton::clicked, this, [this] { cxBApplyByPolygonClick(); });
}

PolygonFigureTree::~PolygonFigureTree() = default;

void PolygonFigureTree::cxSECountPointByPolygonPropertiesChange(int n) {
  auto made = NewPolygonLists(n);
  if (!made) return;
  count_ = n;
  lists_ = std::move(*made);
  FillPolygonFigureTree();
}

void PolygonFigureTree::FillPolygonFigureTree() {
  tree_->clear();
  if (!lists_.Lines) return;
  for (const PolygonTreeRoot& root : PolygonTreeRoots(*lists_.Lines, count_, allLines_)) {
    auto* item = new QTreeWidgetItem(tree_, QStringList{root.Text});
    if (root.Expandable) new QTreeWidgetItem(item, QStringList{QString()});
  }
  if (tree_->topLevelItemCount() > 0) tree_->setCurrentItem(tree_->topLevelItem(0));
}

void PolygonFigureTree::RefreshPolygonFigureTree(bool advance) {
  if (!lists_.Lines) return;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    if ((*it)->text(0).isEmpty()) continue;  // a placeholder
    (*it)->setText(0, PolygonNodeText((*it)->text(0), *lists_.Lines));
  }
  if (!advance || tree_->topLevelItemCount() == 0) return;
  QTreeWidgetItem* current = tree_->currentItem() ? tree_->currentItem() : tree_->topLevelItem(0);
  QTreeWidgetItem* parent = current->parent();
  QTreeWidgetItem* next = nullptr;
  if (parent) {
    const int i = parent->indexOfChild(current);
    if (i + 1 < parent->childCount()) next = parent->child(i + 1);
  } else {
    const int i = tree_->indexOfTopLevelItem(current);
    if (i + 1 < tree_->topLevelItemCount()) next = tree_->topLevelItem(i + 1);
  }
  tree_->setCurrentItem(next ? next : tree_->topLevelItem(0));
}

void PolygonFigureTree::TVLinesByPolygonChange() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item || !lists_.Lines) return;
  const PolygonNodeEdits edits = PolygonEditsOfNode(item->text(0), *lists_.Lines);
  name_->setText(edits.Name);
  length_->setText(edits.Length);
}

void PolygonFigureTree::TVLinesByPolygonExpanding(QTreeWidgetItem* item) {
  if (!lists_.Lines || item->parent()) return;
  qDeleteAll(item->takeChildren());
  const int side = tree_->indexOfTopLevelItem(item);
  for (const std::string& name : PolygonDiagonalsFrom(*lists_.Lines, count_, side)) {
    auto* child = new QTreeWidgetItem(item, QStringList{FromCp1251(name)});
    child->setText(0, PolygonNodeText(child->text(0), *lists_.Lines));
  }
}

void PolygonFigureTree::TVLinesByPolygonCollapsed(QTreeWidgetItem* item) {
  qDeleteAll(item->takeChildren());
  new QTreeWidgetItem(item, QStringList{QString()});
}

int PolygonFigureTree::CornerCount() const {
  return lists_.Points && !lists_.Points->IsEmpty() ? lists_.Points->Count() : count_;
}

void PolygonFigureTree::cxBApplyByPolygonClick() {
  if (!lists_.Points || !lists_.Lines) return;
  const PolygonEntryOutcome out = ApplyPolygonLength(ceiling_(), *lists_.Lines, CornerCount(),
                                                     ToCp1251(name_->text()), length_->text(), texts_);
  switch (out.Entry) {
    case PolygonEntry::Ignored: return;
    case PolygonEntry::Refused: prompter_.Ask(*out.Warning); return;
    case PolygonEntry::Advanced: RefreshPolygonFigureTree(true); return;
    case PolygonEntry::Removed:
      RefreshPolygonFigureTree(true);
      RebuildPreview();
      return;
    case PolygonEntry::Set:
      RebuildPreview();
      RefreshPolygonFigureTree(true);
      return;
  }
}

void PolygonFigureTree::RebuildPreview() {
  CPointArray* ceiling = ceiling_();
  if (!ceiling) return;
  lists_.Points = PolygonPreview(*ceiling, CornerCount(), *lists_.Lines, placement_());
  emit PreviewChanged();
}

bool PolygonFigureTree::eventFilter(QObject* watched, QEvent* event) {
  if (watched != length_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    cxBApplyByPolygonClick();
    return true;
  }
  if (key->key() == Qt::Key_Backspace || key->text().isEmpty()) return false;
  const FilteredKey f = NumberKey(key->text().at(0), length_->text());
  switch (f.Verdict) {
    case KeyVerdict::Pass: return false;
    case KeyVerdict::Replace: length_->insert(QString(f.Key)); return true;
    default: return true;
  }
}

}  // namespace quodrel
