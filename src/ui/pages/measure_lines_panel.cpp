/*
 * Builds the lines panel's widgets and lays them out: the sizes group on top, a three-page tab
 * widget in the middle (lines grid, tree with its four buttons, corner angles), and the auto-build
 * check box at the bottom. Each widget gets its key through Named or Texted as it is made. The
 * undo and redo buttons and every control of the angle page except its grid start disabled.
 * SetCell writes a cell in either grid, reusing the item already there.
 */
#include "ui/pages/measure_lines_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/pages/keyed_widgets.h"
#include "ui/pages/measure_page_controls.h"
#include "ui/widgets/named_widget.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

using namespace measure_controls;

namespace {

// A read-only grid of three columns (number, name, value) selected by whole rows,
// with one empty row under its header.
QTableWidget* RowGrid(QWidget* parent, const char* name) {
  // One row and three columns from the start, so the grid has a row before any line is filled in;
  // column 0 holds the number and is kept at 40 pixels, while the last column stretches to the
  // grid's width.
  auto* grid = Named(new QTableWidget(1, 3, parent), name);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Single selection with no edit triggers makes the grid a read-only list that is picked by whole
  // rows.
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The row header is hidden because column 0 already shows the number.
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setColumnWidth(0, 40);
  return grid;
}

}  // namespace

void MeasureLinesPanel::SetCell(QTableWidget* grid, int row, int column, const QString& text) {
  // An existing item is only given new text; a cell with no item (for example a row added through
  // setRowCount) gets a new item, which the grid then owns.
  if (QTableWidgetItem* item = grid->item(row, column))
    item->setText(text);
  else
    grid->setItem(row, column, new QTableWidgetItem(text));
}

MeasureLinesPanel::MeasureLinesPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(kLinesPanel));
  // With a fixed width of 290, the panel keeps its size while the view beside it takes any extra
  // width.
  setFixedWidth(290);

  auto* sizes = Texted(new QGroupBox(this), kSizesGroup, "Размеры");
  auto* form = new QFormLayout;
  // The edits start with "AB" as the name and "0" as the length.
  ENameLine = Named(new QLineEdit(QStringLiteral("AB"), sizes), kLineName);
  ELenLine = Named(new QLineEdit(QStringLiteral("0"), sizes), kLineLength);
  form->addRow(Texted(new QLabel(sizes), kLineNameLabel, "Сторона:"), ENameLine);
  form->addRow(Texted(new QLabel(sizes), kLineLengthLabel, "Длина:"), ELenLine);
  cxBEditValueLine = Texted(new QPushButton(sizes), kAcceptLine, "Принять");
  LCalcError = Named(new QLabel(sizes), kAccuracy);
  // The label comes and goes with each entry; its line stays, so that the controls
  // below it never move under the mouse.
  LCalcError->setMinimumHeight(LCalcError->fontMetrics().height());
  QSizePolicy keepPlace = LCalcError->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  LCalcError->setSizePolicy(keepPlace);
  LCalcError->hide();
  // Unlike LCalcError, this label gives up its space when hidden, and word wrap lets it grow to
  // several lines.
  LUnKnowPoints = Named(new QLabel(sizes), kUnplacedCorners);
  LUnKnowPoints->setWordWrap(true);
  LUnKnowPoints->hide();
  auto* sizesLayout = new QVBoxLayout(sizes);
  sizesLayout->addLayout(form);
  sizesLayout->addWidget(cxBEditValueLine, 0, Qt::AlignRight);
  sizesLayout->addWidget(LCalcError);
  sizesLayout->addWidget(LUnKnowPoints);

  PCLines = Named(new QTabWidget(this), kLinesPages);
  SGLines = RowGrid(PCLines, kLinesGrid);
  // The header must be set after SGLines is assigned, because SetGridHeader writes into SGLines.
  SetGridHeader(QStringLiteral("№"), QStringLiteral("Сторона"), QStringLiteral("Длина"));
  // The tabs are added without titles; their keys go to SetKeyedParts once all three pages exist.
  PCLines->addTab(SGLines, QString());

  auto* treePage = Named(new QWidget(PCLines), kTreeSheet);
  TVSLine = Named(new QTreeWidget(treePage), kLinesTree);
  TVSLine->setHeaderHidden(true);
  TVSLine->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxBBackEdit = Texted(new QPushButton(treePage), kUndoLine, "Отменить");
  cxBBackBackEdit = Texted(new QPushButton(treePage), kRedoLine, "Повторить");
  cxBFullExpand = Texted(new QPushButton(treePage), kExpandTree, "Развернуть");
  cxBFullCollapse = Texted(new QPushButton(treePage), kCollapseTree, "Свернуть");
  // Undo and redo start disabled, since no measurement has been entered yet.
  cxBBackEdit->setEnabled(false);
  cxBBackBackEdit->setEnabled(false);
  auto* buttons = new QGridLayout;
  buttons->addWidget(cxBBackEdit, 0, 0);
  buttons->addWidget(cxBBackBackEdit, 0, 1);
  buttons->addWidget(cxBFullExpand, 1, 0);
  buttons->addWidget(cxBFullCollapse, 1, 1);
  auto* treeLayout = new QVBoxLayout(treePage);
  // Zero margins make the tree page fill its tab the same way the grid does.
  treeLayout->setContentsMargins(0, 0, 0, 0);
  treeLayout->addLayout(buttons);
  // Stretch 1 gives the tree all the page height left under the button grid.
  treeLayout->addWidget(TVSLine, 1);
  PCLines->addTab(treePage, QString());

  AnglesPage = Named(new QWidget(PCLines), kAnglesSheet);
  // AnglesPage must exist before BuildAnglesPage runs, because every control there is parented to
  // it.
  BuildAnglesPage();
  PCLines->addTab(AnglesPage, QString());
  // The key order must match the Page enum: table 0, tree 1, angles 2.
  SetKeyedParts(PCLines, {kLinesPageTabs[0], kLinesPageTabs[1], kLinesPageTabs[2]});

  CBAutoBuild = Texted(new QCheckBox(this), kAutoBuild, "Строить при вводе значения");
  // Auto-build starts ticked.
  CBAutoBuild->setChecked(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(sizes);
  // Stretch 1 gives the tab widget the height left over by the sizes group and the check box.
  layout->addWidget(PCLines, 1);
  layout->addWidget(CBAutoBuild);
}

