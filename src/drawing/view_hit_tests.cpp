/*
 * Finds which model point, lamp or contour side lies under a mouse pixel. Each model point is
 * turned into a pixel through the axes and tested against a square around the mouse. Searches
 * return the first match in list order. Lamp lookups pass null groups on as "no lamp" and
 * otherwise forward to the groups' own methods. SnapToSegment picks the side under the mouse, then
 * projects a separate start point onto it.
 */
#include "drawing/view_hit_tests.h"

#include <cmath>
#include <cstdlib>

#include "cutting/user_polotno.h"
#include "geometry/point_array.h"
#include "geometry/shared_functions.h"
#include "platform/chart_axes.h"
#include "platform/numbers.h"
#include "geometry/lamp.h"

namespace quodrel {

namespace {

// The square test includes its bounds: with half 3, a point at pixel (10,10) is hit from mouse
// (13,7) but not from (14,10).
bool Near(QPoint pixel, int x, int y, int half) {
  return std::abs(pixel.x() - x) <= half && std::abs(pixel.y() - y) <= half;
}

// Returns a pointer into the contour, to the first corner in iteration order; nullptr when none is
// near or the contour is empty.
const CPoint* FirstNear(int x, int y, const CPointArray& contour, const ChartAxes& axes) {
  for (const CPoint* p : contour)
    if (Near(axes.ToPixel(p->X, p->Y), x, y, kPointHitPixels)) return p;
  return nullptr;
}

// Adapts the out-parameter form of the geometry helper to a returned CFloatPoint.
CFloatPoint FootOnLine(double px, double py, const CPoint& a, const CPoint& b) {
  CFloatPoint foot;
  quodrel::FootOnLine(px, py, a.X, a.Y, b.X, b.Y, foot.X, foot.Y);
  return foot;
}

}  // namespace

std::optional<CFloatPoint> FindPointNearMouse(int x, int y, const CPointArray* contour, const ChartAxes& axes,
                                              const COptionPointArray* list) {
  // When a list is given the single contour is never searched, even if no contour of the list has
  // a hit; FindRulerPointNearMouse relies on this to search inner contours on their own.
  if (list) {
    for (const CPointArray* c : *list)
      if (const CPoint* p = FirstNear(x, y, *c, axes)) return CFloatPoint(p->X, p->Y);
    return std::nullopt;
  }
  if (!contour) return std::nullopt;
  if (const CPoint* p = FirstNear(x, y, *contour, axes)) return CFloatPoint(p->X, p->Y);
  return std::nullopt;
}

std::optional<CFloatPoint> FindSeamPointNearMouse(int x, int y, const CUserPolotnoArray* sheets,
                                                  const ChartAxes& axes) {
  if (!sheets) return std::nullopt;
  for (const CUserPolotno* sheet : *sheets) {
    // Sheets without pieces are passed over, not treated as the end of the search.
    if (!sheet->Pieces) continue;
    for (const CFloatPointArray* piece : *sheet->Pieces)
      for (const CFloatPoint* p : *piece)
        if (Near(axes.ToPixel(p->X, p->Y), x, y, kPointHitPixels)) return CFloatPoint(p->X, p->Y);
  }
  return std::nullopt;
}

CLamp* FindLampNearMouse(int x, int y, const CLampArrayArray* lamps, const ChartAxes& axes, int size) {
  return lamps ? lamps->HitTest(x, y, axes, size) : nullptr;
}

CLamp* FindLampByNumber(const CLampArrayArray* lamps, const std::string& text) {
  return lamps ? lamps->FindByNumber(text) : nullptr;
}

CLamp* FindLampByCoords(const CLampArrayArray* lamps, double x, double y) {
  return lamps ? lamps->FindByCoords(x, y) : nullptr;
}

std::optional<CFloatPoint> SnapToSegment(int x, int y, double fromX, double fromY, const CPointArray& contour,
                                         const ChartAxes& axes) {
  // The mouse in model units, needed for the slack test against the side's model length.
  const QPointF m = axes.ToModel(x, y);
  const int n = contour.Count();
  for (int i = 0; i < n; ++i) {
    const CPoint& a = *contour[i];
    // The modulo closes the ring, so the last corner pairs with the first; with a single corner a
    // equals b, the pixel length is 0 and the side is skipped.
    const CPoint& b = *contour[(i + 1) % n];
    const QPoint pa = axes.ToPixel(a.X, a.Y);
    const QPoint pb = axes.ToPixel(b.X, b.Y);
    const double len = Distance(pa.x(), pa.y(), pb.x(), pb.y());
    if (len == 0) continue;
    // Distance from the mouse to the infinite line through the side's pixels, from the cross
    // product over the length: pa=(0,0), pb=(10,0), mouse (5,4) gives 40/10 = 4, which passes the
    // 6 limit.
    const double pixelDistance = std::fabs(double(x) * (pa.y() - pb.y()) + double(y) * (pb.x() - pa.x()) +
                                           double(pa.x()) * pb.y() - double(pb.x()) * pa.y()) /
                                 len;
    const double side = Distance(a.X, a.Y, b.X, b.Y);
    // Zero when the mouse lies on the side and growing as it leaves it: side (0,0)-(100,0) with
    // the mouse at (110,0) gives 110+10-100 = 20, which fails even though the line distance is 0.
    const double slack = RoundTo(Distance(m.x(), m.y(), a.X, a.Y) + Distance(m.x(), m.y(), b.X, b.Y) - side, -1);
    // The first side that passes both tests decides the result; later sides are not tried even if
    // this one yields no foot.
    if (slack > 6 || pixelDistance > 6) continue;
    const CFloatPoint foot = FootOnLine(fromX, fromY, a, b);
    const double along = Distance(foot.X, foot.Y, a.X, a.Y) + Distance(foot.X, foot.Y, b.X, b.Y);
    // A foot outside the side makes the sum exceed the side's length: foot (120,0) on
    // (0,0)-(100,0) gives 120+20 = 140 > 100, so the result is none.
    if (RoundTo(along, -1) > RoundTo(side, -1)) return std::nullopt;
    return foot;
  }
  return std::nullopt;
}

}  // namespace quodrel
