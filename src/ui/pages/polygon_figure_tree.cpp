/*
 * Edits the sides and diagonals of a polygon as a tree, with a name edit, a length edit and an
 * apply button. The tree works on the document's figure lists. SetCornerCount creates them through
 * StartPolygonLists, while ShowLists fills the tree for lists that already exist. A typed length
 * goes through EnterPolygonLength, and its outcome decides whether the tree is refreshed and
 * advanced and whether PreviewChanged is emitted. Top-level nodes fill in lazily: an empty-text
 * placeholder child gives them an expand arrow, the expand handler replaces it with real children,
 * and collapsing puts it back. Each node's own text is passed back to rebuild its text and edits,
 * so that text is how a node is identified.
 */
#include "ui/pages/polygon_figure_tree.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/lines_table.h"
#include "model/document_editor.h"
#include "model/shape_preview_commands.h"
#include "platform/key_filters.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "settings/user_settings.h"
#include "ui/pages/shapes_page_controls.h"

namespace quodrel {

PolygonFigureTree::PolygonFigureTree(DocumentEditor& editor, std::function<Prompter&()> prompter,
                                     const LanguageTables& texts, std::function<PolygonPlacement()> placement,
                                     QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      prompter_(std::move(prompter)),
      texts_(texts),
      placement_(std::move(placement)) {
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QString::fromLatin1(shapes_controls::kPolygonSides));
  tree_->setHeaderHidden(true);
  name_ = new QLineEdit(this);
  name_->setObjectName(QString::fromLatin1(shapes_controls::kPolygonSideName));
  length_ = new QLineEdit(this);
  length_->setObjectName(QString::fromLatin1(shapes_controls::kPolygonSideLength));
  // The filter lets eventFilter see the length edit's key presses before the edit does: Enter
  // applies the length and other keys are checked as digits.
  length_->installEventFilter(this);
  apply_ = new QToolButton(this);
  apply_->setObjectName(QString::fromLatin1(shapes_controls::kPolygonApplyLength));
  apply_->setText(QStringLiteral("✓"));
  auto* edits = new QHBoxLayout;
  edits->addWidget(name_);
  edits->addWidget(length_);
  edits->addWidget(apply_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  layout->addLayout(edits);

  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { ShowCurrentNode(); });
  // A click sends the focus to the length and selects its text, so that typing replaces the old
  // value.
  connect(tree_, &QTreeWidget::itemClicked, this, [this] {
    length_->setFocus();
    length_->selectAll();
  });
  connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { ListChildNodes(item); });
  connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { FoldNode(item); });
  connect(apply_, &QToolButton::clicked, this, [this] { ApplyTypedLength(); });
}

PolygonFigureTree::~PolygonFigureTree() = default;

const CPointArray* PolygonFigureTree::FigurePoints() const { return editor_.Document().FigurePoints.get(); }
const CLineArray* PolygonFigureTree::FigureLines() const { return editor_.Document().FigureLines.get(); }

void PolygonFigureTree::SetCornerCount(int n) {
  // When StartPolygonLists fails, count_, the tree and the preview are left unchanged.
  if (!StartPolygonLists(editor_, n)) return;
  count_ = n;
  FillPolygonFigureTree();
  emit PreviewChanged();
}

void PolygonFigureTree::ShowLists(int n) {
  // Unlike SetCornerCount, this emits no PreviewChanged, and the refresh without advance keeps the
  // first node current.
  count_ = n;
  FillPolygonFigureTree();
  RefreshPolygonFigureTree(false);
}

void PolygonFigureTree::FillPolygonFigureTree() {
  tree_->clear();
  const CLineArray* lines = FigureLines();
  // With no line list, the tree stays empty.
  if (!lines) return;
  for (const PolygonTreeRoot& root : PolygonTreeRoots(*lines, count_, AllLines())) {
    auto* item = new QTreeWidgetItem(tree_, QStringList{root.Text});
    if (root.Expandable) new QTreeWidgetItem(item, QStringList{QString()});
  }
  // Making the first node current fires currentItemChanged, which fills the edits.
  if (tree_->topLevelItemCount() > 0) tree_->setCurrentItem(tree_->topLevelItem(0));
}

