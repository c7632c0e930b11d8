#pragma once
// The frame the user drags over a picture to crop it, in the picture's own
// centimetres: the unturned picture spans X from 0 to W and Y from 0 to H, Y
// growing upwards.
//
// The frame stays an axis-parallel rectangle inside the picture: the corners' left
// X is never right of their right X, their bottom Y never above their top Y, and
// every coordinate lies within [0, W] x [0, H]. A handle dragged across the opposite
// side becomes the mirrored handle, so the frame never turns inside out.

#include <array>

#include "geometry/float_point.h"

namespace quodrel {

class ChartAxes;

class CropFrame {
 public:
  // [0] top-left, [1] top-right, [2] bottom-right, [3] bottom-left corner; [4] top,
  // [5] right, [6] bottom, [7] left side middle; [8] the picture's size (W, H).
  std::array<CFloatPoint, 9> Points;

  // The frame round the whole picture of w x h cm.
  void Reset(double w, double h);
  double PictureWidth() const { return Points[8].X; }
  double PictureHeight() const { return Points[8].Y; }
  const CFloatPoint& TopLeft() const { return Points[0]; }
  const CFloatPoint& BottomRight() const { return Points[2]; }

  // The side middles half-way along the sides.
  void CalcMiddles();
  // The first handle (0 to 7) whose pixel lies within 3 pixels of (x, y) in both
  // directions; -1 when none does.
  int HitHandle(const ChartAxes& axes, int x, int y) const;
  // The model point lies inside the frame or on it.
  bool IsInside(double x, double y) const;

  // Drags handle (0 to 7) to the model point (x, y), taken into the picture first.
  // The index the handle has afterwards: crossing the opposite side mirrors it.
  int DragHandle(int handle, double x, double y);
  // Moves the frame by the mouse's step from (lastX, lastY) to (x, y) in model
  // units; a step that would take it over the picture's edge stops at that edge.
  void Move(double lastX, double lastY, double x, double y);

 private:
  void Normalise(int& handle);
};

}  // namespace quodrel
