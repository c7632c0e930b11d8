#pragma once
// A mouse tool of a drawing view. The view's tool set hands a left press to its
// tools in turn; the first that takes it gets the release that follows, and the
// mouse moves in between. Each tool (corner drag, ruler, pan, and later the shape,
// lamp, seam and art tools) is a class of its own.

#include <optional>

#include "platform/chart_messages.h"

namespace quodrel {

class ChartAxes;
class DocumentEditor;
struct BaseViewZoom;
struct DrawingOptions;
struct ViewInteraction;

// What the tools of one view work with.
struct ToolContext {
  DocumentEditor& Editor;
  const DrawingOptions& Options;
  ViewInteraction& State;
  int Kind;                      // the view: kBaseView, kShapesView, kLayoutView
  BaseViewZoom* Zoom = nullptr;  // the base view's own zoom (none on the other views)
};

class MouseTool {
 public:
  explicit MouseTool(ToolContext& ctx) : ctx_(ctx) {}
  virtual ~MouseTool() = default;
  MouseTool(const MouseTool&) = delete;
  MouseTool& operator=(const MouseTool&) = delete;

  // A left press; true when the tool takes it (it may rewrite the message).
  virtual bool Press(ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome) = 0;
  // The release of a press the tool took.
  virtual void Release(ChartAxes& axes, const ChartButtonMessage& message, ChartMessageOutcome& outcome) {}
  // A mouse move; none when the tool has nothing to do with it.
  virtual std::optional<ChartMoveOutcome> Move(const ChartAxes& axes, int x, int y) { return std::nullopt; }

 protected:
  ToolContext& ctx_;
};

}  // namespace quodrel
