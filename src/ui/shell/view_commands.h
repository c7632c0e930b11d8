#pragma once
// The commands every drawing view shares: zoom in, zoom out and the whole drawing
// (on the page shown), the ruler tool, showing and clearing the rulers, the label
// switches and the grid. The switches live in the window's drawing options and
// every change repaints the page shown.

#include <QObject>
#include <vector>

#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

class TfmMain;

class ViewCommands : public QObject {
  Q_OBJECT
 public:
  explicit ViewCommands(TfmMain& window);

  // The commands bound to the zoom and ruler buttons (shell_controls.cpp).
  std::vector<RibbonCommand> Commands();

  // Zoom on the page shown.
  void ZoomIn();
  void ZoomOut();
  void ZoomAll();
  // "Линейка": the rulers are shown, and the view of the page shown gets its ruler list.
  void ChooseRulerTool();
  // "Показывать линейки": the ruler tool follows the switch.
  void ToggleRulers();
  // "Удалить линейки": the rulers of the page shown go.
  void ClearRulers();

 private:
  void FollowSwitches();
  void RepaintShownPage();

  TfmMain& window_;
};

}  // namespace quodrel
