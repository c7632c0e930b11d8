#pragma once
// The mouse tools of a drawing view and how the view's button messages reach them:
// every button message comes here before the view acts on it, every mouse move too.
//
// A left press goes to the tools in turn (the ruler while its button is down, the
// sheet polygon being drawn on the cutting view, the corner drag on the base view,
// then the pan) until one takes it. The release drops
// a dragged corner, or ends a ruler's end or a pan; the moves go to the corner drag
// and the ruler. A right press pans; its release deletes the ruler under the mouse,
// if any. A double click does nothing.
//
// The shapes view adds its lamps and manual cut-outs (given the page that selects
// them): a press on a lamp or in a cut-out grabs it instead of panning, and a right
// drag moves a lamp or a cut-out.

#include <memory>
#include <vector>

#include "ui/views/corner_drag_tool.h"
#include "ui/views/cut_out_tool.h"
#include "ui/views/lamp_tool.h"
#include "ui/views/pan_tool.h"
#include "ui/views/ruler_tool.h"
#include "ui/views/user_region_tool.h"

namespace quodrel {

class ViewMouseTools {
 public:
  ViewMouseTools(DocumentEditor& editor, const DrawingOptions& options, ViewInteraction& state, int kind,
                 BaseViewZoom* zoom = nullptr);
  ~ViewMouseTools();
  // The shapes page that selects the cut-outs of the shapes view.
  void SetShapesHost(ShapesToolHost* host);

  ChartMessageOutcome ButtonMessage(ChartAxes& axes, ChartButtonMessage& message);
  // After the view acted on the message: the range a pan ended on is kept.
  void AfterButtonMessage(const ChartAxes& axes);
  ChartMoveOutcome MouseMove(const ChartAxes& axes, int x, int y);

  int Kind() const { return context_.Kind; }
  // A manual cut-out of the shapes view is held by the mouse; letting it go.
  bool CutOutGrabbed() const { return cutOuts_ && cutOuts_->Grabbed(); }
  void LetGoCutOut() {
    if (cutOuts_) cutOuts_->LetGo();
  }

 private:
  // The shapes view's own handling of the buttons, with a page to ask.
  ChartMessageOutcome ShapesButtonMessage(ChartAxes& axes, ChartButtonMessage& message);

  ToolContext context_;
  RulerTool ruler_;
  UserRegionTool region_;
  CornerDragTool cornerDrag_;
  PanTool pan_;
  LampTool lamps_;
  std::unique_ptr<CutOutTool> cutOuts_;
  std::vector<MouseTool*> pressOrder_;
};

}  // namespace quodrel
