#pragma once
// The lamps of the shapes view: a left or right press on a lamp grabs it (it is
// selected at once and the mouse cursor is put onto it), the lamp follows the mouse
// with its wall distances, and stays selected after the release.

#include "ui/views/mouse_tool.h"

namespace quodrel {

class CLamp;

class LampTool {
 public:
  explicit LampTool(ToolContext& ctx) : ctx_(ctx) {}
  // A press at the message's pixel: the lamp under it, or none. Without lamps the
  // grabbed and the selected lamp are cleared.
  CLamp* Grab(const ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome);
  std::optional<ChartMoveOutcome> Move(const ChartAxes& axes, int x, int y);
  // A release: the grabbed lamp stays selected; false when none was grabbed.
  bool Release(ChartMessageOutcome& outcome);

 private:
  ToolContext& ctx_;
};

}  // namespace quodrel
