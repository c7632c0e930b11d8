/*
 * Builds the ribbon tab of the base-drawing page from the object names in measure_page_controls.h,
 * and binds those names to the page's handlers. AddBaseDrawingTab makes only the tab and returns
 * its index. BuildBaseDrawingTab later fills that tab with three groups. MeasurePage::Commands
 * pairs each button or action name with a MeasurePage method, so the ribbon can find a handler by
 * the name it was built with.
 */
#include "ui/pages/measure_page_controls.h"

#include <QLineEdit>
#include <QSpinBox>

#include "ui/pages/measure_page.h"
#include "ui/pages/ribbon_tab_parts.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace measure_controls {

namespace {

// Short aliases for RibbonText and RibbonName, used for every caption and object name below.
constexpr auto T = RibbonText;
constexpr auto N = RibbonName;

}  // namespace

int AddBaseDrawingTab(RibbonWidget& r) { return r.AddTab(N(kTab), T("Базовый чертеж")); }

void BuildBaseDrawingTab(RibbonWidget& r, int tab) {
  QWidget* g = r.AddGroup(tab, N(kCornersGroup), T("Вершины"));
  r.AddButton(g, N(kApplyCornerCount), T("Применить"));
  QLineEdit* lastCorner = RibbonLineEdit("C", 60);
  lastCorner->setReadOnly(true);  // shows the corner the contour ends at; typed on the lines panel
  r.AddEditor(g, N(kLastCorner), T("Последний угол"), lastCorner);
  // Takes the same three arguments as the corner-count spin of the quick-build group.
  r.AddEditor(g, N(kCornerCount), T("Количество углов"), RibbonIntSpin(3, 32000, 3));
  r.AddButton(g, N(kManualDrawing), T("Ручное построение"));

  g = r.AddGroup(tab, N(kOperationsGroup), T("Операции"));
  r.AddButton(g, N(kStepBuild), T("Построить пошагово"));
  r.AddButton(g, N(kTurn), T("Повернуть"));
  // The mirror toggle is on no bar: project files set it and every build applies it.
  r.AddAction(N(kMirror), T("Отразить"), true);

  g = r.AddGroup(tab, N(kQuickBuildGroup), T("Быстрое построение"));
  r.AddEditor(g, N(kEllipseCornerCount), T("Количество углов"), RibbonIntSpin(3, 32000, 3));
  r.AddEditor(g, N(kEllipseRadius1), T("Радиус 1/Сторона 1"), RibbonLineEdit("0", 60));
  r.AddEditor(g, N(kEllipseRadius2), T("Радиус 2/Сторона 2"), RibbonLineEdit("0", 60));
  r.AddButton(g, N(kBuildEllipse), T("Построить Эллипс"));
  r.AddButton(g, N(kBuildHalfEllipse), T("Построить Полуэллипс"));
}

}  // namespace measure_controls

// Each entry pairs a ribbon object name with a handler on this page. kMirror is bound here too,
// although it sits on no bar, because it was added as an action. The lambdas capture this, so the
// returned list must not outlive the page.
std::vector<RibbonCommand> MeasurePage::Commands() {
  using namespace measure_controls;
  return {
      {kApplyCornerCount, [this] { ApplyCornerCount(); }},
      {kBuildEllipse, [this] { BuildEllipse(); }},
      {kBuildHalfEllipse, [this] { BuildHalfEllipse(); }},
      {kManualDrawing, [this] { EditManualDrawing(); }},
      {kStepBuild, [this] { BuildStepByStep(); }},
      {kMirror, [this] { ToggleMirror(); }},
      {kTurn, [this] { TurnDrawing(); }},
  };
}

}  // namespace quodrel
