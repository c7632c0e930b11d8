/*
 * Binds the measured-lines panel's grid, tree, angle grid, edits and buttons to the document
 * editor. Each entry or button runs an editor command, shows its messages and moves the selection
 * on, while Refresh redraws only for the kinds of change that touch lines. Two flags carry state
 * between handlers: writingLineName_ marks code's own writes to the name edit, and lineNameTyped_
 * records a name typed by hand. That record decides whether the selection steps on or the edits
 * are emptied. The tree fills lazily, since each expandable side holds one empty placeholder child
 * until it is opened.
 */
#include "ui/pages/lines_panel_controller.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "geometry/line_array.h"
#include "measure/building_driver.h"
#include "measure/corner_angles.h"
#include "measure/lines_table.h"
#include "measure/measure_texts.h"
#include "model/document_editor.h"
#include "model/measure_commands.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/pages/page_controller.h"
#include "ui/widgets/wait_cursor.h"

namespace quodrel {

namespace {

// Both grids use the same layout: column 0 is the row number, 1 the name and 2 the length or
// degrees.
constexpr int kNameColumn = 1;
constexpr int kLengthColumn = 2;
// Sides between repaints of the progress window while the tree is filled.
constexpr int kTreeProgressStep = 10;
// The tree shows the progress window for more than this many (n - 3) n entries.
constexpr int kTreeProgressFrom = 40;
// More corners than this show the hourglass while an entry builds the contour.
constexpr int kWaitCursorFromCorners = 10;
// Interface texts of the angle grid's header.
constexpr int kSlotCorner = 1;   // "Угол"
constexpr int kSlotDegrees = 2;  // "Градус"

void FocusAll(QLineEdit* edit) {
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

QString CellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

// A node whose only child has empty text counts as not yet opened.
bool IsPlaceholder(const QTreeWidgetItem* node) { return node->childCount() == 1 && node->child(0)->text(0).isEmpty(); }

void AddPlaceholder(QTreeWidgetItem* node) { node->addChild(new QTreeWidgetItem(QStringList{QString()})); }

// The node after this one: the next child of its parent, else the parent's next
// sibling; for a top-level node its next sibling.
QTreeWidgetItem* NextNode(QTreeWidget* tree, QTreeWidgetItem* node) {
  QTreeWidgetItem* parent = node->parent();
  // Past the last top-level node, topLevelItem gets an out-of-range index and returns null, so the
  // last node has no next.
  if (!parent) return tree->topLevelItem(tree->indexOfTopLevelItem(node) + 1);
  const int i = parent->indexOfChild(node);
  if (i + 1 < parent->childCount()) return parent->child(i + 1);
  // The last line under a side continues to the next side.
  return tree->topLevelItem(tree->indexOfTopLevelItem(parent) + 1);
}

}  // namespace

LinesPanelController::LinesPanelController(PageContext& context, MeasureLinesPanel* panel)
    : QObject(panel), ctx_(context), panel_(panel) {
  Connect();
}

void LinesPanelController::Connect() {
  MeasureLinesPanel& p = *panel_;
  connect(p.cxBEditValueLine, &QPushButton::clicked, this, [this] { AcceptLine(); });
  // Enter in the two edits follows their key rules (the window's keyboard).
  connect(p.ENameLine, &QLineEdit::textChanged, this, [this] { LineNameEdited(); });
  connect(p.CBAutoBuild, &QCheckBox::clicked, this, [this] { AutoBuildToggled(); });
  connect(p.SGLines, &QTableWidget::cellClicked, this, [this] { GridRowChosen(); });
  // currentCellChanged also fires when only the column moves. Comparing the rows keeps a column
  // move from reloading the edits.
  connect(p.SGLines, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    if (row != previous) GridRowChosen();
  });
  connect(p.TVSLine, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { TreeNodeChosen(node); });
  connect(p.TVSLine, &QTreeWidget::itemClicked, this, [this] { TreeClicked(); });
  connect(p.TVSLine, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { TreeNodeExpanding(node); });
  connect(p.TVSLine, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) { TreeNodeCollapsed(node); });
  connect(p.cxBFullExpand, &QPushButton::clicked, this, [this] { ExpandAllSides(); });
  connect(p.cxBFullCollapse, &QPushButton::clicked, this, [this] { panel_->TVSLine->collapseAll(); });
  connect(p.cxBBackEdit, &QPushButton::clicked, this, [this] { UndoLineStep(); });
  connect(p.cxBBackBackEdit, &QPushButton::clicked, this, [this] { RedoLineStep(); });
  connect(p.PCLines, &QTabWidget::currentChanged, this, [this] { LinesPageChanged(); });
  connect(p.cxBApplyAngle, &QPushButton::clicked, this, [this] { ApplyAngle(); });
  connect(p.cxB45G, &QPushButton::clicked, this, [this] { Apply45Degrees(); });
  connect(p.cxB90G, &QPushButton::clicked, this, [this] { Apply90Degrees(); });
  connect(p.cxB180G, &QPushButton::clicked, this, [this] { Apply180Degrees(); });
}

