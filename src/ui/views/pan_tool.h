#pragma once
// Panning a drawing view: a left press on empty space is passed on as a right
// press, which makes the view pan, as a right press does; at the end of a pan the
// base view keeps its new range, so that later fits keep the user's view.

#include "ui/views/mouse_tool.h"

namespace quodrel {

class PanTool : public MouseTool {
 public:
  using MouseTool::MouseTool;
  bool Press(ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome) override;
  void Release(ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome) override;
  // A right press: the view pans.
  void RightPress(const ChartButtonMessage& message, ChartMessageOutcome& outcome);
  // After the view acted on a message: a pan that ended keeps the base view's range.
  void KeepRange(const ChartAxes& axes);
  void PanEnded() { ended_ = true; }

 private:
  bool ended_ = false;
};

}  // namespace quodrel
