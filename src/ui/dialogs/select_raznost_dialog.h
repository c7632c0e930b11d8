#pragma once
// "Выбор варианта потолка": the modal choice of one of the ceilings left by
// subtracting another ceiling. The list of variants on the left, the selected one
// previewed on the right at equal scale on both axes. The window closes only by
// "Выбрать", so its result is always OK with the variant selected then.

#include <QDialog>
#include <functional>

#include "ui/views/chart_widget.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace quodrel {

class CFloatPointArray;
class CFloatPointArrayArray;

class TfmSelectRaznostPotolok : public QDialog {
  Q_OBJECT
 public:
  explicit TfmSelectRaznostPotolok(QWidget* owner = nullptr);
  ~TfmSelectRaznostPotolok() override;

  // The window's own texts (its keys looked up by textOf); the captions and the item
  // names take them when the window is shown.
  void SetTexts(std::function<QString(const QString& key)> textOf) { textOf_ = std::move(textOf); }

  // The candidate polygons; the window does not own them.
  const CFloatPointArrayArray* Variants = nullptr;
  const CFloatPointArray* CurrentVariant = nullptr;
  bool Chosen = false;

  QListWidget* cxLBPolygon() const { return list_; }
  ChartWidget* Chart2() const { return chart_; }

  // The list's selected item (-1 for none).
  int ItemIndex() const;

  // --- handlers
  void FormShow();
  void ShowChosenPiece();
  void SelectPiece();
  void ApplyCaptions();
  void ApplyEqualScale();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Chart2AfterDraw(QPainter& painter, const ChartAxes& axes) const;

  std::function<QString(const QString& key)> textOf_;
  QGroupBox* group_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* select_ = nullptr;
  ChartWidget* chart_ = nullptr;
};

// Shows the chooser for the polygons (at least two) with the items "Потолок 1",
// "Потолок 2", ... and returns the index of the one chosen.
int ChooseCeilingVariant(const CFloatPointArrayArray& polygons, const std::function<QString(const QString&)>& textOf,
                         QWidget* owner);

}  // namespace quodrel
