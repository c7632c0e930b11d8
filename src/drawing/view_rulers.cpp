/*
 * Draws the rulers of the drawing views, resolving their end names anew at every paint.
 * RulerPlacesOfView chooses which point lists a view offers. ResolveRulerEnd looks an end up by
 * name, FindRulerEndAt by coordinates and FindRulerPointNearMouse by mouse pixel. All three search
 * in the same order: contour, inner contours, second contour, then lamps. Drawing reads the shared
 * ViewInteraction without changing it, and SetRulerLook runs before any segment so each line and
 * label uses the dotted ruler pen and small font.
 */
#include "drawing/view_rulers.h"

#include <QPainter>
#include <cmath>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "platform/chart_axes.h"
#include "platform/numbers.h"
#include "geometry/lamp.h"
#include "model/ceiling_document.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_options.h"
#include "art/ruler.h"
#include "drawing/side_length_labels.h"
#include "drawing/view_hit_tests.h"
#include "drawing/view_interaction.h"

namespace quodrel {

namespace {

// An empty lamp collection is passed on as null, so the lamp finders answer "none" without
// searching.
const CLampArrayArray* LampsIfAny(const CLampArrayArray* lamps) { return lamps && !lamps->IsEmpty() ? lamps : nullptr; }

// For each lamp, draws up to two lines from the lamp to its stored feet on the sides, each
// labelled with its stored distance rounded to 0.1. A side with an empty name draws nothing, and
// the painter's current pen and font are used.
void DrawLampDistances(QPainter& painter, const ChartAxes& axes, const CLampArrayArray* lamps) {
  if (!lamps) return;
  for (const CLampArray* group : *lamps) {
    for (const CLamp* lamp : *group) {
      const QPoint at = axes.ToPixel(lamp->X, lamp->Y);
      auto distance = [&](const std::string& side, const CFloatPoint& foot, double length) {
        if (side.empty()) return;
        const QPoint to = axes.ToPixel(foot.X, foot.Y);
        painter.drawLine(at, to);
        const QPoint m = PixelMidpoint(at, to);
        // Top-aligned at half a text height above the midpoint, the label is centred vertically on
        // the line and starts at the midpoint horizontally.
        TextOutAt(painter, m.x(), m.y() - TextHeight(painter) / 2, FloatToStr(RoundTo(length, -1)), TextAlignH::Left,
                  TextAlignV::Top, true, ColourOf(kColourWhite));
      };
      distance(lamp->Side1, lamp->Foot1, lamp->Dist1);
      distance(lamp->Side2, lamp->Foot2, lamp->Dist2);
    }
  }
}

}  // namespace

RulerPlaces RulerPlacesOfView(const CeilingDocument& doc, int kind) {
  RulerPlaces places;
  // A kind outside these three leaves every place null, so no name resolves.
  switch (kind) {
    case kBaseView: places.Contour = doc.Points.get(); break;
    case kShapesView:
      places.Contour = doc.DopFormsContour.get();
      places.WithInner = true;
      places.Lamps = doc.LampGroups.get();
      break;
    case kLayoutView:
      places.Contour = doc.ResultContour.get();
      places.WithInner = true;
      places.Second = doc.RaskroyContour.get();
      places.Lamps = doc.LampGroups.get();
      break;
    default: break;
  }
  return places;
}

std::optional<CFloatPoint> ResolveRulerEnd(const std::string& name, const RulerPlaces& places) {
  if (places.Contour) {
    if (const CPoint* p = places.Contour->FindByName(name)) return CFloatPoint(p->X, p->Y);
    // Inner contours are searched only after the outer contour misses, so an outer corner wins a
    // shared name.
    if (places.WithInner)
      if (const CPoint* p = places.Contour->InnerContours->FindByName(name)) return CFloatPoint(p->X, p->Y);
  }
  if (places.Second)
    if (const CPoint* p = places.Second->FindByName(name)) return CFloatPoint(p->X, p->Y);
  // Lamps come last; the name is read as a lamp number, so "7" finds lamp 7 only when no corner is
  // named "7".
  if (const CLamp* lamp = FindLampByNumber(LampsIfAny(places.Lamps), name)) return CFloatPoint(lamp->X, lamp->Y);
  return std::nullopt;
}

std::vector<RulerEnds> ResolveRulers(const CLineArray& rulers, const RulerPlaces& places) {
  // A corner that is not placed (a new measurement) holds no ruler either.
  const auto placed = [&places](const std::string& name) {
    std::optional<CFloatPoint> end = ResolveRulerEnd(name, places);
    if (end && (end->X == kUnset || end->Y == kUnset)) end.reset();
    return end;
  };
  std::vector<RulerEnds> ends;
  for (const CLine* ruler : rulers) {
    const std::optional<CFloatPoint> a = placed(ruler->P1);
    if (!a) continue;
    // The second end is looked up only when the first resolved.
    const std::optional<CFloatPoint> b = placed(ruler->P2);
    if (!b) continue;
    ends.push_back({*a, *b});
  }
  return ends;
}

// With the contour alone, neither inner contours, a second contour nor lamps are searched.
std::vector<RulerEnds> ResolveRulers(const CLineArray& rulers, const CPointArray& contour) {
  RulerPlaces places;
  places.Contour = &contour;
  return ResolveRulers(rulers, places);
}

std::optional<CPoint> FindRulerEndAt(const RulerPlaces& places, double x, double y) {
  if (places.Contour) {
    if (const CPoint* p = places.Contour->FindByCoords(x, y)) return *p;
    if (places.WithInner)
      if (const CPoint* p = places.Contour->InnerContours->FindByCoords(x, y)) return *p;
  }
  if (places.Second)
    if (const CPoint* p = places.Second->FindByCoords(x, y)) return *p;
  if (const CLamp* lamp = FindLampByCoords(LampsIfAny(places.Lamps), x, y))
    return CPoint(std::to_string(lamp->Number), lamp->X, lamp->Y);
  return std::nullopt;
}

std::optional<CFloatPoint> FindRulerPointNearMouse(int x, int y, const RulerPlaces& places, const ChartAxes& axes,
                                                   bool withLamps) {
  // Outer contour first, then the inner contours, then the second contour, then lamps; the first
  // hit stops the search.
  std::optional<CFloatPoint> found = FindPointNearMouse(x, y, places.Contour, axes);
  if (!found && places.WithInner && places.Contour)
    found = FindPointNearMouse(x, y, places.Contour, axes, places.Contour->InnerContours.get());
  if (!found && places.Second) found = FindPointNearMouse(x, y, places.Second, axes);
  if (!found && withLamps)
    if (const CLamp* lamp = FindLampNearMouse(x, y, LampsIfAny(places.Lamps), axes))
      found = CFloatPoint(lamp->X, lamp->Y);
  return found;
}

int RulerIndexAt(const CLineArray& rulers, const RulerPlaces& places, double x, double y) {
  // Mode 2 looks the ends up in the second contour too.
  return rulers.HitTest(x, y, places.Second ? 2 : 0, places.Contour, places.Second, places.Lamps);
}

void SetRulerLook(QPainter& painter) {
  painter.setPen(QPen(ColourOf(kColourRuler), 1, Qt::DotLine));
  painter.setBrush(ColourOf(kColourWhite));
  QFont font = painter.font();
  font.setPointSize(8);
  painter.setFont(font);
}

// The label is skipped when the length rounds to 0 or less, or is not a number.
void DrawRulerSegment(QPainter& painter, QPoint a, QPoint b, double length, bool markA, bool markB) {
  if (markA) DrawPointMark(painter, a.x(), a.y());
  painter.drawLine(a, b);
  if (markB) DrawPointMark(painter, b.x(), b.y());
  const double rounded = RoundTo(length, -1);
  if (!(rounded > 0)) return;
  const QPoint m = PixelMidpoint(a, b);
  TextOutAt(painter, m.x(), m.y() - TextHeight(painter) / 2, FloatToStr(rounded), TextAlignH::Left, TextAlignV::Top,
            true, ColourOf(kColourWhite));
}

void DrawRulerBeingDrawn(QPainter& painter, const ChartAxes& axes, const RulerPlaces& places,
                         const ViewInteraction& interaction, const CFloatPoint& start) {
  // The rubber band's free end is stored as a double and cut to whole pixels for the hit tests.
  const int px = static_cast<int>(interaction.RulerMouseX);
  const int py = static_cast<int>(interaction.RulerMouseY);
  // With no point under the mouse, the free end falls back to the raw model position under the
  // mouse.
  std::optional<CFloatPoint> free = FindRulerPointNearMouse(px, py, places, axes);
  if (!free) {
    const QPointF m = axes.ToModel(px, py);
    free = CFloatPoint(m.x(), m.y());
  }
  // When that position matches a point of the places, the band ends exactly on the point and gets
  // an end mark.
  const std::optional<CPoint> end = FindRulerEndAt(places, free->X, free->Y);
  const CFloatPoint endAt = end ? CFloatPoint(end->X, end->Y) : *free;
  DrawRulerSegment(painter, axes.ToPixel(start.X, start.Y), axes.ToPixel(endAt.X, endAt.Y), SegmentLength(start, endAt),
                   interaction.RulerHasFirst, end.has_value());
}

void DrawChartRulers(QPainter& painter, const ChartAxes& axes, const CLineArray* rulers, const RulerPlaces& places,
                     int kind, const DrawingOptions& options, const ViewInteraction& interaction) {
  // Other kinds draw nothing, not even the lamp distances.
  if (kind < kBaseView || kind > kLayoutView) return;
  SetRulerLook(painter);
  // The switch hides both the stored rulers and the ruler being drawn, while the lamp distances
  // below still show.
  if (options.RulersVisible) {
    if (rulers) {
      for (const RulerEnds& r : ResolveRulers(*rulers, places))
        DrawRulerSegment(painter, axes.ToPixel(r.A.X, r.A.Y), axes.ToPixel(r.B.X, r.B.Y), SegmentLength(r.A, r.B), true,
                         true);
    }
    if (interaction.RulerStart && options.RulerTool) {
      CFloatPoint start = *interaction.RulerStart;
      if (interaction.RulerHasFirst && interaction.RulerCorner1) {
        const CPoint& corner = *interaction.RulerCorner1;
        // The start follows its corner by name if the corner moved, and stays at the position
        // stored at the press when the name no longer resolves.
        start = ResolveRulerEnd(corner.Name, places).value_or(CFloatPoint(corner.X, corner.Y));
      }
      DrawRulerBeingDrawn(painter, axes, places, interaction, start);
    }
  }
  if (kind == kShapesView) DrawLampDistances(painter, axes, places.Lamps);
}

// Art rulers are drawn at their current ends and labelled with the model distance between them.
void DrawArtRulerList(QPainter& painter, const ChartAxes& axes, const CRullerArray& rulers) {
  SetRulerLook(painter);
  for (const CRuler* r : rulers) {
    DrawRulerSegment(painter, axes.ToPixel(r->CurX1, r->CurY1), axes.ToPixel(r->CurX2, r->CurY2),
                     Distance(r->CurX1, r->CurY1, r->CurX2, r->CurY2), true, true);
  }
}

}  // namespace quodrel
