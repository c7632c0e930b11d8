#include "ui/views/view_mouse_tools.h"

#include "drawing/drawing_options.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"

namespace quodrel {

ViewMouseTools::ViewMouseTools(DocumentEditor& editor, const DrawingOptions& options, ViewInteraction& state,
                               int kind, BaseViewZoom* zoom)
    : context_{editor, options, state, kind, zoom},
      ruler_(context_),
      region_(context_),
      cornerDrag_(context_),
      pan_(context_),
      pressOrder_{&ruler_, &region_, &cornerDrag_, &pan_} {}

ChartMessageOutcome ViewMouseTools::ButtonMessage(ChartAxes& axes, ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  ViewInteraction& state = context_.State;
  switch (message.Code) {
    case ChartMessage::LeftDown:
      state.MouseDownX = message.X;
      state.MouseDownY = message.Y;
      for (MouseTool* tool : pressOrder_)
        if (tool->Press(axes, message, outcome)) break;
      break;
    case ChartMessage::LeftUp:
      // A corner being dragged is dropped; any other release ends a ruler's end or a pan.
      if (Kind() == kBaseView) outcome.Cursor = ChartCursor::Default;
      if (region_.Dragging())
        region_.Release(axes, message, outcome);
      else if (state.PointDragging)
        cornerDrag_.Release(axes, message, outcome);
      else if (context_.Options.RulerTool)
        ruler_.Release(axes, message, outcome);
      else
        pan_.Release(axes, message, outcome);
      break;
    case ChartMessage::RightDown:
      pan_.RightPress(message, outcome);
      break;
    case ChartMessage::RightUp:
      outcome.Cursor = ChartCursor::Default;
      state.MouseX = message.X;
      state.MouseY = message.Y;
      if (region_.RemovePointAt(axes, message.X, message.Y) || ruler_.DeleteRulerAt(axes, message.X, message.Y))
        outcome.Repaint = true;
      else
        pan_.PanEnded();
      break;
    case ChartMessage::LeftDoubleClick:
      outcome.PassOn = false;
      break;
  }
  return outcome;
}

void ViewMouseTools::AfterButtonMessage(const ChartAxes& axes) { pan_.KeepRange(axes); }

ChartMoveOutcome ViewMouseTools::MouseMove(const ChartAxes& axes, int x, int y) {
  for (MouseTool* tool : {static_cast<MouseTool*>(&region_), static_cast<MouseTool*>(&cornerDrag_),
                          static_cast<MouseTool*>(&ruler_)})
    if (const std::optional<ChartMoveOutcome> moved = tool->Move(axes, x, y)) return *moved;
  return ChartMoveOutcome::Nothing;
}

}  // namespace quodrel
