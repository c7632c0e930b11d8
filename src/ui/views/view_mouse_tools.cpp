/*
 * Routes a view's button messages and mouse moves to its tools, all sharing one ToolContext. Off
 * the shapes view, a left press goes to ruler, region, corner drag and pan in turn, and the
 * release goes to the tool whose state shows it is busy. Setting a shapes host switches both entry
 * points to the shapes path, where lamps and cut-outs come before panning. AfterButtonMessage must
 * follow each button message so a finished pan keeps its range.
 */
#include "ui/views/view_mouse_tools.h"

#include "drawing/drawing_options.h"
#include "drawing/view_interaction.h"
#include "drawing/view_rulers.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"

namespace quodrel {

// context_ is declared first, so it is built before the tools that keep a reference to it.
// pressOrder_ comes last, after all four tools exist.
ViewMouseTools::ViewMouseTools(DocumentEditor& editor, const DrawingOptions& options, ViewInteraction& state, int kind,
                               BaseViewZoom* zoom)
    : context_{editor, options, state, kind, zoom},
      ruler_(context_),
      region_(context_),
      cornerDrag_(context_),
      pan_(context_),
      lamps_(context_),
      pressOrder_{&ruler_, &region_, &cornerDrag_, &pan_} {}

ViewMouseTools::~ViewMouseTools() = default;

void ViewMouseTools::SetShapesHost(ShapesToolHost* host) {
  // A null host removes the cut-out tool, and with it the shapes path of ButtonMessage and
  // MouseMove.
  cutOuts_ = host ? std::make_unique<CutOutTool>(context_, *host) : nullptr;
}

ChartMessageOutcome ViewMouseTools::ShapesButtonMessage(ChartAxes& axes, ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  ViewInteraction& state = context_.State;
  // Lamps gone from the document are dropped from the selection before any tool looks at them.
  state.ForgetLampsNotIn(context_.Editor.Document().LampGroups.get());
  switch (message.Code) {
    case ChartMessage::LeftDown: {
      state.MouseDownX = message.X;
      state.MouseDownY = message.Y;
      // With the ruler button down, the ruler takes the press whatever it finds; lamps and
      // cut-outs are not tried.
      if (context_.Options.RulerTool) {
        ruler_.Press(axes, message, outcome);
        break;
      }
      // Both are asked, so one press can grab a lamp and select a cut-out. Only when neither takes
      // it does the press become a pan.
      const bool lamp = lamps_.Grab(axes, message, outcome) != nullptr;
      const bool cutOut = cutOuts_->LeftPress(axes, message);
      if (!lamp && !cutOut) {
        state.RulerStart.reset();
        message.Code = ChartMessage::RightDown;  // the view pans
      }
      break;
    }
    case ChartMessage::LeftUp:
      // The cut-out is let go on every left release. A lamp's release ends the handling here;
      // otherwise the lamp selection is cleared.
      cutOuts_->LeftRelease();
      if (lamps_.Release(outcome)) break;
      state.SelectedLamp = nullptr;
      if (context_.Options.RulerTool)
        ruler_.Release(axes, message, outcome);
      else
        pan_.Release(axes, message, outcome);
      break;
    case ChartMessage::RightDown: {
      state.MouseDownX = message.X;
      state.MouseDownY = message.Y;
      const bool hadLamps = !context_.Editor.Document().LampGroups->IsEmpty();
      if (lamps_.Grab(axes, message, outcome))
        outcome.PassOn = false;  // the right drag moves the lamp
      else if (hadLamps)
        state.SelectedLamp = nullptr;
      if (cutOuts_->RightPress(axes, message)) outcome.PassOn = false;
      outcome.Repaint = true;
      outcome.Cursor = ChartCursor::SizeAll;
      break;
    }
    case ChartMessage::RightUp:
      state.MouseX = message.X;
      state.MouseY = message.Y;
      if (lamps_.Release(outcome)) outcome.PassOn = false;
      // The ruler under the mouse is deleted whether or not a lamp or cut-out was released.
      if (ruler_.DeleteRulerAt(axes, message.X, message.Y)) outcome.Repaint = true;
      cutOuts_->RightRelease();
      outcome.Cursor = ChartCursor::Default;
      break;
    case ChartMessage::LeftDoubleClick: outcome.PassOn = false; break;
  }
  return outcome;
}

ChartMessageOutcome ViewMouseTools::ButtonMessage(ChartAxes& axes, ChartButtonMessage& message) {
  if (cutOuts_) return ShapesButtonMessage(axes, message);
  ChartMessageOutcome outcome;
  ViewInteraction& state = context_.State;
  switch (message.Code) {
    case ChartMessage::LeftDown:
      state.MouseDownX = message.X;
      state.MouseDownY = message.Y;
      // The first tool whose Press returns true takes the press. It may rewrite message.Code, as
      // the pan does to RightDown.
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
    case ChartMessage::RightDown: pan_.RightPress(message, outcome); break;
    case ChartMessage::RightUp:
      outcome.Cursor = ChartCursor::Default;
      state.MouseX = message.X;
      state.MouseY = message.Y;
      // While a user sheet is drawn, the right button takes out its points and no ruler.
      if (region_.Active() ? region_.RemovePointAt(axes, message.X, message.Y)
                           : ruler_.DeleteRulerAt(axes, message.X, message.Y))
        outcome.Repaint = true;
      else
        pan_.PanEnded();
      break;
    case ChartMessage::LeftDoubleClick: outcome.PassOn = false; break;
  }
  return outcome;
}

void ViewMouseTools::AfterButtonMessage(const ChartAxes& axes) { pan_.KeepRange(axes); }

ChartMoveOutcome ViewMouseTools::MouseMove(const ChartAxes& axes, int x, int y) {
  if (cutOuts_) {
    // Shapes order: a grabbed lamp, then the ruler, then the cut-out; the first with an outcome
    // wins.
    if (const std::optional<ChartMoveOutcome> moved = lamps_.Move(axes, x, y)) return *moved;
    if (const std::optional<ChartMoveOutcome> moved = ruler_.Move(axes, x, y)) return *moved;
    if (const std::optional<ChartMoveOutcome> moved = cutOuts_->Move(axes, x, y)) return *moved;
    return ChartMoveOutcome::Nothing;
  }
  // Elsewhere the region's drag goes first, then the corner drag, then the ruler. The pan has no
  // Move.
  for (MouseTool* tool :
       {static_cast<MouseTool*>(&region_), static_cast<MouseTool*>(&cornerDrag_), static_cast<MouseTool*>(&ruler_)})
    if (const std::optional<ChartMoveOutcome> moved = tool->Move(axes, x, y)) return *moved;
  return ChartMoveOutcome::Nothing;
}

}  // namespace quodrel
