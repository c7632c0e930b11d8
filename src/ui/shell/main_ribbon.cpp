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
  // The first window shows the order tab; the groups of the others are built once
  // it has been painted, or when one of their items is first asked for.
  const int measure = measure_controls::AddBaseDrawingTab(ribbon);
  const int shapes = shapes_controls::AddShapesTab(ribbon);
  const int cutting = AddCuttingTab(ribbon);
  const int art = AddArtTab(ribbon);
  const int print = AddPrintTab(ribbon);
  ribbon.BuildLater({measure, shapes, cutting, art, print}, [=](RibbonWidget& r) {
    measure_controls::BuildBaseDrawingTab(r, measure);
    shapes_controls::BuildShapesTab(r, shapes);
    BuildCuttingTab(r, cutting);
    BuildArtTab(r, art);
    BuildPrintTab(r, print);
  });
  BuildShellMenus(ribbon);
  BuildRulerCommands(ribbon);

  // As the window is designed: these appear at its first show.
  for (const char* name : kFirstShowCommands) ribbon.SetItemVisible(QString::fromLatin1(name), false);
  ribbon.SetTabVisible(kArtTabIndex, false);
}

}  // namespace quodrel
