#include "ui/shell/main_ribbon.h"

#include "ui/pages/art_page_controls.h"
#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/measure_page_controls.h"
#include "ui/pages/order_page_controls.h"
#include "ui/pages/print_page_controls.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/shell/shell_controls.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

void BuildMainRibbon(RibbonWidget& ribbon) {
  order_controls::BuildOrderTab(ribbon);
  measure_controls::BuildBaseDrawingTab(ribbon);
  shapes_controls::BuildShapesTab(ribbon);
  BuildCuttingTab(ribbon);
  BuildArtTab(ribbon);
  BuildPrintTab(ribbon);
  BuildShellMenus(ribbon);
  BuildRulerCommands(ribbon);

  // As the window is designed: these appear at its first show.
  for (const char* name : kFirstShowCommands) ribbon.SetItemVisible(QString::fromLatin1(name), false);
  ribbon.SetTabVisible(kArtTabIndex, false);
}

}  // namespace quodrel
