#pragma once
// How the mouse buttons of the art view reach its tools before the view acts on
// them. With the ruler tool down a left press fixes a ruler end. Otherwise the
// image tool takes the press (resize, move or turn); a press that starts none of
// them clears the selection and is passed on as a right press, so the view pans.
// A right press ends a turn and releases the turn button, and pans; its release
// removes the first ruler under the mouse. A double click does nothing.

#include "ui/views/art_ruler_tool.h"
#include "ui/views/chart_widget.h"

namespace quodrel {

class ArtImageTool;
class ArtViewHost;
struct DrawingOptions;

class ArtViewMouse : public ChartMouseHandler {
 public:
  ArtViewMouse(DocumentEditor& editor, ArtImageTool& images, const DrawingOptions& options, ViewInteraction& state)
      : images_(images), rulers_(editor, state), options_(options), state_(state) {}

  void SetHost(ArtViewHost* host) { host_ = host; }

  ChartMessageOutcome ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) override;
  void AfterButtonMessage(ChartWidget& chart, const ChartButtonMessage& message,
                          const ChartMessageOutcome& outcome) override;
  ChartMoveOutcome MouseMove(ChartWidget& chart, int x, int y) override;

 private:
  void LeftPress(const ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome);
  void RefreshControls();

  ArtImageTool& images_;
  ArtRulerTool rulers_;
  const DrawingOptions& options_;
  ViewInteraction& state_;
  ArtViewHost* host_ = nullptr;
  bool pressedAsLeft_ = false;  // the last left press reached the view unchanged
};

}  // namespace quodrel
