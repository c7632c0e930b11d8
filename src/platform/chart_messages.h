#pragma once
// The mouse-button messages a drawing view hands to its handler before acting on
// them itself, and what the handler asks of the view in return.

#include <QPoint>
#include <optional>
#include <vector>

#include "platform/prompter.h"

namespace quodrel {

enum class ChartMessage {
  LeftDown = 0x0201,
  LeftUp = 0x0202,
  LeftDoubleClick = 0x0203,
  RightDown = 0x0204,
  RightUp = 0x0205,
};

// A button message; the handler may rewrite the code (a left press on empty space
// becomes a right press, which makes the view pan).
struct ChartButtonMessage {
  ChartMessage Code = ChartMessage::LeftDown;
  int X = 0;
  int Y = 0;
};

enum class ChartCursor { Unchanged, Default, SizeAll };

struct ChartMessageOutcome {
  bool PassOn = true;       // the view then acts on the (possibly rewritten) message
  bool Repaint = false;     // repaint at once after that
  bool Invalidate = false;  // repaint later (the axes or the drawing changed)
  ChartCursor Cursor = ChartCursor::Unchanged;
  // Put the mouse cursor onto this pixel of the view (a press snapped to a point).
  std::optional<QPoint> MoveCursorTo;
  // What the command the message ran has to tell the user, once the view is done.
  std::vector<PromptMessage> Messages;
};

// What a mouse move asks of the view.
enum class ChartMoveOutcome { Nothing, Repaint, Invalidate };

}  // namespace quodrel
