/*
 * Converts model points to sheet pixels and to table coordinates. MapPointToCanvas applies a
 * SheetFit's scale and offset under the SheetMirror and MapFlags rules, then clamps the results.
 * CalcTableCoords measures a point from the zero corner of the bounding box that the printed
 * tables use.
 */
#include "print/sheet_mapping.h"

#include <algorithm>
#include <cmath>

namespace quodrel {

namespace {

// Far off any page, and small enough that sums of such pixels stay within an int.
constexpr double kPixelReach = 1 << 24;

double WithinReach(double pixel) { return std::isnan(pixel) ? 0 : std::clamp(pixel, -kPixelReach, kPixelReach); }

}  // namespace

void MapPointToCanvas(double x, double y, double& outX, double& outY, const SheetFit& fit, const SheetMirror& mirror,
                      const MapFlags& flags) {
  bool mirrored = false;
  // ForceMirror counts only while AllowMirror is set.
  if (flags.AllowMirror) mirrored = mirror.Mirrored(flags.SideView) || flags.ForceMirror;
  const double left = fit.Rect.Left + fit.OffsetX;
  // Example: Min.X 0, Max.X 200, Scale 2 and left 50 map x 50 to 150, or to 350 when mirrored.
  outX = WithinReach(mirrored ? left + (fit.Max.X - x) * fit.Scale : left + (x - fit.Min.X) * fit.Scale);
  outY = WithinReach(flags.FlipY ? fit.Rect.Top + (y - fit.Min.Y) * fit.Scale
                                 : fit.Rect.Top + (fit.Max.Y - y) * fit.Scale);
}

void CalcTableCoords(double x, double y, const CFloatPoint& min, const CFloatPoint& max, double& outX, double& outY,
                     bool fromMinCorner, int positionXY, const SheetMirror& mirror) {
  if (fromMinCorner) {
    outX = x - min.X;
    outY = y - min.Y;
    return;
  }
  if (positionXY < 0 || positionXY > 3) return;
  const bool fromLeft = positionXY <= 1;
  const bool fromBottom = positionXY == 0 || positionXY == 2;
  // A mirror by cutting side swaps the vertical edge that X is measured from.
  const bool measureFromMin = mirror.BySide() ? !fromLeft : fromLeft;
  outX = measureFromMin ? x - min.X : max.X - x;
  outY = fromBottom ? y - min.Y : max.Y - y;
}

}  // namespace quodrel
