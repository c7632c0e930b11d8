#pragma once
// The user seams' page of the several-textures panel: the texture and colour of
// the next sheet, the commands on the sheets and the tree of sheets and pieces.

#include <QWidget>

#include "model/user_sheet_tree.h"

class QComboBox;
class QToolButton;
class QTreeWidget;

namespace quodrel {

struct PageContext;

class UserSheetPanelWidget : public QWidget {
  Q_OBJECT
 public:
  UserSheetPanelWidget(PageContext& context, QWidget* parent);

  // Rebuilds the tree and the page's selectors from the document.
  void ShowDocument();
  // A new or opened document: its first piece is the one selected.
  void SelectFirstPiece();

  void SwitchOnUserSeams();
  void AddUserSheet();
  void ClearUserSheets();
  void MoveUserSheetUp();
  void MoveUserSheetDown();
  void DeleteUserSheet();
  void ApplyUserSheetTexture();
  void EditUserSheetOutline();
  void AbandonDrawnSheet();
  void SelectUserSheetNode();
  void ChooseUserSheetTexture(int k);

  UserSheetPanel& State() { return panel_; }
  const UserSheetPanel& State() const { return panel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The sheets or the drawn polygon changed: the cutting view repaints.
  void SheetsChanged();

 private:
  UserSheetContext Context();
  // Runs a command of the page; one that ends the drawing of a sheet (add, apply)
  // releases "edit" when it changed the sheets.
  void RunCommand(CommandResult (*command)(UserSheetContext&), bool endsDrawing = false);
  void Done(const CommandResult& result);
  void ShowTexture(const FacturaSelector& selector);
  // "✓" is offered as the document and the selection allow.
  void ShowApplyOffered();

  PageContext& ctx_;
  UserSheetPanel panel_;
  QComboBox* texture_ = nullptr;
  QComboBox* colour_ = nullptr;
  QToolButton* apply_ = nullptr;
  QToolButton* editOutline_ = nullptr;
  QToolButton* drawingEnded_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  bool showing_ = false;
  // Set when the selection changed since the last press on the tree began.
  bool selectionChangedSincePress_ = false;
};

}  // namespace quodrel
