#pragma once
// The lines panel of the base-drawing page: the line entry, the lines grid and
// tree that mirror the measured lines, the undo and redo of measurements, and the
// corner angles. Every entry is one command of the document's editor; the panel
// refreshes from the change notice and then moves the selection on as the user
// expects.

#include <QObject>
#include <QString>
#include <vector>

#include "model/document_change.h"
#include "platform/prompter.h"

class QTreeWidgetItem;

namespace quodrel {

class MeasureLinesPanel;
struct PageContext;

class LinesPanelController : public QObject {
  Q_OBJECT
 public:
  LinesPanelController(PageContext& context, MeasureLinesPanel* panel);

  MeasureLinesPanel* Panel() const { return panel_; }

  // The line entry (the accept button, Enter in the length edit).
  void AcceptLine();
  void FillLinesGrid();
  void FillLinesTree();
  void UpdateLinesTree(bool selectNext);
  void UndoLineStep();  // undo of a measurement
  void RedoLineStep();  // redo
  // The page of the lines panel was changed.
  void LinesPageChanged();
  // The corner angles: the grid, and the angle of the selected corner (also Enter in its edit).
  void FillAngleGrid();
  void ApplyAngle();
  void Apply45Degrees();
  void Apply90Degrees();
  void Apply180Degrees();

  // The page of the lines the per-user setting asks for: the table or the tree.
  void ShowLinesPageOfView();
  // Row 1 selected, its line in the edits (a new measurement starts there).
  void SelectFirstRow();
  // The texts of the grid's and the angle grid's headers and of the labels of
  // unplaced corners and of the accuracy in the active language.
  void ApplyTexts();
  // Typing into the name edit starts afresh: no tree node stays selected.
  void NameTyped();
  // Shows the document's lines again after a command.
  void Refresh(DocumentChanges changes);

 signals:
  // The panel showed the document again (once per command that changed it).
  void Refreshed();

 private:
  void Connect();
  void EmptyLineEdits();
  void EmptyLinesViews();
  void ShowLabels();
  void MoveOnAfterEntry(bool newLine, int entered, int rowsBefore);
  void SelectNextTreeNode();
  int GridRow() const;
  void SelectGridRow(int row);
  void SetLineName(const QString& name);
  void RefreshLinesTreeTexts();
  void GridRowChosen();
  void TreeNodeChosen(QTreeWidgetItem* node);
  void TreeClicked();
  void TreeNodeExpanding(QTreeWidgetItem* node);
  void TreeNodeCollapsed(QTreeWidgetItem* node);
  void ExpandAllSides();  // "Развернуть"
  void LineNameEdited();
  void AutoBuildToggled();
  void AfterUndoStep();
  void ApplyFixedAngle(const QString& degrees);

  PageContext& ctx_;
  MeasureLinesPanel* panel_;
  bool lineNameTyped_ = false;    // the line name was typed by hand
  bool writingLineName_ = false;  // code writes the name edit: that is no typing
};

}  // namespace quodrel
