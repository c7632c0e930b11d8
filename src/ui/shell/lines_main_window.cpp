// The lines panel of the base-drawing page: the line entry, the lines grid and
// tree that mirror the measured lines, the undo and redo of measurements. The
// rules are core code (line_entry.h, lines_table.h, measure_undo.h); the handlers
// here move the selection on and keep the widgets in step.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "geometry/line_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "ui/views/base_drawing_view.h"
#include "model/ceiling_document.h"
#include "measure/line_entry.h"
#include "measure/lines_table.h"
#include "ui/shell/main_window.h"
#include "ui/pages/measure_lines_panel.h"
#include "measure/measure_texts.h"
#include "measure/measure_undo.h"
#include "ui/pages/page_rules.h"

namespace quodrel {

namespace {

// Column 0 of the lines grid holds the row number, which FillLinesGrid writes. The name and the
// length therefore sit in columns 1 and 2, and SGLinesClick reads them back from the same columns.
constexpr int kNameColumn = 1;
constexpr int kLengthColumn = 2;
// Sides between repaints of the progress window while the tree is filled.
constexpr int kTreeProgressStep = 10;
// The tree shows the progress window for more than this many (n - 3) n entries.
constexpr int kTreeProgressFrom = 40;

// Focus comes first, then the whole text is selected, so the next key typed replaces the old value
// instead of adding to it.
void FocusAll(QLineEdit* edit) {
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

// A cell that has no item reads as empty text, so reading a row that is not fully filled never
// dereferences null.
QString CellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

// A side whose only child has empty text has not had its real children loaded. AddPlaceholder
// gives a side this one empty child, so the tree draws an expand arrow. TVSLineExpanding swaps it
// for the real children.
bool IsPlaceholder(const QTreeWidgetItem* node) { return node->childCount() == 1 && node->child(0)->text(0).isEmpty(); }

void AddPlaceholder(QTreeWidgetItem* node) { node->addChild(new QTreeWidgetItem(QStringList{QString()})); }

// The node after this one: the next child of its parent, else the parent's next
// sibling; for a top-level node its next sibling.
QTreeWidgetItem* NextNode(QTreeWidget* tree, QTreeWidgetItem* node) {
  QTreeWidgetItem* parent = node->parent();
  // QTreeWidget::topLevelItem returns null past the last index. So the last top-level node has no
  // next node, and UpdateLinesTree then leaves the selection where it is.
  if (!parent) return tree->topLevelItem(tree->indexOfTopLevelItem(node) + 1);
  const int i = parent->indexOfChild(node);
  if (i + 1 < parent->childCount()) return parent->child(i + 1);
  // After a parent's last child, the walk jumps to the parent's next sibling. For example, the
  // third of three children under top-level item 2 leads to top-level item 3.
  return tree->topLevelItem(tree->indexOfTopLevelItem(parent) + 1);
}

}  // namespace

// The panel is placed on the base-drawing page's widget. It must exist before ConnectLinesPanel,
// which dereferences linesPanel_.
void TfmMain::BuildLinesPanel() {
  linesPanel_ = new MeasureLinesPanel(cxPageControl1_->widget(kPageBaseDrawing));
  ConnectLinesPanel();
}

void TfmMain::ConnectLinesPanel() {
  MeasureLinesPanel& p = *linesPanel_;
  connect(p.cxBEditValueLine, &QPushButton::clicked, this, [this] { cxBEditValueLineClick(); });
  // Enter in the two edits follows their key rules (keyboard_main_window.cpp).
  connect(p.ENameLine, &QLineEdit::textChanged, this, [this] { ENameLineChange(); });
  connect(p.CBAutoBuild, &QCheckBox::clicked, this, [this] { CBAutoBuildClick(); });
  connect(p.SGLines, &QTableWidget::cellClicked, this, [this] { SGLinesClick(); });
  // currentCellChanged also fires when the keyboard moves the cursor. Comparing rows keeps a move
  // within the same row from reloading the edits.
  connect(p.SGLines, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    if (row != previous) SGLinesClick();
  });
  // The new node can be null, for example while the tree is cleared; TVSLineChange returns early
  // on null.
  connect(p.TVSLine, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { TVSLineChange(node); });
  connect(p.TVSLine, &QTreeWidget::itemClicked, this, [this] { TVSLineClick(); });
  // Expanding builds a side's children and collapsing throws them away, so children always come
  // from the document as it is when the side is opened.
  connect(p.TVSLine, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { TVSLineExpanding(node); });
  connect(p.TVSLine, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) { TVSLineCollapsed(node); });
  connect(p.cxBFullExpand, &QPushButton::clicked, this, [this] { cxBFullExpandClick(); });
  connect(p.cxBFullCollapse, &QPushButton::clicked, this, [this] { cxBFullCollapseClick(); });
  connect(p.cxBBackEdit, &QPushButton::clicked, this, [this] { cxBBackEditClick(); });
  connect(p.cxBBackBackEdit, &QPushButton::clicked, this, [this] { cxBBackBackEditClick(); });
  connect(p.PCLines, &QTabWidget::currentChanged, this, [this] { PCLinesChange(); });

