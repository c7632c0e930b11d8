#pragma once
// The mouse on the manual drawing editor's view. A left press on a corner (within
// 3 pixels) starts dragging it, except in delete mode; on empty space it pans the
// view (passed on as a right press) unless add mode is on. A left release ends a
// drag (the corner's name goes to the combo) or, inside the plotting rectangle,
// adds or deletes a corner by the mode. A double click is swallowed; the right
// button pans with the four-way cursor.

#include <QPoint>

#include "platform/chart_messages.h"

namespace quodrel {

class ChartAxes;
class ManualEditorModel;

class ManualEditorMouse {
 public:
  explicit ManualEditorMouse(ManualEditorModel& model) : model_(model) {}

  ChartMessageOutcome ButtonMessage(const ChartAxes& axes, ChartButtonMessage& message);
  // While dragging, the corner follows the mouse and the view is repainted.
  ChartMoveOutcome MouseMove(const ChartAxes& axes, int x, int y);

  // The position of the last left press or release that was looked at.
  QPoint LastPosition() const { return last_; }

 private:
  ChartMessageOutcome LeftDown(const ChartAxes& axes, ChartButtonMessage& message);
  ChartMessageOutcome LeftUp(const ChartAxes& axes, const ChartButtonMessage& message);

  ManualEditorModel& model_;
  QPoint last_;
};

}  // namespace quodrel
