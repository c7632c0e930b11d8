#pragma once
// Model points (centimetres) on a sheet: the pixels of a drawing fitted into a
// rectangle, with the mirror and flip rules of the sheets, and the coordinates the
// printed tables show.

#include "geometry/float_point.h"
#include "print/sheet_units.h"

namespace quodrel {

// What decides the mirror of a drawing: the cutting side of the settings (0 face,
// 1 back) and the mirror button "Отразить".
struct SheetMirror {
  int TypeRaskroy = 0;
  bool Inverted = false;

  // The cutting-side rule: mirrored when the film is cut from the face side and the
  // button is up, or from the back side and the button is down.
  bool BySide() const { return (TypeRaskroy == 0 && !Inverted) || (TypeRaskroy == 1 && Inverted); }
  // With sideView the cutting-side rule, else the button.
  bool Mirrored(bool sideView) const { return sideView ? BySide() : Inverted; }
};

// A drawing fitted into a rectangle: pixels per centimetre, the horizontal offset,
// the bounding box of the contour and the rectangle.
struct SheetFit {
  double Scale = 1;
  double OffsetX = 0;
  CFloatPoint Min;
  CFloatPoint Max;
  SheetRect Rect;
};

struct MapFlags {
  bool SideView = false;
  bool AllowMirror = false;
  bool ForceMirror = false;
  bool FlipY = false;
};

// The pixel of a model point, not rounded: x grows with X unless mirroring is
// allowed and the drawing is mirrored (or the mirror is forced); y grows downwards
// unless flipped. The vertical direction takes no offset. A coordinate that maps to
// no number gives 0, and one that maps more than 2^24 pixels out (far off any page)
// stops there, so that the pixels always fit an int.
void MapPointToCanvas(double x, double y, double& outX, double& outY, const SheetFit& fit, const SheetMirror& mirror,
                      const MapFlags& flags);

// The coordinates of a point for the printed tables, from the bounding box and the
// zero corner (0 lower left, 1 upper left, 2 lower right, 3 upper right; any other
// value leaves the outputs unchanged); fromMinCorner measures from the box's
// minimum whatever the zero corner and the mirror.
void CalcTableCoords(double x, double y, const CFloatPoint& min, const CFloatPoint& max, double& outX, double& outY,
                     bool fromMinCorner, int positionXY, const SheetMirror& mirror);

}  // namespace quodrel