  // The quick ways of starting a ceiling hand their lines to the same page.
  quickHooks_.ShowLinesPage = [this] { ShowLinesPageOfView(); };
  // The grid and the tree are both refilled, whichever page is shown.
  quickHooks_.RefillLines = [this] {
    FillLinesGrid();
    FillLinesTree();
  };
  quickHooks_.BuildContour = [this] { BuildContour(); };
}

// The page of the lines the per-user setting asks for: the table or the tree.
void TfmMain::ShowLinesPageOfView() {
  // The blocker keeps PCLinesChange from running. Without it, showing the page would write the
  // setting back and refill the grid or the tree a second time.
  const QSignalBlocker quiet(linesPanel_->PCLines);
  linesPanel_->PCLines->setCurrentIndex(settings_.User.TableView ? MeasureLinesPanel::kTablePage
                                                                 : MeasureLinesPanel::kTreePage);
}

// ---------------------------------------------------------------- the line entry

void TfmMain::cxBEditValueLineClick() {
  MeasureLinesPanel& p = *linesPanel_;
  MeasureContext ctx = MeasureCtx();
  LineEntryResult result;
  {
    // The wait cursor appears only for documents with more than 10 points.
    const WaitCursor wait(doc_.PointCount > 10);
    // The name goes to the core in CP1251; the length goes as typed.
    result = EnterLine(ctx, ToCp1251(p.ENameLine->text()), p.ELenLine->text());
  }
  if (result.LengthCleared) p.ELenLine->clear();
  const bool gridPage = p.PCLines->currentIndex() == MeasureLinesPanel::kTablePage;
  switch (result.Action) {
    case LineEntryAction::Refused:
      break;
    case LineEntryAction::MovedOn:
      if (gridPage) {
        // GridRow is 1-based, so GridRow() < rowCount means a row lies below. With 5 rows and row
        // 3 entered, row 4 is selected before the refill.
        if (GridRow() < p.SGLines->rowCount()) SelectGridRow(GridRow() + 1);
        FillLinesGrid();
      } else {
        UpdateLinesTree(true);
      }
      break;
    case LineEntryAction::Deleted:
      if (gridPage)
        FillLinesGrid();
      else
        UpdateLinesTree(true);
      if (!doc_.IsBuilt && !gridPage) UpdateLinesTree(true);
      break;
    case LineEntryAction::Changed:
    case LineEntryAction::Added:
      MoveOnAfterEntry(result.Action == LineEntryAction::Added);
      break;
  }
  if (!doc_.IsBuilt) {  // the grid's refresh must not bring the label back
    view_.CalcError.clear();
    view_.CalcErrorVisible = false;
  }
  ShowMeasureView();
}

// On the grid page, entered is the 1-based row just entered. With 5 rows, entering row 3 selects
// row 4. Entering row 5 moves nothing. After the refill, row 6 is selected if the grid has grown
// to 6 rows.
void TfmMain::MoveOnAfterEntry(bool newLine) {
  MeasureLinesPanel& p = *linesPanel_;
  if (p.PCLines->currentIndex() != MeasureLinesPanel::kTablePage) {
    UpdateLinesTree(true);
    return;
  }
  const int entered = GridRow();
  const bool moved = entered < p.SGLines->rowCount();
  if (moved) SelectGridRow(entered + 1);
  FillLinesGrid();
  // The edits are cleared and the name gets focus in two cases. One is when the entry was on the
  // last row. The other is a new line whose name was typed, and then the cursor also jumps to the
  // grid's last row.
  if (!moved || (newLine && doc_.LineNameTyped)) {
    if (!moved) {
      if (entered < p.SGLines->rowCount()) SelectGridRow(entered + 1);
    } else {
      SelectGridRow(p.SGLines->rowCount());
    }
    SetLineName(QString());
    p.ELenLine->clear();
    p.ENameLine->setFocus(Qt::OtherFocusReason);
  }
}

// Rows count from 1 as the grid shows them under its header; 0 is no row.
int TfmMain::GridRow() const { return linesPanel_->SGLines->currentRow() + 1; }

