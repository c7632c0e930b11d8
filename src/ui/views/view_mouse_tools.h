#pragma once
// The mouse tools of the drawing views, as a state machine the view drives: every
// button message comes here before the view acts on it, every mouse move too.
//
// Base view: a left press within 3 pixels of a corner drags it; the release
// rebuilds the result contour, records the move for undo, marks the document
// modified and refits the view. A left press on empty space pans (it is passed on
// as a right press), as does a right press. With the ruler tool down, a press that
// snaps to a point fixes one end of a ruler (the mouse cursor is put onto the
// point); the release after the second end stores the ruler in the view's list,
// and a press on empty space cancels it. A right click deletes the ruler under the
// mouse on its release. A double click does nothing.
//
// Shapes and layout views: the same panning and rulers over their own points (the
// contour, its cut-outs, the layout contour and the lamps). Lamp drags, cut-out
// moves and user film regions come with the lamps, shapes and layout.

#include <functional>
#include <string>

#include "platform/chart_messages.h"
#include "drawing/view_rulers.h"

namespace quodrel {

class ChartAxes;
class CeilingDocument;
class CLineArray;
struct DrawingOptions;
struct ViewInteraction;

struct ViewMouseHooks {
  // The shapes re-applied to the base contour (after a corner drag).
  std::function<void()> RebuildResultContour;
  // A corner drag ended on the base view: the corner's name goes to the "после" edit
  // and the shown lines page is refreshed.
  std::function<void(const std::string& cornerName)> CornerDragged;
};

class ViewMouseTools {
 public:
  ViewMouseTools(CeilingDocument& doc, const DrawingOptions& options, ViewInteraction& state, int kind);

  ViewMouseHooks Hooks;

  ChartMessageOutcome ButtonMessage(ChartAxes& axes, ChartButtonMessage& message);
  // After the view acted on the message: on the base view, the ranges it was asked
  // to keep go into the document.
  void AfterButtonMessage(const ChartAxes& axes);
  ChartMoveOutcome MouseMove(const ChartAxes& axes, int x, int y);

  int Kind() const { return kind_; }

 private:
  ChartMessageOutcome LeftDown(ChartAxes& axes, ChartButtonMessage& message);
  ChartMessageOutcome LeftUp(ChartAxes& axes, const ChartButtonMessage& message);
  ChartMessageOutcome RightDown(const ChartButtonMessage& message);
  ChartMessageOutcome RightUp(const ChartAxes& axes, const ChartButtonMessage& message);
  // A press with the ruler tool: fixes an end on a point near the press, or starts
  // a free ruler (which the release cancels).
  void PressRuler(const ChartAxes& axes, int x, int y, ChartMessageOutcome& outcome);
  // The release after a press: stores the ruler once both ends are fixed.
  void ReleaseRuler();
  void EndCornerDrag(ChartAxes& axes);
  RulerPlaces Places() const { return RulerPlacesOfView(doc_, kind_); }

  CeilingDocument& doc_;
  const DrawingOptions& options_;
  ViewInteraction& state_;
  int kind_;
  bool storeView_ = false;
};

}  // namespace quodrel
