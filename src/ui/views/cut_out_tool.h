#pragma once
// The manual cut-outs of the shapes view. A left press inside a cut-out selects it
// (or grabs its anchor, within 4 pixels, unless the lock mode is down); dragging
// then moves the anchor alone, or moves or turns the cut-out about its anchor as
// the mode buttons say. A right press inside a cut-out selects it and drags it in
// the move mode whatever the buttons say; its release puts the mode back.

#include "ui/views/mouse_tool.h"

namespace quodrel {

class ShapesToolHost;

class CutOutTool {
 public:
  CutOutTool(ToolContext& ctx, ShapesToolHost& host) : ctx_(ctx), host_(host) {}
  // A left press; true when a cut-out or its anchor was grabbed.
  bool LeftPress(const ChartAxes& axes, const ChartButtonMessage& message);
  // A right press; true when a cut-out was grabbed (the view then does not pan).
  bool RightPress(const ChartAxes& axes, const ChartButtonMessage& message);
  std::optional<ChartMoveOutcome> Move(const ChartAxes& axes, int x, int y);
  void LeftRelease();
  void RightRelease();
  // A cut-out (or its anchor) is held: the moves drag it.
  bool Grabbed() const { return grabbed_; }
  // The cut-out is let go without a release: a row of the shape list was selected,
  // or the document was replaced (New, Open).
  void LetGo();

 private:
  // Selects the cut-out under the model point of the press; true when there is one.
  bool SelectAt(const ChartAxes& axes, const ChartButtonMessage& message);

  ToolContext& ctx_;
  ShapesToolHost& host_;
  bool grabbed_ = false;
  bool rightDrag_ = false;  // the right press grabbed a cut-out
};

}  // namespace quodrel
