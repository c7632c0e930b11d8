#pragma once
// The manual drawing editor "Ручное создание чертежа": a picture of the room under
// a drawing view, corners clicked over it, the real length of the longest side, and
// "Применить построение", which turns the drawing into measured lines. The window
// mirrors a ManualEditorModel and hands it every click and key.

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

#include "ui/views/chart_widget.h"
#include "drawing/manual_editor_model.h"
#include "ui/views/manual_editor_mouse.h"

class QComboBox;
class QLineEdit;

namespace quodrel {

class Prompter;
class RibbonWidget;
struct LanguageTables;

class TfmUserEditPoint : public QDialog, private ChartMouseHandler {
  Q_OBJECT
 public:
  TfmUserEditPoint(Prompter& prompter, const LanguageTables& texts, QWidget* owner = nullptr);
  ~TfmUserEditPoint() override;

  // Takes the window's texts (its keys looked up by textOf).
  void ApplyLanguage(const std::function<QString(const QString& key)>& textOf);

  ManualEditorModel& Model() { return model_; }
  ChartWidget* Chart1() const { return chart_; }
  RibbonWidget* Ribbon() const { return ribbon_; }
  const QImage& Picture() const { return picture_; }
  // The editor's lines after OK (handed over).
  std::unique_ptr<CLineArray> TakeResultLines() { return std::move(model_.ResultLines); }

  // The opener with a built contour: its corners, an empty length, the names and,
  // with measured lines, the longest side.
  void TakeContour(const CPointArray& points, bool selectLongestSide);
  void SetHasBaseContour(bool has) { model_.HasBaseContour = has; }
  // The resolution that turns picture pixels into centimetres (the screen's).
  void SetPixelsPerInch(double ppi) { pixelsPerInch_ = ppi; }

  // --- handlers
  // "Загрузить изображение": the picture the corners are drawn over.
  void LoadImage();
  // "Применить построение": the drawing becomes measured lines and the editor closes.
  void ApplyDrawing();
  void CancelDrawing();
  // The mouse adds, deletes or moves corners (each toggles its mode).
  void ChooseAddMode();
  void ChooseDeleteMode();
  void ChooseMoveMode();
  // "Очистить": every corner goes.
  void ClearDrawing();
  void ZoomIn();
  void ZoomOut();
  void ZoomAll();
  void FitView();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildRibbon();
  void FormShow();
  void ToggleMode(ManualEditMode mode);
  // The widgets take the model's names, side, length and modes.
  void ShowModel();
  bool ZoomKey(const QKeyEvent* event);
  void Chart1AfterDraw(QPainter& painter, const ChartAxes& axes) const;

  ChartMessageOutcome ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) override;
  void AfterButtonMessage(ChartWidget& chart, const ChartButtonMessage& message,
                          const ChartMessageOutcome& outcome) override;
  ChartMoveOutcome MouseMove(ChartWidget& chart, int x, int y) override;

  Prompter& prompter_;
  const LanguageTables& texts_;
  ManualEditorModel model_;
  ManualEditorMouse mouse_{model_};
  QImage picture_;
  double pixelsPerInch_ = 96;
  bool shown_ = false;

  RibbonWidget* ribbon_ = nullptr;
  ChartWidget* chart_ = nullptr;
  QLineEdit* dxBCNameLine_ = nullptr;
  QLineEdit* dxBELineLen_ = nullptr;
  QComboBox* dxBENamePointAfterInsert_ = nullptr;
};

}  // namespace quodrel