void LinesPanelController::ApplyTexts() {
  const auto& t = ctx_.Tables.LangTexts;
  // While the side caption is empty, the headers and labels keep what they show.
  if (t[kSlotGridSide].isEmpty()) return;
  panel_->SetGridHeader(t[kSlotGridNumber], t[kSlotGridSide], t[kSlotGridLength]);
  panel_->SetAngleGridHeader(t[kSlotGridNumber], t[kSlotCorner], t[kSlotDegrees]);
  ShowLabels();
}

// ---------------------------------------------------------------- refresh

void LinesPanelController::Refresh(DocumentChanges changes) {
  // Any change outside these kinds returns at once, without even refreshing the labels.
  const DocumentChanges lines = DocumentChange::Measurements | DocumentChange::Corners |
                                DocumentChange::NewMeasurement | DocumentChange::Status | DocumentChange::UndoSteps;
  if (!(changes & lines)) return;
  // Everything means a new or opened document: the typing flag, the edits and both views are reset
  // before they are refilled.
  if (changes == DocumentChange::Everything) {
    lineNameTyped_ = false;
    EmptyLineEdits();
    ShowLinesPageOfView();
    EmptyLinesViews();
    // An opened design shows its measured lines; a new one has none.
    const CeilingDocument& doc = ctx_.Editor.Document();
    if (doc.Lines && !doc.Lines->IsEmpty()) {
      FillLinesGrid();
      FillLinesTree();
    }
    FillAngleGrid();
  } else {
    // A new measurement adds rows or sides, so both views are rebuilt. A plain change refreshes
    // only the page shown, and LinesPageChanged refills the other page when it is shown.
    if (changes & DocumentChange::NewMeasurement) {
      FillLinesGrid();
      FillLinesTree();
    } else if (changes & (DocumentChange::Measurements | DocumentChange::Corners)) {
      if (panel_->PCLines->currentIndex() == MeasureLinesPanel::kTablePage)
        FillLinesGrid();
      else if (panel_->PCLines->currentIndex() == MeasureLinesPanel::kTreePage)
        RefreshLinesTreeTexts();
    }
    // Any change to lines or corners can change the corner angles, so the angle grid is refilled
    // in each of these cases.
    if (changes & (DocumentChange::Measurements | DocumentChange::Corners | DocumentChange::NewMeasurement))
      FillAngleGrid();
  }
  ShowLabels();
  emit Refreshed();
}

// The labels of unplaced corners and of the accuracy, the undo buttons.
void LinesPanelController::ShowLabels() {
  const DocumentEditor& editor = ctx_.Editor;
  panel_->LUnKnowPoints->setText(UnplacedLabelText(editor.UnplacedCorners(), ctx_.Tables));
  panel_->LUnKnowPoints->setVisible(editor.UnplacedShown());
  QLabel* label = panel_->LCalcError;
  const QString accuracy = AccuracyText(editor.Accuracy(), ctx_.Tables);
  label->setText(accuracy);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText,
                   AccuracyAboveLimit(editor.Accuracy(), ctx_.Settings.Program) ? Qt::red : Qt::black);
  label->setPalette(palette);
  // An empty accuracy text hides the label instead of showing a blank.
  label->setVisible(!accuracy.isEmpty());
  panel_->cxBBackEdit->setEnabled(editor.CanUndo());
  panel_->cxBBackBackEdit->setEnabled(editor.CanRedo());
  // The blocker keeps the document's switch state from raising the checkbox's signals.
  const QSignalBlocker quiet(panel_->CBAutoBuild);
  panel_->CBAutoBuild->setChecked(editor.Document().AutoBuild);
}

