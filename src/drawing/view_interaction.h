#pragma once
// What the mouse is doing on the drawing views: the press and release pixels, the
// corner being dragged, the ruler being drawn. The three views share one of these.
// Corners are held by value (the dragged corner by its name), so a rebuilt
// contour leaves nothing dangling; lamps are checked against their groups.

#include <optional>
#include <string>

#include "geometry/float_point.h"
#include "geometry/lamp.h"
#include "geometry/point.h"

namespace quodrel {

struct ViewInteraction {
  int MouseDownX = 0;  // last press, or the pixel of the point it snapped to
  int MouseDownY = 0;
  int MouseX = 0;  // last release
  int MouseY = 0;

  bool PointDragging = false;
  std::string DraggedCorner;                  // the name of the corner being dragged
  std::optional<CFloatPoint> DragStartPoint;  // position of the grabbed point at the press

  std::optional<CFloatPoint> RulerStart;  // start of the ruler being drawn; none = no ruler
  bool RulerHasFirst = false;
  bool RulerHasSecond = false;
  std::optional<CPoint> RulerCorner1;  // the points the two ends snapped to (name and position)
  std::optional<CPoint> RulerCorner2;
  double RulerMouseX = 0;  // free end of the rubber band, pixels
  double RulerMouseY = 0;

  bool StepBuildRunning = false;  // the step-by-step construction is running

  // The shapes view: the lamp grabbed by a press and the lamp selected (they point
  // into the document's lamp groups and are dropped when their lamp goes), and
  // whether the anchor of the selected manual cut-out is grabbed.
  CLamp* DragLamp = nullptr;
  const CLamp* SelectedLamp = nullptr;
  bool AnchorDragging = false;
  int CutModeBeforeRightDrag = 0;  // the cut-out mode a right drag put aside

  // Forgets the lamps that are no longer in the groups.
  void ForgetLampsNotIn(const CLampArrayArray* groups) {
    if (!groups || !groups->Contains(DragLamp)) DragLamp = nullptr;
    if (!groups || !groups->Contains(SelectedLamp)) SelectedLamp = nullptr;
  }

  // Ends every drag and forgets the ruler being drawn (a new document).
  void Reset() { *this = ViewInteraction(); }
};

}  // namespace quodrel
