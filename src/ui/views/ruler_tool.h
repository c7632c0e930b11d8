#pragma once
// The ruler of a drawing view. With the ruler button down, a press that snaps to a
// point fixes one end of a ruler (the mouse cursor is put onto the point); the
// release after the second end stores the ruler in the view's list, and a press on
// empty space cancels it, while the rubber band follows the mouse. A right click
// deletes the ruler under the mouse on its release, whatever the button. On the
// shapes view a ruler started on a lamp and ended on a wall binds the lamp to it.

#include "ui/views/mouse_tool.h"

namespace quodrel {

class RulerTool : public MouseTool {
 public:
  using MouseTool::MouseTool;
  bool Press(ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome) override;
  void Release(ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome) override;
  std::optional<ChartMoveOutcome> Move(const ChartAxes& axes, int x, int y) override;
  // A right release at the pixel: deletes the ruler there; false when there is none.
  bool DeleteRulerAt(const ChartAxes& axes, int x, int y);

 private:
  // The shapes view: a press on no point while the first end is a lamp binds that
  // lamp to the wall under the press, and the ruler is dropped.
  void BindRulerLamp(const ChartAxes& axes, const ChartButtonMessage& message);
};

}  // namespace quodrel