// The grid of the corners with their angles, the angle edit, the apply button and
// the three buttons of fixed angles; all but the grid wait for the corners.
void MeasureLinesPanel::BuildAnglesPage() {
  // The angle grid has the same read-only, one-row, three-column shape as the lines grid.
  SGPointsAngle = RowGrid(AnglesPage, kAnglesGrid);
  SetAngleGridHeader(QStringLiteral("№"), QStringLiteral("Угол"), QStringLiteral("Градус"));

  EAngle = Named(new QLineEdit(QStringLiteral("0"), AnglesPage), kCornerAngle);
  cxBApplyAngle = Texted(new QPushButton(AnglesPage), kApplyAngle, "Задать угол");
  SetKeyedHint(cxBApplyAngle, kApplyAngleHint);
  cxB45G = Named(new QPushButton(QStringLiteral("45"), AnglesPage), kAngle45);
  cxB90G = Named(new QPushButton(QStringLiteral("90"), AnglesPage), kAngle90);
  cxB180G = Named(new QPushButton(QStringLiteral("180"), AnglesPage), kAngle180);
  auto* entry = new QHBoxLayout;
  entry->addWidget(EAngle, 1);
  entry->addWidget(cxBApplyAngle);
  auto* fixed = new QHBoxLayout;
  for (QPushButton* button : {cxB45G, cxB90G, cxB180G}) fixed->addWidget(button);
  // The casts are needed because a braced list in a range-for must hold a single type, and a line
  // edit and buttons share only QWidget.
  for (QWidget* input : {static_cast<QWidget*>(EAngle), static_cast<QWidget*>(cxBApplyAngle),
                         static_cast<QWidget*>(cxB45G), static_cast<QWidget*>(cxB90G), static_cast<QWidget*>(cxB180G)})
    input->setEnabled(false);

  auto* layout = new QVBoxLayout(AnglesPage);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(entry);
  layout->addLayout(fixed);
  // The corner grid takes the height left under the entry and fixed-angle rows.
  layout->addWidget(SGPointsAngle, 1);
}

void MeasureLinesPanel::SetAngleGridHeader(const QString& number, const QString& corner, const QString& degrees) {
  // Three labels match the grid's three columns.
  SGPointsAngle->setHorizontalHeaderLabels({number, corner, degrees});
}

void MeasureLinesPanel::SetGridHeader(const QString& number, const QString& side, const QString& length) {
  SGLines->setHorizontalHeaderLabels({number, side, length});
}

}  // namespace quodrel