// A new document starts with nothing typed: Enter enters nothing of the old one.
void LinesPanelController::EmptyLineEdits() {
  for (QLineEdit* edit : {panel_->ENameLine, panel_->ELenLine}) {
    // Blocking the edit keeps clear() from reaching LineNameEdited through textChanged.
    const QSignalBlocker quiet(edit);
    edit->clear();
  }
}

// The grid keeps one empty row under its header; the tree is empty.
void LinesPanelController::EmptyLinesViews() {
  QTableWidget* grid = panel_->SGLines;
  const QSignalBlocker quietGrid(grid);
  grid->clearContents();
  // One empty row stays under the header.
  grid->setRowCount(1);
  const QSignalBlocker quietTree(panel_->TVSLine);
  panel_->TVSLine->clear();
}

void LinesPanelController::ShowLinesPageOfView() {
  const QSignalBlocker quiet(panel_->PCLines);
  // The page comes from the user's settings. The blocker keeps LinesPageChanged from rewriting
  // that setting and refilling the views.
  panel_->PCLines->setCurrentIndex(ctx_.Settings.User.TableView ? MeasureLinesPanel::kTablePage
                                                                : MeasureLinesPanel::kTreePage);
}

void LinesPanelController::SelectFirstRow() {
  // GridRowChosen is called directly because selecting a row that is already current raises no row
  // change, and the edits must still be loaded.
  SelectGridRow(1);
  GridRowChosen();
}

// ---------------------------------------------------------------- the line entry

void LinesPanelController::AcceptLine() {
  MeasureLinesPanel& p = *panel_;
  // The row and the row count are read before the entry, because EnterLine may add rows.
  const int entered = GridRow();
  const int rowsBefore = p.SGLines->rowCount();
  LineEntryOutcome out;
  {
    // The hourglass shows only above 10 corners. The braces end it before any messages appear.
    const WaitCursor wait(ctx_.Editor.Document().PointCount > kWaitCursorFromCorners);
    out = EnterLine(ctx_.Editor, ToCp1251(p.ENameLine->text()), p.ELenLine->text());
  }
  ShowMessages(ctx_.Host, out.Command.Messages);
  if (out.Entry.LengthCleared) p.ELenLine->clear();
  const bool gridPage = p.PCLines->currentIndex() == MeasureLinesPanel::kTablePage;
  switch (out.Entry.Action) {
    case LineEntryAction::Refused: break;
    case LineEntryAction::MovedOn:
      if (gridPage) {
        // GridRow counts from 1, so the selection steps down only while a row lies below. For
        // example, on row 5 of 5 it stays where it is.
        if (GridRow() < p.SGLines->rowCount()) SelectGridRow(GridRow() + 1);
      } else {
        UpdateLinesTree(true);
      }
      break;
    case LineEntryAction::Deleted:
      if (!gridPage) {
        SelectNextTreeNode();
        if (!ctx_.Editor.Document().IsBuilt) SelectNextTreeNode();
      }
      break;
    case LineEntryAction::Changed:
    case LineEntryAction::Added:
      MoveOnAfterEntry(out.Entry.Action == LineEntryAction::Added, entered, rowsBefore);
      break;
  }
}

// The selection moves on after a line took its length: to the next row, or, at the
// end of the grid or after a new line typed by name, to empty edits.
void LinesPanelController::MoveOnAfterEntry(bool newLine, int entered, int rowsBefore) {
  MeasureLinesPanel& p = *panel_;
  if (p.PCLines->currentIndex() != MeasureLinesPanel::kTablePage) {
    SelectNextTreeNode();
    return;
  }
  // moved means the entered row was not the last one before the entry. Entering row 3 of 5 selects
  // row 4. Entering row 5 of 5 adds no step, but if a new line made 6 rows, row 6 is selected and
  // the edits are emptied for the next name.
  const bool moved = entered < rowsBefore;
  if (moved) SelectGridRow(entered + 1);
  if (!moved || (newLine && lineNameTyped_)) {
    if (!moved) {
      if (entered < p.SGLines->rowCount()) SelectGridRow(entered + 1);
    } else {
      // After a new name typed by hand, the last row is selected and the edits are emptied.
      SelectGridRow(p.SGLines->rowCount());
    }
    SetLineName(QString());
    p.ELenLine->clear();
    p.ENameLine->setFocus(Qt::OtherFocusReason);
  }
}

