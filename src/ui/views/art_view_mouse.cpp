/*
 * Routes the chart's button and move messages to the ruler tool while the ruler option is on, and
 * otherwise to the image tool. It keeps the host's buttons and controls in step. A left press that
 * starts no drag is rewritten as a right press, so the chart pans. pressedAsLeft_ remembers
 * whether the press stayed a left press, so the controls are refreshed once after its release.
 */
#include "ui/views/art_view_mouse.h"

#include <QGuiApplication>

#include "drawing/drawing_options.h"
#include "drawing/view_interaction.h"
#include "ui/views/art_image_tool.h"
#include "ui/views/art_view.h"

namespace quodrel {

void ArtViewMouse::RefreshControls() {
  if (host_) host_->RefreshArtControls();
}

void ArtViewMouse::LeftPress(const ChartAxes& axes, ChartButtonMessage& message, ChartMessageOutcome& outcome) {
  state_.MouseDownX = message.X;
  state_.MouseDownY = message.Y;
  pressedAsLeft_ = true;
  if (options_.RulerTool) {
    outcome.MoveCursorTo = rulers_.Press(axes, message.X, message.Y, images_);
    outcome.Invalidate = true;
    return;
  }
  // Outside the ruler tool, a half-drawn ruler is dropped, so the band stops following and moves
  // reach the image tool.
  state_.RulerStart.reset();
  const bool started = images_.Press(axes, message.X, message.Y, host_ && host_->RotateDown());
  RefreshControls();
  outcome.Repaint = true;
  if (started) return;
  // Nothing to drag: the view pans.
  message.Code = ChartMessage::RightDown;
  outcome.Cursor = ChartCursor::SizeAll;
  pressedAsLeft_ = false;
}

ChartMessageOutcome ArtViewMouse::ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  switch (message.Code) {
    case ChartMessage::LeftDown: LeftPress(chart.Axes(), message, outcome); break;
    case ChartMessage::LeftUp:
      images_.Release();
      if (options_.RulerTool && rulers_.Release()) outcome.Repaint = true;
      outcome.Cursor = ChartCursor::Default;
      break;
    case ChartMessage::LeftDoubleClick: outcome.PassOn = false; break;
    case ChartMessage::RightDown:
      // A right press always releases the host's turn button, whether or not a turn was under way.
      images_.RightPress();
      if (host_) host_->ReleaseRotate();
      outcome.Cursor = ChartCursor::SizeAll;
      break;
    case ChartMessage::RightUp:
      outcome.Cursor = ChartCursor::Default;
      // A right release removes a ruler whether or not the ruler tool is on.
      if (rulers_.RemoveAt(chart.Axes(), message.X, message.Y)) {
        RefreshControls();
        outcome.Repaint = true;
      }
      break;
  }
  return outcome;
}

void ArtViewMouse::AfterButtonMessage(ChartWidget& chart, const ChartButtonMessage& message,
                                      const ChartMessageOutcome&) {
  if (message.Code != ChartMessage::LeftUp || !pressedAsLeft_) return;
  // The click that follows a left press and release the view received as such.
  pressedAsLeft_ = false;
  RefreshControls();
  if (images_.SelectedInDocument()) chart.repaint();
}

ChartMoveOutcome ArtViewMouse::MouseMove(ChartWidget& chart, int x, int y) {
  // While a ruler is being drawn, the band takes the move and no image is dragged.
  if (const std::optional<ChartMoveOutcome> band = rulers_.Move(x, y, options_.RulerTool)) return *band;
  const bool buttonWasDown = host_ && host_->ProportionsDown();
  bool button = buttonWasDown;
  const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
  const ChartMoveOutcome outcome = images_.Move(chart.Axes(), x, y, button, shift);
  // A side handle may clear the button in Move, and the host releases it only then. host_ is
  // non-null here because buttonWasDown requires it.
  if (buttonWasDown && !button) host_->ReleaseProportions();
  if (outcome != ChartMoveOutcome::Nothing && host_) host_->ShowDraggedImage(images_.Resizing());
  return outcome;
}

}  // namespace quodrel
