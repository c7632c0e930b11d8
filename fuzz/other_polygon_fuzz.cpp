// libFuzzer target: another project file taken as the ceiling of "Минус потолок"
// and of "Из файла..." (either form), then each shape added to a built rectangle
// with its panel's corners and offsets, and the cutting layout made. Every input
// must end, quickly, as a shape, a refusal or a message.

#include "files/other_ceiling_tool.h"
#include "files/other_project_polygon.h"
#include "fuzz_support.h"
#include "model/layout_commands.h"
#include "model/shape_commands.h"
#include "platform/scripted_prompter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quodrel;
  fuzz::KeepPicturesSmall();
  const QString path = fuzz::PutScratchFile(QStringLiteral("other.qdr"), fuzz::Bytes(data, size));
  for (ShapeTool tool : {ShapeTool::RazPotolok, ShapeTool::PolygonFile}) {
    fuzz::FuzzEditor f;
    fuzz::BuildRectangle(f.Editor);
    ShapePanelValues panel;
    panel.Tool = tool;
    panel.NameP1 = QStringLiteral("A");
    panel.NameP2 = QStringLiteral("B");
    panel.Raznost1 = panel.Raznost2 = panel.Raznost3 = QStringLiteral("10");
    ScriptedPrompter prompter;
    prompter.QueueFile(path);
    prompter.QueueButton(PromptButton::Yes);  // its levels and moved walls are applied
    if (!TakeOtherCeiling(f.Editor, prompter, panel, kMinusCeilingFilter).Taken) return 0;
    AddFigure(f.Editor, panel);
    MakeLayout(f.Editor, 3);
  }
  return 0;
}
