#pragma once
// The base-drawing page (ribbon tab "Базовый чертеж"): the lines panel and the base
// view, the corner-count command, the quick builds (ellipse and circle, the manual
// drawing editor), the step-by-step building, mirror and turn, and the holders of
// the base drawing's ribbon. Each command is one command of the document's editor;
// the page asks the questions the measurement work names and shows what it reports.

#include "ui/pages/page_controller.h"

namespace quodrel {

class BaseDrawingView;
class LinesPanelController;
class MeasureLinesPanel;

class MeasurePage : public PageController {
  Q_OBJECT
 public:
  MeasurePage(PageContext& context, int index, QWidget* page);

  BaseDrawingView* Chart1() const { return chart1_; }
  MeasureLinesPanel* LinesPanel() const;
  LinesPanelController& Lines() const { return *lines_; }

  std::vector<RibbonCommand> Commands() override;
  void Refresh(DocumentChanges changes) override;
  void ZoomIn() override;
  void ZoomOut() override;
  void ZoomAll() override;
  void RepaintViews() override;
  void FitViews() override { FitChart1(); }

  void ApplyCornerCount();   // "Применить": a new measurement with the count's corners
  void BuildEllipse();       // "Построить Эллипс"
  void BuildHalfEllipse();   // "Построить Полуэллипс"
  void EditManualDrawing();  // "Ручное построение": the manual drawing editor
  void BuildStepByStep();    // "Построить пошагово"
  void ToggleMirror();       // "Отразить"
  void TurnDrawing();        // "Повернуть"
  void FitChart1();
  // The last corner's name as it stands while it is typed (the count follows), and
  // the name committed when its edit is left.
  void TypeLastCorner(const QString& text);
  void CommitLastCorner(const QString& text);

 signals:
  // A corner count started a new measurement: the shape tools go back to rest.
  void NewMeasurementStarted();

 private:
  void ConnectHolders();
  void ShowHolders();

  MeasureLinesPanel* panel_ = nullptr;
  LinesPanelController* lines_ = nullptr;
  BaseDrawingView* chart1_ = nullptr;
};

}  // namespace quodrel
