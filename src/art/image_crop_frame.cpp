/*
 * Keeps and edits the crop frame as nine points: four corners, four side middles rebuilt from the
 * corners by CalcMiddles, and the picture size in the last slot. Reset must run first, because the
 * clamps in DragHandle and Move read that size. DragHandle moves the sides a handle owns, then
 * Normalise swaps coordinates back into order and renames the handle, so later calls with the
 * returned index keep following the same mouse drag.
 */
#include "art/image_crop_frame.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/chart_axes.h"

namespace quodrel {

namespace {

constexpr int kHandleReach = 3;  // pixels either way

}  // namespace

void CropFrame::Reset(double w, double h) {
  Points[0] = {0, h};
  Points[1] = {w, h};
  Points[2] = {w, 0};
  Points[3] = {0, 0};
  Points[8] = {w, h};
  CalcMiddles();
}

void CropFrame::CalcMiddles() {
  Points[4] = {(Points[0].X + Points[1].X) / 2, Points[0].Y};
  Points[5] = {Points[1].X, (Points[2].Y + Points[1].Y) / 2};
  Points[6] = {Points[4].X, Points[3].Y};
  Points[7] = {Points[0].X, Points[5].Y};
}

int CropFrame::HitHandle(const ChartAxes& axes, int x, int y) const {
  for (int k = 0; k < 8; ++k) {
    const QPoint p = axes.ToPixel(Points[k].X, Points[k].Y);
    if (std::abs(p.x() - x) <= kHandleReach && std::abs(p.y() - y) <= kHandleReach) return k;
  }
  return -1;
}

bool CropFrame::IsInside(double x, double y) const {
  return Points[0].X <= x && x <= Points[1].X && Points[3].Y <= y && y <= Points[0].Y;
}

int CropFrame::DragHandle(int handle, double x, double y) {
  x = std::clamp(x, 0.0, PictureWidth());
  y = std::clamp(y, 0.0, PictureHeight());
  auto& p = Points;
  switch (handle) {
    case 0:
      p[0].X = p[3].X = x;
      p[0].Y = p[1].Y = y;
      break;
    case 1:
      p[1].X = p[2].X = x;
      p[1].Y = p[0].Y = y;
      break;
    case 2:
      p[2].X = p[1].X = x;
      p[2].Y = p[3].Y = y;
      break;
    case 3:
      p[3].X = p[0].X = x;
      p[3].Y = p[2].Y = y;
      break;
    case 4: p[0].Y = p[1].Y = y; break;
    case 5: p[1].X = p[2].X = x; break;
    case 6: p[2].Y = p[3].Y = y; break;
    case 7: p[0].X = p[3].X = x; break;
    default: return handle;
  }
  CalcMiddles();
  Normalise(handle);
  return handle;
}

void CropFrame::Normalise(int& handle) {
  auto& p = Points;
  const auto swapIndex = [&handle](int a, int b) {
    if (handle == a)
      handle = b;
    else if (handle == b)
      handle = a;
  };
  // Example: dragging top-right (1) to X 3 with the left side at 5 swaps the X values to 3 and 5,
  // and the handle becomes 0.
  if (p[0].X > p[1].X) {
    std::swap(p[0].X, p[1].X);
    std::swap(p[3].X, p[2].X);
    swapIndex(0, 1);
    swapIndex(2, 3);
    swapIndex(5, 7);
  }
  if (p[0].Y < p[3].Y) {
    std::swap(p[0].Y, p[3].Y);
    std::swap(p[1].Y, p[2].Y);
    swapIndex(0, 3);
    swapIndex(1, 2);
    swapIndex(4, 6);
  }
  CalcMiddles();
}

void CropFrame::Move(double lastX, double lastY, double x, double y) {
  auto& p = Points;
  double dx = lastX - x;
  double dy = lastY - y;
  // A step past an edge is cut so the frame reaches that edge exactly: left at 2 and a step 5 to
  // the left make dx 2, so the left side lands on 0.
  if (p[0].X - dx < 0)
    dx = p[0].X;
  else if (p[1].X - dx > PictureWidth())
    dx = p[1].X - PictureWidth();
  if (p[2].Y - dy < 0)
    dy = p[2].Y;
  else if (p[0].Y - dy > PictureHeight())
    dy = p[0].Y - PictureHeight();
  // The picture size in slot 8 stays.
  for (int k = 0; k < 8; ++k) {
    p[k].X -= dx;
    p[k].Y -= dy;
  }
}

}  // namespace quodrel
