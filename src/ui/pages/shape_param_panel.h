#pragma once
// The parameter panel of the shape tools ("Размеры"): four pages of editors with
// hidden tabs (the corner page, two corners, the hand-entered polygon, the polygon
// of another project file), the list of shapes and its three buttons. The panel
// only holds texts; it gives them as one record and takes a record back.

#include <QGroupBox>

#include "shapes/shape_panel.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace quodrel {

class ShapeParamPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit ShapeParamPanel(QWidget* parent = nullptr);

  // The editors' texts (the tool and the variant are left as they are).
  void ReadInto(ShapePanelValues& values) const;
  // Puts the texts into the editors.
  void Show(const ShapePanelValues& values);

  QStackedWidget* Pages() const { return pages_; }
  QListWidget* List() const { return list_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* EditButton() const { return edit_; }
  QPushButton* DeleteButton() const { return delete_; }
  QSpinBox* CountPoint() const { return count_; }
  // Puts the help picture of the tools beside the pages of editors.
  void PlacePicture(QWidget* picture);
  // An editor, label or combo of the panel by its component name; null if none.
  QWidget* Part(const char* name) const;
  QLabel* Label(const char* name) const;

 protected:
  // The key rules of the two-corner and polygon pages: numbers only where a
  // number goes, and Enter moving on to the next input.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void AddClicked();
  void EditClicked();
  void DeleteClicked();
  void RowSelected(int row);

 private:
  QStackedWidget* pages_ = nullptr;
  QHBoxLayout* pagesRow_ = nullptr;  // the pages and the help picture
  QListWidget* list_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
  QSpinBox* count_ = nullptr;
  QSpinBox* polyCount_ = nullptr;

  void InstallKeyRules();
  // Gives the focus to the first enabled target, its text selected.
  bool MoveTo(std::initializer_list<const char*> targets);
};

}  // namespace quodrel
