#pragma once
// The choice of the drawing the SVG export writes.

#include <QDialog>
#include <array>
#include <functional>

class QRadioButton;

namespace quodrel {

// The drawings, by item index of the choice.
enum class ExportDrawing : int { Base = 0, WithShapes = 1, CuttingWithoutSeams = 2, CuttingWithSeams = 3 };

class TfmExport : public QDialog {
  Q_OBJECT
 public:
  explicit TfmExport(QWidget* owner = nullptr);

  // Takes the window's texts (its keys looked up by textOf).
  void ApplyLanguage(const std::function<QString(const QString& key)>& textOf);

  // The item index of RGTypePolygon (0..3).
  int ItemIndex() const;
  void SetItemIndex(int index);

  void ConfirmExport();  // "Экспорт": OK
  void CancelExport();   // "Отмена": Cancel

 private:
  std::array<QRadioButton*, 4> items_{};
};

}  // namespace quodrel
