#pragma once
// Driving a view's mouse tools without a widget: each message goes to the tools,
// then the after-step runs as the view would run it.

#include "platform/chart_axes.h"
#include "ui/views/view_mouse_tools.h"

namespace quodrel::test {

inline ChartMessageOutcome SendToTools(ViewMouseTools& tools, ChartAxes& axes, ChartMessage code, QPoint at,
                                       ChartMessage* passedAs = nullptr) {
  ChartButtonMessage message{code, at.x(), at.y()};
  const ChartMessageOutcome outcome = tools.ButtonMessage(axes, message);
  if (passedAs) *passedAs = message.Code;
  tools.AfterButtonMessage(axes);
  return outcome;
}

}  // namespace quodrel::test
