// The operations on a built ceiling: the step-by-step building (step_build.h), the
// mirror, which only the views follow, and the turn by 90 degrees (contour_turn.h).

#include <QAction>
#include <QTabWidget>

#include "ui/widgets/ribbon_widget.h"
#include "ui/views/base_drawing_view.h"
#include "measure/contour_turn.h"
#include "ui/shell/main_window.h"
#include "ui/pages/measure_lines_panel.h"
#include "measure/step_build.h"

namespace quodrel {

void TfmMain::dxBBShagsClick() {
  MeasureContext ctx = MeasureCtx();
  if (StepByStepBuild(ctx) == StepBuildOutcome::Finished) {
    switch (linesPanel_->PCLines->currentIndex()) {
      case MeasureLinesPanel::kTablePage: FillLinesGrid(); break;
      case MeasureLinesPanel::kTreePage: UpdateLinesTree(true); break;
      default: FillAngleGrid(); break;
    }
  }
  chart1_->update();
  ShowMeasureView();
}

void TfmMain::ShowMirrorState() {
  chart1_->Axes().Bottom.SetInverted(doc_.Inverted);
  chart1_->update();
}

void TfmMain::dxBBInvertClick() {
  ShowMirrorState();
  MarkModified();
}

void TfmMain::dxBBRotateClick() {
  MeasureContext ctx = MeasureCtx();
  TurnContour(ctx);
  chart1_->update();
  ShowMeasureView();
}

}  // namespace quodrel