// Rows count from 1 as the grid shows them under its header; 0 is no row.
int LinesPanelController::GridRow() const { return panel_->SGLines->currentRow() + 1; }

void LinesPanelController::SelectGridRow(int row) {
  QTableWidget* grid = panel_->SGLines;
  // Rows outside 1..rowCount are ignored, so 0 selects nothing. The cursor lands in the name
  // column.
  if (row >= 1 && row <= grid->rowCount()) grid->setCurrentCell(row - 1, kNameColumn);
}

// Code writes the name edit; the write does not count as typing.
void LinesPanelController::SetLineName(const QString& name) {
  // textChanged reaches LineNameEdited synchronously inside setText, so the flag must span the
  // write.
  writingLineName_ = true;
  panel_->ENameLine->setText(name);
  writingLineName_ = false;
}

void LinesPanelController::LineNameEdited() {
  // Only text the user changes marks the name as typed.
  if (!writingLineName_) lineNameTyped_ = true;
}

// Clearing the tree's current item raises currentItemChanged with null, which TreeNodeChosen
// ignores, so the typed name stays.
void LinesPanelController::NameTyped() { panel_->TVSLine->setCurrentItem(nullptr); }

// Ticking or clearing the switch enters the current edits again.
void LinesPanelController::AutoBuildToggled() {
  // Once the switch is stored, the current edits are entered again under the new setting.
  SetAutoBuild(ctx_.Editor, panel_->CBAutoBuild->isChecked());
  AcceptLine();
}

// ---------------------------------------------------------------- the grid

void LinesPanelController::FillLinesGrid() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  // With no lines list, the grid keeps what it shows.
  if (!doc.Lines) return;
  const std::vector<LinesGridRow> rows = LinesGridRows(doc);
  QTableWidget* grid = panel_->SGLines;
  const QSignalBlocker quiet(grid);
  // The blocker keeps GridRowChosen from running for each row while the row count and cells
  // change.
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const LinesGridRow& row = rows[static_cast<size_t>(r)];
    MeasureLinesPanel::SetCell(grid, r, 0, row.Number);
    MeasureLinesPanel::SetCell(grid, r, kNameColumn, row.Name);
    MeasureLinesPanel::SetCell(grid, r, kLengthColumn, row.Length);
  }
}

void LinesPanelController::GridRowChosen() {
  MeasureLinesPanel& p = *panel_;
  const int row = p.SGLines->currentRow();
  // currentRow is -1 when no row is current.
  if (row < 0) return;
  SetLineName(CellText(p.SGLines, row, kNameColumn));
  p.ELenLine->setText(CellText(p.SGLines, row, kLengthColumn));
  // Focus goes to the name while it is editable and empty; otherwise it goes to the length, all
  // selected so that typing replaces it.
  if (p.ENameLine->isEnabled() && p.ENameLine->text().isEmpty())
    FocusAll(p.ENameLine);
  else
    FocusAll(p.ELenLine);
}

// ---------------------------------------------------------------- the tree

void LinesPanelController::FillLinesTree() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (!doc.Lines || doc.Lines->IsEmpty()) return;
  QTreeWidget* tree = panel_->TVSLine;
  const int n = doc.PointCount;
  ProgressSink& progressSink = ctx_.Host.Progress();
  // The total is (n - 3) * n. With n = 8 that is 40, which is not above the limit, so no window
  // shows; n = 9 gives 54, which does show one.
  const bool progress = ctx_.Settings.Program.ViewProcessGreateListDiagonal && (n - 3) * n > kTreeProgressFrom;
  if (progress)
    progressSink.Start((n - 3) * n, ctx_.Tables.Captions.GetText(kCaptionWait),
                       ctx_.Tables.LangTexts[kSlotTreeBuilding]);
  {
    const QSignalBlocker quiet(tree);
    tree->clear();
    const std::vector<LinesTreeNode> sides = SideNodes(doc, ctx_.Settings.User.AllLineInTreView);
    for (size_t i = 0; i < sides.size(); ++i) {
      auto* node = new QTreeWidgetItem(QStringList{sides[i].Text});
      tree->addTopLevelItem(node);
      if (sides[i].Expandable) AddPlaceholder(node);
      // After every 10 sides the position moves to (sides done) × n; after 20 sides with n = 9 it
      // is 180 of 54, so the bar runs past its total.
      if (progress && (i + 1) % kTreeProgressStep == 0) progressSink.SetPosition(double(i + 1) * n);
    }
  }
  if (progress) progressSink.Finish();
  // The blocker has ended by this point, so selecting the first side reaches TreeNodeChosen and
  // loads the edits.
  if (n > 0 && tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
}

