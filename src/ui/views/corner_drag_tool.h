#pragma once
// The corner drag of the base view: a left press within 3 pixels of a corner grabs
// it; the corner follows the mouse; the release records the move for undo, rebuilds
// the result contour and marks the document modified (one command, after which the
// view refits); what the command tells goes with the release's outcome.

#include "ui/views/mouse_tool.h"

namespace quodrel {

class CornerDragTool : public MouseTool {
 public:
  using MouseTool::MouseTool;
  bool Press(ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome) override;
  void Release(ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome) override;
  std::optional<ChartMoveOutcome> Move(const ChartAxes& axes, int x, int y) override;
};

}  // namespace quodrel
