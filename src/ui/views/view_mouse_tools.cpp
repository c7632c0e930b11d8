#include "ui/views/view_mouse_tools.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/chart_axes.h"
#include "model/ceiling_document.h"
#include "drawing/drawing_options.h"
#include "measure/measure_undo.h"
#include "drawing/view_fit.h"
#include "drawing/view_hit_tests.h"
#include "drawing/view_interaction.h"
#include "drawing/view_zoom.h"

namespace quodrel {

ViewMouseTools::ViewMouseTools(CeilingDocument& doc, const DrawingOptions& options, ViewInteraction& state,
                               int kind)
    : doc_(doc), options_(options), state_(state), kind_(kind) {}

ChartMessageOutcome ViewMouseTools::ButtonMessage(ChartAxes& axes, ChartButtonMessage& message) {
  storeView_ = false;
  switch (message.Code) {
    case ChartMessage::LeftDown: return LeftDown(axes, message);
    case ChartMessage::LeftUp: return LeftUp(axes, message);
    case ChartMessage::RightDown: return RightDown(message);
    case ChartMessage::RightUp: return RightUp(axes, message);
    case ChartMessage::LeftDoubleClick: {
      ChartMessageOutcome swallowed;
      swallowed.PassOn = false;
      return swallowed;
    }
  }
  return {};
}

void ViewMouseTools::AfterButtonMessage(const ChartAxes& axes) {
  if (storeView_ && kind_ == kBaseView) StoreBaseView(doc_, axes);
  storeView_ = false;
}

void ViewMouseTools::PressRuler(const ChartAxes& axes, int x, int y, ChartMessageOutcome& outcome) {
  RulerPlaces places = Places();
  // Lamps take part in the presses of the shapes view only.
  if (kind_ != kShapesView) places.Lamps = nullptr;
  state_.RulerStart = FindRulerPointNearMouse(x, y, places, axes);
  if (!state_.RulerStart) {
    state_.RulerHasFirst = false;
    state_.RulerHasSecond = false;
    const QPointF m = axes.ToModel(x, y);
    state_.RulerStart = CFloatPoint(m.x(), m.y());
    return;
  }
  const QPoint at = axes.ToPixel(state_.RulerStart->X, state_.RulerStart->Y);
  outcome.MoveCursorTo = at;
  state_.MouseDownX = at.x();
  state_.MouseDownY = at.y();
  std::optional<CPoint> end = FindRulerEndAt(places, state_.RulerStart->X, state_.RulerStart->Y);
  if (!state_.RulerHasFirst) {
    state_.RulerCorner1 = std::move(end);
    state_.RulerHasFirst = true;
  } else {
    state_.RulerCorner2 = std::move(end);
    state_.RulerHasSecond = true;
  }
}

void ViewMouseTools::ReleaseRuler() {
  if (state_.RulerHasSecond) {
    CLineArray& rulers = EnsureRulerList(doc_, kind_);
    auto ruler = std::make_unique<CLine>();
    ruler->P1 = state_.RulerCorner1 ? state_.RulerCorner1->Name : std::string();
    ruler->P2 = state_.RulerCorner2 ? state_.RulerCorner2->Name : std::string();
    rulers.Add(std::move(ruler));
    state_.RulerHasFirst = false;
    state_.RulerHasSecond = false;
    state_.RulerStart.reset();
  } else if (!state_.RulerHasFirst) {
    state_.RulerStart.reset();  // a click on empty space cancels the ruler
  }
}

ChartMessageOutcome ViewMouseTools::LeftDown(ChartAxes& axes, ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  state_.MouseDownX = message.X;
  state_.MouseDownY = message.Y;
  if (options_.RulerTool) {
    PressRuler(axes, message.X, message.Y, outcome);
    return outcome;
  }
  if (kind_ == kBaseView) {
    state_.DragStartPoint = FindPointNearMouse(message.X, message.Y, doc_.Points.get(), axes);
    if (state_.DragStartPoint) {
      state_.PointDragging = true;
      state_.DraggedPoint = doc_.Points->FindByCoords(state_.DragStartPoint->X, state_.DragStartPoint->Y);
      return outcome;
    }
    state_.PointDragging = false;
    outcome.Cursor = ChartCursor::SizeAll;
  }
  // Empty space: the view pans as with the right button.
  state_.RulerStart.reset();
  message.Code = ChartMessage::RightDown;
  return outcome;
}

void ViewMouseTools::EndCornerDrag(ChartAxes& axes) {
  CPoint* corner = state_.DraggedPoint;
  state_.DraggedPoint = nullptr;
  state_.PointDragging = false;
  if (!corner || !doc_.Points || !doc_.Points->Contains(corner)) return;
  const std::string name = corner->Name;
  if (Hooks.RebuildResultContour) Hooks.RebuildResultContour();
  PushPointUndo(doc_, name, state_.DragStartPoint.value_or(CFloatPoint(corner)), CFloatPoint(corner->X, corner->Y));
  doc_.MarkModified();
  if (Hooks.CornerDragged) Hooks.CornerDragged(name);
  FitChart1(doc_, axes);
}

ChartMessageOutcome ViewMouseTools::LeftUp(ChartAxes& axes, const ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  if (kind_ == kBaseView) outcome.Cursor = ChartCursor::Default;
  if (state_.PointDragging) {
    if (kind_ == kBaseView) {
      EndCornerDrag(axes);
      outcome.Invalidate = true;
    } else {
      state_.DraggedPoint = nullptr;
      state_.PointDragging = false;
    }
    return outcome;
  }
  state_.MouseX = message.X;
  state_.MouseY = message.Y;
  // The layout view makes no test of the plotting rectangle.
  if (kind_ != kLayoutView && !axes.InChartRect(message.X, message.Y)) return outcome;
  if (options_.RulerTool)
    ReleaseRuler();
  else
    storeView_ = true;  // the end of a pan
  outcome.Repaint = true;
  return outcome;
}

ChartMessageOutcome ViewMouseTools::RightDown(const ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  outcome.Cursor = ChartCursor::SizeAll;
  if (kind_ == kShapesView) {
    state_.MouseDownX = message.X;
    state_.MouseDownY = message.Y;
    outcome.Repaint = true;
  }
  storeView_ = true;
  return outcome;
}

ChartMessageOutcome ViewMouseTools::RightUp(const ChartAxes& axes, const ChartButtonMessage& message) {
  ChartMessageOutcome outcome;
  outcome.Cursor = ChartCursor::Default;
  state_.MouseX = message.X;
  state_.MouseY = message.Y;
  const QPointF m = axes.ToModel(message.X, message.Y);
  CLineArray& rulers = EnsureRulerList(doc_, kind_);
  const int i = RulerIndexAt(rulers, Places(), m.x(), m.y());
  if (i >= 0) {
    rulers.Delete(i);
    outcome.Repaint = true;
  } else {
    storeView_ = true;
  }
  return outcome;
}

ChartMoveOutcome ViewMouseTools::MouseMove(const ChartAxes& axes, int x, int y) {
  if (state_.PointDragging && state_.DraggedPoint) {
    const QPointF m = axes.ToModel(x, y);
    state_.DraggedPoint->X = m.x();
    state_.DraggedPoint->Y = m.y();
    return ChartMoveOutcome::Repaint;
  }
  if (state_.RulerStart && options_.RulerTool) {
    state_.RulerMouseX = x;
    state_.RulerMouseY = y;
    return ChartMoveOutcome::Invalidate;
  }
  return ChartMoveOutcome::Nothing;
}

}  // namespace quodrel
