#pragma once
// The ruler of the art view. With the ruler tool down every left press fixes an
// end: the first, then the second. A press snaps to a corner of the ceiling, of a
// hole, a point of the layout contour, a handle of the selected image, or (for the
// second end) square onto the wall under the mouse; else it takes the point under
// the mouse as it is. The release after the second end adds the ruler (ends that
// coincide add none). A right release removes the first ruler under the mouse.
// The rubber band follows the mouse without changing the document.

#include <QPoint>
#include <optional>

#include "platform/chart_messages.h"

namespace quodrel {

class ArtImageTool;
class ChartAxes;
class DocumentEditor;
struct ViewInteraction;

class ArtRulerTool {
 public:
  ArtRulerTool(DocumentEditor& editor, ViewInteraction& state) : editor_(editor), state_(state) {}

  // A left press with the tool down: fixes the next end. The pixel the mouse
  // cursor is put onto when the press snapped to a point.
  std::optional<QPoint> Press(const ChartAxes& axes, int x, int y, const ArtImageTool& images);
  // A left release with the tool down; true when a ruler was added.
  bool Release();
  // A mouse move: the rubber band follows while a ruler is being drawn.
  std::optional<ChartMoveOutcome> Move(int x, int y, bool toolDown);
  // A right release: removes the first ruler under the pixel; false when none is.
  bool RemoveAt(const ChartAxes& axes, int x, int y);

 private:
  DocumentEditor& editor_;
  ViewInteraction& state_;
};

}  // namespace quodrel
