#pragma once
// The list of shapes on the shapes page: its rows, the selection that presses a
// shape's tool and shows its values, and the add, edit and delete commands.

namespace quodrel {

class CFigure;
class ShapesPage;
struct PageContext;

class ShapeList {
 public:
  explicit ShapeList(ShapesPage& page);

  // The buttons under the panel: "Добавить", "Применить изменения", "Удалить".
  void AddShape();
  void ApplyShapeChanges();
  void DeleteShape();
  // A row selected by the user: the shape's tool pressed, its values shown.
  void ShowShape(int row);

  int SelectedRow() const;
  // No row selected (unless the selection is being handled).
  void ClearSelection();
  // Selects a row from code; the selection's handling runs for it, also when the
  // row was selected already.
  void SelectRow(int row);
  // Selects a row without the selection's handling (the view's mouse).
  void SelectRowQuietly(int row);
  // The rows from the document's shapes, the selection kept where it can be.
  void Fill();
  // The selection is being handled, or code changes it: the panel's change
  // handlers stay quiet.
  bool Locked() const { return locked_; }

 private:
  void ShowPolygon(const CFigure& figure);
  void ShowFilePolygon(const CFigure& figure);
  void DisableButtons();

  ShapesPage& page_;
  PageContext& ctx_;
  bool locked_ = false;
};

}  // namespace quodrel