// Row 0 and rows past the end are ignored. A valid row puts the cursor on its name cell, not on
// the number.
void TfmMain::SelectGridRow(int row) {
  QTableWidget* grid = linesPanel_->SGLines;
  if (row >= 1 && row <= grid->rowCount()) grid->setCurrentCell(row - 1, kNameColumn);
}

// Code writes the name edit; the write does not count as typing.
void TfmMain::SetLineName(const QString& name) {
  // setText fires textChanged at once, so ENameLineChange runs while the lock is false and does
  // not mark the name as typed. Setting the lock back to true lets the user's own edits count as
  // typing.
  doc_.LockLineEditEvents = false;
  linesPanel_->ENameLine->setText(name);
  doc_.LockLineEditEvents = true;
}

void TfmMain::ENameLineChange() {
  if (doc_.LockLineEditEvents) doc_.LineNameTyped = true;
}

// The auto-build box runs the same entry as the button, with whatever the edits hold.
void TfmMain::CBAutoBuildClick() { cxBEditValueLineClick(); }

// ---------------------------------------------------------------- the grid

void TfmMain::FillLinesGrid() {
  // Without lines, the grid keeps its old rows.
  if (!doc_.Lines) return;
  ShowBuildAccuracy();
  const std::vector<LinesGridRow> rows = LinesGridRows(doc_);
  QTableWidget* grid = linesPanel_->SGLines;
  // Blocking keeps setRowCount from moving the current cell and running SGLinesClick, which would
  // overwrite the edits.
  const QSignalBlocker quiet(grid);
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const LinesGridRow& row = rows[static_cast<size_t>(r)];
    MeasureLinesPanel::SetCell(grid, r, 0, row.Number);
    MeasureLinesPanel::SetCell(grid, r, kNameColumn, row.Name);
    MeasureLinesPanel::SetCell(grid, r, kLengthColumn, row.Length);
  }
}

void TfmMain::SGLinesClick() {
  MeasureLinesPanel& p = *linesPanel_;
  const int row = p.SGLines->currentRow();
  if (row < 0) return;
  SetLineName(CellText(p.SGLines, row, kNameColumn));
  p.ELenLine->setText(CellText(p.SGLines, row, kLengthColumn));
  // The name edit gets focus only when it is enabled and the row has no name; otherwise the length
  // edit gets it.
  if (p.ENameLine->isEnabled() && p.ENameLine->text().isEmpty())
    FocusAll(p.ENameLine);
  else
    FocusAll(p.ELenLine);
}

// ---------------------------------------------------------------- the tree

void TfmMain::FillLinesTree() {
  // Without lines, or with an empty line set, the old tree stays as it is.
  if (!doc_.Lines || doc_.Lines->IsEmpty()) return;
  ShowBuildAccuracy();
  QTreeWidget* tree = linesPanel_->TVSLine;
  const int n = doc_.PointCount;
  // The progress window shows only when the setting is on and (n - 3) * n > 40. With n = 10 that
  // is 70, so it shows; with n = 8 it is exactly 40, so it does not.
  const bool progress = settings_.Program.ViewProcessGreateListDiagonal && (n - 3) * n > kTreeProgressFrom;
  if (progress) Progress().Start((n - 3) * n, tables_.Captions.GetText(kCaptionWait), tables_.LangTexts[kSlotTreeBuilding]);
  {
    const QSignalBlocker quiet(tree);
    tree->clear();
    const std::vector<LinesTreeNode> sides = SideNodes(doc_, settings_.User.AllLineInTreView);
    for (size_t i = 0; i < sides.size(); ++i) {
      auto* node = new QTreeWidgetItem(QStringList{sides[i].Text});
      tree->addTopLevelItem(node);
      // An expandable side gets only the empty child here, which keeps filling cheap; its children
      // are built on expansion.
      if (sides[i].Expandable) AddPlaceholder(node);
      // Every tenth side, the position is set to the sides done times n; for example, 10 sides
      // with n = 12 gives 120.
      if (progress && (i + 1) % kTreeProgressStep == 0) Progress().SetPosition(double(i + 1) * n);
    }
  }
  if (progress) Progress().Finish();
  // The blocker has gone out of scope by this point, so selecting the first side runs
  // TVSLineChange and loads its name and length into the edits.
  if (n > 0 && tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
}

void TfmMain::TVSLineExpanding(QTreeWidgetItem* node) {
  // takeChildren removes the empty child and any older children, and qDeleteAll frees them. The
  // new children are computed from the side's own text.
  qDeleteAll(node->takeChildren());
  for (const QString& text : ChildNodeTexts(doc_, node->text(0), settings_.User.AllLineInTreView))
    node->addChild(new QTreeWidgetItem(QStringList{text}));
}

void TfmMain::TVSLineCollapsed(QTreeWidgetItem* node) {
  // Putting the empty child back keeps the expand arrow, and the next expansion recomputes the
  // children.
  qDeleteAll(node->takeChildren());
  AddPlaceholder(node);
}

void TfmMain::RefreshLinesTreeTexts() {
  QTreeWidget* tree = linesPanel_->TVSLine;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* side = tree->topLevelItem(i);
    side->setText(0, RefreshedNodeText(doc_, side->text(0)));
    // A side whose children are not loaded has only its own text refreshed.
    if (IsPlaceholder(side)) continue;
    for (int j = 0; j < side->childCount(); ++j)
      side->child(j)->setText(0, RefreshedNodeText(doc_, side->child(j)->text(0)));
  }
}

