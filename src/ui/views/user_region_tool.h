#pragma once
// Drawing a user film sheet on the cutting view: while a sheet's polygon is being
// drawn, a left press on one of its points drags it, elsewhere it adds a point
// (snapped to a ceiling corner, an inner corner or a point of the pieces of the
// sheets drawn before within 3 pixels, else where it was pressed); the right
// release takes out the point within 3 pixels, and nothing else (no ruler). The
// ruler tool goes first while its button is down.

#include "ui/views/mouse_tool.h"

namespace quodrel {

class UserRegionTool : public MouseTool {
 public:
  using MouseTool::MouseTool;
  bool Press(ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome) override;
  void Release(ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome) override;
  std::optional<ChartMoveOutcome> Move(const ChartAxes& axes, int x, int y) override;
  // A right release: true when it took out a point of the polygon.
  bool RemovePointAt(const ChartAxes& axes, int x, int y);
  bool Dragging() const { return dragged_ >= 0; }
  // A sheet's polygon is being drawn on this view.
  bool Active() const;

 private:
  int dragged_ = -1;  // the index of the point being dragged
};

}  // namespace quodrel
