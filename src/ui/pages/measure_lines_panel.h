#pragma once
// The left panel of the base-drawing page (PanelLines): the group "Размеры" with
// the line name and length edits, the accept button, the accuracy label and the
// label of unplaced corners; the pages of the lines (the grid, the tree with the
// undo, redo, expand-all and collapse-all buttons, and the corner angles); and the
// auto-build switch. The main window drives it; it only holds the widgets.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace quodrel {

class MeasureLinesPanel : public QWidget {
  Q_OBJECT
 public:
  // The pages of PCLines.
  enum Page { kTablePage = 0, kTreePage = 1, kAnglesPage = 2 };

  explicit MeasureLinesPanel(QWidget* parent = nullptr);

  // The grid's header: number, side, length.
  void SetGridHeader(const QString& number, const QString& side, const QString& length);
  // Writes a cell of one of the panel's grids (its item made on first use).
  static void SetCell(QTableWidget* grid, int row, int column, const QString& text);
  // The angle grid's header: number, corner, degrees.
  void SetAngleGridHeader(const QString& number, const QString& corner, const QString& degrees);

  QLineEdit* ENameLine = nullptr;
  QLineEdit* ELenLine = nullptr;
  QPushButton* cxBEditValueLine = nullptr;
  QLabel* LCalcError = nullptr;
  QLabel* LUnKnowPoints = nullptr;
  QTabWidget* PCLines = nullptr;
  QTableWidget* SGLines = nullptr;
  QTreeWidget* TVSLine = nullptr;
  QPushButton* cxBBackEdit = nullptr;
  QPushButton* cxBBackBackEdit = nullptr;
  QPushButton* cxBFullExpand = nullptr;
  QPushButton* cxBFullCollapse = nullptr;
  QWidget* AnglesPage = nullptr;
  QTableWidget* SGPointsAngle = nullptr;
  QLineEdit* EAngle = nullptr;
  QPushButton* cxBApplyAngle = nullptr;
  QPushButton* cxB45G = nullptr;
  QPushButton* cxB90G = nullptr;
  QPushButton* cxB180G = nullptr;
  QCheckBox* CBAutoBuild = nullptr;

 private:
  void BuildAnglesPage();
};

}  // namespace quodrel