void TfmMain::UpdateLinesTree(bool selectNext) {
  if (doc_.IsBuilt) ShowBuildAccuracy();
  RefreshLinesTreeTexts();
  if (!selectNext) return;
  MeasureLinesPanel& p = *linesPanel_;
  // If the name was typed, the edits are cleared for a new line. Otherwise the selection steps to
  // the next node, in the order NextNode defines.
  if (doc_.LineNameTyped) {
    SetLineName(QString());
    p.ENameLine->setFocus(Qt::OtherFocusReason);
    p.ELenLine->clear();
  } else if (QTreeWidgetItem* node = p.TVSLine->currentItem()) {
    if (QTreeWidgetItem* next = NextNode(p.TVSLine, node)) p.TVSLine->setCurrentItem(next);
  }
}

void TfmMain::TVSLineChange(QTreeWidgetItem* node) {
  if (!node) return;
  MeasureLinesPanel& p = *linesPanel_;
  const QString text = node->text(0);
  // Text without a colon is taken as a bare line name, so the length edit is cleared.
  if (!text.contains(u':')) {
    SetLineName(text);
    p.ELenLine->clear();
    return;
  }
  const std::string name = LineNameOfNode(text);
  SetLineName(FromCp1251(name));
  // A name with no matching line leaves the length edit empty.
  const CLine* line = doc_.Lines->FindByName(name);
  p.ELenLine->setText(line ? FloatToStr(line->Length) : QString());
  p.ELenLine->selectAll();
}

void TfmMain::TVSLineClick() {
  FocusAll(linesPanel_->ELenLine);
  // The flag is reset so that the next entry moves the selection on, rather than clearing the
  // edits.
  doc_.LineNameTyped = false;
}

void TfmMain::cxBFullExpandClick() { linesPanel_->TVSLine->expandAll(); }

void TfmMain::cxBFullCollapseClick() { linesPanel_->TVSLine->collapseAll(); }

void TfmMain::PCLinesChange() {
  switch (linesPanel_->PCLines->currentIndex()) {
    case MeasureLinesPanel::kTablePage:
      // The choice is stored so that ShowLinesPageOfView opens the same page next time. The tree
      // page refreshes its texts without moving the selection.
      settings_.User.TableView = true;
      FillLinesGrid();
      break;
    case MeasureLinesPanel::kTreePage:
      settings_.User.TableView = false;
      UpdateLinesTree(false);
      break;
    default:
      FillAngleGrid();
      break;
  }
}

// ---------------------------------------------------------------- undo and redo

void TfmMain::cxBBackEditClick() {
  // The hooks let the core rebuild the contour, rebuild the result contour and refit the chart as
  // the step requires.
  const MeasureUndoHooks hooks{[this] { BuildContour(); }, [this] { RebuildResultContour(); }, [this] { FitChart1(); }};
  // UndoStep::None means nothing was undone, and the panel is left untouched.
  if (UndoMeasurement(doc_, hooks) != UndoStep::None) AfterUndoStep();
}

void TfmMain::cxBBackBackEditClick() {
  const MeasureUndoHooks hooks{[this] { BuildContour(); }, [this] { RebuildResultContour(); }, [this] { FitChart1(); }};
  if (RedoMeasurement(doc_, hooks) != UndoStep::None) AfterUndoStep();
}

void TfmMain::AfterUndoStep() {
  MeasureLinesPanel& p = *linesPanel_;
  // The shown page is refreshed without moving the selection, so the user stays on the line whose
  // change was just undone or redone.
  if (p.PCLines->currentIndex() == MeasureLinesPanel::kTablePage)
    FillLinesGrid();
  else
    UpdateLinesTree(false);
  if (!doc_.IsBuilt) {
    MeasureContext ctx = MeasureCtx();
    ShowNotBuilt(ctx);
  }
  FocusAll(p.ELenLine);
  ShowMeasureView();
}

}  // namespace quodrel