void PolygonFigureTree::RefreshPolygonFigureTree(bool advance) {
  const CLineArray* lines = FigureLines();
  if (!lines) return;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    // Placeholders are recognised by their empty text and skipped.
    if ((*it)->text(0).isEmpty()) continue;  // a placeholder
    (*it)->setText(0, PolygonNodeText((*it)->text(0), *lines));
  }
  // The advance goes to the next sibling at the same level and wraps to the first top-level node
  // after the last one. For example, on the third of three children, next stays null and top-level
  // item 0 becomes current.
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

void PolygonFigureTree::ShowCurrentNode() {
  QTreeWidgetItem* item = tree_->currentItem();
  const CLineArray* lines = FigureLines();
  if (!item || !lines) return;
  const PolygonNodeEdits edits = PolygonEditsOfNode(item->text(0), *lines);
  name_->setText(edits.Name);
  length_->setText(edits.Length);
}

void PolygonFigureTree::ListChildNodes(QTreeWidgetItem* item) {
  const CLineArray* lines = FigureLines();
  // Only top-level nodes list children. The lines under a corner do not expand further.
  if (!lines || item->parent()) return;
  // The taken children are the placeholder or an older listing, and qDeleteAll frees them.
  qDeleteAll(item->takeChildren());
  // The polygon's corners by their names A, B, ...: the preview holds no corners
  // while the lengths do not yet determine the polygon.
  const CPointArray corners(count_, 0);
  for (const QString& text : ChildNodeTexts(corners, count_, *lines, item->text(0), AllLines(), false))
    new QTreeWidgetItem(item, QStringList{text});
}

void PolygonFigureTree::FoldNode(QTreeWidgetItem* item) {
  // Dropping the listed children means a later expand lists them again with fresh lengths, and the
  // placeholder keeps the node expandable.
  qDeleteAll(item->takeChildren());
  new QTreeWidgetItem(item, QStringList{QString()});
}

bool PolygonFigureTree::AllLines() const { return editor_.Environment().User.AllLineInTreView; }

int PolygonFigureTree::CornerCount() const {
  const CPointArray* points = FigurePoints();
  // The document's points win when they are non-empty. For example, with count_ 5 and four points
  // the result is 4, and with no points it is 5.
  return points && !points->IsEmpty() ? points->Count() : count_;
}

void PolygonFigureTree::ApplyTypedLength() {
  if (!FigurePoints() || !FigureLines()) return;
  const int n = CornerCount();
  const std::string name = ToCp1251(name_->text());
  const QString length = length_->text();
  const PolygonEntryOutcome out = EnterPolygonLength(editor_, n, name, length, placement_(), texts_);
  // Ignored changes nothing. Refused only asks the warning. Advanced moves to the next node.
  // Removed and Set also rebuild the preview, which is signalled.
  switch (out.Entry) {
    case PolygonEntry::Ignored: return;
    case PolygonEntry::Refused: prompter_().Ask(*out.Warning); return;
    case PolygonEntry::Advanced: RefreshPolygonFigureTree(true); return;
    case PolygonEntry::Removed:
    case PolygonEntry::Set:
      RefreshPolygonFigureTree(true);
      emit PreviewChanged();
      return;
  }
}

bool PolygonFigureTree::eventFilter(QObject* watched, QEvent* event) {
  if (watched != length_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Enter is consumed so that the line edit does not handle it as well.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    ApplyTypedLength();
    return true;
  }
  const std::optional<QChar> typed = TypedCharacter(key->text());
  // Backspace and keys that type no character go to the edit unfiltered.
  if (key->key() == Qt::Key_Backspace || !typed) return false;
  // NumberKey judges the character against the text already typed. Replace inserts its substitute
  // and swallows the original key, and any other verdict but Pass drops the key.
  const FilteredKey f = NumberKey(*typed, length_->text());
  switch (f.Verdict) {
    case KeyVerdict::Pass: return false;
    case KeyVerdict::Replace: length_->insert(QString(f.Key)); return true;
    default: return true;
  }
}

}  // namespace quodrel