// A side opened for the first time since it was closed gets its lines in place of
// its placeholder. The lines under a side open nothing: a node opened again, or a
// line opened by the keyboard's "*", keeps what it has.
void LinesPanelController::TreeNodeExpanding(QTreeWidgetItem* node) {
  // Only top-level sides that still hold a placeholder are filled. takeChildren detaches the
  // placeholder and qDeleteAll frees it.
  if (node->parent() || !IsPlaceholder(node)) return;
  qDeleteAll(node->takeChildren());
  for (const QString& text : ChildNodeTexts(ctx_.Editor.Document(), node->text(0), ctx_.Settings.User.AllLineInTreView))
    node->addChild(new QTreeWidgetItem(QStringList{text}));
}

// A closed side gets its placeholder back, so that it opens afresh.
void LinesPanelController::TreeNodeCollapsed(QTreeWidgetItem* node) {
  // A collapsed side's lines are deleted, so reopening it reads them from the document again. A
  // side without children is left as it is.
  if (node->parent() || node->childCount() == 0) return;
  qDeleteAll(node->takeChildren());
  AddPlaceholder(node);
}

// Every side is opened as a click on it opens it, one after another: the tree's own
// walk over all nodes would run into the lines a side gets while it is opened.
void LinesPanelController::ExpandAllSides() {
  QTreeWidget* tree = panel_->TVSLine;
  // Each setExpanded raises itemExpanded, which fills that side before the loop moves on to the
  // next one.
  for (int i = 0; i < tree->topLevelItemCount(); ++i) tree->topLevelItem(i)->setExpanded(true);
}

void LinesPanelController::RefreshLinesTreeTexts() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  QTreeWidget* tree = panel_->TVSLine;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* side = tree->topLevelItem(i);
    side->setText(0, RefreshedNodeText(doc, side->text(0)));
    // A side still holding its placeholder has no lines to re-text.
    if (IsPlaceholder(side)) continue;
    for (int j = 0; j < side->childCount(); ++j)
      side->child(j)->setText(0, RefreshedNodeText(doc, side->child(j)->text(0)));
  }
}

void LinesPanelController::UpdateLinesTree(bool selectNext) {
  RefreshLinesTreeTexts();
  if (selectNext) SelectNextTreeNode();
}

// After an entry on the tree: empty edits for a name typed by hand, else the next node.
void LinesPanelController::SelectNextTreeNode() {
  MeasureLinesPanel& p = *panel_;
  if (lineNameTyped_) {
    SetLineName(QString());
    p.ENameLine->setFocus(Qt::OtherFocusReason);
    p.ELenLine->clear();
  } else if (QTreeWidgetItem* node = p.TVSLine->currentItem()) {
    if (QTreeWidgetItem* next = NextNode(p.TVSLine, node)) p.TVSLine->setCurrentItem(next);
  }
}

void LinesPanelController::TreeNodeChosen(QTreeWidgetItem* node) {
  if (!node) return;
  MeasureLinesPanel& p = *panel_;
  const QString text = node->text(0);
  // A node text without ':' is taken whole as a name, with no length. A text with ':' has its line
  // name parsed out and its length looked up in the document.
  if (!text.contains(u':')) {
    SetLineName(text);
    p.ELenLine->clear();
    return;
  }
  const std::string name = LineNameOfNode(text);
  SetLineName(FromCp1251(name));
  const CLine* line = ctx_.Editor.Document().Lines->FindByName(name);
  // A name that the document does not know leaves the length empty.
  p.ELenLine->setText(line ? FloatToStr(line->Length) : QString());
  p.ELenLine->selectAll();
}

void LinesPanelController::TreeClicked() {
  FocusAll(panel_->ELenLine);
  // A click means the name comes from the tree, so it no longer counts as typed.
  lineNameTyped_ = false;
}

