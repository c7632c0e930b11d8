#pragma once
// The rulers of the drawing views. A view ruler is a CLine whose P1 and P2 name its
// two end points; the names are looked up again at every drawing, so a ruler
// follows its corners (the lists: model/view_ruler_commands.h). Also the drawing of
// the ruler being drawn (a rubber band from its start to the mouse) and of the
// lamps' wall distances on the shapes view.

#include <QPoint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/float_point.h"
#include "geometry/point.h"
#include "model/ruler_commands.h"

class QPainter;

namespace quodrel {

class ChartAxes;
class CeilingDocument;
class CLineArray;
class CPointArray;
class CLampArrayArray;
class CRullerArray;
struct DrawingOptions;
struct ViewInteraction;

// Where the end names of a view's rulers are looked up, in this order: the corners
// of the contour, of its inner contours, of the second contour, then a lamp whose
// number is the name (a lamp stands for a point at its position).
struct RulerPlaces {
  const CPointArray* Contour = nullptr;
  bool WithInner = false;
  const CPointArray* Second = nullptr;
  const CLampArrayArray* Lamps = nullptr;
};

// Base view: the base contour. Shapes view: the contour with the shapes, its
// cut-outs and the lamps. Layout view: the result contour, its cut-outs, the layout
// contour and the lamps.
RulerPlaces RulerPlacesOfView(const CeilingDocument& doc, int kind);

std::optional<CFloatPoint> ResolveRulerEnd(const std::string& name, const RulerPlaces& places);

// A ruler's two ends where its corners are now.
struct RulerEnds {
  CFloatPoint A;
  CFloatPoint B;
};
// The ends of the rulers of a list, in list order, looked up by their corner names
// at every call; a ruler with a corner that is not found or not placed is left out
// (it stays in its list). The second form looks the names up among the corners of one contour.
std::vector<RulerEnds> ResolveRulers(const CLineArray& rulers, const RulerPlaces& places);
std::vector<RulerEnds> ResolveRulers(const CLineArray& rulers, const CPointArray& contour);
// The point of the places at a position (corners at 0.1, lamps at 0.01), as a corner
// with its name; a lamp gives a point named with its number.
std::optional<CPoint> FindRulerEndAt(const RulerPlaces& places, double x, double y);
// The first point of the places whose pixel is within ±3 pixels of the mouse (lamps:
// the lamp hit test), unless withLamps is clear.
std::optional<CFloatPoint> FindRulerPointNearMouse(int x, int y, const RulerPlaces& places, const ChartAxes& axes,
                                                   bool withLamps = true);
// Index of the first ruler whose two ends resolve and whose segment passes within 6
// units of (x, y) between its ends; -1 when none.
int RulerIndexAt(const CLineArray& rulers, const RulerPlaces& places, double x, double y);

// One ruler: dotted green line from a to b, end marks as asked, and the length
// rounded to 0.1 on a white box at the middle when it is above 0.
void DrawRulerSegment(QPainter& painter, QPoint a, QPoint b, double length, bool markA, bool markB);
// Sets the ruler look: dotted green pen of width 1, solid white brush, font size 8.
void SetRulerLook(QPainter& painter);

// The rubber band of the ruler being drawn: from start to the mouse, its free end
// snapped to a point of the places under the mouse; the start is marked once the
// first end is fixed, the free end when it snapped.
void DrawRulerBeingDrawn(QPainter& painter, const ChartAxes& axes, const RulerPlaces& places,
                         const ViewInteraction& interaction, const CFloatPoint& start);

// The view's rulers and the ruler being drawn (while the rulers are shown), then,
// on the shapes view whatever the switch says, the lamps' wall distances.
void DrawChartRulers(QPainter& painter, const ChartAxes& axes, const CLineArray* rulers, const RulerPlaces& places,
                     int kind, const DrawingOptions& options, const ViewInteraction& interaction);

// The art rulers at their current ends.
void DrawArtRulerList(QPainter& painter, const ChartAxes& axes, const CRullerArray& rulers);

}  // namespace quodrel
