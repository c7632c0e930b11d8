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

  std::vector<RibbonCommand> Commands();

  void dxBBZoomInClick();
  void dxBBZoomOutClick();
  void dxBBZoomAllClick();
  void dxBRulerClick();
  void BBRulerVisibleClick();
  void BBRulerClearClick();

 private:
  void FollowSwitches();
  void RepaintShownPage();

  TfmMain& window_;
};

}  // namespace quodrel