void LinesPanelController::LinesPageChanged() {
  switch (panel_->PCLines->currentIndex()) {
    case MeasureLinesPanel::kTablePage:
      // The chosen page is stored in the user's settings, and ShowLinesPageOfView opens the next
      // document on it.
      ctx_.Settings.User.TableView = true;
      FillLinesGrid();
      break;
    case MeasureLinesPanel::kTreePage:
      ctx_.Settings.User.TableView = false;
      UpdateLinesTree(false);
      break;
    // Any other page is the angle page.
    default: FillAngleGrid(); break;
  }
}

// ---------------------------------------------------------------- undo and redo

void LinesPanelController::UndoLineStep() {
  // When the editor has no step to undo, the focus stays where it is.
  if (UndoMeasurement(ctx_.Editor) != UndoStep::None) AfterUndoStep();
}

void LinesPanelController::RedoLineStep() {
  if (RedoMeasurement(ctx_.Editor) != UndoStep::None) AfterUndoStep();
}

void LinesPanelController::AfterUndoStep() { FocusAll(panel_->ELenLine); }

// ---------------------------------------------------------------- corner angles

void LinesPanelController::FillAngleGrid() {
  MeasureLinesPanel& p = *panel_;
  const CeilingDocument& doc = ctx_.Editor.Document();
  // With no corners, the fixed-angle buttons, the angle edit and the apply button are disabled.
  const bool hasCorners = doc.PointCount > 0;
  for (QWidget* input :
       {static_cast<QWidget*>(p.cxB45G), static_cast<QWidget*>(p.cxB90G), static_cast<QWidget*>(p.cxB180G),
        static_cast<QWidget*>(p.EAngle), static_cast<QWidget*>(p.cxBApplyAngle)})
    input->setEnabled(hasCorners);

  QTableWidget* grid = p.SGPointsAngle;
  const QSignalBlocker quiet(grid);
  // The selected row is read before the refill so that it can be restored; a row now out of range
  // falls back to row 0.
  const int selected = grid->currentRow();
  const auto& t = ctx_.Tables.LangTexts;
  p.SetAngleGridHeader(t[kSlotGridNumber], t[kSlotCorner], t[kSlotDegrees]);
  if (!doc.Points) return;
  const std::vector<AngleGridRow> rows = AngleGridRows(doc);
  // An empty list leaves one empty row, as the lines grid does.
  if (rows.empty()) {
    grid->clearContents();
    grid->setRowCount(1);
    return;
  }
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < grid->rowCount(); ++r) {
    const AngleGridRow& row = rows[static_cast<size_t>(r)];
    MeasureLinesPanel::SetCell(grid, r, 0, row.Number);
    MeasureLinesPanel::SetCell(grid, r, 1, row.Name);
    MeasureLinesPanel::SetCell(grid, r, 2, row.Degrees);
  }
  grid->setCurrentCell(selected >= 0 && selected < grid->rowCount() ? selected : 0, 1);
}

void LinesPanelController::ApplyAngle() {
  MeasureLinesPanel& p = *panel_;
  AngleEntryOutcome out;
  {
    const WaitCursor wait(ctx_.Editor.Document().PointCount > kWaitCursorFromCorners);
    // The grid's current row is passed as is, which is -1 when no row is current.
    out = ApplyCornerAngle(ctx_.Editor, p.SGPointsAngle->currentRow(), p.EAngle->text());
  }
  ShowMessages(ctx_.Host, out.Command.Messages);
  // An angle over the limit was clamped, so the edit shows kMaxCornerAngle, the value applied.
  if (out.Entry.Clamped) p.EAngle->setText(FloatToStr(kMaxCornerAngle));
}

void LinesPanelController::ApplyFixedAngle(const QString& degrees) {
  // The fixed value goes through the edit so that ApplyAngle reads it as typed text, and the edit
  // keeps showing it.
  panel_->EAngle->setText(degrees);
  ApplyAngle();
}

void LinesPanelController::Apply45Degrees() { ApplyFixedAngle(QStringLiteral("45")); }
void LinesPanelController::Apply90Degrees() { ApplyFixedAngle(QStringLiteral("90")); }
void LinesPanelController::Apply180Degrees() { ApplyFixedAngle(QStringLiteral("180")); }

}  // namespace quodrel
