#pragma once
// The polygon page's entry of sides and diagonals: the tree of lines, the
// name and length edits and the apply button. The polygon's corner and line lists
// are the document's (FigurePoints, FigureLines) until the shape is added; every
// accepted length rebuilds the preview there.

#include <QWidget>
#include <functional>

#include "shapes/polygon_sides.h"

class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quodrel {

class CLineArray;
class CPointArray;
class DocumentEditor;
class Prompter;
struct LanguageTables;

class PolygonFigureTree : public QWidget {
  Q_OBJECT

 public:
  // placement: the anchors, offsets and variant of the page. The polygon is placed
  // on the document's base contour.
  PolygonFigureTree(DocumentEditor& editor, std::function<Prompter&()> prompter, const LanguageTables& texts,
                    std::function<PolygonPlacement()> placement, QWidget* parent = nullptr);
  ~PolygonFigureTree() override;

  // New lists of n corners (n >= 3): the corner count of the polygon page changed.
  void SetCornerCount(int n);
  void FillPolygonFigureTree();
  void RefreshPolygonFigureTree(bool advance);
  // The length typed for the node of the tree is taken (the apply button, Enter).
  void ApplyTypedLength();
  // The lists of a polygon of n corners were put into the document (a shape of the
  // list is shown): the tree is filled for them, its lengths shown.
  void ShowLists(int n);

  const CPointArray* FigurePoints() const;
  const CLineArray* FigureLines() const;

  QTreeWidget* Tree() const { return tree_; }
  QLineEdit* NameEdit() const { return name_; }
  QLineEdit* LengthEdit() const { return length_; }

 signals:
  void PreviewChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The name and length edits show the current node.
  void ShowCurrentNode();
  // A side's node opens on the lines from its corners; closed, it holds a placeholder.
  void ListChildNodes(QTreeWidgetItem* item);
  void FoldNode(QTreeWidgetItem* item);
  int CornerCount() const;
  // Every line from a corner is listed, not only the diagonals (a per-user choice).
  bool AllLines() const;

  DocumentEditor& editor_;
  std::function<Prompter&()> prompter_;
  const LanguageTables& texts_;
  std::function<PolygonPlacement()> placement_;
  int count_ = 3;
  QTreeWidget* tree_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* length_ = nullptr;
  QToolButton* apply_ = nullptr;
};

}  // namespace quodrel
