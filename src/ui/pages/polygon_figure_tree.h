#pragma once
// The polygon page's entry of sides and diagonals: the tree TVLinesByPolygon, the
// name and length edits and the apply button. It keeps the polygon's corner and
// line lists until the shape is added, and rebuilds the preview after every
// accepted length.

#include <QWidget>
#include <functional>
#include <memory>

#include "shapes/polygon_sides.h"

class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quodrel {

class CPointArray;
class Prompter;
struct LanguageTables;

class PolygonFigureTree : public QWidget {
  Q_OBJECT

 public:
  // ceiling: the contour the polygon is placed on (none: nothing to apply to);
  // placement: the anchors, offsets and variant of the page.
  PolygonFigureTree(Prompter& prompter, const LanguageTables& texts, std::function<CPointArray*()> ceiling,
                    std::function<PolygonPlacement()> placement, QWidget* parent = nullptr);
  ~PolygonFigureTree() override;

  void SetAllLinesShown(bool on) { allLines_ = on; }

  // cxSECountPointByPolygonPropertiesChange: new lists of n corners (n >= 3).
  void cxSECountPointByPolygonPropertiesChange(int n);
  void FillPolygonFigureTree();
  void RefreshPolygonFigureTree(bool advance);
  void cxBApplyByPolygonClick();

  const CPointArray* FigurePoints() const { return lists_.Points.get(); }
  const CLineArray* FigureLines() const { return lists_.Lines.get(); }
  // The Add button takes the lists over.
  PolygonLists TakeLists() { return std::move(lists_); }

  QTreeWidget* Tree() const { return tree_; }
  QLineEdit* NameEdit() const { return name_; }
  QLineEdit* LengthEdit() const { return length_; }

 signals:
  void PreviewChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TVLinesByPolygonChange();
  void TVLinesByPolygonExpanding(QTreeWidgetItem* item);
  void TVLinesByPolygonCollapsed(QTreeWidgetItem* item);
  void RebuildPreview();
  int CornerCount() const;

  Prompter& prompter_;
  const LanguageTables& texts_;
  std::function<CPointArray*()> ceiling_;
  std::function<PolygonPlacement()> placement_;
  PolygonLists lists_;
  int count_ = 3;
  bool allLines_ = false;
  QTreeWidget* tree_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* length_ = nullptr;
  QToolButton* apply_ = nullptr;
};

}  // namespace quodrel
